// lexomander-cli on a coordinator of two shards (postgres_fdw), against the
// same passes on an SQLite file: the same bytes for both tables, grouping on
// the shards, and failures of a shard that name it and leave nothing half
// done for the next pass.

#include "CliProcess.h"
#include "PostgresServer.h"
#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <memory>

using testing::PostgresServer;
using testing::PostgresSession;

namespace {

// The socket folder of a fixture URI, postgresql://lexo@%2Ftmp%2F.../lexo:
// what a message naming the shard's host shows.
QString socketFolder(const QString &uri)
{
    const qsizetype at = uri.indexOf(u'@');
    return QUrl::fromPercentEncoding(uri.mid(at + 1, uri.lastIndexOf(u'/') - at - 1).toUtf8());
}

// Swaps the database name, which is whatever follows the last slash: .../lexo becomes
// .../lexo_single. The address must end with that name, with no options after it.
QString otherDatabase(const QString &uri, const QString &database)
{
    return uri.left(uri.lastIndexOf(u'/') + 1) + database;
}

// tests/postgres-server halt|resume on one of the fixture's servers.
bool serverAction(const char *action, const QString &stateFile)
{
    QProcess process;
    process.start(qEnvironmentVariable("LEXO_PG_SERVER_SCRIPT"), { QString::fromLatin1(action), stateFile });
    // waitForFinished also gives false when the script could not be started. The exit status is
    // asked before the exit code, because the code means nothing after a crash.
    const bool done
        = process.waitForFinished(90000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!done)
        qWarning(
            "postgres-server %s %s: %s", action, qPrintable(stateFile), process.readAllStandardError().constData());
    return done;
}

// Words with equal counts are put in descending byte order, so the ranking leaves no ties open.
// The table holds a row per occurrence, so count gives the frequency.
const char rankedWords[] = "select wf_word collate \"C\",count(wf_word) from words group by wf_word collate \"C\" "
                           "having count(wf_word) >= 1 order by count(wf_word) desc,wf_word collate \"C\" desc";
// The counterpart for stored counts: each row already carries a number, so the frequency is their
// sum.
const char rankedCounts[] = "select wf_word collate \"C\",sum(wf_count) from word_counts group by wf_word collate "
                            "\"C\" having sum(wf_count) >= 1 order by sum(wf_count) desc,wf_word collate \"C\" desc";

} // namespace

// Tests the program against servers that stay up for the whole run, with the folder made anew for
// each data row but the tables left as the last pass wrote them. Each test on the shared
// coordinator therefore calls initShards first and compares with a fresh SQLite run, or with a row
// count taken just before. Tests that stop a shard must start it again, since later tests use the
// same servers.
class TestCliShards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Has to stay the first test: it expects the message of a first preparation, and the other
    // tests prepare the coordinator too. Qt Test runs the slots in the order of their declaration.
    void initShardsTwiceChangesNothingTheSecondTime();
    void sameBytesAsSqlite_data();
    void sameBytesAsSqlite();
    void rankedQueryGroupsOnTheShards_data();
    void rankedQueryGroupsOnTheShards();
    void shardStoppedBeforeThePassFailsItNamingTheShard();
    void shardKilledDuringThePassFailsItAndTheNextPassIsExact();
    void nextPassRepairsAShardCommittedAlone();
    void userMappingsTakeThePasswordFromTheAddressOrPassfile();

private:
    Run run(const QStringList &arguments) { return runCli(m_dir->path(), arguments); }
    Run initShards()
    {
        // The order of the shards is part of the layout: the same two the other way round are
        // refused.
        return run({ "--db", m_coordinator, "--init-shards", "--shard", m_server.value(u"shard1"_qs), "--shard",
            m_server.value(u"shard2"_qs) });
    }
    // Only builds the arguments; the caller hands them to run, or to a process of its own.
    QStringList corpusPass(const QString &db, const QString &table, const QStringList &extra = {});
    QString shardState(int shard) const { return m_server.value(QStringLiteral("shard%1_state").arg(shard)); }

    PostgresServer m_server;
    QString m_coordinator;
    std::unique_ptr<testing::TemporaryFolder> m_dir;
    QByteArray m_expected; // the SQLite file's output of corpusPass
};

