// Real faults on real list and text files: files that cannot be read, pipes,
// devices and sockets, files too large for a text box, files with odd
// contents, saves onto a file system that is full or read-only, and a save
// killed mid-write. A failed load leaves the list as it was; a failed save
// leaves the old file whole and, by the next save, no stray file behind.

#include "ScratchMount.h"
#include "TestFiles.h"
#include "lists/CodePage.h"
#include "lists/TextFile.h"
#include "lists/WordLists.h"
#include "lists/platform/SystemText.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lexo;
using testing::fillUp;
using testing::ScratchMount;

using testing::CurrentDirectory;
using testing::failureOf;
using testing::makeSpecialFile;
using testing::readBytes;
using testing::SpecialFile;
using testing::writeBytes;

namespace {

// Hidden is needed because the temporary files of a save begin with a dot, and System because
// pipes, sockets and devices are not ordinary files to QDir. Without either flag a stray entry
// would go unseen. The result is sorted by plain string order, so a list compared with it must be
// sorted the same way.
QStringList folderEntries(const QString &path)
{
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// One list in two forms: the entries in memory and the bytes they make on disk. The empty entry
// and the spaces around "and" are there to show up code that trims or skips lines.
const QStringList oldEntries { QStringLiteral("the"), QStringLiteral("of"), QString(), QStringLiteral(" and ") };
const QByteArray oldFile("the\r\nof\r\n\r\n and \r\n");

} // namespace

// QTest keeps each data column in a QVariant, so SpecialFile must be declared as a metatype before
// addColumn and QFETCH can use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(testing::SpecialFile)

class TestFileFaults : public QObject
{
    Q_OBJECT

private slots:
    // Files without a mark are read and written in a known single-byte page
    // unless a test says otherwise.
    void init() { m_codePage = makeCodePage("WINDOWS-1256"); }

    // QTest pairs a slot ending in _data with the slot of the same name without it, and runs the
    // second once for each row the first adds. Renaming one means renaming both.
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void oddContents_data();
    void oddContents();
    void saveToFullFileSystem_data();
    void saveToFullFileSystem();
    void saveToReadOnlyFileSystem();

    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void onlyRegularFilesAreReplaced_data();
    void onlyRegularFilesAreReplaced();
    void sparseFileIsReadOnlyAsFarAsItsText_data();
    void sparseFileIsReadOnlyAsFarAsItsText();
    void textPastTheBoxIsRefusedWithoutKeepingIt_data();
    void textPastTheBoxIsRefusedWithoutKeepingIt();
    void decodingNotes_data();
    void decodingNotes();
    void plainAsciiLocaleReadsUtf8_data();
    void plainAsciiLocaleReadsUtf8();
    void killedSaveLeavesNothingAfterTheNext();

private:
    // Made anew by init() before each data row, so a test may put another page here without
    // changing what the next row sees.
    std::unique_ptr<CodePage> m_codePage;
};

void TestFileFaults::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << QStringLiteral("folder");
    // Here the open succeeds and the failure comes with the read, yet the test expects the same
    // "Cannot open file" message as for a folder.
    QTest::newRow("opens but cannot be read") << QStringLiteral("unreadable");
}

// Compares the failure text of both readers with one expected message, then checks the caller's
// list. For the folder row it goes on to the start-up load, which treats its lists differently
// from loadList.
void TestFileFaults::unreadableFileChangesNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("removelist.list"));
    QString description;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("removelist.list")));
        description = QStringLiteral("Is a directory");
    } else {
        // The helper returns the words that the system gives for the failure, which become the
        // tail of the expected message. An empty string means that no such file could be made, and
        // the row fails there.
        description = testing::makeUnreadableFile(path, oldFile);
        QVERIFY(!description.isEmpty());
    }
    const QString message = QStringLiteral("Cannot open file \"%1\". %2").arg(path, description);

    // Filled beforehand, so that clearing the list before the read has succeeded would show as a
    // difference.
    QStringList list = oldEntries;
    QCOMPARE(failureOf([&] { loadList(list, path, nullptr, *m_codePage); }), message);
    QCOMPARE(list, oldEntries);
    QCOMPARE(failureOf([&] { readTextBoxFile(path, nullptr, *m_codePage); }), message);

    // The start-up load stops at the failing file.
    if (kind == QLatin1String("folder")) {
        // A good file for the second list: had the start-up load gone on after the failure,
        // IgnoreList would hold four entries instead of none.
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("ignorelist.list")), oldFile));
        WordLists lists;
        // Unlike loadList, which leaves its list alone on failure, the start-up load is expected
        // to empty RemoveList even though its file cannot be read. The stale entry makes that
        // visible.
        lists.RemoveList = QStringList { QStringLiteral("stale") };
        QString startup;
        {
            // loadAtStartup is given no folder, so it finds the lists by relative name in the
            // current directory. The message must still carry the full path.
            const CurrentDirectory here(dir.path());
            startup = failureOf([&] { lists.loadAtStartup({}, *m_codePage); });
        }
        QCOMPARE(startup, message);
        QVERIFY(lists.RemoveList.isEmpty());
        QVERIFY(lists.IgnoreList.isEmpty());
    }
}

