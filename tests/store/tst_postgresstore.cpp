/*
 * Runs PostgresWordStore against a PostgreSQL server and holds it to two measures: its ranked rows
 * must equal those SqliteWordStore gives for the same phrases, and the words table, read back
 * through a separate PostgresSession, must hold exactly the last committed pass. One server serves
 * the whole class, so init drops the table and makes a new temporary folder before each test row.
 * The failure tests catch the store's message with failureOf, close the store without a commit and
 * then check the wording, the table left behind, or both.
 */
#include "PostgresServer.h"
#include "StorePass.h"
#include "TestFiles.h"
#include "TestText.h"
#include "store/PostgresWordStore.h"
#include "store/SqliteWordStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

using namespace lexo;
using testing::failureOf;
using testing::PostgresServer;
using testing::PostgresSession;
using testing::Rows;
using testing::storePass;
using testing::storePassRankedAfterCommit;
using testing::units;

namespace {

// ctid is a row's physical place, which gives the order of insertion in a table filled by one
// pass. Ordering by wf_id would not do: as text, "10" sorts before "2".
const char storedRows[] = "select wf_id, wf_word from words order by ctid";

} // namespace

class TestPostgresStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameAsSqlite_data();
    void sameAsSqlite();
    void sameAsSqliteOnRandomPhrases();
    void rowsAreStoredUnchangedInPassOrder();
    void manyRowsGoOverWhileThePassGoesOn();
    void missingTableIsCreated();
    void numericIdColumnTakesTheDigits();
    void clearEmptiesTheTableOfTheLastPass();
    void commitKeepsThePassCloseAloneUndoesIt();
    void refusedPhraseFailsAndLeavesTheLastPass_data();
    void refusedPhraseFailsAndLeavesTheLastPass();
    void failuresNameTheServerAndCarryItsMessage_data();
    void failuresNameTheServerAndCarryItsMessage();
    void secondPassFailsWhileTheFirstOwnsTheTable();

private:
    // Lives as long as the test object, so a table left by one test is still there when the next
    // begins.
    PostgresServer m_server;
    std::unique_ptr<testing::CurrentTemporaryFolder> m_dir;
};

void TestPostgresStore::initTestCase()
{
    SKIP_WITHOUT_POSTGRES(m_server);
    PostgresSession session(m_server.uri());
    QVERIFY2(session.isOpen(), qPrintable(m_server.uri()));
}

// Qt Test calls this before each data row too, not just before each test function, so no row sees
// the table of the row before.
void TestPostgresStore::init()
{
    SKIP_WITHOUT_POSTGRES(m_server);
    m_dir = std::make_unique<testing::CurrentTemporaryFolder>();
    QVERIFY(m_dir->isValid());
    PostgresSession session(m_server.uri());
    // run gives an empty string on success. "if exists" keeps the first test, which has no table
    // yet, from failing here.
    QCOMPARE(session.run("drop table if exists words"), QString());
}

void TestPostgresStore::cleanup()
{
    m_dir.reset();
}

void TestPostgresStore::sameAsSqlite_data()
{
    testing::addRankingRows();
}

void TestPostgresStore::sameAsSqlite()
{
    QFETCH(QStringList, phrases);
    QFETCH(int, threshold);
    SqliteWordStore sqlite;
    PostgresWordStore postgres(m_server.uri());
    const Rows expected = storePass(sqlite, phrases, threshold);
    QCOMPARE(storePass(postgres, phrases, threshold), expected);
}

void TestPostgresStore::sameAsSqliteOnRandomPhrases()
{
    // Few distinct units, so phrases repeat and share prefixes; the units sit
    // where code unit order, code point order and language order part ways.
    const QStringList alphabet { "a", "b", "A", " ", "\t", "\\", u"\u00E9"_qs, u"\u06A9"_qs, u"\uD7FF"_qs, u"\uE000"_qs,
        u"\uFFFF"_qs, u"\U00010000"_qs, u"\U0001F600"_qs };
    // The fixed seed gives the same phrases on every run, so a mismatch can be repeated.
    QRandomGenerator random(16);
    QStringList phrases;
    for (int i = 0; i < 5000; ++i) {
        QString phrase;
        // bounded(4) gives 0 to 3, so a phrase has one to four pieces and is never empty. The last
        // two pieces of the alphabet are surrogate pairs, added whole, so no phrase holds a lone
        // surrogate that the server would refuse.
        const int length = 1 + int(random.bounded(4));
        for (int k = 0; k < length; ++k)
            phrase += alphabet[random.bounded(int(alphabet.size()))];
        phrases.append(phrase);
    }
    SqliteWordStore sqlite;
    PostgresWordStore postgres(m_server.uri());
    const Rows expected = storePass(sqlite, phrases, 2);
    // Guards against comparing two nearly empty lists. The 13 pieces make 13 phrases of one piece
    // and 169 of two, and about 1,250 draws fall on each length, so well over 100 phrases reach
    // the threshold of 2.
    QVERIFY(expected.size() > 100);
    QCOMPARE(storePass(postgres, phrases, 2), expected);
}