void TestCliShards::initTestCase()
{
    SKIP_WITHOUT_POSTGRES(m_server);
    m_coordinator = m_server.value(u"coordinator"_qs);
    QVERIFY(!m_coordinator.isEmpty());
    // One server, not sharded, for --table counts there.
    PostgresSession session(m_coordinator);
    // A database left by an earlier run is dropped first. The two statements go separately,
    // because PostgreSQL refuses to create or drop a database inside a transaction block.
    QCOMPARE(session.run("drop database if exists lexo_single"), QString());
    // template0 is the template that lets a new database have another encoding than the server's
    // default.
    QCOMPARE(session.run("create database lexo_single encoding 'UTF8' template template0"), QString());
    // The coordinator as the servers were started, however often the
    // program has run against them: the first --init-shards prepares it.
    QCOMPARE(session.run("drop table if exists words, word_counts cascade"), QString());
    // Cascade takes the user mappings and foreign tables along with the servers. The shards' own
    // tables are not touched, as dropping a foreign table removes only its definition on the
    // coordinator.
    QCOMPARE(session.run("drop server if exists lexo_shard_1, lexo_shard_2 cascade"), QString());
}

void TestCliShards::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
    // Persian and English, phrases across lines, quotes, a tab in a quoted
    // word, a supplementary character: where hashing, escapes and orders
    // could part ways.
    const QString first = u"این کتاب خوب است این کتاب خوب نیست\nThe the THE \"a\tb\" \"a\tb\" a\\b \U0001F4D6 "
                          u"کتاب كتاب the end of it the end"_qs;
    const QString second = u"the end of it all این کتاب است é e\u0301 z z z y y x"_qs;
    // Only this file starts with a UTF-8 byte order mark, so the corpus mixes files with and
    // without it.
    QVERIFY(m_dir->write(u"corpus/one.txt"_qs, "\xEF\xBB\xBF" + first.toUtf8()));
    QVERIFY(m_dir->write(u"corpus/two.txt"_qs, second.toUtf8()));
    // Repeats the text of both other files one folder further down, so that the same words have to
    // be added up across files.
    QVERIFY(m_dir->write(u"corpus/deeper/three.txt"_qs, (second + u' ' + first).toUtf8()));
    // Both lists have CR LF line ends, and this one has a Persian entry.
    QVERIFY(m_dir->write(u"remove.list"_qs, QString(u"of\r\nنیست\r\n"_qs).toUtf8()));
    QVERIFY(m_dir->write(u"ignore.list"_qs, QString(u"the\r\nz\r\n"_qs).toUtf8()));
}

QStringList TestCliShards::corpusPass(const QString &db, const QString &table, const QStringList &extra)
{
    // The extra options come after the default ones, so a --format given by a data row follows
    // tsv, and the corpus folder stays the last argument.
    return QStringList { "--db", db, "--table", table, "--quiet", "--format", "tsv" } + extra
        + QStringList { m_dir->filePath(u"corpus"_qs) };
}

void TestCliShards::initShardsTwiceChangesNothingTheSecondTime()
{
    const Run first = initShards();
    QVERIFY2(first.exitCode == 0, first.err.constData());
    QVERIFY2(first.err.contains("prepared as the coordinator of 2 shards"), first.err.constData());
    QVERIFY2(first.err.contains(socketFolder(m_server.value(u"shard2"_qs)).toUtf8()), first.err.constData());
    PostgresSession coordinator(m_coordinator);
    // One row per table: name, kind, partition bound, server and server options. The left joins
    // keep the two parent tables, which have no server. As the options are included, a changed
    // host or port would show when two layouts are compared.
    const char catalog[] = "select c.relname, c.relkind, pg_get_expr(c.relpartbound, c.oid), s.srvname, "
                           "array_to_string(s.srvoptions, ',') from pg_class c left join pg_foreign_table f on "
                           "f.ftrelid = c.oid left join pg_foreign_server s on s.oid = f.ftserver "
                           "where c.relname like 'word%' and c.relkind in ('r','p','f') order by 1";
    const QStringList layout = coordinator.rows(catalog);
    QCOMPARE(layout.size(), 6); // words, word_counts and a foreign partition of each on each shard
    // Shard n holds the hashes with remainder n - 1, so shard 2 has remainder 1. The whole start
    // of the row is matched, so the partition of word_counts is not counted here.
    QVERIFY2(layout.filter(u"words_shard_2|f|FOR VALUES WITH (modulus 2, remainder 1)|lexo_shard_2|"_qs).size() == 1,
        qPrintable(layout.join(u'\n')));
    // The collation C compares bytes whatever the locale of a server, so the coordinator and the
    // shards agree on order.
    QCOMPARE(coordinator.rows("select attcollation::regcollation from pg_attribute where attrelid = "
                              "'words'::regclass and attname = 'wf_word'"),
        QStringList { "\"C\"" });
    for (int shard = 1; shard <= 2; ++shard) {
        PostgresSession session(m_server.value(QStringLiteral("shard%1").arg(shard)));
        // On the shards themselves both are ordinary tables (kind r); only the coordinator has
        // partitioned and foreign ones.
        QCOMPARE(session.rows("select count(*) from pg_class where relname in ('words','word_counts') and relkind = "
                              "'r'"),
            QStringList { "2" });
    }

    const Run second = initShards();
    QVERIFY2(second.exitCode == 0, second.err.constData());
    QVERIFY2(second.err.contains("already the coordinator of these 2 shards: nothing changed"), second.err.constData());
    // The message alone would not prove it, so the catalog is read again and compared with the
    // first layout.
    QCOMPARE(coordinator.rows(catalog), layout);

    // Other shards than the ones it was prepared for: refused, untouched.
    const Run swapped = run({ "--db", m_coordinator, "--init-shards", "--shard", m_server.value(u"shard2"_qs),
        "--shard", m_server.value(u"shard1"_qs) });
    QCOMPARE(swapped.exitCode, 1);
    QVERIFY2(swapped.err.contains("not laid out for these shards; nothing was changed"), swapped.err.constData());
    QCOMPARE(coordinator.rows(catalog), layout);
}

