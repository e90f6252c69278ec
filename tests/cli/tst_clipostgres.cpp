// lexomander-cli with --db postgresql://... against a real server: the same
// bytes as with the SQLite file, and failures that name the server.

#include "CliProcess.h"
#include "PostgresServer.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <memory>

using testing::PostgresServer;
using testing::PostgresSession;

namespace {

} // namespace

// Runs the command line program as a child process and judges it by its exit code, standard output
// and standard error. One test feeds the same text to an SQLite file and to PostgreSQL, and takes
// the first run's bytes as the expected result of the second. Two others use a socket folder that
// does not exist, so their failures need no server, and look at what the message shows. Before
// each data row, init makes a new folder and drops the table words, so no row sees what another
// one stored.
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
    void passwordIsNeverShown_data();
    void passwordIsNeverShown();
    void passwordInTheAddressIsWarnedAbout();

private:
    Run run(const QStringList &arguments);

    PostgresServer m_server;
    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

void TestCliPostgres::initTestCase()
{
    // A skip raised in initTestCase keeps the test functions from running at all, so they can use
    // m_server without asking again.
    SKIP_WITHOUT_POSTGRES(m_server);
}

void TestCliPostgres::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
    PostgresSession session(m_server.uri());
    // Qt Test calls init before every data row, and the table may not exist yet, hence "if
    // exists". An empty string from the session means that the statement went through.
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
    const Run postgres = run(options + QStringList { "--db", m_server.uri(), "text.txt" });
    QVERIFY2(postgres.exitCode == 0, postgres.err.constData());
    // Two empty outputs would compare as equal too, so the reference must hold something first.
    QVERIFY(!sqlite.out.isEmpty());
    QCOMPARE(postgres.out, sqlite.out);
    QCOMPARE(postgres.err, sqlite.err);

    // Shows that the pass really stored its words on the server: init dropped the table, so these
    // rows can only come from the run above. A missing result reads as 0 and fails as well.
    PostgresSession session(m_server.uri());
    QVERIFY(session.rows("select count(*) from words").value(0).toInt() > 10);
}

void TestCliPostgres::failureIsOneLineNamingTheServer()
{
    QVERIFY(m_dir->write(u"text.txt"_qs, "a b c"));
    // libpq takes a host that begins with a slash as the folder of a Unix socket; in an address
    // that slash has to be written %2F. The message must show the folder decoded.
    const Run result = run({ "--db", "postgresql://lexo@%2Fnonexistent-lexo-socket:6543/corpus", "text.txt" });
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(
        result.err.startsWith("lexomander-cli: PostgreSQL on /nonexistent-lexo-socket port 6543, database corpus: "),
        result.err.constData());
    // libpq's own text for a failed connection can run over several lines; here it has to arrive
    // as one.
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.out.isEmpty());
}

void TestCliPostgres::passwordIsNeverShown_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("encoded"); // percent-encoded in the address, or written as it is
    QTest::addColumn<QString>("environment"); // PGPASSWORD=..., or empty
    QTest::addColumn<QByteArray>("expected"); // part of the message

    // Expected wherever the address was split as meant, with the whole password kept apart from
    // host, port and database.
    const QByteArray server = "PostgreSQL on /nonexistent-lexo-socket port 6543, database corpus: ";
    const QByteArray unread = "PostgreSQL: the address cannot be read: ";
    // Written as they are, / and @ make libpq read part of the password as
    // the port, host or database; % makes the address unreadable.
    QTest::newRow("/ as written") << "hunter2/xyz" << false << QString() << QByteArray("its port is not a number");
    // The part before the first / is taken as host and port, so "lexo:hunter2/xyz@..." gives host
    // lexo and port hunter2. With 1234/xyz the port is a number, and the @ ends up in the database
    // name instead.
    QTest::newRow("/ of digits as written") << "1234/xyz" << false << QString() << QByteArray("holds an @");
    // The user part ends at the first @, which leaves "ss@" at the start of the host.
    QTest::newRow("@ as written") << "pa@ss" << false << QString() << QByteArray("its host holds an @");
    QTest::newRow(": as written") << "pa:ss" << false << QString() << server;
    QTest::newRow("# as written") << "pa#ss" << false << QString() << server;
    QTest::newRow("% as written") << "pa%ss" << false << QString() << unread;
    QTest::newRow("line break as written") << "pa\nss" << false << QString() << server;
    QTest::newRow("one character as written") << "x" << false << QString() << server;
    // The same passwords again, percent-encoded: hunter2/xyz becomes hunter2%2Fxyz, the address
    // splits as meant, and each row must get as far as the failed connection.
    for (const char *password : { "hunter2/xyz", "pa@ss", "pa:ss", "pa#ss", "pa%ss", "pa\nss", "x" })
        QTest::addRow("%s encoded", password) << QString::fromUtf8(password) << true << QString() << server;
    // A one-letter password is in almost any message: the message goes,
    // rather than being cut into pieces that show where the letter was.
    QTest::newRow("one letter in PGPASSWORD")
        << QString() << false << "PGPASSWORD=o" << server + "(PostgreSQL's message is not shown";
}

