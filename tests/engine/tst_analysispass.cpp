/*
 * Runs whole analysis passes over made-up texts and checks what they leave: the ranked rows, the
 * log, the counters and the table in the database file. A host with plain fields plays the window:
 * the pass reads text, minimum length and threshold from it and hands rows and log lines back,
 * while the split number and the lists travel in the settings. A streaming variant hands the text
 * over in pieces. Hooks on the hosts raise the shared stop flag, so a stop comes at a chosen
 * phrase or piece. Passes in one test share one database file, so a table needed for comparison is
 * read before the next pass empties it. The last tests hold the threaded pass to the one-thread
 * result.
 */
#include "RecordingHost.h"
#include "TestFiles.h"
#include "WordsTable.h"
#include "engine/AnalysisPass.h"
#include "engine/PhraseOccurrences.h"
#include "store/MemoryWordStore.h"
#include "store/SqliteWordStore.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <memory>

using namespace lexo;
using testing::readWordsTable;

using Rows = QVector<QPair<QString, QString>>; // (phrase, count)

namespace {

// Stands in for the main window: settings as plain values, and a record of
// every call the pass makes. splitNumber, chk1 and chk2 go to the pass in its
// settings, the way the window locks them at Start.
struct FakeHost : testing::RecordingHost
{
    // Words per phrase. A text must hold more words than this to give rows at all, and 0 still
    // makes phrases of one word, so 0 is the value for texts of a single word.
    qint32 splitNumber = 1;
    // Whether the remove list is applied; the list itself is handed over either way.
    bool chk1 = false;
    // The same switch for the ignore list.
    bool chk2 = false;

    Rows result() const { return rankedPairs(); }
};

// A host that reads its content from somewhere a piece at a time, as the
// companion reads a file; onPiece runs before piece i (from 0) is handed over.
class StreamingHost : public FakeHost
{
public:
    // The content in order. Cuts may fall anywhere, and an empty string is a valid piece.
    QStringList pieces;
    // Index of the next piece, and so also the number of pieces handed over so far; a test reads
    // it to see how far the pass got.
    qsizetype next = 0;
    std::function<void(qsizetype)> onPiece;
    // Left at -1 by the streaming tests without threads; the threaded ones set it to the text's
    // length.
    qint64 sizeHint = -1;

    bool streamsContent() const override { return true; }
    qint64 contentSizeHint() const override { return sizeHint; }
    bool nextContentPiece(QString &piece) override
    {
        // Only running out of pieces ends the content. An empty piece still returns true, so the
        // pass must not take empty text for the end.
        if (next == pieces.size())
            return false;
        // Called before next moves on, so the hook gets the index from 0. A stop raised here does
        // not hold the piece back: it is still handed over, and the pass has to notice the flag
        // afterwards.
        if (onPiece)
            onPiece(next);
        piece = pieces[next++];
        return true;
    }
};

// A relative name, so it is looked up in the current folder, and each test meets only the database
// of its own temporary folder.
const QString dbName = QStringLiteral("Lexomander.mdb");

// Runs a pass with the host's settings and the given lists, as Start does.
PassResult runPass(FakeHost &host, WordStore &store, const QStringList &removeList, const QStringList &ignoreList,
    const std::atomic_bool &terminated)
{
    // Text options, threads and stretch size keep their defaults here; tests that need others fill
    // in PassSettings themselves.
    PassSettings settings;
    settings.splitNumber = host.splitNumber;
    settings.useRemoveList = host.chk1;
    settings.useIgnoreList = host.chk2;
    settings.removeList = removeList;
    settings.ignoreList = ignoreList;
    return runAnalysisPass(settings, host, terminated, store);
}

} // namespace

// Qt Test calls init and cleanup around each slot and, for slots with a _data function, around
// each data row. No row therefore sees the table or the stop flag of the one before.
class TestAnalysisPass : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pass_data();
    void pass();
    void captionsIdsAndCounters();
    void stopBeforeTheStartOpensNothing();
    void stopDuringTheLoopShowsWhatWasStored();
    void stopWithGroupsOfWords();
    void twoPassesInARow();
    void secondPassWithTooFewWordsShowsAndStoresNothing();
    void minimumLengthIsReadPerNonEmptyPhrase();
    void manyRowsArriveInWholeBatchesInOrder();
    void memoryStoreGivesTheSameRows();
    void streamedContentGivesTheWholeTextsRows();
    void stopBetweenPiecesKeepsWhatWasStored();
    void threadsGiveTheOneThreadResult_data();
    void threadsGiveTheOneThreadResult();
    void stopOnThreadsKeepsAPrefix();

private:
    // Held by pointer so that init can make a new folder and cleanup can drop it while the test
    // object lives on.
    std::unique_ptr<testing::CurrentTemporaryFolder> m_dir;
    // Passed to the passes by reference and set by the tests and their hooks. It stays set until
    // init, so a test that runs another pass after a stop must clear it itself.
    std::atomic_bool m_stop { false };
};