void TestCliShards::sameBytesAsSqlite_data()
{
    QTest::addColumn<QStringList>("options");
    const QStringList lists { "--remove", "remove.list", "--ignore", "ignore.list" };
    QTest::newRow("single words with lists") << lists;
    QTest::newRow("phrases of 3 with lists") << QStringList { "--split", "3" } + lists;
    QTest::newRow("count at least 2, lines") << QStringList { "--min-count", "2", "--format", "lines" };
}

void TestCliShards::sameBytesAsSqlite()
{
    QFETCH(QStringList, options);
    // On a new coordinator the first call does the work and its message lacks "nothing changed";
    // the second call must then succeed. On a prepared one the first call is enough. A refusal
    // says "nothing was changed", which does not match, so the second call runs, fails again and
    // stops the test.
    if (!initShards().err.contains("nothing changed"))
        QVERIFY(initShards().exitCode == 0);
    const Run sqlite = run(corpusPass(u"words.mdb"_qs, u"words"_qs, options));
    QCOMPARE(sqlite.exitCode, 0);
    // Keeps the comparisons below from passing on output that is empty or nearly so.
    QVERIFY(sqlite.out.count('\n') > 5);

    const QString single = otherDatabase(m_coordinator, u"lexo_single"_qs);
    // Four ways to the same result: both tables on the shards, then the counts table in an SQLite
    // file and on a single server.
    for (const auto &[db, table] : { std::pair { m_coordinator, u"words"_qs }, { m_coordinator, u"counts"_qs },
             { u"counts.mdb"_qs, u"counts"_qs }, { single, u"counts"_qs } }) {
        const Run other = run(corpusPass(db, table, options));
        QVERIFY2(other.exitCode == 0, other.err.constData());
        QVERIFY2(other.out == sqlite.out, qPrintable(db + u' ' + table + u'\n' + QString::fromUtf8(other.out)));
        QCOMPARE(other.err, sqlite.err);
    }

    // Each table holds what its pass stored, spread over both shards, and a
    // counts pass leaves words as the words pass left it.
    PostgresSession coordinator(m_coordinator);
    // The words table has a row per occurrence and word_counts a number per phrase, so the sum of
    // the second must equal the rows of the first. The counts pass ran after the words pass, so
    // this also fails if it cleared or changed words.
    const QString words = coordinator.rows("select count(*) from words").value(0);
    QVERIFY(words.toInt() > 0);
    QCOMPARE(coordinator.rows("select sum(wf_count) from word_counts"), QStringList { words });
    // With --min-count 2 the output leaves out rarer phrases that are still stored, so its lines
    // are fewer than the rows.
    if (!options.contains(u"--min-count"_qs)) // one row per distinct phrase
        QCOMPARE(coordinator.rows("select count(*) from word_counts").value(0).toInt(), sqlite.out.count('\n'));
    // Asks each partition by name, because a total over the parent table would look the same if
    // all rows were on one shard.
    for (const char *table : { "words_shard_1", "words_shard_2", "word_counts_shard_1", "word_counts_shard_2" })
        QVERIFY(
            coordinator.rows(QByteArray("select count(*) > 0 from ").append(table).constData()) == QStringList { "t" });
}

