// Real faults on real list and text files: files that cannot be read, files
// with odd contents, and saves onto a file system that is full or read-only.
// A failed load leaves the list as it was; a failed save leaves the old file
// whole and no stray file behind.

#include "CodePage.h"
#include "Failure.h"
#include "ScratchMount.h"
#include "TestFiles.h"
#include "TextFile.h"
#include "WordLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <unistd.h>

using namespace lexo;
using testing::fillUp;
using testing::ScratchMount;

using testing::failureOf;
using testing::readBytes;
using testing::writeBytes;

namespace {

QStringList folderEntries(const QString &path)
{
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

const QStringList oldEntries { QStringLiteral("the"), QStringLiteral("of"), QString(), QStringLiteral(" and ") };
const QByteArray oldFile("the\r\nof\r\n\r\n and \r\n");

} // namespace

class TestFileFaults : public QObject
{
    Q_OBJECT

private slots:
    void init() { setAnsiCodePage(makeCodePage("WINDOWS-1256")); }
    void cleanup() { setAnsiCodePage(nullptr); }

    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void oddContents_data();
    void oddContents();
    void saveToFullFileSystem_data();
    void saveToFullFileSystem();
    void saveToReadOnlyFileSystem();
};

void TestFileFaults::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("opens but cannot be read") << QStringLiteral("unreadable");
}

void TestFileFaults::unreadableFileChangesNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("removelist.list"));
    QString description;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("removelist.list")));
        description = QStringLiteral("Is a directory");
    } else if (::geteuid() == 0) {
        // Root reads past any permission; the memory file of a process opens
        // for anyone allowed to see it, but its first page is never mapped,
        // so the first read fails the way a bad disk sector would.
        path = QStringLiteral("/proc/self/mem");
        description = QStringLiteral("Input/output error");
    } else {
        QVERIFY(writeBytes(path, oldFile));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        description = QStringLiteral("Permission denied");
    }
    const QString message = QStringLiteral("Cannot open file \"%1\". %2").arg(path, description);

    QStringList list = oldEntries;
    QCOMPARE(failureOf([&] { loadList(list, path); }), message);
    QCOMPARE(list, oldEntries);
    QCOMPARE(failureOf([&] { readTextBoxFile(path); }), message);

    // The start-up load stops at the failing file.
    if (kind == QLatin1String("folder")) {
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("ignorelist.list")), oldFile));
        const QString here = QDir::currentPath();
        QDir::setCurrent(dir.path());
        WordLists lists;
        lists.RemoveList = QStringList { QStringLiteral("stale") };
        const QString startup = failureOf([&] { lists.loadAtStartup(); });
        QDir::setCurrent(here);
        QCOMPARE(startup, message);
        QVERIFY(lists.RemoveList.isEmpty());
        QVERIFY(lists.IgnoreList.isEmpty());
    }
}

void TestFileFaults::oddContents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("box");

    QTest::newRow("0 bytes") << QByteArray() << QStringList() << QString();
    QTest::newRow("only FF FE") << QByteArray("\xFF\xFE") << QStringList() << QString();
    QTest::newRow("only FE FF") << QByteArray("\xFE\xFF") << QStringList() << QString();
    QTest::newRow("only EF BB BF") << QByteArray("\xEF\xBB\xBF") << QStringList() << QString();
    QTest::newRow("FF FE and one byte") << QByteArray("\xFF\xFE"
                                                      "a")
                                        << QStringList() << QString();
    // Only the first mark is a mark; a second one is text.
    QTest::newRow("two UTF-8 marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                   "a")
                                     << QStringList { QStringLiteral("\uFEFFa") } << QStringLiteral("\uFEFFa");
    QTest::newRow("UTF-8 mark then bad bytes") << QByteArray("\xEF\xBB\xBF"
                                                             "ab\xC0\x80")
                                               << QStringList() << QString();
    // The start of a PNG picture: 89 is U+2030 in the code page, 1A stays a
    // control character, and the first 00 ends the text.
    QTest::newRow("binary data") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                 << QStringList { QStringLiteral("\u2030PNG"), QStringLiteral("\u001A") }
                                 << QStringLiteral("\u2030PNG\r\n\u001A\r\n");
    QTest::newRow("UTF-16 with 00 00") << QByteArray("\xFF\xFE"
                                                     "a\0\0\0b\0",
        8) << QStringList { QStringLiteral("a") }
                                       << QStringLiteral("a");
}

void TestFileFaults::oddContents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QString, box);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.list"));
    QVERIFY(writeBytes(path, bytes));

    // A load that succeeds replaces the whole list, whatever it held.
    QStringList list = oldEntries;
    loadList(list, path);
    QCOMPARE(list, entries);
    QCOMPARE(readTextBoxFile(path), box);
    QCOMPARE(readBytes(path), bytes);
}

void TestFileFaults::saveToFullFileSystem_data()
{
    QTest::addColumn<bool>("asList");
    QTest::newRow("a list") << true;
    QTest::newRow("a text box") << false;
}

void TestFileFaults::saveToFullFileSystem()
{
    QFETCH(bool, asList);
    ScratchMount mount(64 * 1024);
    if (!mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a scratch file system: ") + mount.error()));

    const QString path = mount.filePath(QStringLiteral("RemoveList.list"));
    QVERIFY(writeBytes(path, oldFile));
    QVERIFY(fillUp(mount.path()));

    QStringList big;
    for (int i = 0; i < 3000; ++i) // some 35 KB: more than is left, less than the whole
        big.append(QStringLiteral("entry %1").arg(i));
    const QString message = failureOf([&] {
        if (asList)
            saveList(big, path);
        else
            writeTextBoxFile(path, big.join(QStringLiteral("\r\n")));
    });
    QCOMPARE(message, QStringLiteral("Stream write error"));
    QCOMPARE(readBytes(path), oldFile);
    QCOMPARE(folderEntries(mount.path()), (QStringList { "RemoveList.list", "filler" }));

    // With room again the same save goes through.
    QVERIFY(QFile::remove(mount.filePath(QStringLiteral("filler"))));
    if (asList) {
        saveList(big, path);
        QStringList back;
        loadList(back, path);
        QCOMPARE(back, big);
    } else {
        writeTextBoxFile(path, big.join(QStringLiteral("\r\n")));
        QCOMPARE(readTextBoxFile(path), big.join(QStringLiteral("\r\n")));
    }
}

void TestFileFaults::saveToReadOnlyFileSystem()
{
    ScratchMount mount(64 * 1024);
    if (!mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a scratch file system: ") + mount.error()));
    const QString existing = mount.filePath(QStringLiteral("ignoreList.list"));
    QVERIFY(writeBytes(existing, oldFile));
    QVERIFY(mount.setReadOnly(true));

    const QString fresh = mount.filePath(QStringLiteral("export.txt"));
    for (const QString &path : { existing, fresh }) {
        QCOMPARE(failureOf([&] { saveList({ QStringLiteral("new") }, path); }),
            QStringLiteral("Cannot create file \"%1\". Read-only file system").arg(path));
    }
    QCOMPARE(readBytes(existing), oldFile);
    QCOMPARE(folderEntries(mount.path()), QStringList { "ignoreList.list" });
    QVERIFY(mount.setReadOnly(false));
}

QTEST_GUILESS_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