void TestPostgresStore::manyRowsGoOverWhileThePassGoesOn()
{
    // Several megabytes of COPY data, sent on the writer's thread while rows
    // keep coming, and ranked through the cursor held over the commit in
    // batches: every row arrives, in order, and the ranking is SQLite's.
    QStringList phrases;
    // 7919 and 20011 share no factor, so each run of 20,011 rows meets every remainder once, in
    // scattered order. 300,000 rows are 14 full runs and 19,846 more: that many phrases occur 15
    // times and the other 165 occur 14 times. The product passes 2,147,483,647 near the end, hence
    // qint64.
    for (int i = 0; i < 300000; ++i)
        phrases.append(QStringLiteral("phrase-%1 \u06A9").arg((qint64(i) * 7919) % 20011));
    SqliteWordStore sqlite;
    PostgresWordStore postgres(m_server.uri());
    const Rows expected = storePass(sqlite, phrases, 1);
    QCOMPARE(expected.size(), 20011);
    QCOMPARE(storePassRankedAfterCommit(postgres, phrases, 1), expected);
    // No phrase occurs more than 15 times, so threshold 16 asks for an empty ranking. The
    // threshold limits only what is ranked: this pass still stores all 300,000 rows, which the
    // session reads next.
    QCOMPARE(storePassRankedAfterCommit(postgres, phrases, 16), storePass(sqlite, phrases, 16));
    PostgresSession session(m_server.uri());
    const QStringList stored = session.rows(storedRows);
    QCOMPARE(stored.size(), phrases.size());
    QCOMPARE(stored.last(), QStringLiteral("%1|").arg(phrases.size() - 1) + phrases.last());

    // A phrase the server cannot take, after megabytes already sent: the
    // pass fails and the table keeps the last whole pass.
    postgres.open();
    postgres.clear();
    qint32 id = 0;
    for (const QString &phrase : phrases)
        postgres.insert(id++, phrase);
    // Only the bad phrase is inside failureOf, so the refusal must come from this very insert and
    // not from a later commit or close.
    const QString failure = failureOf([&] { postgres.insert(id, units({ 0xD800 })); });
    postgres.close();
    QVERIFY2(failure.contains(u"unpaired surrogate"), qPrintable(failure));
    QCOMPARE(session.rows("select count(*) from words"), QStringList { QString::number(phrases.size()) });
}

void TestPostgresStore::rowsAreStoredUnchangedInPassOrder()
{
    // Tab, line break and backslash have a meaning of their own in COPY's text format, and a line
    // of "\." ends its data, so each must be escaped on the way and come back as it was. The
    // second "b" must stay a row of its own.
    const QStringList phrases { "b", "a\tb", "\\.", "line\nbreak", u"\U0001F4D6 \u06A9"_qs, "b", "it's \"so\"" };
    PostgresWordStore store(m_server.uri());
    storePass(store, phrases, 1);
    PostgresSession session(m_server.uri());
    QStringList expected;
    for (int i = 0; i < phrases.size(); ++i)
        expected.append(QString::number(i) + u'|' + phrases[i]);
    QCOMPARE(session.rows(storedRows), expected);
}

void TestPostgresStore::missingTableIsCreated()
{
    PostgresSession session(m_server.uri());
    // Makes sure that the table is really absent, or the pass below would prove nothing about
    // creating it.
    QCOMPARE(session.rows("select count(*) from pg_tables where tablename = 'words'"), QStringList { "0" });
    PostgresWordStore store(m_server.uri());
    QCOMPARE(storePass(store, { "x", "x" }, 1), (Rows { { "x", "2" } }));
    QCOMPARE(session.rows(storedRows), (QStringList { "0|x", "1|x" }));
}