void TestAnalysisPass::init()
{
    m_dir = std::make_unique<testing::CurrentTemporaryFolder>();
    // A failure here makes Qt Test skip the test function, so no pass runs in a folder that was
    // not made.
    QVERIFY(m_dir->isValid());
    m_stop = false;
}

void TestAnalysisPass::cleanup()
{
    // The stores are locals of the test functions and are gone by now, so nothing in the test
    // still holds the database when the folder goes.
    m_dir.reset();
}

void TestAnalysisPass::pass_data()
{
    // The order of these ten columns is the order in which the rows below stream their values; a
    // new column needs a value at the same place in both helpers' rows.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("split");
    QTest::addColumn<bool>("chk1");
    QTest::addColumn<QStringList>("removeList");
    QTest::addColumn<bool>("chk2");
    QTest::addColumn<QStringList>("ignoreList");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QStringList>("stored"); // table words in id order
    // Rows in ranked order: by count, highest first, then by phrase, descending.
    QTest::addColumn<Rows>("expected");

    const QStringList none;
    // Fills only the first two columns. The caller streams the other eight, from chk1 to expected,
    // with types that match the columns.
    auto row = [&](const char *name, const QString &text, int split) -> QTestData & {
        return QTest::newRow(name) << text << split;
    };
    // For rows about splitting, quoting and thresholds: both lists off and a minimum length of 1,
    // so that no filter touches the phrases.
    auto plain = [&](const char *name, const QString &text, int split, const QString &threshold,
                     const QStringList &stored, const Rows &expected) {
        row(name, text, split) << false << none << false << none << 1 << threshold << stored << expected;
    };

    // Nothing is stored, yet pass() still expects a readable, empty table afterwards.
    plain("empty text", "", 1, "1", {}, {});
    plain("separators only", " \r\n\t \r\n", 0, "1", {}, {});
    // One word is not more than a split number of 1, so nothing is stored; with 0 in the next row
    // the same word is.
    plain("one word, S=1: too few", "Hello", 1, "1", {}, {});
    plain("one word, S=0", "Hello", 0, "1", { "Hello" }, { { "Hello", "1" } });
    plain("three words, S=3: too few", "a b c", 3, "1", {}, {});
    // Four words are more than 3, so the first group takes three and the last holds the one left
    // over. Both count 1, and "d" ranks first because ties go by phrase, descending.
    plain("four words, S=3", "a b c d", 3, "1", { "a b c", "d" }, { { "d", "1" }, { "a b c", "1" } });
    plain("S=2, last group shorter", "a b c", 2, "1", { "a b", "c" }, { { "c", "1" }, { "a b", "1" } });
    plain("equal counts by phrase desc", "a b a b", 1, "2", { "a", "b", "a", "b" }, { { "b", "2" }, { "a", "2" } });
    plain("threshold 0 shows all", "x y x", 1, "0", { "x", "y", "x" }, { { "x", "2" }, { "y", "1" } });
    plain("threshold empty is 1", "x y x", 1, "", { "x", "y", "x" }, { { "x", "2" }, { "y", "1" } });
    // The trailing space makes the text no number, so 1 is used and both rows show. Read as 2, it
    // would have dropped "y".
    plain("threshold invalid is 1", "x y x", 1, "2 ", { "x", "y", "x" }, { { "x", "2" }, { "y", "1" } });
    // A leading $ marks a hexadecimal number: $2 is 2, which leaves only "x" with its two
    // occurrences.
    plain("threshold hexadecimal", "x y x", 1, "$2", { "x", "y", "x" }, { { "x", "2" } });
    plain("threshold above the top count", "x y x", 1, "3", { "x", "y", "x" }, {});
    // A quote mark at the start of a word opens a quoted word, which may hold spaces and in which
    // a doubled mark stands for one. Inside a word, as in x"y", the marks are plain characters.
    plain("quoted words, quotes and separators kept", "\"a b\" \"say \"\"hi\"\"\" x\"y\"", 1, "1",
        { "a b", "say \"hi\"", "x\"y\"" }, { { "x\"y\"", "1" }, { "say \"hi\"", "1" }, { "a b", "1" } });
    // Characters that mean something in SQL must reach the table and the report unchanged.
    plain("quotes, colons, semicolons", "\"'); drop table words; --\" :w; :c a;b", 1, "1",
        { "'); drop table words; --", ":w;", ":c", "a;b" },
        { { "a;b", "1" }, { ":w;", "1" }, { ":c", "1" }, { "'); drop table words; --", "1" } });
    // The empty quoted word counts as a word: "a", one joining space and nothing make "a ", and
    // "b" is left for the second group.
    plain("empty quoted word keeps its joining space", "a \"\" b", 2, "1", { "a ", "b" },
        { { "b", "1" }, { "a ", "1" } });
    plain("persian words", u"این کتاب خوب است کتاب"_qs, 1, "2",
        { u"این"_qs, u"کتاب"_qs, u"خوب"_qs, u"است"_qs, u"کتاب"_qs }, { { u"کتاب"_qs, "2" } });

    // All occurrences in a phrase are cut, not just the first: "thinking" loses "in" twice and
    // becomes "thkg".
    row("removal by substring", "thinking sing", 1)
        << true << QStringList { "in" } << false << none << 1 << "1" << QStringList { "thkg", "sg" }
        << Rows { { "thkg", "1" }, { "sg", "1" } };
    // The three forms of "the" become empty and are not stored. "Banana" loses "an" twice and
    // leaves "Ba" with its own capital.
    row("removal ignores case, keeps the text's case", "The THE the Banana", 1)
        << true << QStringList { "the", "AN" } << false << none << 1 << "1" << QStringList { "Ba" }
        << Rows { { "Ba", "1" } };
    // Only the entry's two letters go: the ZWNJ before them stays, so the first and third words
    // end as different phrases.
    row("persian removal", u"کتابها هادی کتاب\u200Cها"_qs, 1)
        << true << QStringList { u"ها"_qs } << false << none << 1 << "1"
        << QStringList { u"کتاب"_qs, u"دی"_qs, u"کتاب\u200C"_qs }
        << Rows { { u"کتاب\u200C"_qs, "1" }, { u"کتاب"_qs, "1" }, { u"دی"_qs, "1" } };
    // Entries apply one after another to what the last one left: "abc" without "b" is "ac", which
    // the second entry then removes whole.
    row("removal order b then ac empties", "abc x", 1) << true << QStringList { "b", "ac" } << false << none << 1 << "1"
                                                       << QStringList { "x" } << Rows { { "x", "1" } };
    // The same entries turned round: "abc" holds no "ac" yet, so only "b" is cut and "ac" stays.
    row("removal order ac then b", "abc x", 1) << true << QStringList { "ac", "b" } << false << none << 1 << "1"
                                               << QStringList { "ac", "x" } << Rows { { "x", "1" }, { "ac", "1" } };
    // "abXcd" becomes "abcd", then "ad", which holds no "ac". "aXc" becomes "ac" and the last
    // entry empties it. Searching the uncut text for all entries at once would miss both.
    row("a cut joins what a later entry removes", "abXcd aXc", 1)
        << true << QStringList { "x", "BC", "ac" } << false << none << 1 << "1" << QStringList { "ad" }
        << Rows { { "ad", "1" } };
    // The group "the the" shrinks to its joining space. That is not empty, so it is stored, and
    // its length of 1 meets the minimum. The empty entry removes nothing.
    row("removal leaving a space is stored", "the the x", 2)
        << true << QStringList { "the", "" } << false << none << 1 << "1" << QStringList { " ", "x" }
        << Rows { { "x", "1" }, { " ", "1" } };
    // The entry is the single-character capital of the text's letter, while full upper-casing
    // would give two letters. The two must still match, which empties the first word.
    row("removal upper-cases letters with a two-letter full mapping", u"\u1FB3 x"_qs, 0)
        << true << QStringList { u"\u1FBC"_qs } << false << none << 1 << "1" << QStringList { "x" }
        << Rows { { "x", "1" } };
    row("chk1 off ignores the remove list", "thinking", 0)
        << false << QStringList { "in" } << false << none << 1 << "1" << QStringList { "thinking" }
        << Rows { { "thinking", "1" } };
    // Removal runs first and leaves " cat" and " dog". The ignore list compares the trimmed text,
    // so "Cat" catches " cat", but what is stored keeps its leading space.
    row("removal then ignore", "the cat the dog", 2) << true << QStringList { "the" } << true << QStringList { "Cat" }
                                                     << 1 << "1" << QStringList { " dog" } << Rows { { " dog", "1" } };
    row("ignore trims and lower-cases both sides", "Hello WORLD hello", 1)
        << false << none << true << QStringList { " \tworld\r", "HELLO" } << 1 << "1" << QStringList {} << Rows {};
    // Keheh U+06A9 and kaf U+0643 differ; only A..Z are lower-cased.
    const QString keheh = u"\u06A9\u062A\u0627\u0628"_qs;
    const QString kaf = u"\u0643\u062A\u0627\u0628"_qs;
    row("ignore is exact otherwise", u"\u00C9T\u00C9 \u00E9t\u00E9 "_qs + keheh + ' ' + kaf, 1)
        << false << none << true << QStringList { u"\u00E9t\u00E9"_qs, keheh } << 1 << "1"
        << QStringList { u"\u00C9T\u00C9"_qs, kaf } << Rows { { kaf, "1" }, { u"\u00C9T\u00C9"_qs, "1" } };
    // Both the phrase " " and the entry "  " trim to nothing and so match. Without such an entry
    // the phrase would be stored, as in the row on removal that leaves a space.
    row("blank ignore entry catches a phrase of spaces", "the the x", 2)
        << true << QStringList { "the" } << true << QStringList { "  " } << 1 << "1" << QStringList { "x" }
        << Rows { { "x", "1" } };
    row("chk2 off ignores the ignore list", "cat", 0) << false << none << false << QStringList { "cat" } << 1 << "1"
                                                      << QStringList { "cat" } << Rows { { "cat", "1" } };
    // The first word has four letters and is dropped; the second has six.
    row("minimum length with persian", u"کتاب کتابها"_qs, 0)
        << false << none << false << none << 5 << "1" << QStringList { u"کتابها"_qs } << Rows { { u"کتابها"_qs, "1" } };
    // Length is counted in UTF-16 units: the emoji takes two and passes a minimum of 2, while "a"
    // has one and does not.
    row("minimum length counts surrogate pairs as two", u"\U0001F600 ab a"_qs, 0)
        << false << none << false << none << 2 << "1" << QStringList { u"\U0001F600"_qs, "ab" }
        << Rows { { u"\U0001F600"_qs, "1" }, { "ab", "1" } };
}

