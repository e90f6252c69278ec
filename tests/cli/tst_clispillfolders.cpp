// The folders in which lexomander-cli keeps the counts past --memory-limit,
// when a run cannot remove its own: a killed run's folder goes at the next
// run's start, a live run's folder and anything not made that way stay.

#include "CliProcess.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <memory>

namespace {

const char lockName[] = "owner.lock";

QStringList entriesOf(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The spill folders (name and lock) in parent.
QStringList lockedSpillFolders(const QString &parent)
{
    QStringList folders;
    for (const QString &name : QDir(parent).entryList({ QStringLiteral("lexomander-counts-*") }, QDir::Dirs))
        if (QFileInfo::exists(parent + u'/' + name + u'/' + QLatin1StringView(lockName)))
            folders << name;
    return folders;
}

// A run counting standard input past a 1 MiB budget, its input left open so
// that it waits, alive, with its counts on disk in a folder of spillParent.
class WaitingRun
{
public:
    explicit WaitingRun(const QString &spillParent)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), spillParent);
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(LEXO_CLI_PATH),
            { QStringLiteral("--store"), QStringLiteral("memory"), QStringLiteral("--memory-limit"),
                QStringLiteral("1"), QStringLiteral("--quiet"), QStringLiteral("-") });
        QByteArray words;
        for (int w = 0; w < distinctWords; ++w)
            words += 'w' + QByteArray::number(w) + ' ';
        if (m_process.waitForStarted(30000))
            m_process.write(words);
    }
    ~WaitingRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }
    WaitingRun(const WaitingRun &) = delete;
    WaitingRun &operator=(const WaitingRun &) = delete;

    // Waits until the run's folder (with its lock) is the one new in
    // spillParent; its name, or empty after the time-out.
    QString waitForFolder(const QString &spillParent, const QStringList &before)
    {
        QString folder;
        (void)QTest::qWaitFor(
            [&] {
                for (const QString &name : lockedSpillFolders(spillParent))
                    if (!before.contains(name) && !entriesOf(spillParent + u'/' + name).filter(u"spill-"_qs).isEmpty())
                        folder = name;
                return !folder.isEmpty() || m_process.state() == QProcess::NotRunning;
            },
            60000);
        return folder;
    }
    void kill()
    {
        m_process.kill(); // SIGKILL: nothing of the run's own clean-up runs
        m_process.waitForFinished(30000);
    }
    // Lets the run read to the end and finish.
    Run finish()
    {
        m_process.closeWriteChannel();
        Run result;
        if (!m_process.waitForFinished(120000))
            return result;
        result.exitCode = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
        result.out = m_process.readAllStandardOutput();
        result.err = m_process.readAllStandardError();
        return result;
    }

    static constexpr int distinctWords = 300000;

private:
    QProcess m_process;
};

} // namespace

class TestCliSpillFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void killedRunsFolderGoesAndNothingElse_data();
    void killedRunsFolderGoesAndNothingElse();
    void liveRunsFolderStays();

private:
    // A run that counts a small file with the same spill folder parent.
    Run nextRun() const;
    QString tmp() const { return m_dir->filePath(QStringLiteral("tmp")); }

    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

void TestCliSpillFolders::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(tmp()));
    QVERIFY(m_dir->write(QStringLiteral("small.txt"), "one two two"));
}

void TestCliSpillFolders::cleanup()
{
    m_dir.reset();
}

Run TestCliSpillFolders::nextRun() const
{
    return runCli(m_dir->path(), { "--store", "memory", "--quiet", "--format", "tsv", "small.txt" }, {},
        { u"TMPDIR="_qs + tmp() });
}

