#include "RecordingHost.h"
#include "TestFiles.h"
#include "WordsTable.h"
#include "engine/AnalysisPass.h"
#include "store/MemoryWordStore.h"
#include "store/SqliteWordStore.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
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
    qint32 splitNumber = 1;
    bool chk1 = false;
    bool chk2 = false;

    Rows result() const { return rankedPairs(); }
};

// A host that reads its content from somewhere a piece at a time, as the
// companion reads a file; onPiece runs before piece i (from 0) is handed over.
class StreamingHost : public FakeHost
{
public:
    QStringList pieces;
    qsizetype next = 0;
    std::function<void(qsizetype)> onPiece;

    bool streamsContent() const override { return true; }
    bool nextContentPiece(QString &piece) override
    {
        if (next == pieces.size())
            return false;
        if (onPiece)
            onPiece(next);
        piece = pieces[next++];
        return true;
    }
};

const QString dbName = QStringLiteral("Lexomander.mdb");

// Runs a pass with the host's settings and the given lists, as Start does.
PassResult runPass(FakeHost &host, WordStore &store, const QStringList &removeList, const QStringList &ignoreList,
    const std::atomic_bool &terminated)
{
    PassSettings settings;
    settings.splitNumber = host.splitNumber;
    settings.useRemoveList = host.chk1;
    settings.useIgnoreList = host.chk2;
    settings.removeList = removeList;
    settings.ignoreList = ignoreList;
    return runAnalysisPass(settings, host, terminated, store);
}

} // namespace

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

private:
    std::unique_ptr<testing::CurrentTemporaryFolder> m_dir;
    std::atomic_bool m_stop { false };
};

void TestAnalysisPass::init()
{
    m_dir = std::make_unique<testing::CurrentTemporaryFolder>();
    QVERIFY(m_dir->isValid());
    m_stop = false;
}

void TestAnalysisPass::cleanup()
{
    m_dir.reset();
}