void TestPostgresStore::numericIdColumnTakesTheDigits()
{
    PostgresSession session(m_server.uri());
    // The pass must fill this table as it stands. The default in extra applies only if the store
    // names its two columns, and the integer wf_id only if the id arrives as plain digits.
    QCOMPARE(session.run("create table words (wf_id integer, wf_word varchar(20), extra int default 7)"), QString());
    PostgresWordStore store(m_server.uri());
    QCOMPARE(storePass(store, { "b", "a", "b" }, 1), (Rows { { "b", "2" }, { "a", "1" } }));
    // The addition works only while wf_id is still an integer column: id 0 gives 100. A table made
    // anew with a text id would be an error here.
    QCOMPARE(session.rows("select wf_id + 100, wf_word, extra from words order by ctid"),
        (QStringList { "100|b|7", "101|a|7", "102|b|7" }));
}

void TestPostgresStore::clearEmptiesTheTableOfTheLastPass()
{
    PostgresWordStore store(m_server.uri());
    storePass(store, { "old", "old", "older" }, 1);
    // Rows left from the first pass would show twice over, as "old" with count 2 in the ranking
    // and as extra rows in the table.
    QCOMPARE(storePass(store, { "new" }, 1), (Rows { { "new", "1" } }));
    PostgresSession session(m_server.uri());
    QCOMPARE(session.rows(storedRows), QStringList { "0|new" });
}

void TestPostgresStore::commitKeepsThePassCloseAloneUndoesIt()
{
    PostgresWordStore store(m_server.uri());
    storePass(store, { "old" }, 1);
    PostgresSession session(m_server.uri());

    // A pass that fails on its way closes without a commit.
    store.open();
    store.clear();
    store.insert(0, u"lost");
    store.close();
    QCOMPARE(session.rows(storedRows), QStringList { "0|old" });

    // Too few words: the clear alone, committed.
    store.open();
    store.clear();
    store.insert(0, u"kept");
    // No ranking is asked for before this, so commit alone must see the inserted row into the
    // table.
    store.commit();
    store.close();
    QCOMPARE(session.rows(storedRows), QStringList { "0|kept" });
}

void TestPostgresStore::refusedPhraseFailsAndLeavesTheLastPass_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("message");
    QTest::newRow("lone high surrogate") << units({ u'a', 0xD800, u'b' }) << "unpaired surrogate (U+D800)";
    QTest::newRow("lone low surrogate") << units({ 0xDC00 }) << "unpaired surrogate (U+DC00)";
    // Both units are unpaired in this order; the message names the first one met.
    QTest::newRow("reversed pair") << units({ 0xDC00, 0xD800 }) << "unpaired surrogate (U+DC00)";
    // PostgreSQL's text type cannot hold U+0000, though a QString can.
    QTest::newRow("U+0000") << units({ u'a', 0, u'b' }) << "U+0000";
}

void TestPostgresStore::refusedPhraseFailsAndLeavesTheLastPass()
{
    QFETCH(QString, phrase);
    QFETCH(QString, message);
    PostgresWordStore store(m_server.uri());
    // A whole committed pass comes first, so that there is something for the failed one to leave
    // in place.
    storePass(store, { "whole", "pass" }, 1);

    store.open();
    store.clear();
    store.insert(0, u"first");
    const QString failure = failureOf([&] { store.insert(1, phrase); });
    store.close();
    QVERIFY2(failure.contains(message), qPrintable(failure));
    QVERIFY2(failure.startsWith(u"PostgreSQL on "), qPrintable(failure));

    PostgresSession session(m_server.uri());
    QCOMPARE(session.rows(storedRows), (QStringList { "0|whole", "1|pass" }));
    // The store is usable again at once: nothing of the failed pass holds it.
    QCOMPARE(storePass(store, { "next" }, 1), (Rows { { "next", "1" } }));
}

