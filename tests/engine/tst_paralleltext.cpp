// One text split between threads gives exactly what one pipeline over the
// whole text gives: the same phrases, at the same places, with the same word
// numbers, in the same order, and the same counts; however the text is cut
// into stretches, wherever a quoted word opens and closes, with every phrase
// size and mode, the lists and the text options. A stopped run gives a prefix
// of the text's phrases.

#include "EveryTextOption.h"
#include "PhraseRecorder.h"
#include "engine/ParallelText.h"
#include "engine/TextChunks.h"
#include "store/MemoryWordStore.h"

#include <QRandomGenerator>
#include <QTest>

using namespace lexo;

Q_DECLARE_METATYPE(lexo::TextOptions)

namespace {

using Recorder = testing::PhraseRecorder;

// The text in pieces of a given size; terminated is set as piece stopAt is
// asked for.
class Pieces final : public TextPieces
{
public:
    Pieces(const QString &text, qsizetype pieceUnits)
        : m_text(text)
        , m_units(pieceUnits)
    {
    }
    bool next(QString &piece) override
    {
        if (m_at >= m_text.size())
            return false;
        if (stop && m_asked++ == stopAt)
            stop->store(true);
        piece = m_text.mid(m_at, m_units);
        m_at += m_units;
        return true;
    }
    std::atomic_bool *stop = nullptr;
    int stopAt = -1;

private:
    QString m_text;
    qsizetype m_units;
    qsizetype m_at = 0;
    int m_asked = 0;
};

struct OneThread
{
    QStringList phrases; // with places
    bool enough = false;
};

OneThread oneThread(const PipelineRules &rules, const QString &text)
{
    Recorder sink;
    TextPipeline pipeline(rules, sink, true);
    pipeline.feed(text);
    OneThread result;
    result.enough = pipeline.finish();
    result.phrases = sink.phrases;
    return result;
}

// "count phrase" lines in ranked order.
QStringList ranked(const MemoryWordStore &store)
{
    QStringList rows;
    store.forEachRankedRow(
        1, [&](QStringView phrase, quint32 count) { rows.append(QString::number(count) + u' ' + phrase.toString()); });
    return rows;
}

// The ranked counts of the first `count` phrases of a recorded list.
QStringList rankedPrefix(const QStringList &phrases, qsizetype count)
{
    MemoryWordStore store;
    for (qsizetype i = 0; i < count; ++i)
        store.insert(qint32(i), QStringView(phrases[i]).first(phrases[i].lastIndexOf(u'@')));
    return ranked(store);
}

TextOptions everything(TextOptions::PhraseMode mode)
{
    return testing::everyTextOption(mode);
}

TextOptions sliding()
{
    TextOptions options;
    options.phraseMode = TextOptions::PhraseMode::Sliding;
    return options;
}

// Random texts of quotation marks (often doubled, often left open), few or
// many separators, letters the maps change (Arabic kaf and yeh, tatweel, a
// haraka, ZWNJ, ß, a capital outside the BMP that case folding changes),
// punctuation the strip cuts, and now and then U+0000.
QString randomText(QRandomGenerator &random, int length)
{
    const char16_t alphabet[] = { u'a', u'B', u'"', u'"', u'"', u' ', u' ', u'\n', u'\t', 0x0643, 0x064A, 0x0640,
        0x064C, 0x200C, 0x00DF, u'«', u'،', 0xD801, 0xDC00, u'x', u'X' };
    QString text;
    for (int i = 0; i < length; ++i) {
        const char16_t unit = alphabet[random.bounded(int(std::size(alphabet)))];
        if (unit == 0xD801) {
            text += QChar(0xD801);
            text += QChar(0xDC00); // a pair, mostly; a lone one now and then below
        } else {
            text += QChar(unit);
        }
    }
    if (random.bounded(40) == 0 && length > 0)
        text[random.bounded(text.size())] = QChar(u'\0');
    if (random.bounded(40) == 0 && length > 0)
        text[random.bounded(text.size())] = QChar(0xDC00);
    return text;
}

// The parallel run's phrases in order, or its counts, compared with one
// thread's; the failure says what differed.
QString compare(const PipelineRules &rules, const QString &text, const ParallelSettings &settings, qsizetype pieceUnits)
{
    const OneThread expected = oneThread(rules, text);
    const std::atomic_bool terminated = false;

    Recorder sink;
    Pieces pieces(text, pieceUnits);
    const ParallelOutcome inOrder = countInParallel(rules, true, pieces, settings, terminated, sink);
    if (sink.phrases != expected.phrases || inOrder.enoughWords != expected.enough || inOrder.stopped)
        return QStringLiteral("[%1] in stretches of %2 gave\n%3\none thread:\n%4")
            .arg(text)
            .arg(settings.chunkUnits)
            .arg(sink.phrases.join(u'\n'), expected.phrases.join(u'\n'));

    Recorder unused;
    MemoryWordStore counts;
    Pieces again(text, pieceUnits);
    const ParallelOutcome counted = countInParallel(rules, false, again, settings, terminated, unused, &counts);
    const QStringList expectedCounts = rankedPrefix(expected.phrases, expected.phrases.size());
    if (ranked(counts) != expectedCounts || counted.phrasesCounted != expected.phrases.size()
        || !unused.phrases.isEmpty())
        return QStringLiteral("[%1] counted in stretches of %2 gave\n%3\none thread:\n%4")
            .arg(text)
            .arg(settings.chunkUnits)
            .arg(ranked(counts).join(u'\n'), expectedCounts.join(u'\n'));
    return {};
}

} // namespace