void TestAnalysisPass::pass()
{
    QFETCH(QString, text);
    QFETCH(int, split);
    QFETCH(bool, chk1);
    QFETCH(QStringList, removeList);
    QFETCH(bool, chk2);
    QFETCH(QStringList, ignoreList);
    QFETCH(int, minLength);
    QFETCH(QString, threshold);
    QFETCH(QStringList, stored);
    QFETCH(Rows, expected);

    FakeHost host;
    host.text = text;
    host.splitNumber = split;
    host.chk1 = chk1;
    host.chk2 = chk2;
    host.minLength = minLength;
    host.threshold = threshold;
    SqliteWordStore store;
    // m_stop is clear here, so the checks below also pin that an undisturbed pass reports no stop
    // and logs nothing.
    const PassResult result = runPass(host, store, removeList, ignoreList, m_stop);

    QCOMPARE(host.result(), expected);
    QCOMPARE(result.rowsShown, qint32(expected.size()));
    QCOMPARE(result.rowsStored, qint32(stored.size()));
    QVERIFY(!result.stopped);
    QVERIFY(!result.failure);
    QVERIFY(host.log.isEmpty());
    // The pass closes the store itself; the table is then read back from the file.
    QVERIFY(!store.isOpen());
    const auto table = readWordsTable(dbName);
    // Checked before the contents, so that a table that cannot be read is not taken for an empty
    // one.
    QVERIFY2(table.ok, qPrintable(table.error));
    QCOMPARE(table.words(), stored);
}

