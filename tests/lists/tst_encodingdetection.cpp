#include "ListsTestSupport.h"
#include "lists/CodePage.h"
#include "lists/EncodingDetector.h"
#include "lists/FileEncoding.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <functional>

using namespace lexo;

namespace {

// `size` characters of the text, repeated as needed, from `offset` on.
QString excerpt(const QString &text, qsizetype offset, qsizetype size)
{
    QString out;
    while (out.size() < offset % text.size() + size)
        out += text;
    return out.sliced(offset % text.size(), size);
}

QByteArray encoded(const QString &text, const char *page)
{
    return makeCodePage(page)->fromUnicode(text);
}

QString decoded(const QByteArray &bytes, const char *page)
{
    return makeCodePage(page)->toUnicode(bytes);
}

// Arabic as DOS Arabic (CP864) writes it: every letter as one of its
// presentation forms, the one its neighbours call for where CP864 has it.
QString shapedForCp864(const QString &text)
{
    const auto page = makeCodePage("CP864");
    QByteArray all;
    for (int b = 0x80; b < 0x100; ++b)
        all += char(b);
    const QString forms = page->toUnicode(all);
    auto isLetter = [](QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; };
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLetter(c)) {
            out += c;
            continue;
        }
        const bool before = i > 0 && isLetter(text[i - 1]);
        const bool after = i + 1 < text.size() && isLetter(text[i + 1]);
        const QChar::Decomposition wanted = before && after ? QChar::Medial
            : after                                         ? QChar::Initial
            : before                                        ? QChar::Final
                                                            : QChar::Isolated;
        QChar chosen = c;
        for (const QChar form : forms)
            if (form.decomposition() == QString(c) && (chosen == c || form.decompositionTag() == wanted))
                chosen = form;
        out += chosen;
    }
    return out;
}

// A file of one row: its bytes, and whether "auto" read it right.
struct Sample
{
    QByteArray bytes;
    std::function<bool(const QString &text, const TextFileReading &reading)> right;
};

// What every row is made from: Persian (with ARABIC YEH, as Windows-1256
// and the Arabic code pages write it) or Arabic, at many offsets.
struct Texts
{
    QString persian = fixture(QStringLiteral("udhr-fa.txt")).replace(QChar(0x06CC), QChar(0x064A));
    QString arabic = fixture(QStringLiteral("udhr-ar.txt"));
    QString text(int i, qsizetype size) const { return excerpt(i % 2 ? arabic : persian, 613 * i, size); }
};

// UTF-8 with `bad` bytes that start no character put between characters:
// read as UTF-8 with exactly those bytes replaced, and said so.
Sample utf8WithBadBytes(const QString &text, int bad, QRandomGenerator &random)
{
    QList<QByteArray> pieces;
    for (const QChar c : text)
        pieces << QString(c).toUtf8();
    QString expected = text;
    QList<qsizetype> at;
    for (int k = 0; k < bad; ++k)
        at << random.bounded(qsizetype(pieces.size() + 1));
    std::sort(at.begin(), at.end(), std::greater<>());
    for (const qsizetype i : at) {
        pieces.insert(i, QByteArray(1, "\xFF\x80\xC0\xFE"[random.bounded(4)]));
        expected.insert(i, QChar(0xFFFD));
    }
    return { pieces.join(), [expected, bad](const QString &t, const TextFileReading &r) {
                return t == expected && r.encoding == u"UTF-8" && r.replacedBytes == bad && !r.fellBack
                    && !r.warning(QString()).isEmpty();
            } };
}

Sample inCodePage(const QString &text, const char *page)
{
    const QByteArray bytes = encoded(text, page);
    const QString expected = decoded(bytes, page);
    return { bytes, [expected, page](const QString &t, const TextFileReading &r) {
                return t == expected && r.encoding == QLatin1String(page) && r.detected && !r.mixed;
            } };
}

struct Row
{
    const char *name;
    std::function<Sample(const Texts &, int i, qsizetype size, QRandomGenerator &)> make;
};

const Row rows[] = {
    { "UTF-8, 1 bad byte",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &g) { return utf8WithBadBytes(t.text(i, n), 1, g); } },
    { "UTF-8, 2 bad bytes",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &g) { return utf8WithBadBytes(t.text(i, n), 2, g); } },
    { "UTF-8, 10 bad bytes",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &g) { return utf8WithBadBytes(t.text(i, n), 10, g); } },
    { "half windows-1256, half UTF-8",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &) {
            const QString text = t.text(i, n);
            const QByteArray bytes = encoded(text.first(n / 2), "windows-1256") + '\n' + text.sliced(n / 2).toUtf8();
            return Sample { bytes,
                [](const QString &, const TextFileReading &r) { return r.mixed && !r.warning(QString()).isEmpty(); } };
        } },
    { "random bytes",
        [](const Texts &, int, qsizetype n, QRandomGenerator &g) {
            QByteArray bytes(n, Qt::Uninitialized);
            for (char &b : bytes)
                b = char(g.bounded(256));
            return Sample { bytes, [](const QString &, const TextFileReading &r) { return r.fellBack; } };
        } },
    { "windows-1256",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &) {
            return inCodePage(t.text(i, n), "windows-1256");
        } },
    { "ISO-8859-6",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &) {
            return inCodePage(excerpt(t.arabic, 613 * i, n), "ISO-8859-6");
        } },
    { "CP864",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &) {
            return inCodePage(shapedForCp864(excerpt(t.arabic, 613 * i, n)), "CP864");
        } },
    { "UTF-16LE with a mark",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &) {
            const QString text = t.text(i, n);
            return Sample { encoded(QStringLiteral("\uFEFF") + text, "UTF-16LE"),
                [text](const QString &s, const TextFileReading &r) { return s == text && r.byMark; } };
        } },
    { "UTF-16LE without a mark",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &) { return inCodePage(t.text(i, n), "UTF-16LE"); } },
    { "UTF-16BE without a mark",
        [](const Texts &t, int i, qsizetype n, QRandomGenerator &) { return inCodePage(t.text(i, n), "UTF-16BE"); } },
};