void TestCliShards::rankedQueryGroupsOnTheShards_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QString>("table");
    QTest::newRow("words") << QByteArray(rankedWords) << u"words"_qs;
    QTest::newRow("word_counts") << QByteArray(rankedCounts) << u"word_counts"_qs;
}

void TestCliShards::rankedQueryGroupsOnTheShards()
{
    QFETCH(QByteArray, query);
    QFETCH(QString, table);
    if (!initShards().err.contains("nothing changed"))
        QVERIFY(initShards().exitCode == 0);
    PostgresSession coordinator(m_coordinator);
    // What the pass sets for its transaction, then the pass's own query.
    QCOMPARE(coordinator.run("begin"), QString());
    // PostgreSQL has this setting off by default, and "local" limits it to the open transaction,
    // so it needs the begin before it and is gone after the commit.
    QCOMPARE(coordinator.run("set local enable_partitionwise_aggregate = on"), QString());
    // Explain only plans the query; verbose adds the SQL that would be sent to each shard.
    const QString plan = coordinator.rows("explain (verbose) " + query).join(u'\n');
    QCOMPARE(coordinator.run("commit"), QString());
    for (int shard = 1; shard <= 2; ++shard)
        QVERIFY2(plan.contains(QStringLiteral("Relations: Aggregate on (public.%1_shard_%2 ").arg(table).arg(shard)),
            qPrintable(plan));
    // One grouped query for each shard. HAVING is part of it, so phrases below the minimum count
    // are dropped there and never sent.
    QVERIFY2(plan.count(u"Remote SQL: SELECT wf_word, "_qs) == 2 && plan.count(u"GROUP BY 1 HAVING"_qs) == 2,
        qPrintable(plan));
    // Without it, every row would come to the coordinator to be grouped.
    const QString unpushed = coordinator.rows("explain (verbose) " + query).join(u'\n');
    QVERIFY2(!unpushed.contains(u"Aggregate on"_qs), qPrintable(unpushed));
}

void TestCliShards::shardStoppedBeforeThePassFailsItNamingTheShard()
{
    if (!initShards().err.contains("nothing changed"))
        QVERIFY(initShards().exitCode == 0);
    // Fills the shards with a known, committed pass for the failing ones to leave alone.
    const Run before = run(corpusPass(m_coordinator, u"words"_qs));
    QCOMPARE(before.exitCode, 0);
    PostgresSession shard1(m_server.value(u"shard1"_qs));
    // Counted on shard 1 directly, since a count through the coordinator would need shard 2 as
    // well.
    const QStringList kept = shard1.rows("select count(*) from words");

    QVERIFY(serverAction("halt", shardState(2)));
    const QString host = socketFolder(m_server.value(u"shard2"_qs));
    for (const QString &table : { u"words"_qs, u"counts"_qs }) {
        // Split into phrases of 2, unlike the committed pass, so the failing pass has other
        // content to store than what is there.
        const Run failed = run(corpusPass(m_coordinator, table, { "--split", "2" }));
        QCOMPARE(failed.exitCode, 1);
        QVERIFY2(failed.err.contains("lexo_shard_2 on host " + host.toUtf8()), failed.err.constData());
        QVERIFY2(failed.err.contains("rolled back"), failed.err.constData());
        QVERIFY(failed.out.isEmpty());
    }
    QCOMPARE(shard1.rows("select count(*) from words"), kept);
    QVERIFY(serverAction("resume", shardState(2)));

    // The failed passes must leave nothing that disturbs this one, so the reference is made with
    // the same options.
    const Run sqlite = run(corpusPass(u"words.mdb"_qs, u"words"_qs, { "--split", "2" }));
    const Run after = run(corpusPass(m_coordinator, u"words"_qs, { "--split", "2" }));
    QVERIFY2(after.exitCode == 0, after.err.constData());
    QCOMPARE(after.out, sqlite.out);
}

