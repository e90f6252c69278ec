/*
 * Runs the whole analysis pass over short texts with a memory store and compares the phrase counts
 * under different text options. Each test fills a PassSettings, and runPass turns it and the
 * content into a map from phrase to count. Sliding phrases are checked against a separate simple
 * count, the other options against counts written out by hand. Every run has its own host and
 * store, so no counts carry over from one to the next.
 */
#include "RecordingHost.h"
#include "TextRules.h"
#include "engine/AnalysisPass.h"
#include "store/MemoryWordStore.h"
#include "text/StringRules.h"

#include <QMap>
#include <QTest>
#include <algorithm>

using namespace lexo;
using testing::splitWords;

namespace {

using Counts = QMap<QString, int>; // phrase -> count

// The stop flag stays false, so the pass is not cut short. A failure is only printed, since
// QVERIFY cannot be used in a function that returns a value; the callers' comparisons decide the
// test.
Counts runPass(const QString &content, const PassSettings &settings)
{
    testing::RecordingHost host;
    host.text = content;
    MemoryWordStore store;
    const std::atomic_bool stop { false };
    const PassResult result = runAnalysisPass(settings, host, stop, store);
    if (result.failure)
        qWarning("pass failed: %s", qPrintable(*result.failure));
    return host.counts();
}

PassSettings sliding(qint32 size)
{
    PassSettings settings;
    settings.splitNumber = size;
    settings.textOptions.phraseMode = TextOptions::PhraseMode::Sliding;
    return settings;
}

// Every run of `size` consecutive words, counted the plain way.
Counts slidingReference(const QString &content, qint32 size)
{
    const QStringList words = splitWords(content);
    Counts counts;
    // Sizes below 1 count as single words. With a window of 0 the loop would count empty phrases
    // instead.
    const qsizetype n = std::max<qint32>(size, 1);
    // Seven words in windows of two give six phrases: "a b a b a b a" has "a b" three times and "b
    // a" three times. With fewer words than the window the loop does not run and the map stays
    // empty.
    for (qsizetype i = 0; i + n <= words.size(); ++i)
        counts[words.mid(i, n).join(u' ')] += 1;
    return counts;
}

// Some runs of words come back, such as the last two words, so the counts go above one. The
// zero-width non-joiners (U+200C) stand inside words and must not split them.
const QString persianText = QStringLiteral(
    "از آنجا که شناسایی حیثیت ذاتی کلیه اعضای خانواده بشری و حقوق یکسان و انتقال\u200Cناپذیر آنان اساس آزادی "
    "و عدالت و صلح را در جهان تشکیل می\u200Cدهد، از آنجا که عدم شناسایی و تحقیر حقوق بشر منتهی به اعمال "
    "وحشیانه\u200Cای گردیده است که روح بشریت را به عصیان واداشته و حقوق بشر و حقوق بشر");

} // namespace

class TestTextOptionsPass : public QObject
{
    Q_OBJECT

private slots:
    void slidingMatchesThePlainReference_data();
    void slidingMatchesThePlainReference();
    void singleWordsAreTheSameInBothModes();
    void oneKeyboardOrTheOtherCountsAsOneWord();
    void listsAreNormalisedAsTheTextIs();
    void punctuationIsStrippedAfterTheSplit();
    void defaultsCountAsBefore();
};

void TestTextOptionsPass::slidingMatchesThePlainReference_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<qint32>("size");

    QTest::newRow("bigrams, Persian") << persianText << 2;
    QTest::newRow("trigrams, Persian") << persianText << 3;
    QTest::newRow("size 20, Persian") << persianText << 20;
    QTest::newRow("bigrams, repeats") << QStringLiteral("a b a b a b a") << 2;
    QTest::newRow("exactly S words") << QStringLiteral("a b c") << 3;
    // Sliding mode yields no phrase from a text that is too short, unlike group mode, which keeps
    // a short last group.
    QTest::newRow("fewer than S words") << QStringLiteral("a b") << 3;
    QTest::newRow("quoted words") << QStringLiteral("\"a b\" c \"a b\" c") << 2;
    QTest::newRow("empty") << QString() << 2;
}

