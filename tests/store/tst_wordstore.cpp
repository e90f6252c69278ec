/*
 * Runs the word store against real SQLite files and checks two results of a pass: the ranked rows
 * it hands back, and what the file holds once the store is closed. A pass goes open, clear, insert
 * for the phrases, then a ranking and a commit, then close; some tests leave steps out to see what
 * the file keeps. The file is read back after close by helpers that take its name, so those checks
 * do not lean on the store's own state. Tests share nothing but the current directory, which is a
 * new temporary folder for each run of a test function. Data functions that set up a table by SQL
 * do so before the store opens the file.
 */
#include "StorePass.h"
#include "TestFiles.h"
#include "TestText.h"
#include "WordsTable.h"
#include "store/SqliteDatabase.h"
#include "store/SqliteRowWriter.h"
#include "store/SqliteWordStore.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace lexo;
using testing::failureOf;
using testing::rankedOf;
using testing::readWordsTable;
using testing::Rows;
using testing::runSql;
using testing::units;

namespace {

// One pass on a store of the default file.
Rows storePass(const QStringList &phrases, qint32 threshold)
{
    // A new store for every call, so a second call in the same test meets the first one's rows
    // only through the file.
    SqliteWordStore store;
    return testing::storePass(store, phrases, threshold);
}

} // namespace

// Qt Test calls the private slots in the order declared here, with init() before and cleanup()
// after each one, and once more for each data row. A slot ending in _data supplies the rows of the
// slot with the same name without the suffix.
class TestWordStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFileIsCreatedWithTheTable();
    void fileWithoutTheTableGetsIt();
    void relativeNameResolvesAgainstCurrentDirectoryAtOpen();
    void idsAreDecimalTextFromZero();
    void rowsStayInTheFileAfterClose();
    void everyRowInOrderAcrossBatches();
    void batchEdgesKeepEveryRowAndCount_data();
    void batchEdgesKeepEveryRowAndCount();
    void closedWithoutCommitLeavesTheTableAsBefore();
    void rankedFromMemoryOnlyWhenTheQueryMustAgree_data();
    void rankedFromMemoryOnlyWhenTheQueryMustAgree();
    void clearEmptiesTheTableOfTheLastPass();
    void ranked_data();
    void ranked();
    void phrasesAreStoredUnchanged_data();
    void phrasesAreStoredUnchanged();
    void unpairedSurrogatesRoundTripAndGroupExactly();
    void storedUtf8IsOneToOne_data();
    void storedUtf8IsOneToOne();
    void closeIsSafeOnEveryState();
    void journalModeOfTheFileIsKept_data();
    void journalModeOfTheFileIsKept();

private:
    // Held by pointer so that its lifetime is one test run, not the life of the test object.
    std::unique_ptr<testing::CurrentTemporaryFolder> m_dir;
};

void TestWordStore::init()
{
    // The store's default file name is relative, so a new current folder means that each test, and
    // each data row, begins with no database file.
    m_dir = std::make_unique<testing::CurrentTemporaryFolder>();
    QVERIFY(m_dir->isValid());
}

void TestWordStore::cleanup()
{
    // Destroyed here and not by the next init(), where the assignment would build the new folder
    // while the old one still exists.
    m_dir.reset();
}

void TestWordStore::missingFileIsCreatedWithTheTable()
{
    // Makes sure that a file found later was made by the store.
    QVERIFY(!QFile::exists("Lexomander.mdb"));
    SqliteWordStore store;
    store.open();
    QVERIFY(store.isOpen());
    // There is no commit before the close, yet the table must be in the file afterwards: creating
    // it does not depend on commit().
    store.clear();
    store.close();
    QVERIFY(!store.isOpen());

    // The read's own success is checked first, because an empty row list alone could also come
    // from a table that could not be read.
    const auto table = readWordsTable("Lexomander.mdb");
    QVERIFY2(table.ok, qPrintable(table.error));
    QVERIFY(table.rows.isEmpty());
    // The table and nothing else: no index, no key.
    QCOMPARE(
        testing::queryText("Lexomander.mdb", "select group_concat(name) from sqlite_master"), QStringLiteral("words"));
    QCOMPARE(testing::queryText(
                 "Lexomander.mdb", "select group_concat(name || ' ' || type) from pragma_table_info('words')"),
        QStringLiteral("wf_id TEXT,wf_word TEXT"));
}