void TestCliPostgres::passwordIsNeverShown()
{
    QFETCH(QString, password);
    QFETCH(bool, encoded);
    QFETCH(QString, environment);
    QFETCH(QByteArray, expected);
    QVERIFY(m_dir->write(u"text.txt"_qs, "a b c"));
    // An empty password leaves out the colon too, so that the password can come from the
    // environment alone.
    const QString userInfo = password.isEmpty()
        ? u"lexo"_qs
        : u"lexo:"_qs + (encoded ? QString::fromLatin1(QUrl::toPercentEncoding(password)) : password);
    const QString address = u"postgresql://"_qs + userInfo + u"@%2Fnonexistent-lexo-socket:6543/corpus"_qs;
    const Run result = runCli(m_dir->path(), { "--db", address, "text.txt" }, QByteArray(),
        environment.isEmpty() ? QStringList() : QStringList { environment });
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    // The failure is the last line; the only thing allowed before it is one warning about the
    // password in the address.
    const QByteArrayList lines = result.err.trimmed().split('\n');
    const QByteArray failure = lines.last();
    QVERIFY2(failure.startsWith("lexomander-cli: ") && failure.contains(expected), result.err.constData());
    QVERIFY2(lines.size() == 1 || (lines.size() == 2 && lines.first().contains("warning: the password")),
        result.err.constData());
    // A password of one letter cannot be searched for: the x of these rows is already in the
    // program's own name.
    if (password.size() > 1)
        QVERIFY2(!result.err.contains(password.toUtf8()), result.err.constData());
    // Neither a mask nor the start of the user part may show, since both would tell where the
    // password stood.
    QVERIFY2(!result.err.contains("***") && !failure.contains("lexo:"), result.err.constData());
}

void TestCliPostgres::passwordInTheAddressIsWarnedAbout()
{
    QVERIFY(m_dir->write(u"text.txt"_qs, "b a b"));
    // The fixture's server trusts its socket, so any password lets the pass in.
    const QString withPassword = m_server.uri().replace(u"postgresql://lexo@"_qs, u"postgresql://lexo:s%2Fcr%40t@"_qs);
    // If the fixture's address began differently, replace would change nothing and the test would
    // run without a password.
    QVERIFY(withPassword != m_server.uri());
    const Run warned = run({ "--db", withPassword, "--format", "tsv", "text.txt" });
    QVERIFY2(warned.exitCode == 0, warned.err.constData());
    QCOMPARE(warned.out, QByteArray("b\t2\na\t1\n"));
    QVERIFY2(warned.err.startsWith("lexomander-cli: warning: the password in the --db address shows in the process "
                                   "list"),
        warned.err.constData());
    // Looks for the password both decoded and as it was written in the address.
    QVERIFY(!warned.err.contains("s/cr@t") && !warned.err.contains("s%2Fcr%40t"));
    // The same pass without a password is the counterpart: equal output, and nothing on standard
    // error but the count of the two distinct words.
    const Run quiet = run({ "--db", m_server.uri(), "--format", "tsv", "text.txt" });
    QCOMPARE(quiet.out, warned.out);
    QCOMPARE(quiet.err, QByteArray("Result : 2\n"));
}

QTEST_GUILESS_MAIN(TestCliPostgres)
#include "tst_clipostgres.moc"
