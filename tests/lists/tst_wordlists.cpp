/*
 * Checks how word lists turn into files and back, and how the two lists are found and loaded at
 * start-up. Load tests write bytes, load them with a chosen code page and compare the entries;
 * save tests compare the bytes and may load them again. An operation that cannot open its file
 * throws a Failure, and the tests then check both the message and what is left in the lists. The
 * start-up tests work through the process's current directory, so they set it before they ask for
 * a path or load.
 */
#include "ListsTestSupport.h"
#include "TestFiles.h"
#include "lists/CodePage.h"
#include "lists/WordLists.h"
#include "text/Failure.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lexo;
using testing::CurrentDirectory;
using testing::readBytes;
using testing::writeBytes;

namespace {

// A file to put in the folder before the start-up load; a null content
// means no file.
struct ListFile
{
    // A name ending in a slash asks for a folder of that name; the content is then not used.
    QString name;
    QByteArray content;
};

} // namespace

// Test columns keep their values through Qt's meta-type system, and this makes ListFile known to
// it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ListFile)

class TestWordLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadKeepsEveryEntry_data();
    void loadKeepsEveryEntry();
    void failedLoadLeavesListAsItWas();
    void setListTextReplacesWholeList();

    void saveList_data();
    void saveList();
    void markedFileIsSavedWithoutMark();
    void characterOutsideCodePageDoesNotSurvive();

    void pathInCurrentDirectory();
    void pathAtFileSystemRoot();
    void deletedCurrentDirectory();

    void startupLoad_data();
    void startupLoad();

private:
    // One folder serves all tests of the run, so each uses its own file name, and no test may
    // create absent.list.
    QTemporaryDir m_dir;
};

void TestWordLists::loadKeepsEveryEntry_data()
{
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("empty file") << QByteArray("UTF-8") << QByteArray() << QStringList {};
    QTest::newRow("mark only") << QByteArray("UTF-8") << bytes("\xEF\xBB\xBF") << QStringList {};
    // The bad byte empties the whole text, so the good entry before it is lost too.
    QTest::newRow("bad UTF-8 after the mark gives no entries") << QByteArray("UTF-8")
                                                               << bytes("\xEF\xBB\xBF"
                                                                        "the\r\n\xFF")
                                                               << QStringList {};
    // CR LF, LF and CR all end an entry. Nothing is trimmed or merged, and the closing CR LF ends
    // the entry of three spaces without adding an empty one.
    QTest::newRow("spaces, empty lines and duplicates in file order") << QByteArray(
        "UTF-8") << bytes(" the \r\n\r\nof\nthe\r   \r\n") << QStringList { " the ", "", "of", "the", "   " };
    // The last byte, c, is half a code unit and gives no entry. The literal is split after FE
    // because the letter a would otherwise be read as part of the hex number.
    QTest::newRow("UTF-16 LE with odd length") << QByteArray("UTF-8")
                                               << bytes("\xFF\xFE"
                                                        "a\0\r\0\n\0b\0c")
                                               << QStringList { "a", "b" };
    // The text ends before its first character, so there is not even an empty entry.
    QTest::newRow("ANSI file starting with 00") << QByteArray("WINDOWS-1256") << bytes("\0the\r\nof") << QStringList {};
    // Both the rest of the first line and the whole second line are dropped.
    QTest::newRow("U+0000 ends the list") << QByteArray("UTF-8") << bytes("a\0b\r\nc") << QStringList { "a" };
    // The code unit 060D has the low byte 0D, the value of CR. Line ends must be matched on whole
    // code units.
    QTest::newRow("U+060D does not end a line") << QByteArray("UTF-8")
                                                << bytes("\xEF\xBB\xBF\xD8\x8D"
                                                         "a\r\nb")
                                                << QStringList { u16(u"\u060Da"), "b" };
    // Without a mark the given code page decides, even for bytes that are valid UTF-8. The four
    // bytes become four characters here, where UTF-8 would give two.
    QTest::newRow("UTF-8 without mark read in 1256") << QByteArray("WINDOWS-1256") << bytes("\xD8\xA7\xD8\xB2\r\n")
                                                     << QStringList { u16(u"\u0637\u00A7\u0637\u00B2") };
    // The last line has no line break and still counts as an entry.
    QTest::newRow("1256 Persian") << QByteArray("WINDOWS-1256") << bytes("\xC7\xD2\r\n\xE3\xE4")
                                  << QStringList { u16(u"\u0627\u0632"), u16(u"\u0645\u0646") };
}