void TestAnalysisPass::pass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("split");
    QTest::addColumn<bool>("chk1");
    QTest::addColumn<QStringList>("removeList");
    QTest::addColumn<bool>("chk2");
    QTest::addColumn<QStringList>("ignoreList");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QStringList>("stored"); // table words in id order
    QTest::addColumn<Rows>("expected");

    const QStringList none;
    auto row = [&](const char *name, const QString &text, int split) -> QTestData & {
        return QTest::newRow(name) << text << split;
    };
    auto plain = [&](const char *name, const QString &text, int split, const QString &threshold,
                     const QStringList &stored, const Rows &expected) {
        row(name, text, split) << false << none << false << none << 1 << threshold << stored << expected;
    };

    plain("empty text", "", 1, "1", {}, {});
    plain("separators only", " \r\n\t \r\n", 0, "1", {}, {});
    plain("one word, S=1: too few", "Hello", 1, "1", {}, {});
    plain("one word, S=0", "Hello", 0, "1", { "Hello" }, { { "Hello", "1" } });
    plain("three words, S=3: too few", "a b c", 3, "1", {}, {});
    plain("four words, S=3", "a b c d", 3, "1", { "a b c", "d" }, { { "d", "1" }, { "a b c", "1" } });
    plain("S=2, last group shorter", "a b c", 2, "1", { "a b", "c" }, { { "c", "1" }, { "a b", "1" } });
    plain("equal counts by phrase desc", "a b a b", 1, "2", { "a", "b", "a", "b" }, { { "b", "2" }, { "a", "2" } });
    plain("threshold 0 shows all", "x y x", 1, "0", { "x", "y", "x" }, { { "x", "2" }, { "y", "1" } });
    plain("threshold empty is 1", "x y x", 1, "", { "x", "y", "x" }, { { "x", "2" }, { "y", "1" } });
    plain("threshold invalid is 1", "x y x", 1, "2 ", { "x", "y", "x" }, { { "x", "2" }, { "y", "1" } });
    plain("threshold hexadecimal", "x y x", 1, "$2", { "x", "y", "x" }, { { "x", "2" } });
    plain("threshold above the top count", "x y x", 1, "3", { "x", "y", "x" }, {});
    plain("quoted words, quotes and separators kept", "\"a b\" \"say \"\"hi\"\"\" x\"y\"", 1, "1",
        { "a b", "say \"hi\"", "x\"y\"" }, { { "x\"y\"", "1" }, { "say \"hi\"", "1" }, { "a b", "1" } });
    plain("quotes, colons, semicolons", "\"'); drop table words; --\" :w; :c a;b", 1, "1",
        { "'); drop table words; --", ":w;", ":c", "a;b" },
        { { "a;b", "1" }, { ":w;", "1" }, { ":c", "1" }, { "'); drop table words; --", "1" } });
    plain("empty quoted word keeps its joining space", "a \"\" b", 2, "1", { "a ", "b" },
        { { "b", "1" }, { "a ", "1" } });
    plain("persian words", u"این کتاب خوب است کتاب"_qs, 1, "2",
        { u"این"_qs, u"کتاب"_qs, u"خوب"_qs, u"است"_qs, u"کتاب"_qs }, { { u"کتاب"_qs, "2" } });

    row("removal by substring", "thinking sing", 1)
        << true << QStringList { "in" } << false << none << 1 << "1" << QStringList { "thkg", "sg" }
        << Rows { { "thkg", "1" }, { "sg", "1" } };
    row("removal ignores case, keeps the text's case", "The THE the Banana", 1)
        << true << QStringList { "the", "AN" } << false << none << 1 << "1" << QStringList { "Ba" }
        << Rows { { "Ba", "1" } };
    row("persian removal", u"کتابها هادی کتاب\u200Cها"_qs, 1)
        << true << QStringList { u"ها"_qs } << false << none << 1 << "1"
        << QStringList { u"کتاب"_qs, u"دی"_qs, u"کتاب\u200C"_qs }
        << Rows { { u"کتاب\u200C"_qs, "1" }, { u"کتاب"_qs, "1" }, { u"دی"_qs, "1" } };
    row("removal order b then ac empties", "abc x", 1) << true << QStringList { "b", "ac" } << false << none << 1 << "1"
                                                       << QStringList { "x" } << Rows { { "x", "1" } };
    row("removal order ac then b", "abc x", 1) << true << QStringList { "ac", "b" } << false << none << 1 << "1"
                                               << QStringList { "ac", "x" } << Rows { { "x", "1" }, { "ac", "1" } };
    row("a cut joins what a later entry removes", "abXcd aXc", 1)
        << true << QStringList { "x", "BC", "ac" } << false << none << 1 << "1" << QStringList { "ad" }
        << Rows { { "ad", "1" } };
    row("removal leaving a space is stored", "the the x", 2)
        << true << QStringList { "the", "" } << false << none << 1 << "1" << QStringList { " ", "x" }
        << Rows { { "x", "1" }, { " ", "1" } };
    row("removal upper-cases letters with a two-letter full mapping", u"\u1FB3 x"_qs, 0)
        << true << QStringList { u"\u1FBC"_qs } << false << none << 1 << "1" << QStringList { "x" }
        << Rows { { "x", "1" } };
    row("chk1 off ignores the remove list", "thinking", 0)
        << false << QStringList { "in" } << false << none << 1 << "1" << QStringList { "thinking" }
        << Rows { { "thinking", "1" } };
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
    row("blank ignore entry catches a phrase of spaces", "the the x", 2)
        << true << QStringList { "the" } << true << QStringList { "  " } << 1 << "1" << QStringList { "x" }
        << Rows { { "x", "1" } };
    row("chk2 off ignores the ignore list", "cat", 0) << false << none << false << QStringList { "cat" } << 1 << "1"
                                                      << QStringList { "cat" } << Rows { { "cat", "1" } };
    row("minimum length with persian", u"کتاب کتابها"_qs, 0)
        << false << none << false << none << 5 << "1" << QStringList { u"کتابها"_qs } << Rows { { u"کتابها"_qs, "1" } };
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
    const PassResult result = runPass(host, store, removeList, ignoreList, m_stop);

    QCOMPARE(host.result(), expected);
    QCOMPARE(result.rowsShown, qint32(expected.size()));
    QCOMPARE(result.rowsStored, qint32(stored.size()));
    QVERIFY(!result.stopped);
    QVERIFY(!result.failure);
    QVERIFY(host.log.isEmpty());
    QVERIFY(!store.isOpen());
    const auto table = readWordsTable(dbName);
    QVERIFY2(table.ok, qPrintable(table.error));
    QCOMPARE(table.words(), stored);
}

