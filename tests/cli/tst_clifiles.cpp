// What lexomander-cli does with the files it is given: files that are not
// regular (a pipe, a device, a socket, a folder, a link to one) in every
// mode, file names that are not valid in the locale, links between
// folders, patterns, empty folders and standard input kept for a database.

#include "CliProcess.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

enum class Kind { Pipe, Zero, Folder, Socket, LinkToPipe, LinkToSocket, LinkToFolder };

QByteArray reasonFor(Kind kind)
{
    switch (kind) {
    case Kind::Pipe:
    case Kind::LinkToPipe:
        return "It is a named pipe, not a regular file";
    case Kind::Zero:
        return "It is a device, not a regular file";
    case Kind::Socket:
    case Kind::LinkToSocket:
        return "It is a socket, not a regular file";
    case Kind::Folder:
    case Kind::LinkToFolder:
        break;
    }
    return "Is a directory";
}

// Makes the special file at path; false when the system would not.
bool make(Kind kind, const QString &path)
{
    const QString target = path + QStringLiteral(".target");
    switch (kind) {
    case Kind::Pipe:
        return !testing::makeSpecialFile(testing::SpecialFile::NamedPipe, path).isEmpty();
    case Kind::Zero:
        return !testing::makeSpecialFile(testing::SpecialFile::EndlessDevice, path).isEmpty();
    case Kind::Folder:
        return QDir().mkdir(path);
    case Kind::Socket:
        return !testing::makeSpecialFile(testing::SpecialFile::Socket, path).isEmpty();
    case Kind::LinkToPipe:
        return !testing::makeSpecialFile(testing::SpecialFile::NamedPipe, target).isEmpty()
            && QFile::link(target, path);
    case Kind::LinkToSocket:
        return !testing::makeSpecialFile(testing::SpecialFile::Socket, target).isEmpty() && QFile::link(target, path);
    case Kind::LinkToFolder:
        return QDir().mkdir(target) && QFile::link(target, path);
    }
    return false;
}

} // namespace

class TestCliFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void specialFilesAreRefusedAtOnceInEveryMode_data();
    void specialFilesAreRefusedAtOnceInEveryMode();
    void standardInputStaysAllowed_data();
    void standardInputStaysAllowed();
    void namesThatDoNotDecodeAreRead_data();
    void namesThatDoNotDecodeAreRead();
    void folderLinksAreFollowedOnce();
    void emptyFolderAndInvalidPattern();
    void undecodableFileFailsTheCorpusOnEveryStore_data();
    void undecodableFileFailsTheCorpusOnEveryStore();
    void standardInputIsKeptBesideTheDatabaseAndRemoved();

private:
    Run run(const QStringList &arguments, const QByteArray &input = QByteArray())
    {
        return runCli(m_dir->path(), arguments, input);
    }
    QByteArray shown(const QString &name) const { return QFile::encodeName(m_dir->filePath(name)); }

    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

void TestCliFiles::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
}

void TestCliFiles::cleanup()
{
    m_dir.reset();
}

void TestCliFiles::specialFilesAreRefusedAtOnceInEveryMode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mode");
    const struct
    {
        const char *name;
        Kind kind;
    } kinds[] = {
        { "named pipe", Kind::Pipe },
        { "link to /dev/zero", Kind::Zero },
        { "folder", Kind::Folder },
        { "socket", Kind::Socket },
        { "link to a pipe", Kind::LinkToPipe },
        { "link to a socket", Kind::LinkToSocket },
        { "link to a folder", Kind::LinkToFolder },
    };
    for (const auto &kind : kinds) {
        for (const char *mode : { "memory", "sqlite", "--remove", "--ignore", "in a folder" }) {
            // A folder named as the input is a folder of the corpus, not a
            // file to refuse; in a folder, one is walked.
            const bool folder = kind.kind == Kind::Folder || kind.kind == Kind::LinkToFolder;
            if (folder
                && (qstrcmp(mode, "memory") == 0 || qstrcmp(mode, "sqlite") == 0 || qstrcmp(mode, "in a folder") == 0))
                continue;
            QTest::addRow("%s, %s", kind.name, mode) << int(kind.kind) << QString::fromLatin1(mode);
        }
    }
}