void TestWordLists::loadKeepsEveryEntry()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entries);

    const auto page = makeCodePage(codePage);
    const QString path = m_dir.filePath(QStringLiteral("entries.list"));
    QVERIFY(writeBytes(path, content));
    // The old entry shows that loading replaces the list and does not add to it, also when the
    // file gives no entries.
    QStringList list { "old" };
    loadList(list, path, nullptr, *page);
    QCOMPARE(list, entries);
}

void TestWordLists::failedLoadLeavesListAsItWas()
{
    QStringList list { "kept", "" };
    const QString path = m_dir.filePath(QStringLiteral("absent.list"));
    try {
        loadList(list, path);
        // QFAIL leaves the test function, so the checks below run only after the expected
        // exception.
        QFAIL("loading a missing file must fail");
    } catch (const Failure &failure) {
        QCOMPARE(failure.message(), QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path));
    }
    // The caller's list, with its empty entry, stays as it was when the file cannot be opened. The
    // start-up load differs: it empties both lists first.
    QCOMPARE(list, (QStringList { "kept", "" }));
}

void TestWordLists::setListTextReplacesWholeList()
{
    QStringList list { "x", "y", "z" };
    // The text gives the entries a, an empty one, and b. The last CR LF closes b, and as listText
    // puts CR LF after each entry, the same text comes back below.
    setListText(list, u"a\r\n\r\nb\r\n");
    QCOMPARE(list, (QStringList { "a", "", "b" }));
    QCOMPARE(listText(list), QStringLiteral("a\r\n\r\nb\r\n"));
    // Empty text means no entries, not one empty entry.
    setListText(list, u"");
    QCOMPARE(list, QStringList {});
}

void TestWordLists::saveList_data()
{
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("two entries") << QByteArray("UTF-8") << QStringList { "a", "b" } << QByteArray("a\r\nb\r\n");
    // An empty list gives no bytes, while a list with one empty entry gives a single CR LF. That
    // keeps the two apart when the file is loaded again.
    QTest::newRow("empty list, empty file") << QByteArray("UTF-8") << QStringList {} << QByteArray();
    QTest::newRow("one empty entry") << QByteArray("UTF-8") << QStringList { "" } << QByteArray("\r\n");
    QTest::newRow("spaces kept") << QByteArray("UTF-8") << QStringList { " a ", "a" } << QByteArray(" a \r\na\r\n");
    QTest::newRow("1256 Persian") << QByteArray("WINDOWS-1256") << QStringList { u16(u"\u0627\u0632") }
                                  << bytes("\xC7\xD2\r\n");
}

void TestWordLists::saveList()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, expected);

    const auto page = makeCodePage(codePage);
    const QString path = m_dir.filePath(QStringLiteral("saved.list"));
    // The namespace is needed, since inside the class the plain name means the test slot.
    lexo::saveList(entries, path, *page);
    QCOMPARE(readBytes(path), expected);
    QStringList back { "old" };
    // Loading with the same code page must give back exactly the saved entries, in place of the
    // old one.
    loadList(back, path, nullptr, *page);
    QCOMPARE(back, entries);
}