// Each row gives the bytes on disk, the entries a list load makes of them, and the text a text box
// gets. The last two differ: the list splits at line ends, while the box keeps them, each turned
// into CR LF.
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
    // C0 80 is an overlong form of U+0000 and not valid UTF-8. After a UTF-8 mark one such fault
    // empties the whole text, so even the good "ab" before it is lost.
    QTest::newRow("UTF-8 mark then bad bytes") << QByteArray("\xEF\xBB\xBF"
                                                             "ab\xC0\x80")
                                               << QStringList() << QString();
    // The start of a PNG picture: 89 is U+2030 in the code page, 1A stays a
    // control character, and the first 00 ends the text.
    QTest::newRow("binary data") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                 << QStringList { QStringLiteral("\u2030PNG"), QStringLiteral("\u001A") }
                                 << QStringLiteral("\u2030PNG\r\n\u001A\r\n");
    // The length is given because the bytes contain zeros, at which the constructor would
    // otherwise stop. After the mark come a, U+0000 and b; the text ends at U+0000, so only a is
    // left.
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
    loadList(list, path, nullptr, *m_codePage);
    QCOMPARE(list, entries);
    QCOMPARE(readTextBoxFile(path, nullptr, *m_codePage), box);
    // Reading must not rewrite the file, not even one whose text was dropped or cut short.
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
    REQUIRE_SCRATCH_MOUNT(mount);

    const QString path = mount.filePath(QStringLiteral("RemoveList.list"));
    QVERIFY(writeBytes(path, oldFile));
    QVERIFY(fillUp(mount.path()));

    QStringList big;
    for (int i = 0; i < 3000; ++i) // some 35 KB: more than is left, less than the whole
        big.append(QStringLiteral("entry %1").arg(i));
    const QString message = failureOf([&] {
        if (asList)
            saveList(big, path, *m_codePage);
        else
            writeTextFile(path, big.join(QStringLiteral("\r\n")), *m_codePage);
    });
    QCOMPARE(message, QStringLiteral("Stream write error"));
    QCOMPARE(readBytes(path), oldFile);
    QCOMPARE(folderEntries(mount.path()), (QStringList { "RemoveList.list", "filler" }));

    // With room again the same save goes through.
    QVERIFY(QFile::remove(mount.filePath(QStringLiteral("filler"))));
    if (asList) {
        saveList(big, path, *m_codePage);
        QStringList back;
        loadList(back, path, nullptr, *m_codePage);
        QCOMPARE(back, big);
    } else {
        writeTextFile(path, big.join(QStringLiteral("\r\n")), *m_codePage);
        QCOMPARE(readTextBoxFile(path, nullptr, *m_codePage), big.join(QStringLiteral("\r\n")));
    }
}

void TestFileFaults::saveToReadOnlyFileSystem()
{
    ScratchMount mount(64 * 1024);
    REQUIRE_SCRATCH_MOUNT(mount);
    const QString existing = mount.filePath(QStringLiteral("ignoreList.list"));
    QVERIFY(writeBytes(existing, oldFile));
    QVERIFY(mount.setReadOnly(true));

    const QString fresh = mount.filePath(QStringLiteral("export.txt"));
    for (const QString &path : { existing, fresh }) {
        QCOMPARE(failureOf([&] { saveList({ QStringLiteral("new") }, path, *m_codePage); }),
            QStringLiteral("Cannot create file \"%1\". Read-only file system").arg(path));
    }
    QCOMPARE(readBytes(existing), oldFile);
    QCOMPARE(folderEntries(mount.path()), QStringList { "ignoreList.list" });
    QVERIFY(mount.setReadOnly(false));
}