void TestCliFiles::specialFilesAreRefusedAtOnceInEveryMode()
{
    QFETCH(int, kind);
    QFETCH(QString, mode);
    QVERIFY(m_dir->write("good.txt", "a b a"));
    QElapsedTimer clock;
    clock.start();
    if (mode == u"in a folder") {
        QVERIFY(QDir(m_dir->path()).mkdir("corpus"));
        QVERIFY(m_dir->write("corpus/good.txt", "a b a"));
        QVERIFY(make(Kind(kind), m_dir->filePath("corpus/special.txt")));
        for (const char *store : { "memory", "sqlite" }) {
            const Run r = run({ "--store", store, "--format", "tsv", "corpus" });
            // Skipped with its path; the rest of the folder is counted.
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.out, QByteArray("a\t2\nb\t1\n"));
            QCOMPARE(r.err,
                "lexomander-cli: Skipped \"" + shown("corpus/special.txt") + "\": " + reasonFor(Kind(kind))
                    + "\nResult : 2\n");
        }
    } else {
        QVERIFY(make(Kind(kind), m_dir->filePath("special")));
        QStringList arguments;
        if (mode == u"memory" || mode == u"sqlite")
            arguments = QStringList { "--store", mode, "special" };
        else
            arguments = QStringList { mode, "special", "good.txt" };
        const Run r = run(arguments);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(
            r.err, "lexomander-cli: Cannot open file \"" + shown("special") + "\". " + reasonFor(Kind(kind)) + '\n');
    }
    // At once: a pipe read would wait for its writer, /dev/zero never end.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
}

void TestCliFiles::standardInputStaysAllowed_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("memory") << "memory";
    QTest::newRow("sqlite") << "sqlite";
}

void TestCliFiles::standardInputStaysAllowed()
{
    // Standard input is a pipe here, and is read.
    QFETCH(QString, store);
    const Run r = run({ "--store", store, "--format", "tsv", "-" }, "x y x\n");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("x\t2\ny\t1\n"));
    QCOMPARE(r.err, QByteArray("Result : 2\n"));
}

void TestCliFiles::namesThatDoNotDecodeAreRead_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("memory") << "memory";
    QTest::newRow("sqlite") << "sqlite";
}

void TestCliFiles::namesThatDoNotDecodeAreRead()
{
    // "café.txt" in Latin-1, which is not UTF-8: once skipped in silence.
    QFETCH(QString, store);
    QVERIFY(QDir(m_dir->path()).mkdir("corpus"));
    const QByteArray folder = QFile::encodeName(m_dir->filePath("corpus"));
    const QByteArray name = folder + "/caf\xE9.txt";
    {
        FILE *f = std::fopen(name.constData(), "wb");
        QVERIFY(f);
        std::fputs("word other word", f);
        std::fclose(f);
    }
    const Run r = run({ "--store", store, "--format", "tsv", "corpus" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("word\t2\nother\t1\n"));
    QCOMPARE(r.err, QByteArray("Result : 2\n"));

    // Named on the command line it opens too: the argument's bytes are kept.
    {
        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        // The shell hands the program the name's bytes as they are.
        process.start(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"),
                QStringLiteral("exec \"$0\" --store \"$1\" --format tsv corpus/caf$(printf '\\351').txt"),
                QStringLiteral(LEXO_CLI_PATH), store });
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("word\t2\nother\t1\n"));
    }

    // A message names it with the byte escaped.
    {
        FILE *f = std::fopen(name.constData(), "wb");
        QVERIFY(f);
        std::fputs("\xEF\xBB\xBF\xFF", f);
        std::fclose(f);
    }
    const Run bad = run({ "--store", store, "corpus" });
    QCOMPARE(bad.exitCode, 1);
    QVERIFY2(bad.err.contains("corpus/caf\\xE9.txt"), bad.err.constData());
    // QTemporaryDir removes only names it can spell.
    QCOMPARE(::unlink(name.constData()), 0);
}

void TestCliFiles::folderLinksAreFollowedOnce()
{
    // corpus/inner is a link to a folder outside; corpus/loop leads back up.
    QDir dir(m_dir->path());
    QVERIFY(dir.mkdir("corpus") && dir.mkdir("outside"));
    QVERIFY(m_dir->write("corpus/a.txt", "a c"));
    QVERIFY(m_dir->write("outside/b.txt", "b b"));
    QVERIFY(QFile::link(m_dir->filePath("outside"), m_dir->filePath("corpus/inner")));
    QVERIFY(QFile::link(m_dir->filePath("corpus"), m_dir->filePath("corpus/loop")));
    QVERIFY(QFile::link(m_dir->filePath("nowhere.txt"), m_dir->filePath("corpus/dead.txt")));
    for (const char *store : { "memory", "sqlite" }) {
        const Run r = run({ "--store", store, "--format", "tsv", "corpus" });
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("b\t2\nc\t1\na\t1\n"));
        QVERIFY2(r.err.contains("lexomander-cli: Skipped folder \"" + shown("corpus/loop")
                     + "\": it was read already, a link leads back to it\n"),
            r.err.constData());
        QVERIFY2(r.err.contains(
                     "lexomander-cli: Skipped \"" + shown("corpus/dead.txt") + "\": it is a link that leads nowhere\n"),
            r.err.constData());
        QVERIFY(r.err.endsWith("Result : 3\n"));
    }
}