void TestCliShards::shardKilledDuringThePassFailsItAndTheNextPassIsExact()
{
    if (!initShards().err.contains("nothing changed"))
        QVERIFY(initShards().exitCode == 0);
    const Run sqlite = run(corpusPass(u"words.mdb"_qs, u"words"_qs));
    QCOMPARE(run(corpusPass(m_coordinator, u"words"_qs)).out, sqlite.out);
    PostgresSession shard1(m_server.value(u"shard1"_qs));
    const QStringList kept = shard1.rows("select count(*) from words");

    // Hold shard 2's table, so that the pass is certainly in the middle of
    // its clear when the shard goes.
    auto holder = std::make_unique<PostgresSession>(m_server.value(u"shard2"_qs));
    QCOMPARE(holder->run("begin"), QString());
    // This mode conflicts with every other lock on the table, so the pass has to wait whichever
    // statement it uses to clear it.
    QCOMPARE(holder->run("lock table words in access exclusive mode"), QString());
    QProcess pass;
    pass.setWorkingDirectory(m_dir->path());
    // Started without waiting for its end, because the test has to act while the pass is running.
    pass.start(QStringLiteral(LEXO_CLI_PATH), corpusPass(m_coordinator, u"words"_qs, { "--split", "2" }));
    QVERIFY(pass.waitForStarted());
    // A separate session, because pg_stat_activity shows the same picture for the length of a
    // transaction, and the holder is inside one.
    PostgresSession watcher(m_server.value(u"shard2"_qs));
    QDeadlineTimer deadline(30000);
    // Exactly one session waiting for a lock on shard 2 is the one that works for the pass. The
    // look is repeated every 50 ms for up to 30 seconds.
    while (watcher.rows("select count(*) from pg_stat_activity where wait_event_type = 'Lock'") != QStringList { "1" }
        && !deadline.hasExpired())
        QThread::msleep(50);
    QVERIFY(!deadline.hasExpired());
    QVERIFY(serverAction("halt", shardState(2)));
    // Only after the halt: ending this session earlier would release the lock and let the pass go
    // on.
    holder.reset();
    QVERIFY(pass.waitForFinished(60000));
    const QByteArray err = pass.readAllStandardError();
    QCOMPARE(pass.exitCode(), 1);
    QVERIFY2(
        err.contains("lexo_shard_2 on host " + socketFolder(m_server.value(u"shard2"_qs)).toUtf8()), err.constData());
    QVERIFY(pass.readAllStandardOutput().isEmpty());
    // Shard 1 had cleared its rows for the pass: rolled back with it.
    QCOMPARE(shard1.rows("select count(*) from words"), kept);

    QVERIFY(serverAction("resume", shardState(2)));
    const Run sqlite2 = run(corpusPass(u"words.mdb"_qs, u"words"_qs, { "--split", "2" }));
    const Run after = run(corpusPass(m_coordinator, u"words"_qs, { "--split", "2" }));
    QVERIFY2(after.exitCode == 0, after.err.constData());
    QCOMPARE(after.out, sqlite2.out);
}

void TestCliShards::nextPassRepairsAShardCommittedAlone()
{
    if (!initShards().err.contains("nothing changed"))
        QVERIFY(initShards().exitCode == 0);
    const Run sqlite = run(corpusPass(u"words.mdb"_qs, u"words"_qs));
    // What a crash between the shards' commits leaves: one shard holds rows
    // of a pass that the others and the coordinator never committed.
    PostgresSession shard1(m_server.value(u"shard1"_qs));
    // Written on the shard directly, past the coordinator, so the rows lie there whatever
    // remainder "stray" hashes to. With 500 occurrences, more than any word of the corpus has, it
    // would head the ranking if it survived.
    QCOMPARE(shard1.run("insert into words select g::text, 'stray' from generate_series(1, 500) g"), QString());
    QCOMPARE(shard1.run("insert into word_counts values ('stray', 500)"), QString());
    // Each pass clears only its own table, so both kinds are needed to remove the two sets of
    // stray rows.
    for (const QString &table : { u"words"_qs, u"counts"_qs }) {
        const Run after = run(corpusPass(m_coordinator, table));
        QVERIFY2(after.exitCode == 0, after.err.constData());
        QCOMPARE(after.out, sqlite.out);
    }
    // Asked on the shard itself: through the coordinator, a search for one word goes only to the
    // partition its hash belongs to and could miss a row on the wrong shard.
    QCOMPARE(shard1.rows("select count(*) from words where wf_word = 'stray'"), QStringList { "0" });
    QCOMPARE(shard1.rows("select count(*) from word_counts where wf_word = 'stray'"), QStringList { "0" });
}