void TestTextOptionsPass::slidingMatchesThePlainReference()
{
    QFETCH(QString, content);
    QFETCH(qint32, size);
    QCOMPARE(runPass(content, sliding(size)), slidingReference(content, size));
}

void TestTextOptionsPass::singleWordsAreTheSameInBothModes()
{
    // Sizes 0 and 1 both mean single words, where windows and groups cover the same text.
    for (const qint32 size : { 0, 1 }) {
        PassSettings groups;
        groups.splitNumber = size;
        QCOMPARE(runPass(persianText, sliding(size)), runPass(persianText, groups));
    }
}

void TestTextOptionsPass::oneKeyboardOrTheOtherCountsAsOneWord()
{
    // The same Persian sentence typed with an Arabic and a Persian keyboard.
    const QString content
        = QStringLiteral("اين كتاب يكي از بهترين كتابهاي من است\r\nاین کتاب یکی از بهترین کتابهای من است");
    // With default settings the Arabic and the Persian kaf stay different letters, so each
    // spelling is counted once.
    PassSettings exact;
    const Counts apart = runPass(content, exact);
    QCOMPARE(apart.value(QStringLiteral("کتاب")), 1);
    QCOMPARE(apart.value(QStringLiteral("كتاب")), 1);

    PassSettings persian;
    persian.textOptions.profile = TextOptions::Profile::Persian;
    const Counts together = runPass(content, persian);
    // Each line has eight words. Once the letters are unified, the sixteen words fall on eight
    // keys with a count of 2 each; one letter left as typed would add a ninth key.
    QCOMPARE(together.size(), 8);
    for (auto it = together.cbegin(); it != together.cend(); ++it)
        QVERIFY2(it.value() == 2, qPrintable(it.key()));
}

void TestTextOptionsPass::listsAreNormalisedAsTheTextIs()
{
    // Lists typed with an Arabic keyboard still match Persian text, and the
    // other way round.
    PassSettings settings;
    settings.textOptions.profile = TextOptions::Profile::Persian;
    settings.useRemoveList = true;
    settings.useIgnoreList = true;
    // The remove list cuts its entry out of a longer word, while the ignore list drops a whole
    // word.
    settings.removeList = { QStringLiteral("ها") };
    settings.ignoreList = { QStringLiteral("يك") };
    const Counts counts = runPass(QStringLiteral("کتابها یک كتاب"), settings);
    // The first word loses its ending, the second is ignored although the list spells it with the
    // other kaf, and the third is unified with the first: one key, counted twice.
    QCOMPARE(counts, (Counts { { QStringLiteral("کتاب"), 2 } }));
}

void TestTextOptionsPass::punctuationIsStrippedAfterTheSplit()
{
    PassSettings settings;
    settings.splitNumber = 2;
    settings.textOptions.stripPunctuation = true;
    settings.textOptions.phraseMode = TextOptions::PhraseMode::Sliding;
    // The dash is a word of its own and goes; the bigram spans it.
    const Counts counts = runPass(QStringLiteral("«سلام»، — دنیا! سلام دنیا."), settings);
    // Four words are left after stripping, which make three windows: the first and the third are
    // equal.
    QCOMPARE(counts, (Counts { { QStringLiteral("سلام دنیا"), 2 }, { QStringLiteral("دنیا سلام"), 1 } }));
}

void TestTextOptionsPass::defaultsCountAsBefore()
{
    PassSettings settings;
    settings.splitNumber = 2;
    const Counts counts = runPass(QStringLiteral("«سلام»، دنیا كتاب کتاب a"), settings);
    // Five words in groups of two: the last group has one word and is still counted. Punctuation
    // stays on the words, and the two spellings in the second group remain distinct.
    QCOMPARE(counts,
        (Counts {
            { QStringLiteral("«سلام»، دنیا"), 1 }, { QStringLiteral("كتاب کتاب"), 1 }, { QStringLiteral("a"), 1 } }));
}

// No application object is created, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestTextOptionsPass)
#include "tst_textoptionspass.moc"