void TestWordStore::fileWithoutTheTableGetsIt()
{
    // Makes a valid database that lacks only the words table, so the store has to add to a file it
    // did not create.
    QVERIFY(runSql("Lexomander.mdb", "create table other(x); insert into other values('kept');"));
    SqliteWordStore store;
    store.open();
    store.clear();
    store.insert(0, u"word");
    // Ranked before the commit, so the store must see its own pending rows.
    QCOMPARE(rankedOf(store, 1), (Rows { { "word", "1" } }));
    store.commit();
    store.close();

    QCOMPARE(readWordsTable("Lexomander.mdb").words(), QStringList { "word" });
    // The other table is left as it was.
    QCOMPARE(testing::queryText("Lexomander.mdb", "select group_concat(x) from other"), QStringLiteral("kept"));
}

void TestWordStore::relativeNameResolvesAgainstCurrentDirectoryAtOpen()
{
    QVERIFY(QDir().mkdir("second"));
    SqliteWordStore store; // made here, opened after the move
    // The store exists already when the current directory changes. Had it fixed the path when it
    // was constructed, the file would appear in the first folder and both existence checks below
    // would fail.
    QVERIFY(QDir::setCurrent("second"));
    store.open();
    store.clear();
    store.insert(0, u"x");
    store.commit();
    store.close();
    QVERIFY(QFile::exists("Lexomander.mdb"));
    // The first folder needs its full path here, as a relative name now points into "second".
    QVERIFY(!QFile::exists(m_dir->filePath("Lexomander.mdb")));
    QCOMPARE(readWordsTable("Lexomander.mdb").words(), QStringList { "x" });
}