void TestAnalysisPass::captionsIdsAndCounters()
{
    FakeHost host;
    // Fourteen words of which "k" comes twice: 13 ranked rows from 14 stored ones, which keeps the
    // two counters apart.
    host.text = QStringLiteral("k a b c d e f g h i j k l m");
    SqliteWordStore store;
    const PassResult result = runPass(host, store, {}, {}, m_stop);
    QCOMPARE(host.rows.size(), 13);
    QCOMPARE(host.rows.first(), (ReportRow { "- 1 -", "k", "2" }));
    QCOMPARE(host.rows[1], (ReportRow { "- 2 -", "m", "1" }));
    QCOMPARE(host.rows.last(), (ReportRow { "- 13 -", "a", "1" }));
    QCOMPARE(result.rowsShown, 13);
    QCOMPARE(result.rowsStored, 14);
    // The content and the threshold are each read once per pass, however many phrases there are.
    QCOMPARE(host.contentReads, 1);
    QCOMPARE(host.thresholdReads, 1);

    QStringList ids;
    // Ids are numbers kept as text, from 0 in the order of storing.
    for (int i = 0; i < 14; ++i)
        ids.append(QString::number(i));
    QCOMPARE(readWordsTable(dbName).ids(), ids);
}

void TestAnalysisPass::stopBeforeTheStartOpensNothing()
{
    FakeHost host;
    host.text = QStringLiteral("a b c");
    m_stop = true;
    SqliteWordStore store;
    const PassResult result = runPass(host, store, {}, {}, m_stop);
    QCOMPARE(host.log, QStringList { threadTerminatedText() });
    // Pins the wording itself, which the comparison with threadTerminatedText() alone would not.
    QCOMPARE(host.log.first(), QStringLiteral("Thread Terminated."));
    QCOMPARE(result.rowsShown, 0);
    QCOMPARE(result.rowsStored, 0); // set-up stopped before it
    QVERIFY(result.stopped);
    QVERIFY(!result.failure);
    QCOMPARE(host.contentReads, 0);
    QVERIFY(host.rows.isEmpty());
    QVERIFY(!QFile::exists(dbName)); // the store was never opened

    // An existing table keeps the rows of the last pass.
    QVERIFY(testing::runSql(dbName,
        "create table words(wf_id TEXT, wf_word TEXT);"
        "insert into words values('0','kept');"));
    // The flag is still set, so this pass too ends before it opens the store, and so before it
    // would empty the table.
    runPass(host, store, {}, {}, m_stop);
    QCOMPARE(readWordsTable(dbName).words(), QStringList { "kept" });
}