void TestWordLists::markedFileIsSavedWithoutMark()
{
    const auto page = makeCodePage("WINDOWS-1256");
    const QString path = m_dir.filePath(QStringLiteral("marked.list"));
    // After the mark FF FE come 27 06 and 32 06, which are U+0627 and U+0632, then CR LF and the
    // letter a, each unit with its low byte first.
    QVERIFY(writeBytes(path,
        bytes("\xFF\xFE\x27\x06\x32\x06\r\0\n\0"
              "a\0")));
    QStringList list;
    // The mark wins over the code page passed in, which is Windows-1256.
    loadList(list, path, nullptr, *page);
    QCOMPARE(list, (QStringList { u16(u"\u0627\u0632"), "a" }));
    lexo::saveList(list, path, *page);
    // Saving goes by the code page alone: the two letters become the single bytes C7 and D2, and
    // the file has no mark any more.
    QCOMPARE(readBytes(path), bytes("\xC7\xD2\r\na\r\n"));
}

void TestWordLists::characterOutsideCodePageDoesNotSurvive()
{
    const auto page = makeCodePage("WINDOWS-1256");
    const QString path = m_dir.filePath(QStringLiteral("lossy.list"));
    // U+0436 is a Cyrillic letter with no place in Windows-1256, while U+0627 has one.
    const QStringList list { u16(u"\u0436\u0627"), "b" };
    lexo::saveList(list, path, *page);
    QStringList back;
    loadList(back, path, nullptr, *page);
    // Saving does not fail but writes a question mark, so the letter is lost for good once the
    // file is written. The other characters come back unchanged.
    QCOMPARE(back, (QStringList { u16(u"?\u0627"), "b" }));
}

void TestWordLists::pathInCurrentDirectory()
{
    QTemporaryDir first, second;
    {
        // The inner scope ends this object before the two folders are removed.
        CurrentDirectory here(first.path());
        // Compared with the path the system reports and not with first.path(), as the two can
        // differ where the temporary folder is reached through a link.
        QCOMPARE(lexo::pathInCurrentDirectory(QStringLiteral("removelist.list")),
            QDir::currentPath() + QStringLiteral("/removelist.list"));
        // Taken anew at every call.
        QDir::setCurrent(second.path());
        QCOMPARE(lexo::pathInCurrentDirectory(QStringLiteral("ignorelist.list")),
            QDir::currentPath() + QStringLiteral("/ignorelist.list"));
    }
}

void TestWordLists::pathAtFileSystemRoot()
{
    const QString root = QDir::rootPath();
    CurrentDirectory here(root);
    QCOMPARE(QDir::currentPath(), root);
    // The root already ends in a slash, so the name must be joined without a second one:
    // /removelist.list, not //removelist.list.
    QCOMPARE(lexo::pathInCurrentDirectory(QStringLiteral("removelist.list")),
        QDir::toNativeSeparators(root + QStringLiteral("removelist.list")));
}

void TestWordLists::deletedCurrentDirectory()
{
    QTemporaryDir parent;
    const QString gone = parent.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkdir(gone));
    // The order matters: the folder has to be the current one before it is removed, so that the
    // process is left in a directory that no longer exists.
    CurrentDirectory here(gone);
    QVERIFY(QDir().rmdir(gone));
    // Not the root's file: the name alone, which cannot be opened.
    QCOMPARE(lexo::pathInCurrentDirectory(QStringLiteral("removelist.list")), QStringLiteral("removelist.list"));
    QString message;
    WordLists lists;
    try {
        lists.loadAtStartup();
    } catch (const Failure &f) {
        message = f.message();
    }
    // Only the two ends of the message are compared, which leaves open what stands in front of the
    // file name.
    QVERIFY2(message.startsWith(QStringLiteral("Cannot open file \"")), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("removelist.list\". No such file or directory")), qPrintable(message));
}

