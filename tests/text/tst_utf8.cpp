#include "text/Utf8.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>

using namespace lexo;

namespace {

// The decoding rule written out plainly, one code point at a time from the
// ranges of well-formed UTF-8: each well-formed sequence is its character,
// every other byte one U+FFFD.
QString decodeByTheRule(const QByteArray &bytes, qsizetype *replaced)
{
    QString out;
    *replaced = 0;
    const auto at = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100; };
    const auto within = [](int b, int lo, int hi) { return b >= lo && b <= hi; };
    for (qsizetype i = 0; i < bytes.size();) {
        const int b0 = at(i), b1 = at(i + 1), b2 = at(i + 2), b3 = at(i + 3);
        char32_t cp = 0;
        int length = 0;
        if (b0 < 0x80) {
            cp = char32_t(b0);
            length = 1;
        } else if (within(b0, 0xC2, 0xDF) && within(b1, 0x80, 0xBF)) {
            cp = char32_t(((b0 & 0x1F) << 6) | (b1 & 0x3F));
            length = 2;
        } else if (((b0 == 0xE0 && within(b1, 0xA0, 0xBF)) || (within(b0, 0xE1, 0xEC) && within(b1, 0x80, 0xBF))
                       || (b0 == 0xED && within(b1, 0x80, 0x9F)) || (within(b0, 0xEE, 0xEF) && within(b1, 0x80, 0xBF)))
            && within(b2, 0x80, 0xBF)) {
            cp = char32_t(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
            length = 3;
        } else if (((b0 == 0xF0 && within(b1, 0x90, 0xBF)) || (within(b0, 0xF1, 0xF3) && within(b1, 0x80, 0xBF))
                       || (b0 == 0xF4 && within(b1, 0x80, 0x8F)))
            && within(b2, 0x80, 0xBF) && within(b3, 0x80, 0xBF)) {
            cp = (char32_t(b0 & 0x07) << 18) | (char32_t(b1 & 0x3F) << 12) | (char32_t(b2 & 0x3F) << 6)
                | char32_t(b3 & 0x3F);
            length = 4;
        }
        if (length == 0) {
            out += QChar(0xFFFD);
            ++*replaced;
            ++i;
            continue;
        }
        // By hand: QString::fromUcs4 drops a U+FEFF, which the rule keeps.
        if (cp >= 0x10000) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(char16_t(cp));
        }
        i += length;
    }
    return out;
}

QByteArray ascii(int n)
{
    QByteArray run;
    for (int i = 0; i < n; ++i)
        run += char('a' + i % 26);
    return run;
}

// Pieces that well-formed and broken text is made of.
const char *const fragments[] = {
    "\xD8\xA7", // U+0627, two bytes
    "\xDB\x8C", // U+06CC
    "\xE2\x80\x8C", // U+200C, three bytes
    "\xEF\xBB\xBF", // U+FEFF, kept as a character
    "\xEE\x80\x80", // U+E000
    "\xF0\x9F\x98\x80", // U+1F600, a surrogate pair
    "\xF4\x8F\xBF\xBF", // U+10FFFF
    "\x80", // stray continuation byte
    "\xC0\x80", // overlong U+0000
    "\xC1\xBF", // overlong
    "\xE0\x80\xAF", // overlong
    "\xED\xA0\x80", // encoded surrogate
    "\xF4\x90\x80\x80", // above U+10FFFF
    "\xF5\x80\x80\x80",
    "\xFF",
    "\xD8", // cut short
    "\xE2\x80",
    "\xF0\x9F\x98",
    "\t\r\n ",
};

} // namespace

class TestUtf8 : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsTheRuleSays_data();
    void decodesAsTheRuleSays();
    void randomMixesDecodeAsTheRuleSays_data();
    void randomMixesDecodeAsTheRuleSays();
};

void TestUtf8::decodesAsTheRuleSays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // ASCII runs of every length around the sixteen bytes widened at once,
    // before and after every fragment, and a fragment cut by the end.
    for (int run = 0; run <= 33; ++run) {
        for (const char *fragment : fragments) {
            const QByteArray f(fragment);
            QTest::addRow("%d ASCII, then %s", run, f.toHex().constData()) << ascii(run) + f + ascii(run);
            QTest::addRow("%s, then %d ASCII", f.toHex().constData(), run) << f + ascii(run) + f;
            QTest::addRow("%d ASCII, then %s cut", run, f.toHex().constData()) << ascii(run) + f.first(f.size() - 1);
        }
    }
    QTest::newRow("a high byte at every place of eight")
        << QByteArray("abcdefg\xC3\xA9hijklmn\xC3\xA9opqrstuv\x80wxyzabcd\xE2\x82\xAC");
}

void TestUtf8::decodesAsTheRuleSays()
{
    QFETCH(QByteArray, bytes);
    qsizetype expectedReplaced = 0;
    const QString expected = decodeByTheRule(bytes, &expectedReplaced);
    qsizetype replaced = -1;
    QCOMPARE(decodeUtf8(bytes, &replaced), expected);
    QCOMPARE(replaced, expectedReplaced);
    QCOMPARE(isStrictUtf8(bytes), expectedReplaced == 0);
    if (expectedReplaced == 0) {
        // Well-formed text: Qt's own decoder, keeping a mark, agrees.
        QStringDecoder qt(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QCOMPARE(QString(qt(bytes)), expected);
    }
}

void TestUtf8::randomMixesDecodeAsTheRuleSays_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("wellFormed");
    for (quint32 seed = 1; seed <= 4; ++seed) {
        QTest::addRow("seed %u, well-formed", seed) << seed << true;
        QTest::addRow("seed %u, with faults", seed) << seed << false;
    }
}

void TestUtf8::randomMixesDecodeAsTheRuleSays()
{
    QFETCH(quint32, seed);
    QFETCH(bool, wellFormed);
    QRandomGenerator random(seed);
    const int wellFormedFragments = 7; // the first seven
    for (int text = 0; text < 200; ++text) {
        QByteArray bytes;
        const int parts = int(random.bounded(40));
        for (int i = 0; i < parts; ++i) {
            if (random.bounded(2))
                bytes += ascii(int(random.bounded(40)));
            const int limit = wellFormed ? wellFormedFragments : int(std::size(fragments));
            bytes += fragments[random.bounded(limit)];
        }
        qsizetype expectedReplaced = 0;
        const QString expected = decodeByTheRule(bytes, &expectedReplaced);
        qsizetype replaced = -1;
        QCOMPARE(decodeUtf8(bytes, &replaced), expected);
        QCOMPARE(replaced, expectedReplaced);
        if (wellFormed)
            QCOMPARE(replaced, 0);
    }
}

QTEST_GUILESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