namespace {

// Peak resident memory of this process, in KiB.
long peakKiB()
{
    // ru_maxrss is a high-water mark that does not fall when memory is freed. The difference of
    // two readings is therefore growth beyond the earlier peak, not the memory in use now.
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// The reason is the tail of the message for reading and for saving alike, so the replacement test
// uses these same rows. The two devices share one wording.
void TestFileFaults::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<SpecialFile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << SpecialFile::NamedPipe << QStringLiteral("It is a named pipe, not a regular file");
    QTest::newRow("/dev/zero") << SpecialFile::EndlessDevice << QStringLiteral("It is a device, not a regular file");
    QTest::newRow("/dev/null") << SpecialFile::EmptyDevice << QStringLiteral("It is a device, not a regular file");
    QTest::newRow("socket") << SpecialFile::Socket << QStringLiteral("It is a socket, not a regular file");
}

void TestFileFaults::onlyRegularFilesAreRead()
{
    QFETCH(SpecialFile, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The returned path is the one to use from here on; an empty one means that the special file
    // could not be made.
    const QString path = makeSpecialFile(kind, dir.filePath(QStringLiteral("removelist.list")));
    QVERIFY(!path.isEmpty());
    const QString message = QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);

    // None of these returns at all when it waits on the pipe or reads the
    // endless device: the test would hang, not fail.
    const long peakBefore = peakKiB();
    QStringList list = oldEntries;
    QCOMPARE(failureOf([&] { loadList(list, path, nullptr, *m_codePage); }), message);
    QCOMPARE(list, oldEntries);
    QCOMPARE(failureOf([&] { readTextBoxFile(path, nullptr, *m_codePage); }), message);
    QCOMPARE(failureOf([&] { readTextFile(path, nullptr, *m_codePage); }), message);
    // The limit is 16 MiB for the three reads together, so a reader that takes in a good part of
    // the endless device before giving up fails here.
    QVERIFY(peakKiB() - peakBefore < 16 * 1024);

    // The start-up load meets it as it meets any unreadable file.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("ignorelist.list")), oldFile));
    WordLists lists;
    QString startup;
    {
        const CurrentDirectory here(dir.path());
        startup = failureOf([&] { lists.loadAtStartup({}, *m_codePage); });
    }
    QCOMPARE(startup, message);
    QVERIFY(lists.RemoveList.isEmpty());
    QVERIFY(lists.IgnoreList.isEmpty());
}

void TestFileFaults::onlyRegularFilesAreReplaced_data()
{
    onlyRegularFilesAreRead_data();
}

void TestFileFaults::onlyRegularFilesAreReplaced()
{
    QFETCH(SpecialFile, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = makeSpecialFile(kind, dir.filePath(QStringLiteral("export.txt")));
    QVERIFY(!path.isEmpty());
    const QString target = QFileInfo(path).canonicalFilePath();
    struct stat before
    {
    };
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);

    // A save would otherwise put a plain file in the pipe's or the device's
    // place (as root, in /dev itself).
    QCOMPARE(failureOf([&] { saveList({ QStringLiteral("new") }, path, *m_codePage); }),
        QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
    QCOMPARE(failureOf([&] { writeTextFile(path, QStringLiteral("new"), *m_codePage); }),
        QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
    struct stat after
    {
    };
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(folderEntries(dir.path()), QStringList { "export.txt" });
}

void TestFileFaults::sparseFileIsReadOnlyAsFarAsItsText_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    const qint64 capacity = textBoxCapacity();
    // Past its head a sparse file is all U+0000: its text ends there. After
    // a UTF-8 mark the zero bytes are still checked, as a bad byte among
    // them would empty the text, but nothing of them is kept.
    QTest::newRow("no mark") << QByteArray("abc") << 3 * capacity + 6 << QStringLiteral("abc");
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF") << 3 * capacity + 6 << QString();
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFEh\0i\0", 6) << 2 * capacity + 4 << QStringLiteral("hi");
    QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF\0h", 4) << 2 * capacity + 4 << QStringLiteral("h");
    QTest::newRow("a hundred times the box") << QByteArray("abc") << 300 * capacity << QStringLiteral("abc");
}

void TestFileFaults::sparseFileIsReadOnlyAsFarAsItsText()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.txt"));
    // Sparse: it takes no room on disk, but keeping it would take its size.
    QVERIFY(writeBytes(path, head));
    QVERIFY(QFile::resize(path, size));

    const long peakBefore = peakKiB();
    QCOMPARE(readTextBoxFile(path, nullptr, *m_codePage), text);
    QStringList list;
    loadList(list, path, nullptr, *m_codePage);
    QCOMPARE(list, text.isEmpty() ? QStringList() : QStringList { text });
    QVERIFY2(peakKiB() - peakBefore < 32 * 1024, qPrintable(QString::number(peakKiB() - peakBefore)));
}

void TestFileFaults::textPastTheBoxIsRefusedWithoutKeepingIt_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("unitBytes");
    QTest::newRow("no mark") << QByteArray() << 1;
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF") << 1;
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE") << 2;
}