void TestCliFiles::emptyFolderAndInvalidPattern()
{
    QVERIFY(QDir(m_dir->path()).mkdir("empty"));
    for (const char *store : { "memory", "sqlite" }) {
        const Run r = run({ "--store", store, "empty" });
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, "lexomander-cli: Folder \"" + shown("empty") + "\": no file matched \"*.txt\"\nResult : 0\n");
    }
    // With other files to count, the empty folder is a notice only.
    QVERIFY(m_dir->write("a.txt", "a a"));
    const Run some = run({ "--store", "memory", "--format", "tsv", "empty", "a.txt" });
    QCOMPARE(some.exitCode, 0);
    QCOMPARE(some.out, QByteArray("a\t2\n"));

    const Run invalid = run({ "--glob", "[", "empty" });
    QCOMPARE(invalid.exitCode, 2);
    QVERIFY(invalid.err.startsWith("lexomander-cli: --glob \"[\" is not a valid file name pattern"));
    QVERIFY(!invalid.err.contains("QRegularExpression"));
}

void TestCliFiles::undecodableFileFailsTheCorpusOnEveryStore_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<bool>("alone");
    QTest::newRow("memory, alone") << "memory" << true;
    QTest::newRow("memory, in a corpus") << "memory" << false;
    QTest::newRow("sqlite, alone") << "sqlite" << true;
    QTest::newRow("sqlite, in a corpus") << "sqlite" << false;
}

void TestCliFiles::undecodableFileFailsTheCorpusOnEveryStore()
{
    QFETCH(QString, store);
    QFETCH(bool, alone);
    QVERIFY(m_dir->write("bad.txt", "\xEF\xBB\xBFx y \xFF"));
    QVERIFY(m_dir->write("good.txt", "x w"));
    QVERIFY(m_dir->write("lossy.txt", "z\xE9 z\xE9"));
    const QStringList inputs = alone ? QStringList { "bad.txt" } : QStringList { "bad.txt", "lossy.txt", "good.txt" };
    const Run r = run(QStringList { "--store", store, "--format", "tsv" } + inputs);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(shown("bad.txt")), r.err.constData());
    if (!alone) {
        // The corpus goes on, and bytes replaced on the way are told.
        QCOMPARE(r.out, QByteArray("z\xEF\xBF\xBD\t2\nx\t1\nw\t1\n"));
        QVERIFY2(
            r.err.contains("lexomander-cli: warning: File \"" + shown("lossy.txt") + "\": 2 bytes"), r.err.constData());
    }
}

void TestCliFiles::standardInputIsKeptBesideTheDatabaseAndRemoved()
{
    // A spool left by a killed run (its process is gone) is swept.
    QVERIFY(QDir(m_dir->path()).mkdir("db"));
    QVERIFY(m_dir->write("db/.stdin.999999999.abc.tmp", "left behind"));
    // A corpus with a database keeps standard input to read it twice.
    QVERIFY(m_dir->write("s.txt", "s t"));
    const Run r = run({ "--db", "db/words.mdb", "--format", "tsv", "-", "s.txt" }, "\xEF\xBB\xBFq r q");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("q\t2\nt\t1\ns\t1\nr\t1\n"));
    QCOMPARE(QDir(m_dir->filePath("db")).entryList(QDir::Files | QDir::Hidden), QStringList { "words.mdb" });
    // Nothing in the system's temporary folder from this run either: the
    // spool is named by the process, and every way out removes it.
    const Run failed = run({ "--db", "db/words.mdb", "-", "missing.txt" }, "\xEF\xBB\xBFq");
    QCOMPARE(failed.exitCode, 1);
    QCOMPARE(QDir(m_dir->filePath("db")).entryList(QDir::Files | QDir::Hidden), QStringList { "words.mdb" });
}

QTEST_GUILESS_MAIN(TestCliFiles)

#include "tst_clifiles.moc"
