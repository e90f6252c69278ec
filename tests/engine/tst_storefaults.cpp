// Real faults on a real database file: each one makes the pass fail with
// SQLite's own message and leaves the store closed and the file as it was,
// and the next pass after the cause is gone works.

#include "AnalysisPass.h"
#include "Failure.h"
#include "ScratchMount.h"
#include "SqliteWordStore.h"
#include "TestFiles.h"
#include "WordsTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

using namespace lexo;
using testing::readWordsTable;
using testing::runSql;
using testing::ScratchMount;

namespace {

using Rows = QVector<QPair<QString, QString>>; // (phrase, count)

// The window as the pass sees it: single words, both lists off, threshold 1.
class Host : public AnalysisHost
{
public:
    QString text;
    ReportRows rows;
    QStringList log;

    QString readContent() override { return text; }
    int minimumLength() override { return 1; }
    QString thresholdText() override { return QStringLiteral("1"); }
    void addReportRows(const ReportRows &batch) override { rows += batch; }
    void addLog(const QString &message) override { log.append(message); }
};

struct Outcome
{
    bool failed = false;
    QString message;
    Rows rows;
};

Outcome runPass(SqliteWordStore &store, const QString &text)
{
    Host host;
    host.text = text;
    const std::atomic_bool terminated(false);
    Outcome outcome;
    const PassResult result = runAnalysisPass(PassSettings {}, host, terminated, store);
    if (result.failure) {
        outcome.failed = true;
        outcome.message = *result.failure;
    }
    for (const ReportRow &row : host.rows)
        outcome.rows.append({ row.phrase, row.count });
    return outcome;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A second connection, the way another program would hold the file.
class OtherConnection
{
public:
    explicit OtherConnection(const QString &path) { sqlite3_open(QFile::encodeName(path).constData(), &m_db); }
    ~OtherConnection() { sqlite3_close(m_db); }
    bool exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3 *m_db = nullptr;
};

const QString firstText = QStringLiteral("one two two");
const Rows firstRows { { QStringLiteral("two"), QStringLiteral("2") }, { QStringLiteral("one"), QStringLiteral("1") } };
const QString secondText = QStringLiteral("alpha beta beta gamma beta");
const Rows secondRows { { QStringLiteral("beta"), QStringLiteral("3") },
    { QStringLiteral("gamma"), QStringLiteral("1") }, { QStringLiteral("alpha"), QStringLiteral("1") } };

} // namespace

class TestStoreFaults : public QObject
{
    Q_OBJECT

private slots:
    void notADatabase();
    void wordsTableWithoutWordColumn();
    void folderInPlaceOfTheFile();
    void lockedByAnotherConnection();
    void briefLockIsWaitedOut();
    void readOnlyFile();
    void fullFileSystem();
    void secondPassOnTheSameFileFailsClearly();
    void secondPassWaitsForTheFirst();
    void stopEndsTheWaitForTheLock();
    void unusualPhrasesStoredLikeAnyOther_data();
    void unusualPhrasesStoredLikeAnyOther();

private:
    // The pass after the fault: fails with message, no rows, store closed.
    void checkFails(SqliteWordStore &store, const QString &message);
    // The pass after the cause has gone: the second text's rows, and exactly
    // its rows in the table.
    void checkRecovers(SqliteWordStore &store, const QString &path);
};

void TestStoreFaults::checkFails(SqliteWordStore &store, const QString &message)
{
    const Outcome outcome = runPass(store, secondText);
    QVERIFY(outcome.failed);
    QCOMPARE(outcome.message, message);
    QVERIFY(outcome.rows.isEmpty());
    QVERIFY(!store.isOpen());
}

void TestStoreFaults::checkRecovers(SqliteWordStore &store, const QString &path)
{
    const Outcome outcome = runPass(store, secondText);
    QVERIFY2(!outcome.failed, qPrintable(outcome.message));
    QCOMPARE(outcome.rows, secondRows);
    QVERIFY(!store.isOpen());
    const auto table = readWordsTable(path);
    QVERIFY2(table.ok, qPrintable(table.error));
    QCOMPARE(table.words(), secondText.split(u' '));
}

void TestStoreFaults::notADatabase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "This is a letter to a friend, not a database.\r\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    SqliteWordStore store(path);
    checkFails(store, path + QStringLiteral(": file is not a database"));
    // Nothing was written into the user's file.
    QCOMPARE(fileBytes(path), text);
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));

    QVERIFY(QFile::remove(path));
    checkRecovers(store, path);
}