void TestFileFaults::textPastTheBoxIsRefusedWithoutKeepingIt()
{
    QFETCH(QByteArray, head);
    QFETCH(int, unitBytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.txt"));
    // One unit more than the box takes ("a" in each form), then more text
    // that must never be read.
    const qint64 units = textBoxCapacity() + 1;
    QByteArray unit = unitBytes == 2 ? QByteArray("a\0", 2) : QByteArray("a");
    QByteArray bytes = head;
    bytes.reserve(head.size() + (units + 1024) * unitBytes);
    for (qint64 i = 0; i < units + 1024; ++i)
        bytes += unit;
    QVERIFY(writeBytes(path, bytes));
    bytes = QByteArray();

    QCOMPARE(
        failureOf([&] { readTextBoxFile(path, nullptr, *m_codePage); }), QStringLiteral("Text exceeds memo capacity"));
    QStringList list { QStringLiteral("kept") };
    QCOMPARE(failureOf([&] { loadList(list, path, nullptr, *m_codePage); }), listTooLargeMessage(path));
    QCOMPARE(list, QStringList { QStringLiteral("kept") });
}

// Two separate notes are tested: whether the bytes after a UTF-8 mark were invalid, which empties
// the text, and how many bytes the code page could not read, each of which leaves one U+FFFD in
// it.
void TestFileFaults::decodingNotes_data()
{
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("invalidUtf8");
    QTest::addColumn<int>("replaced");

    QTest::newRow("UTF-8 mark then FF") << QByteArray("UTF-8")
                                        << QByteArray("\xEF\xBB\xBF"
                                                      "a\xFF")
                                        << QString() << true << 0;
    QTest::newRow("UTF-8 mark, valid") << QByteArray("UTF-8")
                                       << QByteArray("\xEF\xBB\xBF"
                                                     "a")
                                       << QStringLiteral("a") << false << 0;
    // The last two bytes are an unpaired high surrogate. UTF-16 units are taken as they stand, so
    // it stays in the text and is not counted.
    QTest::newRow("UTF-16 is never lossy") << QByteArray("UTF-8")
                                           << QByteArray("\xFF\xFE"
                                                         "a\0\0\xD8",
                                                  6)
                                           << QString::fromUtf16(u"a\xD800") << false << 0;
    // FF cannot occur in UTF-8, and C3 is a lead byte without its continuation. Each gives one
    // U+FFFD, while the bracket after C3 is kept, so the count is 2.
    QTest::newRow("two bad bytes in UTF-8")
        << QByteArray("UTF-8") << QByteArray("a\xFF\xC3(b") << QString::fromUtf16(u"a\xFFFD\xFFFD(b") << false << 2;
    // These three bytes are the valid encoding of U+FFFD itself. Counting that character in the
    // decoded text would wrongly report a loss.
    QTest::newRow("a U+FFFD written out is no loss")
        << QByteArray("UTF-8") << QByteArray("\xEF\xBF\xBD") << QString::fromUtf16(u"\xFFFD") << false << 0;
    QTest::newRow("Persian in ASCII") << QByteArray("ANSI_X3.4-1968") << QByteArray("\xD8\xA7\xD8\xB2 a")
                                      << QString::fromUtf16(u"\xFFFD\xFFFD\xFFFD\xFFFD a") << false << 4;
    QTest::newRow("1256 reads every byte")
        << QByteArray("WINDOWS-1256") << QByteArray("\xC7\xD2") << QString::fromUtf16(u"\x0627\x0632") << false << 0;
}

void TestFileFaults::decodingNotes()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(bool, invalidUtf8);
    QFETCH(int, replaced);
    m_codePage = makeCodePage(codePage);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.txt"));
    QVERIFY(writeBytes(path, content));

    DecodingNotes notes;
    notes.replacedBytes = -1;
    QCOMPARE(readTextFile(path, &notes, *m_codePage), text);
    QCOMPARE(notes.invalidUtf8AfterMark, invalidUtf8);
    QCOMPARE(notes.replacedBytes, qsizetype(replaced));
    QCOMPARE(readTextBoxFile(path, &notes, *m_codePage), text);
    QCOMPARE(notes.invalidUtf8AfterMark, invalidUtf8);
    QCOMPARE(notes.replacedBytes, qsizetype(replaced));

    QCOMPARE(undecodableFileMessage(path),
        QStringLiteral("Cannot decode file \"%1\". The bytes after its UTF-8 mark are not valid UTF-8, so it reads as "
                       "empty")
            .arg(path));
    QCOMPARE(replacedBytesMessage(path, 2, *m_codePage),
        QStringLiteral("File \"%1\": 2 bytes replaced by U+FFFD, not valid in the system code page (%2)")
            .arg(path, QString::fromLatin1(codePage)));
    QCOMPARE(replacedBytesMessage(QString(), 1, *m_codePage),
        QStringLiteral("File \"standard input\": 1 byte replaced by U+FFFD, not valid in the system code page (%1)")
            .arg(QString::fromLatin1(codePage)));
}

