// Real faults reaching the main window: files that cannot be opened into the
// content box, exports onto a full or read-only file system, and a database
// that the pass cannot use. Each is made known in the event log, nothing the
// user had is lost, and the next attempt after the cause is gone works.

#include "MainWindowFixture.h"
#include "MainWindowUnderTest.h"
#include "ScratchMount.h"
#include "TestFiles.h"
#include "lists/TextFile.h"
#include "lists/WordLists.h"
#include "run/BackgroundThread.h"
#include "ui/LexoApplication.h"
#include "ui/ListEditor.h"
#include "ui/TForm1.h"
#include "ui/TextBoxText.h"
#include "ui/UserPrompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using Window = testing::MainWindowUnderTest;

using lexo::UserPrompts;
using testing::fillUp;
using testing::ScratchMount;

using testing::readBytes;
using testing::writeBytes;

namespace {

// The 68 dots that the log puts before and after the lines of a run; storeFaultIsMadeKnown()
// expects them at both ends even when the run fails.
const QString separatorLine = QString(68, u'.');

} // namespace

// Most tests here follow one course: make the faulty file or file system, hand its path to the
// prompts, trigger the action, then compare the log and whatever had to survive. Several then
// remove the cause and repeat the action in the same window, which shows that the fault left
// nothing stuck behind.
class TestWindowFaults : public QObject, private testing::MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openFileFaultKeepsContent_data();
    void openFileFaultKeepsContent();
    void sparseFileFarPastTheBoxOpensAsItsTextAtOnce();
    void openFileMakesDecodingKnown_data();
    void openFileMakesDecodingKnown();
    void exportToFullFileSystem();
    void exportToReadOnlyFileSystem();
    void listEditorSaveToFullFileSystem();
    void storeFaultIsMadeKnown();
};

// Qt Test calls this before each test function and again before each data row, so one row's files
// and log lines do not reach the next.
void TestWindowFaults::init()
{
    setUp();
}

void TestWindowFaults::cleanup()
{
    tearDown();
}

// Qt Test asks for the rows before it calls init(), so they carry only a word for the kind of
// fault; the test body makes the file itself once the fixture has been set up.
void TestWindowFaults::openFileFaultKeepsContent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("opens but cannot be read") << QStringLiteral("unreadable");
    QTest::newRow("larger than the box") << QStringLiteral("oversized");
    // Each of these used to hang the window or grow it without end.
    QTest::newRow("a named pipe") << QStringLiteral("pipe");
    QTest::newRow("a link to /dev/zero") << QStringLiteral("zero");
    QTest::newRow("a socket") << QStringLiteral("socket");
    QTest::newRow("a link to a named pipe") << QStringLiteral("link to pipe");
    QTest::newRow("a link to a socket") << QStringLiteral("link to socket");
}