void TestStoreFaults::wordsTableWithoutWordColumn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    QVERIFY(runSql(path,
        "create table words (wf_id TEXT, phrase TEXT);"
        "insert into words values ('7', 'kept');"));

    SqliteWordStore store(path);
    checkFails(store, path + QStringLiteral(": table words has no column named wf_word"));
    // A failed pass leaves the table as it was before the pass: its clear
    // statement is undone with the rest. The columns are left as they were.
    QCOMPARE(
        testing::queryText(path, "select group_concat(wf_id || '=' || phrase) from words"), QStringLiteral("7=kept"));
    QCOMPARE(testing::queryText(path, "select group_concat(name) from pragma_table_info('words')"),
        QStringLiteral("wf_id,phrase"));

    QVERIFY(runSql(path, "drop table words; create table words (wf_id TEXT, wf_word TEXT);"));
    checkRecovers(store, path);
}

void TestStoreFaults::folderInPlaceOfTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    QVERIFY(QDir(dir.path()).mkdir(SqliteWordStore::defaultFileName()));

    SqliteWordStore store(path);
    checkFails(store, path + QStringLiteral(": unable to open database file"));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QDir(path).isEmpty());

    QVERIFY(QDir(dir.path()).rmdir(SqliteWordStore::defaultFileName()));
    checkRecovers(store, path);
}

void TestStoreFaults::lockedByAnotherConnection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore store(path);
    QCOMPARE(runPass(store, firstText).rows, firstRows);

    {
        // Another program holds the write lock for longer than the store
        // waits: the pass gives up, naming the file, instead of hanging, and
        // the first pass's rows are still in the table.
        OtherConnection other(path);
        QVERIFY(other.exec("begin exclusive"));
        checkFails(store, path + QStringLiteral(": database is in use by another pass"));
        QVERIFY(other.exec("rollback"));
    }
    QCOMPARE(readWordsTable(path).words(), firstText.split(u' '));

    checkRecovers(store, path);
}

void TestStoreFaults::briefLockIsWaitedOut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore store(path);
    QCOMPARE(runPass(store, firstText).rows, firstRows);

    // A lock that another program lets go of within a moment is no failure.
    std::promise<bool> locked;
    std::thread holder([&] {
        OtherConnection other(path);
        locked.set_value(other.exec("begin exclusive"));
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        other.exec("rollback");
    });
    const bool gotLock = locked.get_future().get();
    const Outcome outcome = runPass(store, secondText);
    holder.join();
    QVERIFY(gotLock);
    QVERIFY2(!outcome.failed, qPrintable(outcome.message));
    QCOMPARE(outcome.rows, secondRows);
}