void TestFileFaults::plainAsciiLocaleReadsUtf8_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("codePage");
    QTest::newRow("C") << QByteArray("C") << QByteArray("UTF-8");
    QTest::newRow("POSIX") << QByteArray("POSIX") << QByteArray("UTF-8");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QByteArray("UTF-8");
}

// Switches the locale only while the name is asked for, then proves the name useful by reading a
// text with it.
void TestFileFaults::plainAsciiLocaleReadsUtf8()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, codePage);
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", locale);
    const QByteArray name = platform::systemCodePageName();
    // Put back before the first check, because a failing QCOMPARE returns at once and would leave
    // the changed locale to later tests.
    qputenv("LC_ALL", saved);
    QCOMPARE(name, codePage);

    // That page reads a Persian text without a mark as its words.
    m_codePage = makeCodePage(name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fa.txt"));
    QVERIFY(writeBytes(path, QByteArray("\xDA\xA9\xD8\xAA\xD8\xA7\xD8\xA8 \xD8\xAF\xD8\xB1")));
    DecodingNotes notes;
    QCOMPARE(readTextBoxFile(path, &notes, *m_codePage), QString::fromUtf16(u"\x06A9\x062A\x0627\x0628 \x062F\x0631"));
    QCOMPARE(notes.replacedBytes, qsizetype(0));
}

void TestFileFaults::killedSaveLeavesNothingAfterTheNext()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("removelist.list"));
    QVERIFY(writeBytes(path, oldFile));
    // Names a save must leave alone: another program's, names near the
    // program's own pattern, and the temporary file of a process that runs
    // (the one that started this test).
    const QString live = QStringLiteral(".removelist.list.%1.abc.tmp").arg(::getppid());
    const QStringList others { QStringLiteral(".removelist.list.swp"), QStringLiteral(".removelist.list.x7k2.tmp"),
        QStringLiteral("removelist.list.1.a.tmp"), QStringLiteral(".export.txt.0123.a.tmp"),
        QStringLiteral(".export.txt.99.ABC.tmp"), live };
    for (const QString &name : others)
        QVERIFY(writeBytes(dir.filePath(name), "other"));

    // The child stops itself in the middle of writing; kill -9 it there.
    const QByteArray nativePath = QFile::encodeName(path);
    char *const argv[] = { const_cast<char *>(KILLEDSAVE_PATH), const_cast<char *>(nativePath.constData()),
        const_cast<char *>("1000000"), nullptr };
    pid_t child = 0;
    QCOMPARE(::posix_spawn(&child, KILLEDSAVE_PATH, nullptr, nullptr, argv, environ), 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, WUNTRACED), child);
    QVERIFY2(WIFSTOPPED(status), "the save ended before it was stopped");
    QCOMPARE(::kill(child, SIGKILL), 0);
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));

    // Its temporary file had no name: the list is whole and nothing is left.
    QStringList expected = others;
    expected << QStringLiteral("removelist.list");
    expected.sort();
    QCOMPARE(folderEntries(dir.path()), expected);
    QCOMPARE(readBytes(path), oldFile);

    // A stale temporary file of the program's own pattern, for this list
    // and for another file in the folder, as a save on a system without
    // unnamed files would leave them; the dead child was their writer.
    const QStringList stale { QStringLiteral(".removelist.list.%1.k3v9.tmp").arg(child),
        QStringLiteral(".Result.txt.%1.0.tmp").arg(child) };
    for (const QString &name : stale)
        QVERIFY(writeBytes(dir.filePath(name), QByteArray(4096, 'x')));

    // The next save in the folder removes them, and only them.
    saveList({ QStringLiteral("new") }, path, *m_codePage);
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
    QCOMPARE(folderEntries(dir.path()), expected);
    for (const QString &name : others)
        QCOMPARE(readBytes(dir.filePath(name)), QByteArray("other"));
}

// Makes a main() with a QCoreApplication, so no display is needed. The .moc file has to be
// included after the class, as the class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
