// Real faults on a real database file: each one makes the pass fail with
// SQLite's own message and leaves the store closed and the file as it was,
// and the next pass after the cause is gone works. The window and the
// companion only pass the store's message on; their tests check one fault
// each, these check them all.

#include "RecordingHost.h"
#include "ScratchMount.h"
#include "TestFiles.h"
#include "WordsTable.h"
#include "engine/AnalysisPass.h"
#include "store/SqliteRowWriter.h"
#include "store/SqliteWordStore.h"
#include "text/Failure.h"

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
using testing::readBytes;
using testing::readWordsTable;
using testing::runSql;
using testing::ScratchMount;

namespace {

using Rows = QVector<QPair<QString, QString>>; // (phrase, count)

using Host = testing::RecordingHost; // single words, both lists off, threshold 1

struct Outcome
{
    bool failed = false;
    QString message;
    Rows rows;
    QStringList log;
    int rowsShown = 0;
    int rowsStored = 0;
    int minimumLengthReads = 0;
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
    outcome.log = host.log;
    outcome.rowsShown = result.rowsShown;
    outcome.rowsStored = result.rowsStored;
    outcome.minimumLengthReads = host.minimumLengthReads;
    return outcome;
}

// The store's own calls in a pass's order (open, clear, one insert when
// withInsert, the ranked query), closed without a commit: "none", or the
// first call that fails and its message ("insert: ..."). A failed open must
// leave the store closed; after the others the caller closes it.
QString firstFailingCall(SqliteWordStore &store, bool withInsert)
{
    QString step = QStringLiteral("open");
    try {
        store.open();
        step = QStringLiteral("clear");
        store.clear();
        if (withInsert) {
            step = QStringLiteral("insert");
            store.insert(0, u"a");
        }
        step = QStringLiteral("ranked");
        store.rankedRows(1);
    } catch (const Failure &failure) {
        const bool leftOpen = step == u"open" && store.isOpen();
        store.close();
        return step + QStringLiteral(": ") + failure.message()
            + (leftOpen ? QStringLiteral(" (left open)") : QString());
    }
    store.close();
    return QStringLiteral("none");
}

// Faults that lie in the file itself, each made in a fresh folder.
enum class FileFault { NotADatabase, NoWordColumn, NoIdColumn, FolderInItsPlace };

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

Q_DECLARE_METATYPE(FileFault)

class TestStoreFaults : public QObject
{
    Q_OBJECT

private slots:
    void faultInTheFile_data();
    void faultInTheFile();
    void lockedByAnotherConnection();
    void briefLockIsWaitedOut();
    void readOnlyFile();
    void newDatabaseInReadOnlyFolderSaysWhy();
    void fullFileSystem();
    void secondPassOnTheSameFileFailsClearly();
    void secondPassWaitsForTheFirst();
    void stopEndsTheWaitForTheLock();
    void readerAtTheCommit_data();
    void readerAtTheCommit();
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

void TestStoreFaults::faultInTheFile_data()
{
    QTest::addColumn<FileFault>("fault");
    QTest::addColumn<QString>("message"); // SQLite's, after the file's path
    // Where the store's own calls meet it, with and without a row stored (a
    // pass that stores nothing goes straight to the ranked query).
    QTest::addColumn<QString>("withInsert");
    QTest::addColumn<QString>("withoutInsert");
    QTest::addColumn<int>("phrasesLookedAt"); // before the pass fails

    QTest::newRow("not a database") << FileFault::NotADatabase << "file is not a database"
                                    << "open: %1: file is not a database"
                                    << "open: %1: file is not a database" << 0;
    QTest::newRow("words table without wf_word") << FileFault::NoWordColumn << "table words has no column named wf_word"
                                                 << "insert: %1: table words has no column named wf_word"
                                                 << "ranked: %1: no such column: wf_word" << 1;
    QTest::newRow("words table without wf_id") << FileFault::NoIdColumn << "table words has no column named wf_id"
                                               << "insert: %1: table words has no column named wf_id"
                                               << "none" << 1;
    // SQLite's own words say nothing of the cause: ours follow them.
    QTest::newRow("a folder in the file's place")
        << FileFault::FolderInItsPlace << "unable to open database file: it is a folder, not a database file"
        << "open: %1: unable to open database file: it is a folder, not a database file"
        << "open: %1: unable to open database file: it is a folder, not a database file" << 0;
}

void TestStoreFaults::faultInTheFile()
{
    QFETCH(FileFault, fault);
    QFETCH(QString, message);
    QFETCH(QString, withInsert);
    QFETCH(QString, withoutInsert);
    QFETCH(int, phrasesLookedAt);

    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    QByteArray letter;
    for (int i = 0; i < 200; ++i)
        letter += "This is a letter to a friend, not a database.\r\n";
    switch (fault) {
    case FileFault::NotADatabase:
        QVERIFY(testing::writeBytes(path, letter));
        break;
    case FileFault::NoWordColumn:
        QVERIFY(runSql(path,
            "create table words (wf_id TEXT, phrase TEXT);"
            "insert into words values ('7', 'kept');"));
        break;
    case FileFault::NoIdColumn:
        QVERIFY(runSql(path,
            "create table words (wf_word TEXT);"
            "insert into words values ('kept');"));
        break;
    case FileFault::FolderInItsPlace:
        QVERIFY(QDir(dir.path()).mkdir(SqliteWordStore::defaultFileName()));
        break;
    }
    // What a failed pass must leave as it found it.
    const auto leftAsItWas = [&] {
        switch (fault) {
        case FileFault::NotADatabase:
            // Nothing was written into the user's file, nor beside it.
            QCOMPARE(readBytes(path), letter);
            QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
            QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
            break;
        case FileFault::NoWordColumn:
            // The clear statement is undone with the rest; the columns are
            // left as they were.
            QCOMPARE(testing::queryText(path, "select group_concat(wf_id || '=' || phrase) from words"),
                QStringLiteral("7=kept"));
            QCOMPARE(testing::queryText(path, "select group_concat(name) from pragma_table_info('words')"),
                QStringLiteral("wf_id,phrase"));
            break;
        case FileFault::NoIdColumn:
            QCOMPARE(testing::queryText(path, "select group_concat(wf_word) from words"), QStringLiteral("kept"));
            QCOMPARE(testing::queryText(path, "select group_concat(name) from pragma_table_info('words')"),
                QStringLiteral("wf_word"));
            break;
        case FileFault::FolderInItsPlace:
            QVERIFY(QFileInfo(path).isDir());
            QVERIFY(QDir(path).isEmpty());
            break;
        }
    };

    // The store's calls: where the fault shows, and the store closed after.
    SqliteWordStore store(path);
    QCOMPARE(firstFailingCall(store, true), withInsert.arg(path));
    QCOMPARE(firstFailingCall(store, false), withoutInsert.arg(path));
    QVERIFY(!store.isOpen());
    leftAsItWas();

    // A whole pass: it fails with the message and nothing else, shows and
    // stores no row, and leaves the store closed and the file as it was.
    const Outcome outcome = runPass(store, secondText);
    QVERIFY(outcome.failed);
    QCOMPARE(outcome.message, path + QStringLiteral(": ") + message);
    QVERIFY(outcome.rows.isEmpty());
    QVERIFY(outcome.log.isEmpty());
    QCOMPARE(outcome.rowsShown, 0);
    QCOMPARE(outcome.rowsStored, 0);
    QCOMPARE(outcome.minimumLengthReads, phrasesLookedAt);
    QVERIFY(!store.isOpen());
    if (QTest::currentTestFailed())
        return;
    leftAsItWas();

    // The cause goes away; the next pass works.
    switch (fault) {
    case FileFault::NotADatabase:
        QVERIFY(QFile::remove(path));
        break;
    case FileFault::NoWordColumn:
    case FileFault::NoIdColumn:
        QVERIFY(runSql(path, "drop table words; create table words (wf_id TEXT, wf_word TEXT);"));
        break;
    case FileFault::FolderInItsPlace:
        QVERIFY(QDir(dir.path()).rmdir(SqliteWordStore::defaultFileName()));
        break;
    }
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
    if (root)
        REQUIRE_SCRATCH_MOUNT(mount);
    const QString folder = root ? mount.path() : plain.path();
    const QString path = folder + u'/' + SqliteWordStore::defaultFileName();

    SqliteWordStore store(path);
    QCOMPARE(runPass(store, firstText).rows, firstRows);
    const QByteArray before = readBytes(path);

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
    QCOMPARE(readBytes(path), before);

    if (root)
        QVERIFY(mount.setReadOnly(false));
    else
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    checkRecovers(store, path);
}

void TestStoreFaults::newDatabaseInReadOnlyFolderSaysWhy()
{
    // SQLite says only "unable to open database file"; the cause follows.
    ScratchMount mount(256 * 1024);
    REQUIRE_SCRATCH_MOUNT(mount);
    QVERIFY(mount.setReadOnly(true));
    const QString path = mount.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore store(path);
    const Outcome outcome = runPass(store, firstText);
    QVERIFY(mount.setReadOnly(false));
    QVERIFY(outcome.failed);
    QCOMPARE(outcome.message,
        path
            + QStringLiteral(": unable to open database file: its folder \"%1\" is read-only, and the database keeps "
                             "its journal there")
                  .arg(mount.path()));
}

void TestStoreFaults::fullFileSystem()
{
    ScratchMount mount(256 * 1024);
    REQUIRE_SCRATCH_MOUNT(mount);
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

void TestStoreFaults::readerAtTheCommit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("stop"); // else the reader lets go after a moment

    // The commit runs where the rows were written: on the pass's thread when
    // there were none, on the writer's after the last batch otherwise.
    for (const int rows : { 0, 1, int(SqliteRowWriter::batchRows) + 1 }) {
        QTest::addRow("%d rows, stopped while waiting", rows) << rows << true;
        QTest::addRow("%d rows, reader lets go", rows) << rows << false;
    }
}

void TestStoreFaults::readerAtTheCommit()
{
    QFETCH(int, rows);
    QFETCH(bool, stop);
    QTemporaryDir dir;
    const QString path = dir.filePath(SqliteWordStore::defaultFileName());
    SqliteWordStore first(path);
    QCOMPARE(runPass(first, firstText).rows, firstRows);

    std::atomic_bool stopped(false);
    SqliteWordStore store(path, &stopped);
    store.open();
    store.clear();
    for (int i = 0; i < rows; ++i)
        store.insert(i, i % 2 ? u"odd" : u"even");
    // Another program reads the table as the pass commits: the commit waits
    // for it to end, as long as the store waits for a lock.
    OtherConnection reader(path);
    QVERIFY(reader.exec("begin"));
    QVERIFY(reader.exec("select count(*) from words"));
    std::thread letGo;
    if (stop)
        stopped.store(true);
    else
        letGo = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            reader.exec("rollback");
        });
    Rows shown;
    auto rankAndCommit = [&] {
        store.rankAndCommit(1, [&](QString phrase, QString count) { shown.append({ phrase, count }); });
    };
    if (stop) {
        // Told as the stop it was, from whichever thread ran the commit, and
        // before any row is shown.
        QVERIFY_THROWS_EXCEPTION(StoppedWhileWaiting, rankAndCommit());
        QVERIFY(shown.isEmpty());
        store.close();
        QVERIFY(reader.exec("rollback"));
        QCOMPARE(readWordsTable(path).words(), firstText.split(u' '));
        return;
    }
    rankAndCommit();
    letGo.join();
    store.close();
    Rows expected; // even rows one more than odd ones
    if (rows >= 1)
        expected.append({ QStringLiteral("even"), QString::number((rows + 1) / 2) });
    if (rows >= 2)
        expected.append({ QStringLiteral("odd"), QString::number(rows / 2) });
    QCOMPARE(shown, expected);
    QCOMPARE(readWordsTable(path).rows.size(), rows);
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