void TestPostgresStore::failuresNameTheServerAndCarryItsMessage_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QStringList>("expected"); // parts of the message
    QTest::addColumn<QString>("secret"); // never in the message

    const QString uri = m_server.uri();
    // %2F is an encoded slash, so the host is a folder for a Unix socket. The address gives no
    // port, and the message shows the default, 5432.
    QTest::newRow("no server at the address")
        << "postgresql://lexo:s3cret-pw@%2Fnonexistent-lexo-socket/lexo" << QByteArray()
        << QStringList { "PostgreSQL on /nonexistent-lexo-socket port 5432, database lexo: ", "No such file" }
        << "s3cret-pw";
    QTest::newRow("password as a query parameter")
        << "postgres:///lexo?host=/nonexistent-lexo-socket&password=qu3ry-pw" << QByteArray()
        << QStringList { "PostgreSQL on /nonexistent-lexo-socket" } << "qu3ry-pw";
    // The bracket of the IPv6 host is never closed. With no server known, the message has no host
    // or database to name, and the password must stay out of it all the same.
    QTest::newRow("unreadable address") << "postgresql://lexo:p4ss@[::1/lexo" << QByteArray()
                                        << QStringList { "PostgreSQL: the address cannot be read: " } << "p4ss";
    // Swaps the database name by cutting at the last slash, which holds as long as no slash
    // follows the name in the server's address.
    QTest::newRow("no such database") << uri.left(uri.lastIndexOf(u'/')) + u"/nodb"_qs << QByteArray()
                                      << QStringList { ", database nodb: ", "database \"nodb\" does not exist" }
                                      << QString();
    // The phrase stored is a plain "a", which LATIN1 could hold: the database is refused for its
    // encoding, not for the phrase.
    QTest::newRow("not a UTF8 database") << m_server.latin1Uri() << QByteArray()
                                         << QStringList { "database lexo_latin1: ", "encoding is LATIN1", "UTF8" }
                                         << QString();
    QTest::newRow("table without wf_word")
        << uri << QByteArray("create table words (wf_id text)")
        << QStringList { "column \"wf_word\" of relation \"words\" does not exist" } << QString();
    QTest::newRow("words is a view") << uri
                                     << QByteArray(
                                            "create view words as select 'a'::text as wf_id, 'b'::text as wf_word")
                                     << QStringList { "view \"words\"" } << QString();
}

void TestPostgresStore::failuresNameTheServerAndCarryItsMessage()
{
    QFETCH(QString, uri);
    QFETCH(QByteArray, setup);
    QFETCH(QStringList, expected);
    QFETCH(QString, secret);
    if (!setup.isEmpty()) {
        PostgresSession session(m_server.uri());
        QCOMPARE(session.run(setup.constData()), QString());
    }
    PostgresWordStore store(uri);
    const QString failure = failureOf([&] { storePass(store, { "a" }, 1); });
    // The exception leaves storePass before its own close, so the store is closed here. That must
    // also work when open itself was what failed.
    store.close();
    // init drops words as a table only, and PostgreSQL refuses that for a view even with "if
    // exists", so a view left here would fail the next test's init.
    if (setup.startsWith("create view")) {
        PostgresSession session(m_server.uri());
        session.run("drop view words");
    }
    QVERIFY(!failure.isEmpty());
    for (const QString &part : expected)
        QVERIFY2(failure.contains(part), qPrintable(failure));
    // Every string contains the empty string, so without this test the rows that have no secret
    // would fail.
    if (!secret.isEmpty())
        QVERIFY2(!failure.contains(secret), qPrintable(failure));
    QVERIFY2(!failure.contains(u'\n'), qPrintable(failure));
}

void TestPostgresStore::secondPassFailsWhileTheFirstOwnsTheTable()
{
    PostgresWordStore first(m_server.uri());
    first.open();
    first.clear();
    first.insert(0, u"alpha");

    PostgresWordStore second(m_server.uri());
    QElapsedTimer waited;
    waited.start();
    // The exception skips storePass's own close and nothing else closes second, so the last pass
    // below also shows that a store can be opened again after losing the wait.
    const QString failure = failureOf([&] { storePass(second, { "beta" }, 1); });
    QVERIFY2(failure.endsWith(u": database is in use by another pass"), qPrintable(failure));
    // Shows that second waited for the table and did not give up at once; the 100 ms allow for
    // differences between clocks.
    QVERIFY(waited.elapsed() >= PostgresWordStore::lockWaitMilliseconds - 100);

    // The first pass goes on after the other's failed attempt, and its count of 2 takes in a row
    // from before it and one from after.
    first.insert(1, u"alpha");
    std::vector<RankedRow> rows = first.rankedRows(1);
    first.commit();
    first.close();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].phrase, u"alpha"_qs);
    QCOMPARE(rows[0].count, u"2"_qs);

    // Once the first pass has ended, the second gets the table.
    QCOMPARE(storePass(second, { "beta" }, 1), (Rows { { "beta", "1" } }));
}

QTEST_GUILESS_MAIN(TestPostgresStore)
#include "tst_postgresstore.moc"