void TestAnalysisPass::stopDuringTheLoopShowsWhatWasStored()
{
    FakeHost host;
    host.text = QStringLiteral("a b a c a d e f");
    host.threshold = QStringLiteral("0");
    // The stop arrives while the fifth phrase is being looked at: it is still
    // stored, and the pass notices the flag before the sixth.
    host.onMinimumLength = [&](int read) {
        // The hook is told how many reads there have been, from 1, so 5 is the fifth phrase, the
        // third "a".
        if (read == 5)
            m_stop = true;
    };
    SqliteWordStore store;
    const PassResult result = runPass(host, store, {}, {}, m_stop);
    QCOMPARE(host.log, QStringList { "Thread Terminated." });
    QCOMPARE(host.minimumLengthReads, 5);
    // The ranking still runs after a stop, over the five stored rows a, b, a, c, a.
    QCOMPARE(host.result(), (Rows { { "a", "3" }, { "c", "1" }, { "b", "1" } }));
    QCOMPARE(result.rowsShown, 3);
    QCOMPARE(result.rowsStored, 5);
    QVERIFY(result.stopped);
    QCOMPARE(readWordsTable(dbName).words(), (QStringList { "a", "b", "a", "c", "a" }));
    QVERIFY(!store.isOpen());
}

void TestAnalysisPass::stopWithGroupsOfWords()
{
    FakeHost host;
    host.text = QStringLiteral("a b c d e f g");
    host.splitNumber = 3;
    // Set at the first phrase's check: that group of three is still stored, the next is not.
    host.onMinimumLength = [&](int) { m_stop = true; };
    SqliteWordStore store;
    runPass(host, store, {}, {}, m_stop);
    QCOMPARE(host.log, QStringList { "Thread Terminated." });
    QCOMPARE(host.result(), (Rows { { "a b c", "1" } }));
}

void TestAnalysisPass::twoPassesInARow()
{
    // One store object serves both passes, so it must open again after the first has closed it.
    SqliteWordStore store;
    FakeHost first;
    first.text = QStringLiteral("old old older words");
    QCOMPARE(runPass(first, store, {}, {}, m_stop).rowsShown, 3);

    FakeHost second;
    second.text = QStringLiteral("new old new");
    const PassResult result = runPass(second, store, {}, {}, m_stop);
    QCOMPARE(second.result(), (Rows { { "new", "2" }, { "old", "1" } }));
    QCOMPARE(result.rowsShown, 2);
    const auto table = readWordsTable(dbName);
    QCOMPARE(table.words(), (QStringList { "new", "old", "new" }));
    // Ids start at 0 again: the second pass replaces the table and does not add to it.
    QCOMPARE(table.ids(), (QStringList { "0", "1", "2" }));
}

void TestAnalysisPass::secondPassWithTooFewWordsShowsAndStoresNothing()
{
    SqliteWordStore store;
    FakeHost first;
    first.text = QStringLiteral("a b c");
    QCOMPARE(runPass(first, store, {}, {}, m_stop).rowsShown, 3);

    FakeHost second;
    second.text = QStringLiteral("lonely");
    const PassResult result = runPass(second, store, {}, {}, m_stop);
    QCOMPARE(result.rowsShown, 0);
    QCOMPARE(result.rowsStored, 0);
    QVERIFY(second.rows.isEmpty());
    QVERIFY(second.log.isEmpty());
    QCOMPARE(second.thresholdReads, 0); // the ranked query never ran
    const auto table = readWordsTable(dbName);
    QVERIFY(table.ok);
    QVERIFY(table.rows.isEmpty()); // emptied all the same
}

void TestAnalysisPass::minimumLengthIsReadPerNonEmptyPhrase()
{
    FakeHost host;
    // Phrases: "aaa", "" (removed away), "ignored" (ignore list), "b", "cc".
    host.text = QStringLiteral("aaa xx ignored b cc");
    host.chk1 = true;
    host.chk2 = true;
    // The minimum may move between two phrases; each read is the one used.
    host.onMinimumLength = [&](int read) { host.minLength = read == 1 ? 3 : 2; };
    SqliteWordStore store;
    runPass(host, store, { "x" }, { "IGNORED" }, m_stop);
    // Three reads, for "aaa", "b" and "cc": neither the emptied phrase nor the ignored one asks
    // for the minimum. "b" then falls below 2.
    QCOMPARE(host.minimumLengthReads, 3);
    QCOMPARE(readWordsTable(dbName).words(), (QStringList { "aaa", "cc" }));
}