void TestCliShards::userMappingsTakeThePasswordFromTheAddressOrPassfile()
{
    // A role that the shards let in only with its password (the fixture's
    // servers trust their sockets otherwise), on a database of its own.
    const QByteArray password = "pa/ss@1:#";
    for (int shard = 1; shard <= 2; ++shard) {
        const QString uri = m_server.value(QStringLiteral("shard%1").arg(shard));
        PostgresSession session(uri);
        // The database goes before the role, because PostgreSQL does not drop a role that still
        // owns one.
        QCOMPARE(session.run("drop database if exists pw"), QString());
        QCOMPARE(session.run("drop role if exists lexo_pw"), QString());
        QCOMPARE(session.run("create role lexo_pw login password 'pa/ss@1:#'"), QString());
        QCOMPARE(session.run("create database pw owner lexo_pw encoding 'UTF8' template template0"), QString());
        const QString hba = socketFolder(uri) + u"/data/pg_hba.conf"_qs;
        QFile file(hba);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first line of pg_hba.conf that matches a connection decides, so this rule must stand
        // before those that trust the socket. It names one database and one role, so other
        // connections are let in as before.
        const QByteArray rules = "local pw lexo_pw scram-sha-256\n" + file.readAll();
        file.close();
        QVERIFY(testing::writeBytes(hba, rules));
        // A running server reads its rules again only when told to reload.
        QCOMPARE(session.rows("select pg_reload_conf()"), QStringList { "t" });
    }
    PostgresSession coordinator(m_coordinator);
    // Servers and user mappings belong to one database, so a separate coordinator database leaves
    // the layout of the other tests alone.
    QCOMPARE(coordinator.run("drop database if exists pw_coordinator"), QString());
    QCOMPARE(coordinator.run("create database pw_coordinator encoding 'UTF8' template template0"), QString());
    const QString coordinatorUri = otherDatabase(m_coordinator, u"pw_coordinator"_qs);

    // Shard 1's password in its address, shard 2's in the password file.
    auto roleAt = [&](int shard, const QByteArray &userInfo) {
        // Points a shard's address at the database pw and puts the given user part in place of
        // lexo. The text goes in unchanged, so a password in it must already be percent-encoded.
        return otherDatabase(m_server.value(QStringLiteral("shard%1").arg(shard)), u"pw"_qs)
            .replace(u"postgresql://lexo@"_qs, u"postgresql://"_qs + QString::fromLatin1(userInfo) + u'@');
    };
    // The fields are host, port, database, user and password. A colon inside the password needs a
    // backslash, so the file holds pa/ss@1\:# for pa/ss@1:#.
    QVERIFY(m_dir->write(u"passfile"_qs, "*:*:pw:lexo_pw:pa/ss@1\\:#\n"));
    // libpq ignores a password file that the group or others can read.
    QVERIFY(QFile::setPermissions(m_dir->filePath(u"passfile"_qs), QFile::ReadOwner | QFile::WriteOwner));
    const QStringList environment { u"PGPASSFILE="_qs + m_dir->filePath(u"passfile"_qs) };
    const Run prepared = runCli(m_dir->path(),
        { "--db", coordinatorUri, "--init-shards", "--shard", roleAt(1, "lexo_pw:pa%2Fss%401%3A%23"), "--shard",
            roleAt(2, "lexo_pw") },
        QByteArray(), environment);
    QVERIFY2(prepared.exitCode == 0, prepared.err.constData());
    // Neither the password itself nor its encoded form may appear in the messages.
    QVERIFY(!prepared.err.contains(password) && !prepared.err.contains("pa%2Fss"));
    QVERIFY2(prepared.err.contains("warning: the password in the --shard address"), prepared.err.constData());
    PostgresSession pwCoordinator(coordinatorUri);
    // Both mappings must hold the password decoded, whether it came from the address or from the
    // file.
    QCOMPARE(pwCoordinator.rows("select srvname from pg_user_mappings where 'password=pa/ss@1:#' = any(umoptions) "
                                "and 'user=lexo_pw' = any(umoptions) order by 1"),
        (QStringList { "lexo_shard_1", "lexo_shard_2" }));

    // The coordinator reaches both shards with those passwords.
    const Run sqlite = run(corpusPass(u"words.mdb"_qs, u"words"_qs));
    // This run is not given PGPASSFILE, so the password for shard 2 has to come from the stored
    // user mapping.
    const Run sharded = run(corpusPass(coordinatorUri, u"words"_qs));
    QVERIFY2(sharded.exitCode == 0, sharded.err.constData());
    QCOMPARE(sharded.out, sqlite.out);
}

QTEST_GUILESS_MAIN(TestCliShards)
#include "tst_clishards.moc"