class TestParallelText : public QObject
{
    Q_OBJECT

private slots:
    void cutsFallAfterSeparators_data();
    void cutsFallAfterSeparators();
    void randomTextsGiveTheOneThreadPhrases_data();
    void randomTextsGiveTheOneThreadPhrases();
    void everyCutOfASmallText_data();
    void everyCutOfASmallText();
    void stopGivesAPrefix_data();
    void stopGivesAPrefix();
};

void TestParallelText::cutsFallAfterSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("cut");
    QTest::newRow("the last separator before the target") << u"ab cd ef"_qs << 7 << 6;
    QTest::newRow("a separator just before it") << u"ab cd ef"_qs << 3 << 3;
    QTest::newRow("none before: the first after") << u"abcdef gh"_qs << 3 << 7;
    QTest::newRow("a line end") << u"ab\r\ncd"_qs << 5 << 4;
    QTest::newRow("no separator at all") << u"abcdef"_qs << 3 << 0;
    QTest::newRow("a target past the end") << u"ab cd"_qs << 40 << 3;
    QTest::newRow("a surrogate pair is no separator") << u"a \U0001F600\U0001F600b"_qs << 5 << 2;
}

void TestParallelText::cutsFallAfterSeparators()
{
    QFETCH(QString, text);
    QFETCH(int, target);
    QFETCH(int, cut);
    QCOMPARE(chunkCut(text, target), qsizetype(cut));
}

void TestParallelText::randomTextsGiveTheOneThreadPhrases_data()
{
    QTest::addColumn<TextOptions>("options");
    QTest::addColumn<int>("split");
    QTest::addColumn<bool>("lists");
    QTest::addColumn<int>("threads");
    QTest::newRow("single words") << TextOptions() << 1 << false << 3;
    QTest::newRow("split 0, lists") << TextOptions() << 0 << true << 2;
    QTest::newRow("groups of 2, lists") << TextOptions() << 2 << true << 4;
    QTest::newRow("groups of 3") << TextOptions() << 3 << false << 3;
    QTest::newRow("groups of 7, lists, one thread") << TextOptions() << 7 << true << 1;
    QTest::newRow("groups of 20") << TextOptions() << 20 << false << 4;
    QTest::newRow("sliding 2, lists") << sliding() << 2 << true << 3;
    QTest::newRow("sliding 5") << sliding() << 5 << false << 2;
    QTest::newRow("sliding 20, lists") << sliding() << 20 << true << 4;
    QTest::newRow("every option, single words") << everything(TextOptions::PhraseMode::Groups) << 1 << true << 3;
    QTest::newRow("every option, groups of 4") << everything(TextOptions::PhraseMode::Groups) << 4 << true << 3;
    QTest::newRow("every option, sliding 3") << everything(TextOptions::PhraseMode::Sliding) << 3 << true << 4;
    TextOptions stems = everything(TextOptions::PhraseMode::Groups);
    stems.stem = u"english"_qs;
    QTest::newRow("stems, groups of 2, lists") << stems << 2 << true << 3;
    QTest::newRow("every option, sliding 11") << everything(TextOptions::PhraseMode::Sliding) << 11 << false << 2;
}

void TestParallelText::randomTextsGiveTheOneThreadPhrases()
{
    QFETCH(TextOptions, options);
    QFETCH(int, split);
    QFETCH(bool, lists);
    QFETCH(int, threads);
    // With the lists, "x" is a stop word as well.
    const PipelineRules rules(options, split, lists ? QStringList { u"X"_qs, u"ک"_qs, u"a a"_qs } : QStringList(),
        lists ? QStringList { u"b"_qs, u"ß"_qs } : QStringList(), lists ? QStringList { u"x"_qs } : QStringList());
    QRandomGenerator random(quint32(split) * 31 + quint32(threads) * 7 + quint32(lists));
    for (int round = 0; round < 300; ++round) {
        const QString text = randomText(random, int(random.bounded(4, 160)));
        ParallelSettings settings;
        settings.threads = threads;
        settings.chunkUnits = random.bounded(1, 24);
        const QString failure = compare(rules, text, settings, random.bounded(1, 40));
        if (!failure.isEmpty())
            QFAIL(qPrintable(QStringLiteral("round %1: ").arg(round) + failure));
    }
}