void TestAnalysisPass::manyRowsArriveInWholeBatchesInOrder()
{
    QStringList words;
    const int count = 10'000;
    // Padded to five digits so that text order is number order, which makes the rank of each word
    // predictable.
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0')));
    FakeHost host;
    // The extra word gives w00000 a count of 2 and the first rank. The other 9,999 tie and run
    // downwards from w09999 to w00001.
    host.text = words.join(' ') + QStringLiteral(" w00000");
    SqliteWordStore store;
    const PassResult result = runPass(host, store, {}, {}, m_stop);
    QCOMPARE(result.rowsShown, count);
    QCOMPARE(host.rows.size(), count);
    QVERIFY(host.batchSizes.size() > 1);
    QCOMPARE(host.batchSizes.first(), int(reportBatchRows));
    QCOMPARE(host.rows.first(), (ReportRow { "- 1 -", "w00000", "2" }));
    QCOMPARE(host.rows[1], (ReportRow { "- 2 -", "w09999", "1" }));
    QCOMPARE(host.rows.last(), (ReportRow { "- 10000 -", "w00001", "1" }));
    // Captions number on across the batches and do not start again with each one.
    for (int i = 0; i < count; ++i)
        QCOMPARE(host.rows[i].caption, QStringLiteral("- %1 -").arg(i + 1));
}

void TestAnalysisPass::memoryStoreGivesTheSameRows()
{
    FakeHost viaSqlite;
    // The emoji and U+FFFD are tied on count and order differently by UTF-16 unit (D83D before
    // FFFD) than by code point (FFFD before 1F600), so the two stores must agree on one order for
    // ties.
    viaSqlite.text = u"این کتاب خوب است . کتاب\u200Cها the The THE \"a b\" \U0001F600 \uFFFD ﻻ a"_qs;
    viaSqlite.splitNumber = 1;
    viaSqlite.chk1 = true;
    // Copied before either pass runs, so both hosts start with the same text and settings and
    // without rows.
    FakeHost viaMemory = viaSqlite;
    SqliteWordStore sqlite;
    MemoryWordStore memory;
    runPass(viaSqlite, sqlite, { u"ها"_qs }, {}, m_stop);
    runPass(viaMemory, memory, { u"ها"_qs }, {}, m_stop);
    QVERIFY(!viaSqlite.rows.isEmpty());
    QCOMPARE(viaMemory.rows, viaSqlite.rows);
}

void TestAnalysisPass::streamedContentGivesTheWholeTextsRows()
{
    // Words, quoted words and groups across the cuts, and too few words in
    // the first piece alone: the same rows, ids and ranking as the whole text.
    FakeHost whole;
    whole.text = QStringLiteral("a b \"c d\" a b c\r\nd \"\"a\"\" b a");
    whole.splitNumber = 2;
    SqliteWordStore store;
    const PassResult expected = runPass(whole, store, {}, {}, m_stop);
    // Read now, because the streamed pass below writes to the same table.
    const QStringList table = readWordsTable(dbName).words();
    StreamingHost streamed;
    streamed.splitNumber = 2;
    // Joined, the pieces are the whole text. The cuts fall inside the quoted word, between CR and
    // LF and after a doubled mark, and one piece is empty.
    streamed.pieces = { u"a"_qs, u" b \"c"_qs, u" d\" a b "_qs, u"c\r"_qs, u"\nd \"\""_qs, QString(), u"a\"\" b a"_qs };
    const PassResult result = runPass(streamed, store, {}, {}, m_stop);
    // A streaming host is asked for pieces only, never for its whole text.
    QCOMPARE(streamed.contentReads, 0);
    QCOMPARE(result.rowsStored, expected.rowsStored);
    QCOMPARE(streamed.result(), whole.result());
    QCOMPARE(readWordsTable(dbName).words(), table);
}

void TestAnalysisPass::stopBetweenPiecesKeepsWhatWasStored()
{
    // The stop comes while the third piece is being read: the pass sees it
    // before that piece, logs it once, and shows the ranking of the rows the
    // first two pieces stored; the store keeps exactly those rows.
    StreamingHost host;
    host.pieces = { u"a b a "_qs, u"c a "_qs, u"b b b b"_qs };
    host.onPiece = [&](qsizetype piece) {
        if (piece == 2)
            m_stop = true;
    };
    SqliteWordStore store;
    const PassResult result = runPass(host, store, {}, {}, m_stop);
    QVERIFY(result.stopped);
    QVERIFY(!result.failure);
    QCOMPARE(host.log, QStringList { threadTerminatedText() });
    // Three words from the first piece and two from the second.
    QCOMPARE(result.rowsStored, 5);
    QCOMPARE(host.result(), (Rows { { "a", "3" }, { "c", "1" }, { "b", "1" } }));
    QCOMPARE(readWordsTable(dbName).words(), (QStringList { "a", "b", "a", "c", "a" }));

    // A stretch without phrases (one unclosed quoted word over every piece)
    // still sees the stop between pieces.
    m_stop = false;
    StreamingHost quoted;
    quoted.pieces = { u"x \"one"_qs, u" two"_qs, u" three"_qs };
    quoted.onPiece = [&](qsizetype piece) {
        if (piece == 2)
            m_stop = true;
    };
    const PassResult stopped = runPass(quoted, store, {}, {}, m_stop);
    QVERIFY(stopped.stopped);
    QCOMPARE(quoted.log, QStringList { threadTerminatedText() });
    // "x" is the only finished word, not more than the split number of 1, so no row is stored.
    QCOMPARE(stopped.rowsStored, 0);
    QCOMPARE(quoted.next, 3); // the third piece was read, not fed
}