constexpr qsizetype sizes[] = { 50, 500, 5000 };
constexpr int samplesPerCell = 40;

// Share of a row's files at one size that "auto" reads right, in percent.
int detectionRate(const Row &row, qsizetype size)
{
    const Texts texts;
    QRandomGenerator random(quint32(size * 7 + 1));
    int right = 0;
    for (int i = 0; i < samplesPerCell; ++i) {
        const Sample sample = row.make(texts, i, size, random);
        TextFileReading reading;
        const QString text = decodeTextFileBytes(sample.bytes, FileEncoding::automatic(), reading);
        right += sample.right(text, reading) ? 1 : 0;
    }
    return 100 * right / samplesPerCell;
}

} // namespace

class TestEncodingDetection : public QObject
{
    Q_OBJECT

private slots:
    void detectionRates_data();
    void detectionRates();
    void fallbackSaysWhatFellShort();
    void largeFilesAreJudgedThroughout_data();
    void largeFilesAreJudgedThroughout();
    void shortWindows1256Text_data();
    void shortWindows1256Text();
};

void TestEncodingDetection::detectionRates_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("least"); // the rate each size must reach
    const QList<int> always { 100, 100, 100 };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        QList<int> least = always;
        const QByteArray name = rows[i].name;
        // A 50-character text in a code page has too few letters to tell
        // some pages apart.
        if (name == "windows-1256" || name == "ISO-8859-6" || name == "CP864")
            least = { 80, 100, 100 };
        QTest::newRow(rows[i].name) << i << least;
    }
}

// Prints the table the README quotes ("rate: ..."), and holds each row to
// its floor: UTF-8 with bad bytes is never read as anything else, random
// bytes never pass for text, and no file is read in a wrong code page
// without a mark or a warning.
void TestEncodingDetection::detectionRates()
{
    QFETCH(int, row);
    QFETCH(QList<int>, least);
    QStringList line;
    QList<int> rates;
    for (const qsizetype size : sizes) {
        rates << detectionRate(rows[row], size);
        line << QStringLiteral("%1 chars %2%").arg(size).arg(rates.last());
    }
    qInfo("rate: %-32s %s", rows[row].name, qPrintable(line.join(QStringLiteral(", "))));
    for (int i = 0; i < rates.size(); ++i)
        QVERIFY2(rates[i] >= least[i], qPrintable(line.join(QStringLiteral(", "))));
}

void TestEncodingDetection::fallbackSaysWhatFellShort()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    TextFileReading reading;
    decodeTextFileBytes(bytes, FileEncoding::automatic(), reading, *makeCodePage("windows-1256"));
    QVERIFY(reading.fellBack);
    QCOMPARE(reading.encoding, QStringLiteral("windows-1256"));
    QVERIFY2(reading.report().startsWith(QStringLiteral("Encoding : not detected")), qPrintable(reading.report()));
    QVERIFY2(reading.report().endsWith(QStringLiteral("read in the system's code page (windows-1256).")),
        qPrintable(reading.report()));
}

void TestEncodingDetection::largeFilesAreJudgedThroughout_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<qsizetype>("replaced");
    const Texts texts;
    const QString persian = excerpt(texts.persian, 0, 200000) + u'\n'; // some 370 KB of UTF-8
    QTest::newRow("UTF-8, one bad byte at the very end")
        << persian.toUtf8() + "\xFF" << QStringLiteral("UTF-8") << false << qsizetype(1);
    QTest::newRow("UTF-8, then windows-1256 after the first samples")
        << persian.toUtf8() + encoded(persian, "windows-1256") << QStringLiteral("UTF-8") << true << qsizetype(-1);
    QTest::newRow("windows-1256, a megabyte") << encoded(excerpt(texts.persian, 5, 1 << 20), "windows-1256")
                                              << QStringLiteral("windows-1256") << false << qsizetype(0);
}

// A file larger than the detector reads whole: the bytes far from its
// start still count.
void TestEncodingDetection::largeFilesAreJudgedThroughout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(bool, mixed);
    QFETCH(qsizetype, replaced);
    TextFileReading reading;
    decodeTextFileBytes(bytes, FileEncoding::automatic(), reading);
    QCOMPARE(reading.encoding, encoding);
    QCOMPARE(reading.mixed, mixed);
    if (replaced >= 0)
        QCOMPARE(reading.replacedBytes, replaced);
    QVERIFY(!reading.fellBack);
}

void TestEncodingDetection::shortWindows1256Text_data()
{
    QTest::addColumn<QString>("text");
    // Letters that ISO-8859-6 also has, and words ICU took for Cyrillic.
    QTest::newRow("salam donya") << QStringLiteral("سلام دنيا");
    QTest::newRow("man be khane raftam") << QStringLiteral("من به خانه رفتم");
}

void TestEncodingDetection::shortWindows1256Text()
{
    QFETCH(QString, text);
    TextFileReading reading;
    QCOMPARE(decodeTextFileBytes(encoded(text, "windows-1256"), FileEncoding::automatic(), reading), text);
    QCOMPARE(reading.encoding, QStringLiteral("windows-1256"));
    QVERIFY(reading.confidence >= detectionThreshold);
}

QTEST_GUILESS_MAIN(TestEncodingDetection)
#include "tst_encodingdetection.moc"