void TestParallelText::everyCutOfASmallText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextOptions>("options");
    QTest::addColumn<int>("split");
    // A quoted word that opens in one stretch and closes several later, a
    // doubled mark on either side of a cut, a mark inside a plain word, and
    // an empty quoted word.
    const QString quotes = u"one \"two  three \"\" four\nfive \" six a\"b \"\" \"\"\"x y\"\" \" z \"open to the end"_qs;
    QTest::newRow("quotes, single words") << quotes << TextOptions() << 1;
    QTest::newRow("quotes, groups of 3") << quotes << TextOptions() << 3;
    QTest::newRow("quotes, sliding 4") << quotes << sliding() << 4;
    QTest::newRow("quotes, every option, groups of 2") << quotes << everything(TextOptions::PhraseMode::Groups) << 2;
    // ZWNJ made a space splits words the text as given runs together, and
    // tatweel removed lets a mark start a quoted word.
    const QString maps = u"ab\u200Ccd \u0640\"ef gh\"\u0640\"\" ij\" k\u0643 \u064A\u064C \"l m"_qs;
    QTest::newRow("maps, sliding 2") << maps << everything(TextOptions::PhraseMode::Sliding) << 2;
    QTest::newRow("maps, groups of 5") << maps << everything(TextOptions::PhraseMode::Groups) << 5;
    QTest::newRow("too few words") << u"a  b   "_qs << TextOptions() << 2;
    QTest::newRow("one word across every cut") << u"\"a b c d e f g h\" i"_qs << TextOptions() << 1;
}

void TestParallelText::everyCutOfASmallText()
{
    QFETCH(QString, text);
    QFETCH(TextOptions, options);
    QFETCH(int, split);
    const PipelineRules rules(options, split, { u"four"_qs }, { u"z"_qs });
    // Stretches of one unit are cut after every separator; longer ones
    // after every other, and so on.
    for (qsizetype units = 1; units <= text.size() + 1; ++units) {
        for (const qsizetype piece : { qsizetype(1), qsizetype(5), text.size() }) {
            ParallelSettings settings;
            settings.threads = 3;
            settings.chunkUnits = units;
            const QString failure = compare(rules, text, settings, piece);
            if (!failure.isEmpty())
                QFAIL(qPrintable(failure));
        }
    }
}

void TestParallelText::stopGivesAPrefix_data()
{
    QTest::addColumn<TextOptions>("options");
    QTest::addColumn<int>("split");
    QTest::newRow("single words") << TextOptions() << 1;
    QTest::newRow("groups of 3") << TextOptions() << 3;
    QTest::newRow("sliding 4, every option") << everything(TextOptions::PhraseMode::Sliding) << 4;
}

void TestParallelText::stopGivesAPrefix()
{
    QFETCH(TextOptions, options);
    QFETCH(int, split);
    const PipelineRules rules(options, split, { u"X"_qs }, { u"b"_qs });
    QRandomGenerator random { quint32(split) };
    for (int round = 0; round < 60; ++round) {
        const QString text = randomText(random, 3000).remove(QChar(u'\0'));
        const QStringList all = oneThread(rules, text).phrases;
        const int stopAt = int(random.bounded(2, 40));
        ParallelSettings settings;
        settings.threads = 3;
        settings.chunkUnits = random.bounded(4, 64);

        std::atomic_bool terminated = false;
        Recorder sink;
        Pieces pieces(text, 50);
        pieces.stop = &terminated;
        pieces.stopAt = stopAt;
        const ParallelOutcome inOrder = countInParallel(rules, true, pieces, settings, terminated, sink);
        QVERIFY(inOrder.stopped);
        QVERIFY2(sink.phrases.size() < all.size(), qPrintable(text));
        QCOMPARE(sink.phrases, all.first(sink.phrases.size()));

        terminated = false;
        Recorder unused;
        MemoryWordStore counts;
        Pieces again(text, 50);
        again.stop = &terminated;
        again.stopAt = stopAt;
        const ParallelOutcome counted = countInParallel(rules, false, again, settings, terminated, unused, &counts);
        QVERIFY(counted.stopped);
        QVERIFY(counted.phrasesCounted < all.size());
        QCOMPARE(ranked(counts), rankedPrefix(all, counted.phrasesCounted));
    }
}

QTEST_GUILESS_MAIN(TestParallelText)
#include "tst_paralleltext.moc"