namespace {

// Words, quoted words that run over many stretches (some never closed),
// doubled marks, Arabic letters the Persian profile changes, ZWNJ.
QString longText(quint32 seed, int words)
{
    const QStringList vocabulary = { u"a"_qs, u"b"_qs, u"cc"_qs, u"ddd"_qs, u"\"e"_qs, u"f\""_qs, u"\"\""_qs,
        u"g\"\"h"_qs, u"\u0643\u064A"_qs, u"\u06A9\u200C\u06CC"_qs, u"X"_qs, u"y,"_qs };
    // The single space is listed twice to make it twice as likely as each of the others.
    const QStringList separators = { u" "_qs, u" "_qs, u"\r\n"_qs, u"\t "_qs };
    // A fixed seed gives the same text on each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QString text;
    for (int i = 0; i < words; ++i)
        text += vocabulary[random.bounded(int(vocabulary.size()))] + separators[random.bounded(int(separators.size()))];
    return text;
}

// Everything a pass leaves: the report, the log, its counters, the table
// (SQLite), and the noted rows with their places.
struct PassRecord
{
    // One line a row: caption, phrase and count.
    QStringList report;
    QStringList log;
    qint32 stored = 0;
    qint32 shown = 0;
    bool stopped = false;
    // Id and word of each row; stays empty for the memory store.
    QStringList table;
    // Filled only when the pass was told to record sources.
    QStringList notes;

    // Compares all the fields, so one added later is checked without further code.
    bool operator==(const PassRecord &) const = default;
};

QStringList notesOf(const std::shared_ptr<const StoredRows> &rows)
{
    QStringList notes;
    // A pass that recorded no sources has no rows to show, which gives an empty list.
    if (!rows)
        return notes;
    // Never set, so the build below is not cut short.
    const std::atomic_bool cancel = false;
    const PhraseOccurrences occurrences = PhraseOccurrences::build(rows, cancel);
    for (qsizetype row = 0; row < rows->size(); ++row) {
        // A note is the phrase, # and its first word's number, then " start-end" for each place
        // the phrase occurs. Rows with the same phrase therefore repeat the same places.
        QString note = rows->phraseOf(row) + u'#' + QString::number(rows->firstWords()[std::size_t(row)]);
        for (const TextSpan &span : occurrences.occurrencesOf(rows->phraseOf(row)))
            note += QStringLiteral(" %1-%2").arg(span.start).arg(span.end);
        notes.append(note);
    }
    return notes;
}

} // namespace

void TestAnalysisPass::threadsGiveTheOneThreadResult_data()
{
    // The values below are streamed in this order: sqlite, streamed, split, sliding, lists,
    // options, sources.
    QTest::addColumn<bool>("sqlite");
    QTest::addColumn<bool>("streamed");
    QTest::addColumn<int>("split");
    QTest::addColumn<bool>("sliding");
    QTest::addColumn<bool>("lists");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("sources");
    QTest::newRow("memory, single words") << false << false << 1 << false << false << false << false;
    QTest::newRow("memory, streamed, groups of 3, lists") << false << true << 3 << false << true << false << false;
    QTest::newRow("memory, sliding 20, options") << false << false << 20 << true << false << true << false;
    QTest::newRow("memory, noted, groups of 2, lists") << false << false << 2 << false << true << false << true;
    QTest::newRow("sqlite, single words") << true << false << 1 << false << false << false << false;
    QTest::newRow("sqlite, streamed, sliding 3, lists") << true << true << 3 << true << true << false << false;
    QTest::newRow("sqlite, noted, groups of 4, options") << true << false << 4 << false << true << true << true;
    QTest::newRow("sqlite, noted, sliding 2, options") << true << false << 2 << true << false << true << true;
}