void TestWordStore::idsAreDecimalTextFromZero()
{
    SqliteWordStore store;
    store.open();
    store.clear();
    // Twelve ids reach two digits, so rows ordered by id as text, where 10 comes before 2, would
    // not match the list below.
    for (qint32 id = 0; id < 12; ++id)
        store.insert(id, u"w");
    store.commit();
    store.close();
    const auto table = readWordsTable("Lexomander.mdb");
    QCOMPARE(table.ids(), (QStringList { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" }));
    // The ids are compared as strings above, where a stored integer 7 and a stored text 7 look
    // alike; the type column tells them apart.
    QCOMPARE(table.idTypes, QStringList(12, "text"));
}

void TestWordStore::rowsStayInTheFileAfterClose()
{
    storePass({ "b", "a", "b" }, 1);
    // The write-ahead log is folded back into the file when the store closes,
    // so the file alone holds the rows.
    QVERIFY(!QFile::exists("Lexomander.mdb-wal"));
    QCOMPARE(readWordsTable("Lexomander.mdb").words(), (QStringList { "b", "a", "b" }));
}

void TestWordStore::everyRowInOrderAcrossBatches()
{
    // Enough rows for several batches of the writer, ending in a partial
    // statement; committed without a ranked query, as a stopped pass might.
    SqliteWordStore store;
    store.open();
    store.clear();
    // The phrases cycle through "0" to "6", so a lost, doubled or swapped row shifts the cycle
    // against the ids.
    const int count = 40'003;
    for (int i = 0; i < count; ++i)
        store.insert(i, QString::number(i % 7));
    store.commit();
    store.close();
    const auto table = readWordsTable("Lexomander.mdb");
    // Must pass before the indexing below: on a mismatch QCOMPARE returns from the test, so no row
    // beyond the end is read.
    QCOMPARE(table.rows.size(), count);
    // Samples 41 rows. 997 leaves 3 when divided by 7, so neighbouring samples expect different
    // phrases: 0, 3, 6, 2 and so on.
    for (int i = 0; i < count; i += 997)
        QCOMPARE(table.rows[i], (QPair<QString, QString>(QString::number(i), QString::number(i % 7))));
    // The last sample is row 39880, so the tail, which comes from the partial batch, is checked on
    // its own: 40002 % 7 is 4.
    QCOMPARE(table.rows.last(), (QPair<QString, QString>("40002", QString::number(40'002 % 7))));
}

void TestWordStore::batchEdgesKeepEveryRowAndCount_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("phraseUnits");
    QTest::addColumn<bool>("fromMemory"); // else a trigger makes the ranked query rank

    // Row counts around the writer's hand-over by rows, and phrases long
    // enough that the hand-over by code units comes first; each ranked from
    // the counts (which another thread keeps) and by the ranked query.
    const int rows = int(SqliteRowWriter::batchRows);
    const int longUnits = 1000;
    // The division rounds down, so unitBound + 1 phrases of 1000 units are always more than
    // batchUnits, and unitBound - 1 phrases always stay below it.
    const int unitBound = int(SqliteRowWriter::batchUnits) / longUnits;
    const struct
    {
        const char *name;
        int rows;
        int units;
    } cases[] = { { "no rows", 0, 1 }, { "one row", 1, 1 }, { "a batch less one", rows - 1, 1 },
        { "one batch", rows, 1 }, { "a batch and one", rows + 1, 1 }, { "two batches and one", 2 * rows + 1, 1 },
        { "long phrases, below the unit bound", unitBound - 1, longUnits },
        { "long phrases, at the unit bound", unitBound + 1, longUnits },
        { "long phrases, twice the unit bound", 2 * unitBound + 3, longUnits } };
    // Each case is added twice under two names, so a failure tells which way of ranking went
    // wrong.
    for (const auto &c : cases) {
        QTest::addRow("%s, counts", c.name) << c.rows << c.units << true;
        QTest::addRow("%s, ranked query", c.name) << c.rows << c.units << false;
    }
}

void TestWordStore::batchEdgesKeepEveryRowAndCount()
{
    QFETCH(int, rows);
    QFETCH(int, phraseUnits);
    QFETCH(bool, fromMemory);
    // The trigger can never do anything, since its condition is 0; its presence on the table is
    // enough to turn off ranking from memory. It must exist before open(), so the table is created
    // here too.
    if (!fromMemory)
        QVERIFY(runSql("Lexomander.mdb",
            "create table words(wf_id TEXT, wf_word TEXT);"
            "create trigger never after update on words when 0 begin select 1; end;"));

    // Phrase i is one of 7, each a different length: "a", "bb", ... padded
    // to phraseUnits, so that counts and order are known.
    auto phraseOf = [&](int i) {
        // The dots make up the length. With phraseUnits 1, kind 2 is max(1, 3) - 2 = 1 letter c
        // and two dots, 3 units; with phraseUnits 1000 it is 998 letters and two dots, so every
        // long phrase has exactly 1000 units.
        const int kind = i % 7;
        return QString(std::max(phraseUnits, kind + 1) - kind, QChar(u'a' + kind)) + QString(kind, u'.');
    };
    SqliteWordStore store;
    store.open();
    store.clear();
    // Guards the data row itself: without it, both variants could take the same path and still
    // pass.
    QCOMPARE(store.rankedFromMemory(), fromMemory);
    for (int i = 0; i < rows; ++i)
        store.insert(i, phraseOf(i));
    Rows ranked;
    // Ranks and commits in one call, so no commit() follows; the rows are collected in the order
    // they arrive, which is part of what is compared.
    store.rankAndCommit(1, [&](QString phrase, QString count) { ranked.append({ phrase, count }); });
    store.close();

    Rows expected;
    // Fewer than 7 rows leave the later kinds unused, and they must not be expected with a count
    // of 0. Ten rows, for example, would give 10 / 7 = 1 each, and kinds 0 to 2 one more from the
    // remainder 3.
    for (int kind = 0; kind < std::min(rows, 7); ++kind)
        expected.append({ phraseOf(kind), QString::number(rows / 7 + (kind < rows % 7 ? 1 : 0)) });
    // Count descending, then phrase descending.
    std::sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) {
        // Counts are compared as numbers, since as text "9" would come above "12". Comparing
        // phrases by code unit matches the database's order here because they are plain ASCII.
        return a.second.toInt() != b.second.toInt() ? a.second.toInt() > b.second.toInt() : a.first > b.first;
    });
    QCOMPARE(ranked, expected);

    const auto table = readWordsTable("Lexomander.mdb");
    QCOMPARE(table.rows.size(), rows);
    for (int i = 0; i < rows; ++i) {
        // Compares every row, unlike the sampling test, because a fault at a batch edge may touch
        // a single row. The message gives only the row number and the id found, as a phrase can be
        // 1000 units long.
        if (table.rows[i] != QPair<QString, QString>(QString::number(i), phraseOf(i)))
            QFAIL(qPrintable(QStringLiteral("row %1 is %2").arg(i).arg(table.rows[i].first)));
    }
}

void TestWordStore::closedWithoutCommitLeavesTheTableAsBefore()
{
    storePass({ "old", "old" }, 1);
    SqliteWordStore store;
    store.open();
    store.clear();
    for (int i = 0; i < 30'000; ++i)
        store.insert(i, u"new");
    // Closing without commit() has to undo the clear() as well as the inserts, so the two old rows
    // come back.
    store.close(); // as after a failure
    QCOMPARE(readWordsTable("Lexomander.mdb").words(), (QStringList { "old", "old" }));
    // SQLite answers with the single word "ok" when it finds the file's structure sound.
    QCOMPARE(testing::queryText("Lexomander.mdb", "pragma integrity_check"), QStringLiteral("ok"));
}

void TestWordStore::clearEmptiesTheTableOfTheLastPass()
{
    storePass({ "old", "old", "older" }, 1);
    // Rows left from the first pass would show at once: "old" would count 3 and "older" would
    // appear. The two equal counts come in descending phrase order.
    QCOMPARE(storePass({ "new", "old" }, 1), (Rows { { "old", "1" }, { "new", "1" } }));
    QCOMPARE(readWordsTable("Lexomander.mdb").words(), (QStringList { "new", "old" }));

    // With no insert to follow it, clear() alone must still empty the table when the pass is
    // committed.
    SqliteWordStore store; // a pass that stores nothing
    store.open();
    store.clear();
    QCOMPARE(rankedOf(store, 1), Rows());
    store.commit();
    store.close();
    QVERIFY(readWordsTable("Lexomander.mdb").rows.isEmpty());
}

void TestWordStore::ranked_data()
{
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<Rows>("expected");

    // Counts are a 3, b 2, c 1. The threshold is the smallest count that is kept, so 2 drops only
    // c, 4 drops everything, and 0 or less acts like 1.
    const QStringList abc { "a", "b", "a", "c", "b", "a" };
    QTest::newRow("threshold 1") << abc << 1 << Rows { { "a", "3" }, { "b", "2" }, { "c", "1" } };
    QTest::newRow("threshold 0") << abc << 0 << Rows { { "a", "3" }, { "b", "2" }, { "c", "1" } };
    QTest::newRow("threshold negative") << abc << -5 << Rows { { "a", "3" }, { "b", "2" }, { "c", "1" } };
    QTest::newRow("threshold 2") << abc << 2 << Rows { { "a", "3" }, { "b", "2" } };
    QTest::newRow("threshold top") << abc << 3 << Rows { { "a", "3" } };
    QTest::newRow("above the top") << abc << 4 << Rows {};
    QTest::newRow("no rows") << QStringList {} << 1 << Rows {};
    // Descending order puts lower case above "B" (0x42). "ab" is above "a b" because b is greater
    // than a space, and "a" comes after both as it is their prefix.
    QTest::newRow("equal counts by phrase desc") << QStringList { "a", "b", "ab", "B",
        "a b" } << 1 << Rows { { "b", "1" }, { "ab", "1" }, { "a b", "1" }, { "a", "1" }, { "B", "1" } };
    // No case folding and no Unicode normalization: e with a combining U+0301 and the single
    // U+00E9 look the same but count separately.
    QTest::newRow("case and forms kept apart")
        << QStringList { "Word", "word", "WORD", "word", u"\u0643"_qs, u"\u06A9"_qs, u"e\u0301"_qs, u"\u00E9"_qs } << 1
        << Rows { { "word", "2" }, { u"\u06A9"_qs, "1" }, { u"\u0643"_qs, "1" }, { u"\u00E9"_qs, "1" },
               { u"e\u0301"_qs, "1" }, { "Word", "1" }, { "WORD", "1" } };
    // Code point order, not code unit order: U+1F600 is a surrogate pair
    // (D83D DE00), which a code unit compare would put below U+FFFD.
    QTest::newRow("supplementary above U+E000..U+FFFF")
        << QStringList { u"\uFFFD"_qs, u"\U0001F600"_qs, u"\uE000"_qs, u"\uD7FF"_qs } << 1
        << Rows { { u"\U0001F600"_qs, "1" }, { u"\uFFFD"_qs, "1" }, { u"\uE000"_qs, "1" }, { u"\uD7FF"_qs, "1" } };
    // 12 must rank above 9, which fails if counts are compared as text.
    QTest::newRow("counts beyond one digit")
        << (QStringList(12, "x") + QStringList(9, "y")) << 1 << Rows { { "x", "12" }, { "y", "9" } };
}

void TestWordStore::ranked()
{
    QFETCH(QStringList, phrases);
    QFETCH(int, threshold);
    QFETCH(Rows, expected);
    QCOMPARE(storePass(phrases, threshold), expected);
}

void TestWordStore::phrasesAreStoredUnchanged_data()
{
    // Phrases holding SQL syntax, parameter names, whitespace or invisible characters, which must
    // be treated as data and neither interpreted, trimmed nor cut.
    QTest::addColumn<QString>("phrase");
    QTest::newRow("injection") << QStringLiteral("'); drop table words; --");
    QTest::newRow("double quotes") << QStringLiteral("say \"hi\" \"\"");
    QTest::newRow("colon parameter") << QStringLiteral(":c :w :wf_having");
    QTest::newRow("semicolons") << QStringLiteral("a;b;;");
    QTest::newRow("spaces only") << QStringLiteral("  ");
    QTest::newRow("line breaks and tabs") << QStringLiteral("a\r\nb\tc\n");
    QTest::newRow("persian with zwnj") << u"\u06A9\u062A\u0627\u0628\u200C\u0647\u0627"_qs;
    QTest::newRow("supplementary") << u"\U0001F600\U00020000"_qs;
    // Built from code units so that the zero is part of the string; code that stops at a
    // terminator would keep only "a".
    QTest::newRow("nul inside") << units({ u'a', 0, u'b' });
}

void TestWordStore::phrasesAreStoredUnchanged()
{
    QFETCH(QString, phrase);
    // Storing the phrase twice checks that both copies group together, and "other" that it does
    // not swallow its neighbour. The ranked result and the file are checked separately, as they
    // are read in different ways.
    QCOMPARE(storePass({ phrase, phrase, "other" }, 1), (Rows { { phrase, "2" }, { "other", "1" } }));
    QCOMPARE(readWordsTable("Lexomander.mdb").words(), (QStringList { phrase, phrase, "other" }));
}

void TestWordStore::unpairedSurrogatesRoundTripAndGroupExactly()
{
    // SQLite's own UTF-16 conversion would read D800 'a' as one code point,
    // the same one as the pair D800 DC61; the store keeps them apart.
    const QString loneHigh = units({ 0xD800, u'a' });
    // This pair is the code point U+10061, so it ranks above U+E000 below, although its first unit
    // D800 is the smaller one.
    const QString pair = units({ 0xD800, 0xDC61 });
    const QString loneLowAtEnd = units({ u'x', 0xDC00 });
    const QString loneHighAtEnd = units({ u'x', 0xD800 });
    // A low surrogate before a high one forms no pair. The text starts with DC00, so it ranks
    // above the two that start with x.
    const QString reversedPair = units({ 0xDC00, 0xD800 });
    const Rows rows
        = storePass({ loneHigh, pair, loneLowAtEnd, loneHighAtEnd, reversedPair, loneHigh, units({ 0xE000 }) }, 1);
    // Count first, then code point order with an unpaired surrogate as its
    // own value (U+D800..U+DFFF sit below U+E000 and above every BMP letter).
    QCOMPARE(rows,
        (Rows { { loneHigh, "2" }, { pair, "1" }, { units({ 0xE000 }), "1" }, { reversedPair, "1" },
            { loneLowAtEnd, "1" }, { loneHighAtEnd, "1" } }));
}

void TestWordStore::storedUtf8IsOneToOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wellFormed");
    // The well-formed rows sit on the edges of the UTF-8 lengths: U+07FF is the last two-byte
    // value, U+0800 and U+FFFF the first and last of three bytes, U+10000 and U+10FFFF of four.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("ascii") << QStringLiteral("hello world") << true;
    QTest::newRow("two byte") << u"\u00E9\u07FF"_qs << true;
    QTest::newRow("three byte") << u"\u0800\u06A9\uFFFF"_qs << true;
    QTest::newRow("four byte") << u"\U00010000\U0010FFFF"_qs << true;
    // Each surrogate is unpaired for a different reason: DBFF is followed by a letter, DFFF has no
    // high surrogate before it, and D800 ends the text.
    QTest::newRow("lone surrogates") << units({ 0xDBFF, u'z', 0xDFFF, 0xD800 }) << false;
}

void TestWordStore::storedUtf8IsOneToOne()
{
    QFETCH(QString, text);
    QFETCH(bool, wellFormed);
    std::string bytes;
    appendStoredUtf8(text, bytes);
    // toUtf8() substitutes a replacement for an unpaired surrogate, so it is no reference for such
    // text; there only the round trip below is required.
    if (wellFormed) // plain UTF-8, so any other reader of the file sees the text
        QCOMPARE(QByteArray::fromStdString(bytes), text.toUtf8());
    QCOMPARE(fromStoredUtf8(bytes.data(), qsizetype(bytes.size())), text);
}

void TestWordStore::closeIsSafeOnEveryState()
{
    // Never opened, so close() has nothing to release, and a second call must be just as harmless.
    SqliteWordStore never;
    never.close();
    never.close();

    SqliteWordStore store;
    store.open();
    store.close();
    store.close();
    QVERIFY(!store.isOpen());
    // A closed store must refuse work with a clear failure, not reopen the file silently.
    QCOMPARE(failureOf([&] { store.clear(); }), QStringLiteral("The word store is not open"));
}

void TestWordStore::rankedFromMemoryOnlyWhenTheQueryMustAgree_data()
{
    QTest::addColumn<QByteArray>("setUp");
    QTest::addColumn<bool>("fromMemory");
    QTest::addColumn<Rows>("expected");

    // x leads with 2; the rest tie at 1 and go down by first character: a, A, 1, 0. The phrases 1
    // and 01 stay apart, as do a and A.
    const Rows exact { { "x", "2" }, { "a", "1" }, { "A", "1" }, { "1", "1" }, { "01", "1" } };
    QTest::newRow("new file") << QByteArray() << true << exact;
    QTest::newRow("no declared types") << QByteArray("create table words(wf_id, wf_word);") << true << exact;
    // SQLite matches table names without regard to case, and VARCHAR gives text affinity without
    // enforcing the length. The id column's type has no bearing on how phrases group.
    QTest::newRow("varchar") << QByteArray("create table WORDS(wf_id INTEGER, wf_word VARCHAR(40));") << true << exact;
    QTest::newRow("blob") << QByteArray("create table words(wf_id TEXT, wf_word BLOB);") << true << exact;
    // The table's own rules group differently: the ranked query decides.
    QTest::newRow("nocase collation") << QByteArray("create table words(wf_id TEXT, wf_word TEXT COLLATE NOCASE);")
                                      << false << Rows { { "x", "2" }, { "a", "2" }, { "1", "1" }, { "01", "1" } };
    // Integer affinity turns both "1" and "01" into the number 1, giving a count of 2. Text that
    // is not a number stays text, and SQLite sorts text above numbers, so x precedes 1.
    QTest::newRow("integer column") << QByteArray("create table words(wf_id TEXT, wf_word INTEGER);") << false
                                    << Rows { { "x", "2" }, { "1", "2" }, { "a", "1" }, { "A", "1" } };
    QTest::newRow("numeric column") << QByteArray("create table words(wf_id TEXT, wf_word NUMERIC);") << false
                                    << Rows { { "x", "2" }, { "1", "2" }, { "a", "1" }, { "A", "1" } };
    QTest::newRow("trigger") << QByteArray("create table words(wf_id TEXT, wf_word TEXT); create table seen(w);"
                                           "create trigger copy after insert on words "
                                           "begin insert into seen values(new.wf_word); end;")
                             << false << exact;
    QTest::newRow("utf-16 database") << QByteArray(
        "pragma encoding='UTF-16le'; create table words(wf_id TEXT, wf_word TEXT);")
                                     << false << exact;
}

void TestWordStore::rankedFromMemoryOnlyWhenTheQueryMustAgree()
{
    QFETCH(QByteArray, setUp);
    QFETCH(bool, fromMemory);
    QFETCH(Rows, expected);
    if (!setUp.isEmpty())
        QVERIFY(runSql("Lexomander.mdb", setUp.constData()));

    SqliteWordStore store;
    store.open();
    store.clear();
    QCOMPARE(store.rankedFromMemory(), fromMemory);
    qint32 id = 0;
    // The two x are not adjacent, so they must be grouped by value and not as a run of neighbours.
    for (const char *phrase : { "a", "x", "A", "1", "x", "01" })
        store.insert(id++, QString::fromUtf8(phrase));
    const Rows rows = rankedOf(store, 1);
    store.commit();
    store.close();
    if (QByteArray(QTest::currentDataTag()) == "nocase collation") {
        // Which of a and A stands for their group is the database's choice.
        QCOMPARE(rows.size(), expected.size());
        QCOMPARE(rows[1].first.toLower(), QStringLiteral("a"));
        QCOMPARE(rows[1].second, QStringLiteral("2"));
    } else {
        QCOMPARE(rows, expected);
    }
    // Grouping affects the ranking only: all six inserted rows stay in the table, whatever its
    // rules.
    QCOMPARE(readWordsTable("Lexomander.mdb").rows.size(), 6);
}

void TestWordStore::journalModeOfTheFileIsKept_data()
{
    // WAL mode is recorded in the database file, so a later connection can still report it; a file
    // without that record reports "delete", SQLite's default.
    QTest::addColumn<QByteArray>("setUp");
    QTest::addColumn<QString>("mode");
    QTest::newRow("new file") << QByteArray() << "delete";
    QTest::newRow("rollback journal") << QByteArray("create table words(wf_id TEXT, wf_word TEXT);") << "delete";
    QTest::newRow("write-ahead log") << QByteArray(
        "pragma journal_mode=WAL; create table words(wf_id TEXT, wf_word TEXT);")
                                     << "wal";
}

void TestWordStore::journalModeOfTheFileIsKept()
{
    QFETCH(QByteArray, setUp);
    QFETCH(QString, mode);
    if (!setUp.isEmpty())
        QVERIFY(runSql("Lexomander.mdb", setUp.constData()));
    QCOMPARE(storePass({ "a", "b", "a" }, 1), (Rows { { "a", "2" }, { "b", "1" } }));
    // Checked before the helpers open the file again, because a reader of a WAL database can
    // create this file itself.
    QVERIFY(!QFile::exists("Lexomander.mdb-wal"));
    QCOMPARE(testing::queryText("Lexomander.mdb", "pragma journal_mode"), mode);
    QCOMPARE(readWordsTable("Lexomander.mdb").words(), (QStringList { "a", "b", "a" }));
}

// Runs with a core application object only, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWordStore)
#include "tst_wordstore.moc"