void TestCliSpillFolders::killedRunsFolderGoesAndNothingElse_data()
{
    // Beside the killed run's folder, another made in the same parent: a
    // copy of that folder (its stale lock and a spill file) under another
    // name, with more in it, or without its lock. Only the killed run's own
    // folder may go.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withLock");
    QTest::addColumn<QString>("extra"); // a file or "folder/" added to it
    QTest::newRow("nothing else") << QString() << false << QString();
    QTest::newRow("name too short") << "lexomander-counts-abc" << true << QString();
    QTest::newRow("name too long") << "lexomander-counts-abcdefg" << true << QString();
    QTest::newRow("other prefix") << "lexomander-count-abcdef" << true << QString();
    QTest::newRow("no lock: being made") << "lexomander-counts-abcdef" << false << QString();
    QTest::newRow("a file not ours") << "lexomander-counts-abcdef" << true << "notes.txt";
    QTest::newRow("a folder not ours") << "lexomander-counts-abcdef" << true << "keep/";
    QTest::newRow("a link to a left folder") << "lexomander-counts-linked" << true << "link";
}

void TestCliSpillFolders::killedRunsFolderGoesAndNothingElse()
{
    QFETCH(QString, name);
    QFETCH(bool, withLock);
    QFETCH(QString, extra);

    QString left;
    {
        WaitingRun run(tmp());
        left = run.waitForFolder(tmp(), {});
        QVERIFY2(!left.isEmpty(), "the run put no counts on disk");
        run.kill();
    }
    const QString leftPath = tmp() + u'/' + left;
    QVERIFY(QFileInfo::exists(leftPath + u'/' + QLatin1StringView(lockName)));
    const QString spillFile = entriesOf(leftPath).filter(u"spill-"_qs).first();

    QString other;
    if (!name.isEmpty()) {
        // A link stands for a folder elsewhere that holds what a left one does.
        const bool link = extra == u"link"_qs;
        const QString folder = link ? m_dir->filePath(QStringLiteral("elsewhere")) : tmp() + u'/' + name;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(leftPath + u'/' + spillFile, folder + u'/' + spillFile));
        if (withLock)
            QVERIFY(QFile::copy(
                leftPath + u'/' + QLatin1StringView(lockName), folder + u'/' + QLatin1StringView(lockName)));
        if (link)
            QVERIFY(QFile::link(folder, tmp() + u'/' + name));
        else if (extra.endsWith(u'/'))
            QVERIFY(QDir().mkpath(folder + u'/' + extra));
        else if (!extra.isEmpty())
            QVERIFY(testing::writeBytes(folder + u'/' + extra, "mine"));
        other = folder;
    }
    const QStringList otherEntries = other.isEmpty() ? QStringList() : entriesOf(other);

    const Run next = nextRun();
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(next.out, QByteArray("two\t2\none\t1\n"));
    QVERIFY2(!QFileInfo::exists(leftPath), qPrintable(left));
    QStringList expected;
    if (!name.isEmpty())
        expected << name;
    QCOMPARE(entriesOf(tmp()), expected);
    if (!other.isEmpty())
        QCOMPARE(entriesOf(other), otherEntries);
}

void TestCliSpillFolders::liveRunsFolderStays()
{
    // A run that is still counting holds its folder: a second run leaves it
    // and every file in it, and the first then finishes with all its rows
    // and removes the folder itself.
    WaitingRun live(tmp());
    const QString folder = live.waitForFolder(tmp(), {});
    QVERIFY(!folder.isEmpty());
    const QStringList files = entriesOf(tmp() + u'/' + folder);

    const Run next = nextRun();
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(entriesOf(tmp()), QStringList { folder });
    // It may have written more meanwhile; nothing it wrote is gone.
    const QStringList now = entriesOf(tmp() + u'/' + folder);
    for (const QString &file : files)
        QVERIFY2(now.contains(file), qPrintable(file));

    const Run finished = live.finish();
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(finished.out.count('\n'), WaitingRun::distinctWords);
    QVERIFY(finished.err.contains("Result : " + QByteArray::number(WaitingRun::distinctWords)));
    QCOMPARE(entriesOf(tmp()), QStringList());
}

QTEST_GUILESS_MAIN(TestCliSpillFolders)
#include "tst_clispillfolders.moc"