void TestAnalysisPass::threadsGiveTheOneThreadResult()
{
    QFETCH(bool, sqlite);
    QFETCH(bool, streamed);
    QFETCH(int, split);
    QFETCH(bool, sliding);
    QFETCH(bool, lists);
    QFETCH(bool, options);
    QFETCH(bool, sources);
    // The seed comes from the row's settings: a split of 3 with lists gives 16, a split of 1
    // without gives 5. Rows that agree in both share one text, whatever their store.
    const QString text = longText(quint32(split) * 5 + quint32(lists), 3000);

    // Builds settings, host and stores anew for each call, so that the thread count is the only
    // thing that differs between two runs.
    auto run = [&](int threads) {
        PassSettings settings;
        settings.splitNumber = split;
        settings.useRemoveList = lists;
        settings.useIgnoreList = lists;
        settings.removeList = { u"X"_qs, u"\u06A9"_qs };
        // "b" can catch a group of words too: "X b" loses its X, and " b" trims to "b". "cc ddd"
        // needs at least two words in a phrase.
        settings.ignoreList = { u"b"_qs, u"cc ddd"_qs };
        settings.textOptions.phraseMode = sliding ? TextOptions::PhraseMode::Sliding : TextOptions::PhraseMode::Groups;
        if (options) {
            settings.textOptions.profile = TextOptions::Profile::Persian;
            settings.textOptions.zwnj = TextOptions::Zwnj::Space;
            settings.textOptions.stripPunctuation = true;
            settings.textOptions.foldCase = true;
        }
        settings.recordSources = sources;
        settings.threads = threads;
        // Far shorter than the text, which has at least 6,000 units (3,000 words of one unit or
        // more, each with a separator), so many cuts fall inside quoted words and groups.
        settings.stretchUnits = 97;
        StreamingHost streamedHost;
        FakeHost wholeHost;
        FakeHost &host = streamed ? streamedHost : wholeHost;
        if (streamed) {
            // Pieces of 1,000 units do not line up with stretches of 97, so the two kinds of cut
            // fall at different places.
            for (qsizetype at = 0; at < text.size(); at += 1000)
                streamedHost.pieces.append(text.mid(at, 1000));
            streamedHost.sizeHint = text.size();
        } else {
            wholeHost.text = text;
        }
        host.threshold = u"2"_qs;
        SqliteWordStore onDisk;
        MemoryWordStore inMemory;
        const PassResult result
            = runAnalysisPass(settings, host, m_stop, sqlite ? static_cast<WordStore &>(onDisk) : inMemory);
        PassRecord record;
        for (const ReportRow &row : host.rows)
            record.report.append(row.caption + u' ' + row.phrase + u' ' + row.count);
        record.log = host.log;
        record.stored = result.rowsStored;
        record.shown = result.rowsShown;
        record.stopped = result.stopped;
        if (sqlite) {
            // Read inside the run, since the next one writes to the same file.
            const auto table = readWordsTable(dbName);
            for (const auto &row : table.rows)
                record.table.append(row.first + u' ' + row.second);
        }
        record.notes = notesOf(result.storedRows);
        return record;
    };
    const PassRecord one = run(1);
    // Keeps the comparison from passing on two nearly empty results.
    QVERIFY(one.stored > 100);
    QCOMPARE(one.notes.isEmpty(), !sources);
    const PassRecord three = run(3);
    // The lists are compared one by one first, because QCOMPARE names the element that differs;
    // the last check adds the log, the counters and the stop.
    QCOMPARE(three.report, one.report);
    QCOMPARE(three.table, one.table);
    QCOMPARE(three.notes, one.notes);
    QVERIFY(three == one);
}

void TestAnalysisPass::stopOnThreadsKeepsAPrefix()
{
    // The stop comes while a piece is read: the stored rows are the first
    // rows of the whole text's, the ranking theirs, and the log says so.
    const QString text = longText(7, 4000);
    FakeHost whole;
    whole.text = text;
    whole.splitNumber = 2;
    SqliteWordStore store;
    runPass(whole, store, {}, {}, m_stop);
    // The full list of stored phrases, taken before the threaded pass empties the table.
    const QStringList all = readWordsTable(dbName).words();

    StreamingHost host;
    host.splitNumber = 2;
    // The text has at least 8,000 units, so there are at least 40 pieces and the stop at piece 30
    // comes before the end.
    for (qsizetype at = 0; at < text.size(); at += 200)
        host.pieces.append(text.mid(at, 200));
    host.sizeHint = text.size();
    host.onPiece = [&](qsizetype piece) {
        if (piece == 30)
            m_stop = true;
    };
    // Filled in here because runPass sets no threads; apart from threads and stretch size it
    // matches the pass above.
    PassSettings settings;
    settings.splitNumber = 2;
    settings.threads = 4;
    settings.stretchUnits = 150;
    const PassResult result = runAnalysisPass(settings, host, m_stop, store);
    QVERIFY(result.stopped);
    QCOMPARE(host.log, QStringList { threadTerminatedText() });
    const QStringList kept = readWordsTable(dbName).words();
    // The counter must agree with the table: no row is counted that was not written.
    QCOMPARE(qsizetype(result.rowsStored), kept.size());
    QVERIFY(kept.size() < all.size());
    // A prefix without gaps: work that a thread finished ahead of an earlier stretch must not be
    // stored when the stop leaves that earlier stretch out.
    QCOMPARE(kept, all.first(kept.size()));
    // Counts the kept phrases again on their own. How many there are depends on when the threads
    // see the stop, so the expected ranking cannot be written out beforehand.
    MemoryWordStore counts;
    for (const QString &phrase : kept)
        counts.insert(0, phrase);
    Rows expected;
    counts.forEachRankedRow(1, [&](QStringView phrase, quint32 count) {
        expected.append({ phrase.toString(), QString::number(count) });
    });
    QCOMPARE(host.result(), expected);
}

QTEST_GUILESS_MAIN(TestAnalysisPass)
#include "tst_analysispass.moc"