void TestWordLists::startupLoad_data()
{
    QTest::addColumn<QList<ListFile>>("files");
    QTest::addColumn<QStringList>("removeList");
    QTest::addColumn<QStringList>("ignoreList");
    QTest::addColumn<int>("splitNumber"); // what the window sets after the load: 1 once both loaded
    QTest::addColumn<QString>("failure"); // %1 stands for the folder

    const QString noRemoveFile = QStringLiteral("Cannot open file \"%1/removelist.list\". No such file or directory");
    const QString noIgnoreFile = QStringLiteral("Cannot open file \"%1/ignorelist.list\". No such file or directory");

    QTest::newRow("both files") << QList<ListFile> { { "removelist.list", "of\r\nthe" },
        { "ignorelist.list", "a\r\n\r\n" } }
                                << QStringList { "of", "the" } << QStringList { "a", "" } << 1 << QString();
    // The remove list is loaded first, and its failure ends the load. The ignore list stays empty
    // although its file is there.
    QTest::newRow("no remove file") << QList<ListFile> { { "ignorelist.list", "a\r\n" } } << QStringList {}
                                    << QStringList {} << 0 << noRemoveFile;
    // The remove list keeps what was loaded before the second file failed.
    QTest::newRow("no ignore file") << QList<ListFile> { { "removelist.list", "of" } } << QStringList { "of" }
                                    << QStringList {} << 0 << noIgnoreFile;
    QTest::newRow("neither file") << QList<ListFile> {} << QStringList {} << QStringList {} << 0 << noRemoveFile;
    // The files are found whatever the case of their names, also where the file system tells
    // capitals apart.
    QTest::newRow("names in other capitals")
        << QList<ListFile> { { "REMOVELIST.LIST", "of" }, { "ignoreList.list", "a" } } << QStringList { "of" }
        << QStringList { "a" } << 1 << QString();
    QTest::newRow("names as the editors save them")
        << QList<ListFile> { { "RemoveList.list", "of" }, { "ignoreList.list", "a" } } << QStringList { "of" }
        << QStringList { "a" } << 1 << QString();
    QTest::newRow("remove list is a folder")
        << QList<ListFile> { { "removelist.list/", {} }, { "ignorelist.list", "a" } } << QStringList {}
        << QStringList {} << 0 << QStringLiteral("Cannot open file \"%1/removelist.list\". Is a directory");
    // An empty file is a good load with no entries, unlike an absent one.
    QTest::newRow("empty files") << QList<ListFile> { { "removelist.list", "" }, { "ignorelist.list", "" } }
                                 << QStringList {} << QStringList {} << 1 << QString();
}

void TestWordLists::startupLoad()
{
    QFETCH(QList<ListFile>, files);
    QFETCH(QStringList, removeList);
    QFETCH(QStringList, ignoreList);
    QFETCH(int, splitNumber);
    QFETCH(QString, failure);

    // Each row needs a folder of its own, because a list file left by an earlier row would be
    // found and loaded.
    QTemporaryDir dir;
    for (const ListFile &file : files) {
        if (file.name.endsWith(u'/'))
            QVERIFY(QDir(dir.path()).mkdir(file.name.chopped(1)));
        else
            QVERIFY(writeBytes(dir.filePath(file.name), file.content));
    }
    CurrentDirectory here(dir.path());
    // Whatever the lists held before, the load starts them empty.
    WordLists lists;
    lists.RemoveList = QStringList { "stale" };
    lists.IgnoreList = QStringList { "stale" };

    QString message;
    bool loaded = false;
    try {
        lists.loadAtStartup();
        loaded = true;
    } catch (const Failure &f) {
        message = f.message();
    }
    // The message names the full path in the current directory. Rows that expect no failure skip
    // arg(), as their text has no place to fill.
    QCOMPARE(message, failure.isEmpty() ? QString() : failure.arg(QDir::currentPath()));
    QCOMPARE(lists.RemoveList, removeList);
    QCOMPARE(lists.IgnoreList, ignoreList);
    QCOMPARE(loaded ? 1 : 0, splitNumber);
}

QTEST_GUILESS_MAIN(TestWordLists)
#include "tst_wordlists.moc"
