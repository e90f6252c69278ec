// lexomander-cli with --db postgresql://... against a real server: the same
// bytes as with the SQLite file, and failures that name the server.

#include "CliProcess.h"
#include "PostgresServer.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

using testing::PostgresServer;
using testing::PostgresSession;

namespace {

} // namespace

// Runs the command-line program once with an SQLite file and once with a PostgreSQL server on the
// same text, and requires equal output from both. The SQLite run is the reference. The temporary
// folder is new for each data row but the server is shared, so init() also has to clear the table
// there.
class TestCliPostgres : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameBytesAsSqlite_data();
    void sameBytesAsSqlite();
    void failureIsOneLineNamingTheServer();

private:
    Run run(const QStringList &arguments);

    PostgresServer m_server;
    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

void TestCliPostgres::initTestCase()
{
    // In Qt Test a skip raised in initTestCase() passes over all the tests of the class.
    SKIP_WITHOUT_POSTGRES(m_server);
}

void TestCliPostgres::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
    PostgresSession session(m_server.uri());
    // The table would otherwise outlive the row that made it and could satisfy the row count
    // checked in sameBytesAsSqlite(). An empty string is the expected answer, also when there is
    // no table to drop.
    QCOMPARE(session.run("drop table if exists words"), QString());
}

void TestCliPostgres::cleanup()
{
    m_dir.reset();
}

Run TestCliPostgres::run(const QStringList &arguments)
{
    return runCli(m_dir->path(), arguments);
}

void TestCliPostgres::sameBytesAsSqlite_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("lines") << QStringList { "--format", "lines" };
    QTest::newRow("tsv, phrases of 2") << QStringList { "--format", "tsv", "--split", "2" };
    QTest::newRow("json, count at least 2") << QStringList { "--format", "json", "--min-count", "2" };
}

void TestCliPostgres::sameBytesAsSqlite()
{
    QFETCH(QStringList, options);
    // Case, accents, Persian letters, a supplementary character, a tab and a
    // backslash inside quoted words: where orders and escapes part ways.
    const QString text = u"The the THE é e\u0301 کتاب كتاب کتاب \U0001F4D6 \U0001F4D6 \uFFFD "
                         u"\"a\tb\" \"a\tb\" a\\b a\\b _x -x x B b b a a a z \u00E9t\u00E9 "
                         u"این کتاب خوب است این کتاب"_qs;
    QVERIFY(m_dir->write(u"text.txt"_qs, "\xEF\xBB\xBF" + text.toUtf8()));

    const Run sqlite = run(options + QStringList { "--db", "words.mdb", "text.txt" });
    QCOMPARE(sqlite.exitCode, 0);
    // The same --db option takes a file name or a server address.
    const Run postgres = run(options + QStringList { "--db", m_server.uri(), "text.txt" });
    QVERIFY2(postgres.exitCode == 0, postgres.err.constData());
    // Rules out two empty outputs passing as equal.
    QVERIFY(!sqlite.out.isEmpty());
    QCOMPARE(postgres.out, sqlite.out);
    QCOMPARE(postgres.err, sqlite.err);

    PostgresSession session(m_server.uri());
    // Shows that the rows really reached the server. The text has about 32 words, so phrases of 2
    // still leave more than 10 rows; an answer without rows reads as 0 and fails.
    QVERIFY(session.rows("select count(*) from words").value(0).toInt() > 10);
}

// The host is a socket folder that does not exist, with its slash written as %2F, so the
// connection fails without any network. The message must show the decoded name.
void TestCliPostgres::failureIsOneLineNamingTheServer()
{
    QVERIFY(m_dir->write(u"text.txt"_qs, "a b c"));
    const Run result = run({ "--db", "postgresql://lexo:hunter2@%2Fnonexistent-lexo-socket:6543/corpus", "text.txt" });
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(
        result.err.startsWith("lexomander-cli: PostgreSQL on /nonexistent-lexo-socket port 6543, database corpus: "),
        result.err.constData());
    // The password in the address must not reach standard error.
    QVERIFY(!result.err.contains("hunter2"));
    // One newline in all means that a reason of several lines from the database library has to be
    // joined into one.
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliPostgres)
#include "tst_clipostgres.moc"