void TestStoreFaults::readOnlyFile()
{
    // Root writes through file permissions, so the file lies on a file
    // system that is itself read-only; others get a read-only file.
    const bool root = ::geteuid() == 0;
    ScratchMount mount(1 << 20);
    QTemporaryDir plain;
    if (root && !mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a scratch file system: ") + mount.error()));
    const QString folder = root ? mount.path() : plain.path();
    const QString path = folder + u'/' + SqliteWordStore::defaultFileName();

    SqliteWordStore store(path);
    QCOMPARE(runPass(store, firstText).rows, firstRows);
    const QByteArray before = fileBytes(path);

    if (root)
        QVERIFY(mount.setReadOnly(true));
    else
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    const Outcome outcome = runPass(store, secondText);
    QVERIFY(outcome.failed);
    QVERIFY(!outcome.message.isEmpty());
    if (root)
        QCOMPARE(outcome.message, path + QStringLiteral(": attempt to write a readonly database"));
    QVERIFY(outcome.rows.isEmpty());
    QVERIFY(!store.isOpen());
    QCOMPARE(fileBytes(path), before);

    if (root)
        QVERIFY(mount.setReadOnly(false));
    else
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    checkRecovers(store, path);
}

void TestStoreFaults::fullFileSystem()
{
    ScratchMount mount(256 * 1024);
    if (!mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a scratch file system: ") + mount.error()));
    const QString path = mount.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore store(path);
    QCOMPARE(runPass(store, firstText).rows, firstRows);

    // Far more distinct phrases than the file system holds.
    QStringList words;
    for (int i = 0; i < 40000; ++i)
        words << QStringLiteral("phrase-number-%1").arg(i);
    const Outcome outcome = runPass(store, words.join(u' '));
    QVERIFY(outcome.failed);
    QCOMPARE(outcome.message, path + QStringLiteral(": database or disk is full"));
    QVERIFY(outcome.rows.isEmpty());
    QVERIFY(!store.isOpen());
    // The file is still a sound database that other programs can read, and
    // its table holds the rows of the pass before, not a part of this one.
    QCOMPARE(testing::queryText(path, "pragma integrity_check"), QStringLiteral("ok"));
    QCOMPARE(readWordsTable(path).words(), firstText.split(u' '));

    // The next pass over an ordinary text works: its clear statement frees
    // the pages that the failed pass filled.
    checkRecovers(store, path);
}

void TestStoreFaults::secondPassOnTheSameFileFailsClearly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore first(path);
    QCOMPARE(runPass(first, firstText).rows, firstRows);

    // A pass holds the table from its clear statement on.
    first.open();
    first.clear();
    first.insert(0, u"mine");
    first.insert(1, u"mine");

    SqliteWordStore second(path);
    const Outcome outcome = runPass(second, secondText);
    QVERIFY(outcome.failed);
    QCOMPARE(outcome.message, path + QStringLiteral(": database is in use by another pass"));
    QVERIFY(outcome.rows.isEmpty());
    QVERIFY(!second.isOpen());

    // The first pass goes on unharmed and its counts are exact.
    first.insert(2, u"other");
    const std::vector<RankedRow> ranked = first.rankedRows(1);
    QCOMPARE(ranked.size(), std::size_t(2));
    QCOMPARE(ranked[0].phrase, QStringLiteral("mine"));
    QCOMPARE(ranked[0].count, QStringLiteral("2"));
    first.commit();
    first.close();
    QCOMPARE(readWordsTable(path).words(), (QStringList { "mine", "mine", "other" }));
}

void TestStoreFaults::secondPassWaitsForTheFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore first(path);
    first.open();
    first.clear();
    for (int i = 0; i < 1000; ++i)
        first.insert(i, u"first");

    std::promise<Outcome> secondDone;
    std::thread second([&] {
        SqliteWordStore store(path);
        secondDone.set_value(runPass(store, secondText));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    QCOMPARE(first.rankedRows(1).size(), std::size_t(1));
    first.commit();
    first.close();
    const Outcome outcome = secondDone.get_future().get();
    second.join();

    QVERIFY2(!outcome.failed, qPrintable(outcome.message));
    QCOMPARE(outcome.rows, secondRows);
    QCOMPARE(readWordsTable(path).words(), secondText.split(u' '));
}

void TestStoreFaults::stopEndsTheWaitForTheLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore first(path);
    QCOMPARE(runPass(first, firstText).rows, firstRows);
    first.open();
    first.clear();

    // The second pass waits for the lock; Stop ends the wait at once and the
    // pass ends as stopped, leaving the first pass's table alone.
    std::atomic_bool stop(false);
    SqliteWordStore second(path, &stop);
    Host host;
    host.text = secondText;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop.store(true);
    });
    QElapsedTimer clock;
    clock.start();
    const PassResult result = runAnalysisPass(PassSettings {}, host, stop, second);
    const qint64 waited = clock.elapsed();
    stopper.join();
    QVERIFY(result.stopped);
    QVERIFY2(!result.failure, qPrintable(result.failure.value_or(QString())));
    QCOMPARE(host.log, QStringList { threadTerminatedText() });
    QVERIFY(host.rows.isEmpty());
    QVERIFY(!second.isOpen());
    // Well before the lock wait would have run out.
    QVERIFY2(waited < SqliteWordStore::lockWaitMilliseconds / 2, qPrintable(QString::number(waited)));

    first.commit();
    first.close();
    QCOMPARE(readWordsTable(path).words(), QStringList());
}

void TestStoreFaults::unusualPhrasesStoredLikeAnyOther_data()
{
    QTest::addColumn<QString>("phrase");

    QTest::newRow("quotes colons semicolons") << QStringLiteral("say \"hi\": a;b; c:d");
    QTest::newRow("tabs and line breaks") << QStringLiteral("a\tb\r\nc\nd\re");
    QTest::newRow("statement text") << QStringLiteral("'); drop table words; --");
    QTest::newRow("parameter names") << QStringLiteral(":w :c :wf_having ?1 @x $y");
    QString longPhrase;
    const QString piece = QStringLiteral("کتاب\u200Cها و ") + QString::fromUtf16(u"\U0001F600");
    while (longPhrase.size() < 4000)
        longPhrase += piece;
    longPhrase.truncate(3999);
    longPhrase += u'x';
    QTest::newRow("4000 code units") << longPhrase;
}

void TestStoreFaults::unusualPhrasesStoredLikeAnyOther()
{
    QFETCH(QString, phrase);
    QCOMPARE(phrase.isEmpty(), false);
    // As a quoted word with its quotation marks doubled, so the whole phrase
    // is one word of the content.
    QString quoted = phrase;
    quoted.replace(u'"', QStringLiteral("\"\""));
    quoted = u'"' + quoted + u'"';
    const QString text = quoted + QStringLiteral(" plain ") + quoted + QStringLiteral("\r\n") + quoted;

    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore store(path);
    const Outcome outcome = runPass(store, text);
    QVERIFY2(!outcome.failed, qPrintable(outcome.message));
    const Rows expected { { phrase, QStringLiteral("3") }, { QStringLiteral("plain"), QStringLiteral("1") } };
    QCOMPARE(outcome.rows, expected);

    const auto table = readWordsTable(path);
    QVERIFY2(table.ok, qPrintable(table.error));
    QCOMPARE(table.words(), (QStringList { phrase, QStringLiteral("plain"), phrase, phrase }));
    QCOMPARE(table.ids(), (QStringList { "0", "1", "2", "3" }));

    // The table is still there for the next pass.
    QCOMPARE(runPass(store, firstText).rows, firstRows);
}

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