void TestAnalysisPass::captionsIdsAndCounters()
{
    FakeHost host;
    host.text = QStringLiteral("k a b c d e f g h i j k l m");
    SqliteWordStore store;
    const PassResult result = runPass(host, store, {}, {}, m_stop);
    QCOMPARE(host.rows.size(), 13);
    QCOMPARE(host.rows.first(), (ReportRow { "- 1 -", "k", "2" }));
    QCOMPARE(host.rows[1], (ReportRow { "- 2 -", "m", "1" }));
    QCOMPARE(host.rows.last(), (ReportRow { "- 13 -", "a", "1" }));
    QCOMPARE(result.rowsShown, 13);
    QCOMPARE(result.rowsStored, 14);
    QCOMPARE(host.contentReads, 1);
    QCOMPARE(host.thresholdReads, 1);

    QStringList ids;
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
        if (read == 5)
            m_stop = true;
    };
    SqliteWordStore store;
    const PassResult result = runPass(host, store, {}, {}, m_stop);
    QCOMPARE(host.log, QStringList { "Thread Terminated." });
    QCOMPARE(host.minimumLengthReads, 5);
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
    host.onMinimumLength = [&](int) { m_stop = true; };
    SqliteWordStore store;
    runPass(host, store, {}, {}, m_stop);
    QCOMPARE(host.log, QStringList { "Thread Terminated." });
    QCOMPARE(host.result(), (Rows { { "a b c", "1" } }));
}

void TestAnalysisPass::twoPassesInARow()
{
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
    QCOMPARE(host.minimumLengthReads, 3);
    QCOMPARE(readWordsTable(dbName).words(), (QStringList { "aaa", "cc" }));
}

void TestAnalysisPass::manyRowsArriveInWholeBatchesInOrder()
{
    QStringList words;
    const int count = 10'000;
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0')));
    FakeHost host;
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
    for (int i = 0; i < count; ++i)
        QCOMPARE(host.rows[i].caption, QStringLiteral("- %1 -").arg(i + 1));
}

void TestAnalysisPass::memoryStoreGivesTheSameRows()
{
    FakeHost viaSqlite;
    viaSqlite.text = u"این کتاب خوب است . کتاب\u200Cها the The THE \"a b\" \U0001F600 \uFFFD ﻻ a"_qs;
    viaSqlite.splitNumber = 1;
    viaSqlite.chk1 = true;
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
    const QStringList table = readWordsTable(dbName).words();
    StreamingHost streamed;
    streamed.splitNumber = 2;
    streamed.pieces = { u"a"_qs, u" b \"c"_qs, u" d\" a b "_qs, u"c\r"_qs, u"\nd \"\""_qs, QString(), u"a\"\" b a"_qs };
    const PassResult result = runPass(streamed, store, {}, {}, m_stop);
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
    QCOMPARE(stopped.rowsStored, 0);
    QCOMPARE(quoted.next, 3); // the third piece was read, not fed
}

QTEST_GUILESS_MAIN(TestAnalysisPass)
#include "tst_analysispass.moc"