// The kind decides both what is put at the path and which message the log must show. What follows
// is the same for each row: the box holds known text, the open fails, and the text must still be
// there.
void TestWindowFaults::openFileFaultKeepsContent()
{
    QFETCH(QString, kind);
    QString path = filePath(QStringLiteral("chosen.txt"));
    QString message;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folder().path()).mkdir(QStringLiteral("chosen.txt")));
        message = QStringLiteral("Cannot open file \"%1\". Is a directory").arg(path);
    } else if (kind == QLatin1String("unreadable")) {
        // The helper returns the error text to expect, which becomes the end of the message; an
        // empty return means that the file could not be made, and the test fails there.
        const QString description = testing::makeUnreadableFile(path, "text");
        QVERIFY(!description.isEmpty());
        message = QStringLiteral("Cannot open file \"%1\". %2").arg(path, description);
    } else if (kind == QLatin1String("pipe")) {
        QVERIFY(!testing::makeSpecialFile(testing::SpecialFile::NamedPipe, path).isEmpty());
        message = QStringLiteral("Cannot open file \"%1\". It is a named pipe, not a regular file").arg(path);
    } else if (kind == QLatin1String("socket") || kind.startsWith(QLatin1String("link to"))) {
        // One branch serves three rows: "link to socket" ends in "socket" and so expects the
        // socket message, while "link to pipe" falls to the pipe. A link is reported by what it
        // points to, with the same words as the thing itself.
        const bool socket = kind.endsWith(QLatin1String("socket"));
        const auto special = socket ? testing::SpecialFile::Socket : testing::SpecialFile::NamedPipe;
        QVERIFY(!(kind.startsWith(QLatin1String("link to")) ? testing::makeLinkToSpecialFile(special, path)
                                                            : testing::makeSpecialFile(special, path))
                     .isEmpty());
        message = QStringLiteral("Cannot open file \"%1\". %2")
                      .arg(path,
                          socket ? QStringLiteral("It is a socket, not a regular file")
                                 : QStringLiteral("It is a named pipe, not a regular file"));
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(!testing::makeSpecialFile(testing::SpecialFile::EndlessDevice, path).isEmpty());
        message = QStringLiteral("Cannot open file \"%1\". It is a device, not a regular file").arg(path);
    } else {
        // One byte more than the capacity, each byte being one character, so this is the smallest
        // text that must be refused. Its message carries no path.
        QVERIFY(writeBytes(path, QByteArray(lexo::textBoxCapacity() + 1, 'a')));
        message = QStringLiteral("Text exceeds memo capacity");
    }

    Window &f = form();
    // CRLF and Persian letters are both in the text, so the comparison below would also notice a
    // changed line end or a lost character.
    const QString before = QStringLiteral("the user's own text\r\nسطر دوم");
    lexo::setTextBoxText(f.Memo_Content, before);
    // The file name must be set before trigger(), because the action asks for it and finishes
    // before trigger() returns.
    form().userPrompts().setNextFileName(path);
    f.OpenFile1->trigger();
    QCOMPARE(logMessages(), (QStringList { QStringLiteral("Open File."), QStringLiteral("Error : ") + message }));
    QCOMPARE(f.contentText(), before);

    // The window goes on: a readable file opens as usual.
    const QString good = filePath(QStringLiteral("good.txt"));
    // The file has a bare LF, yet contentText() gives CRLF: the box's text is read back with CRLF
    // line ends whatever the file used.
    QVERIFY(writeBytes(good, "one\ntwo"));
    form().userPrompts().setNextFileName(good);
    f.OpenFile1->trigger();
    QCOMPARE(f.contentText(), QStringLiteral("one\r\ntwo"));
}

void TestWindowFaults::sparseFileFarPastTheBoxOpensAsItsTextAtOnce()
{
    // Its text ends at its first U+0000, right after the "a": the rest, a
    // hundred times what the box takes, is never read.
    const QString path = filePath(QStringLiteral("sparse.txt"));
    QVERIFY(writeBytes(path, "a\nb"));
    // Growing a file this way fills it with zero bytes, so the first U+0000 stands at offset 3,
    // just after "a\nb".
    QVERIFY(QFile::resize(path, 100 * lexo::textBoxCapacity()));
    Window &f = form();
    form().userPrompts().setNextFileName(path);
    f.OpenFile1->trigger();
    // The log has no capacity error although the file is far larger than the box: what counts is
    // the text before the U+0000, here three characters.
    QCOMPARE(logMessages(), QStringList { QStringLiteral("Open File.") });
    QCOMPARE(f.contentText(), QStringLiteral("a\r\nb"));
}

void TestWindowFaults::openFileMakesDecodingKnown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line"); // %1: the file's path
    // The literal is split after the mark because c, a and f are hex digits and would otherwise be
    // read as part of the \xBF escape. The \xC3\xA9 is a valid é; only the \xFF, which UTF-8 never
    // uses, spoils the file.
    QTest::newRow("bad byte after the UTF-8 mark")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xC3\xA9 \xFF")
        << QString()
        << QStringLiteral("Error : Cannot decode file \"%1\". The bytes after its UTF-8 mark are not valid UTF-8, "
                          "so it reads as empty");
    // Without a mark, bad bytes are replaced one by one: \xE9 would begin a longer sequence but a
    // space follows it, and \xFF is never valid, which makes two. The expected line names UTF-8,
    // so the row relies on that being the system code page.
    QTest::newRow("bytes the code page cannot read")
        << QByteArray("caf\xE9 \xFF") << QStringLiteral("caf\uFFFD \uFFFD")
        << QStringLiteral(
               "Warning : File \"%1\": 2 bytes replaced by U+FFFD, not valid in the system code page (UTF-8)");
}

void TestWindowFaults::openFileMakesDecodingKnown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, line);
    const QString path = filePath(QStringLiteral("chosen.txt"));
    QVERIFY(writeBytes(path, bytes));
    Window &f = form();
    // Unlike a file that cannot be opened, a badly decoded one does replace the content, and this
    // earlier text shows that it did, even where the new text is empty.
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("before"));
    f.userPrompts().setNextFileName(path);
    f.OpenFile1->trigger();
    // The rule's text stays (empty after a bad mark); the log says why.
    QCOMPARE(f.contentText(), text);
    QCOMPARE(logMessages(), (QStringList { QStringLiteral("Open File."), line.arg(path) }));
}

void TestWindowFaults::exportToFullFileSystem()
{
    ScratchMount mount(64 * 1024);
    REQUIRE_SCRATCH_MOUNT(mount);
    const QString path = mount.filePath(QStringLiteral("result.txt"));
    const QByteArray old("- 1 - _ old,9\r\n");
    QVERIFY(writeBytes(path, old));

    Window &f = form();
    // Gives five rows: a, b, "c d", c and d. The quoted phrase counts as one entry apart from its
    // words, and b is counted twice.
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("a b b \"c d\" c d"));
    startRunAndWait();
    QCOMPARE(f.rows().size(), 5);
    // Filled only now, because the old result above needed room to be written. It leaves a file
    // named "filler", which is removed later to free the space.
    QVERIFY(fillUp(mount.path()));

    // The run has already written to the log, so only the lines after this point belong to the
    // export.
    const qsizetype logStart = logMessages().size();
    form().userPrompts().setNextFileName(path);
    f.ExportResult1->trigger();
    QCOMPARE(logMessages().mid(logStart),
        (QStringList { QStringLiteral("Export Result."), QStringLiteral("Error : Stream write error") }));
    QCOMPARE(readBytes(path), old);
    // The two files are result.txt and filler. Hidden files are counted too, so a half-written
    // temporary file left behind would make it three.
    QCOMPARE(QDir(mount.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    QVERIFY(QFile::remove(mount.filePath(QStringLiteral("filler"))));
    form().userPrompts().setNextFileName(path);
    f.ExportResult1->trigger();
    QCOMPARE(readBytes(path),
        QByteArray("- 1 - _ b,2\r\n- 2 - _ d,1\r\n- 3 - _ \"c d\",1\r\n- 4 - _ c,1\r\n- 5 - _ a,1\r\n"));
}

void TestWindowFaults::exportToReadOnlyFileSystem()
{
    ScratchMount mount(64 * 1024);
    REQUIRE_SCRATCH_MOUNT(mount);
    const QString path = mount.filePath(QStringLiteral("result.txt"));
    const QByteArray old("- 1 - _ old,9\r\n");
    QVERIFY(writeBytes(path, old));
    // The old result has to be in place before this, since nothing can be written afterwards.
    QVERIFY(mount.setReadOnly(true));

    Window &f = form();
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("x y"));
    startRunAndWait();
    const qsizetype logStart = logMessages().size();
    form().userPrompts().setNextFileName(path);
    f.ExportResult1->trigger();
    // Here the export fails on creating the file, not on writing to it, so the message names the
    // path and the system's reason.
    QCOMPARE(logMessages().mid(logStart),
        (QStringList { QStringLiteral("Export Result."),
            QStringLiteral("Error : Cannot create file \"%1\". Read-only file system").arg(path) }));
    QCOMPARE(readBytes(path), old);
    QVERIFY(mount.setReadOnly(false));
}

void TestWindowFaults::listEditorSaveToFullFileSystem()
{
    ScratchMount mount(64 * 1024);
    REQUIRE_SCRATCH_MOUNT(mount);
    // The lists live in the current directory, here on the small file system.
    QVERIFY(QDir::setCurrent(mount.path()));
    const QByteArray old("the\r\nof\r\n");
    QVERIFY(writeBytes(mount.filePath(QStringLiteral("removelist.list")), old));
    QVERIFY(writeBytes(mount.filePath(QStringLiteral("ignorelist.list")), {}));

    Window &f = form();
    auto *editor = new TForm2(f.wordLists(), f.failureHandler(), &f); // owned by the main window
    editor->show();
    QCOMPARE(editor->memoText(), QStringLiteral("the\r\nof\r\n"));
    QStringList lines;
    // 2000 lines come to about 22.9 KB against the 9 bytes of the old list: too much for the
    // filled file system, but well within its 64 KB once the filler is gone.
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("Entry %1").arg(i);
    editor->setMemoText(lines.join(QStringLiteral("\r\n")));
    QVERIFY(fillUp(mount.path()));

    const qsizetype logStart = logMessages().size();
    editor->button1()->click();
    QCOMPARE(logMessages().mid(logStart), QStringList { QStringLiteral("Error : Stream write error") });
    // The window stays open with the text, and the file on disk is whole.
    QVERIFY(editor->isVisible());
    QCOMPARE(readBytes(mount.filePath(QStringLiteral("removelist.list"))), old);
    // The two lists and the filler; a leftover temporary file would be a fourth.
    QCOMPARE(QDir(mount.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);

    QVERIFY(QFile::remove(mount.filePath(QStringLiteral("filler"))));
    // The same click with nothing typed again: the text kept in the editor is what gets saved, and
    // only a successful save closes the window.
    editor->button1()->click();
    QVERIFY(!editor->isVisible());
    // Saving also updates the list in memory, in lower case: "Entry 0" becomes "entry 0", here and
    // on disk.
    QCOMPARE(f.wordLists().RemoveList.size(), 2000);
    QCOMPARE(f.wordLists().RemoveList.first(), QStringLiteral("entry 0"));
    QCOMPARE(
        readBytes(mount.filePath(QStringLiteral("removelist.list"))).left(18), QByteArray("entry 0\r\nentry 1\r\n"));
    // The window goes first, then the current directory leaves the mount, since a file system that
    // is some process's current directory counts as busy and mount ends with this function.
    closeForm();
    QVERIFY(QDir::setCurrent(folder().path()));
}

// Every fault of the word store is the store's to catch (tests/engine); the
// window's part is to pass the store's message on, whatever it is.
void TestWindowFaults::storeFaultIsMadeKnown()
{
    Window &f = form();
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("a b b"));
    const QByteArray notADatabase(4096, 'x');
    // The relative name puts the file in the current directory, where the run looks for its store.
    QVERIFY(writeBytes(QStringLiteral("Lexomander.mdb"), notADatabase));

    startRunAndWait();
    // The whole log is compared: a failed run still reports a result of 0 and closes with the
    // separator line.
    QCOMPARE(logMessages(),
        (QStringList { separatorLine, QStringLiteral("Start Processing..."),
            QStringLiteral("Error : Lexomander.mdb: file is not a database"), QStringLiteral("Result : 0"),
            QStringLiteral("Process Failed."), separatorLine }));
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Process Failed.Result : 0"));
    QVERIFY(f.rows().isEmpty());
    // The controls must be usable again after the failure, or the user could not start another
    // run.
    QVERIFY(f.chk1->isEnabled() && f.EditIgnoreList1->isEnabled());
    // The unusable file is left byte for byte as it was, not replaced by a new store.
    QCOMPARE(readBytes(QStringLiteral("Lexomander.mdb")), notADatabase);

    // The cause goes away; the next run works.
    QVERIFY(QFile::remove(QStringLiteral("Lexomander.mdb")));
    startRunAndWait();
    // "a b b" has two different words, hence two rows.
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Process Complete Successfully.Result : 2"));
    QCOMPARE(f.rows().size(), 2);
}

// Written out instead of using QTEST_MAIN so that the tests run under LexoApplication. It must
// exist before any window does, and qExec() returns the number of failures as the exit code.
int main(int argc, char *argv[])
{
    lexo::LexoApplication app(argc, argv);
    TestWindowFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfaults.moc"
