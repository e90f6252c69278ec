// Tools > Edit Remove List, Tools > Edit Ignore List and File > Export Result
// from the real main window: what they log, what the editors hand to the next
// run, and a failed export during a run.

#include "MainWindowFixture.h"
#include "MainWindowUnderTest.h"
#include "lists/WordLists.h"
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
#include <QTimer>
#include <functional>

using Window = testing::MainWindowUnderTest;

using lexo::UserPrompts;
using testing::readBytes;
using testing::writeBytes;

namespace {

// The line of 68 dots that opens and closes the log of a run, as failedExportDuringRunStopsPass()
// expects it.
const QString separatorLine = QString(68, QLatin1Char('.'));
const QString started = QStringLiteral("Start Processing...");
const QString terminatedLine = QStringLiteral("Thread Terminated.");
const QString complete = QStringLiteral("Process Complete Successfully.");

// "w0 w1 w2 ..." : count distinct words.
QString distinctWords(int count)
{
    // distinctWords(3) gives "w0 w1 w2"; a count of 0 gives an empty string.
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("w%1").arg(i);
    return words.join(QLatin1Char(' '));
}

} // namespace

// The fixture supplies the main window through form() and the log through logMessages(). Tests
// call createWindows() themselves, not init(), because some must first put a list file in the
// current folder for the start-up load to find.
class TestListAndExportCommands : public QObject, private testing::MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openingOnASpecialFileLogsAtOnce_data();
    void openingOnASpecialFileLogsAtOnce();

    void editListThroughMenu_data();
    void editListThroughMenu();
    void openingWithMissingFileLogsAndStillOpens();
    void saveAsksBeforeReplacingAnUndecodableList();
    void savedIgnoreListShapesNextRunAndExport();
    void cancelledExportLeavesLogAndStatus();
    void failedExportDuringRunStopsPass();

private:
    // The windows as the program creates them: main window, then both editors.
    void createWindows();
    // Runs `whileOpen` once the editor's modal loop is running.
    void whileModal(TListEditor *editor, const std::function<void()> &whileOpen);

    TListEditor *m_form2 = nullptr; // owned by the main window
    TListEditor *m_form3 = nullptr;
};

void TestListAndExportCommands::init()
{
    setUp();
}

void TestListAndExportCommands::cleanup()
{
    tearDown(); // the editors go with their main window
    // The editors are already deleted here. Null pointers keep a test that forgets createWindows()
    // from using the windows of an earlier one.
    m_form2 = m_form3 = nullptr;
}

void TestListAndExportCommands::createWindows()
{
    // The list files are read by the time this function returns, so a file meant for the start-up
    // load must be written before the call, and one meant only for the editor after it.
    Window &form1 = form();
    // Both editors work on the main window's own word lists and failure handler. That is why a
    // saved list reaches the next run and why an editor's failure shows up in the main log. The
    // last argument makes the main window their owner.
    m_form2 = new TForm2(form1.wordLists(), form1.failureHandler(), &form1);
    m_form3 = new TForm3(form1.wordLists(), form1.failureHandler(), &form1);
    // The menu actions open the editors handed over here, so this must come before a test triggers
    // one.
    form1.setListEditors(m_form2, m_form3);
    form1.show();
}

void TestListAndExportCommands::whileModal(TListEditor *editor, const std::function<void()> &whileOpen)
{
    // Call this before triggering the menu action: trigger() blocks in the modal loop until the
    // editor closes, and the zero timer fires once that loop runs. With the editor as context, the
    // timer is dropped if the window is deleted first.
    QTimer::singleShot(0, editor, [editor, whileOpen] {
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), editor);
        // A failed check inside whileOpen returns only from whileOpen, so the lines after this
        // call still run and close the window.
        whileOpen();
        if (editor->isVisible())
            editor->close(); // a failed check must not leave the loop running
    });
}

void TestListAndExportCommands::editListThroughMenu_data()
{
    QTest::addColumn<bool>("ignoreList");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("memoName");
    QTest::addColumn<QString>("fileName");
    // The two memo names differ in the case of their second word, and findChild() compares names
    // case-sensitively.
    QTest::newRow("remove") << false << "Edit Remove List."
                            << "Memo_Remove"
                            << "removelist.list";
    QTest::newRow("ignore") << true << "Edit Ignore List."
                            << "Memo_ignore"
                            << "ignorelist.list";
}

void TestListAndExportCommands::editListThroughMenu()
{
    QFETCH(bool, ignoreList);
    QFETCH(QString, message);
    QFETCH(QString, memoName);
    QFETCH(QString, fileName);
    QVERIFY(writeBytes(fileName, "Alpha\r\nBeta"));
    createWindows();
    TListEditor *editor = ignoreList ? m_form3 : m_form2;

    QString shown;
    // Capturing locals by reference works because trigger() below does not return before the
    // callback has run.
    whileModal(editor, [&] {
        auto *memo = editor->findChild<QPlainTextEdit *>(memoName);
        shown = memo->toPlainText();
        memo->setPlainText(QStringLiteral("One\nTwo"));
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    (ignoreList ? form().EditIgnoreList1 : form().EditRemoveList1)->trigger();

    // The box joins its lines with a plain line feed, although the file uses CR LF.
    QCOMPARE(shown, QStringLiteral("Alpha\nBeta"));
    QVERIFY(!editor->isVisible());
    QCOMPARE(logMessages(), QStringList { message });
    QCOMPARE(form().statusPanelText(0), message);
    const lexo::WordLists &lists = form().wordLists();
    // Save lowers the text: "One\nTwo" becomes "one" and "two" in memory, and the file gets CR LF
    // between the lines but none after the last.
    QCOMPARE(ignoreList ? lists.IgnoreList : lists.RemoveList, QStringList({ "one", "two" }));
    QCOMPARE(readBytes(fileName), QByteArray("one\r\ntwo"));
}

void TestListAndExportCommands::openingOnASpecialFileLogsAtOnce_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("ignoreList");
    // Two rows for each special file, one per list. The row carries only the index into the table,
    // so the case struct need not be a type that Qt Test can store.
    for (int i = 0; i < int(std::size(testing::specialFileCases)); ++i) {
        QTest::addRow("remove list, %s", testing::specialFileCases[i].name) << i << false;
        QTest::addRow("ignore list, %s", testing::specialFileCases[i].name) << i << true;
    }
}

void TestListAndExportCommands::openingOnASpecialFileLogsAtOnce()
{
    // A pipe would hold the window until something wrote to it, /dev/zero
    // fill the memory: refused with the path, and the editor still opens.
    QFETCH(int, which);
    QFETCH(bool, ignoreList);
    const testing::SpecialFileCase &special = testing::specialFileCases[which];
    // The start-up load still meets the ordinary files; only opening the editor meets the special
    // one. Otherwise the log would hold more than the two lines expected below.
    createWindows();
    const QString name = ignoreList ? QStringLiteral("ignorelist.list") : QStringLiteral("removelist.list");
    // The ordinary file must make room, since the special one takes its name.
    QVERIFY(QFile::remove(name));
    QVERIFY(!testing::makeSpecialFileCase(special, name).isEmpty());

    bool opened = false;
    whileModal(ignoreList ? m_form3 : m_form2, [&] { opened = true; });
    (ignoreList ? form().EditIgnoreList1 : form().EditRemoveList1)->trigger();

    QVERIFY(opened);
    const QStringList log = logMessages();
    // The menu's own message comes first, the refusal second.
    QCOMPARE(log.size(), 2);
    const QString path = QDir::current().absoluteFilePath(name);
    // The reason is fixed in the table of cases, so the whole line can be compared. For a missing
    // file only the start is checked, as its reason is not stated in the test.
    QCOMPARE(log.at(1), QStringLiteral("Error : Cannot open file \"%1\". %2").arg(path, QLatin1String(special.reason)));
}

void TestListAndExportCommands::openingWithMissingFileLogsAndStillOpens()
{
    createWindows();
    // Removed after the windows are created, so the start-up load succeeds and the editor alone
    // finds the file missing.
    QVERIFY(QFile::remove(QStringLiteral("removelist.list")));
    // Words that the file did not supply, so the last check can tell that closing replaced the
    // list and did not merely leave it alone.
    form().wordLists().RemoveList = QStringList { QStringLiteral("from start-up") };

    bool opened = false;
    whileModal(m_form2, [&] { opened = true; });
    form().EditRemoveList1->trigger();

    QVERIFY(opened);
    const QStringList log = logMessages();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0), QStringLiteral("Edit Remove List."));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("removelist.list"));
    QVERIFY2(
        log.at(1).startsWith(QStringLiteral("Error : Cannot open file \"%1\". ").arg(path)), qPrintable(log.at(1)));
    // Closed without Save: the empty box becomes the list.
    QCOMPARE(form().wordLists().RemoveList, QStringList {});
}

void TestListAndExportCommands::savedIgnoreListShapesNextRunAndExport()
{
    createWindows();
    whileModal(m_form3, [&] {
        m_form3->findChild<QPlainTextEdit *>(QStringLiteral("Memo_ignore"))->setPlainText(QStringLiteral("The"));
        QTest::mouseClick(m_form3->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    form().EditIgnoreList1->trigger();

    // Three spellings of the ignored word, which was saved as "the". All of them must drop out,
    // leaving cat twice and dog once, hence "cat,2" before "dog,1" in the exported file.
    lexo::setTextBoxText(form().Memo_Content, QStringLiteral("the cat The dog THE cat"));
    form().Start1->trigger();
    // The action is enabled again when the run is over. The macro keeps the event loop turning
    // while it waits, so the run can finish.
    QTRY_VERIFY_WITH_TIMEOUT(form().Start1->isEnabled(), 60000);

    // Answers the file question in advance. The name has no extension, and the export adds ".txt".
    form().userPrompts().setNextFileName(QStringLiteral("result"));
    form().ExportResult1->trigger();
    QCOMPARE(readBytes(QStringLiteral("result.txt")), QByteArray("- 1 - _ cat,2\r\n- 2 - _ dog,1\r\n"));
    QCOMPARE(logMessages().last(), QStringLiteral("Export Result."));
    QCOMPARE(form().statusPanelText(0), QStringLiteral("Export Result."));

    // Again without a new pass: the same file.
    form().userPrompts().setNextFileName(QStringLiteral("again.txt"));
    form().ExportResult1->trigger();
    // A name that already ends in ".txt" is used as it is.
    QCOMPARE(readBytes(QStringLiteral("again.txt")), readBytes(QStringLiteral("result.txt")));
}

void TestListAndExportCommands::cancelledExportLeavesLogAndStatus()
{
    createWindows();
    // Sets the status panel without adding to the log, so both can be checked separately after the
    // cancelled export.
    form().add_status_log(QStringLiteral("before"));
    // A null name stands for a cancelled file dialog, which still counts as one question asked.
    form().userPrompts().setNextFileName(QString());
    form().ExportResult1->trigger();
    QCOMPARE(form().userPrompts().questionsAsked(), 1);
    QVERIFY(logMessages().isEmpty());
    QCOMPARE(form().statusPanelText(0), QStringLiteral("before"));
    // The whole folder is listed, so a file created under an unexpected name would be noticed too.
    QCOMPARE(QDir::current().entryList(QDir::Files, QDir::Name),
        QStringList({ QStringLiteral("ignorelist.list"), QStringLiteral("removelist.list") }));
}

void TestListAndExportCommands::failedExportDuringRunStopsPass()
{
    createWindows();
    // Fifty different words would give a result above zero if the pass went on, so "Result : 0"
    // below shows that it stopped.
    lexo::setTextBoxText(form().Memo_Content, distinctWords(50));
    // The parent folder does not exist, so creating the file fails whatever rights the user has.
    const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("no such folder/result.txt"));
    // The signal arrives while the run is under way, which places the export in the middle of it.
    // With this object as context, the lambda runs in the test's own thread, where the menu action
    // has to be used.
    connect(&form(), &TForm1::contentRead, this, [&] {
        form().userPrompts().setNextFileName(chosen);
        form().ExportResult1->trigger();
    });
    form().Start1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(form().Start1->isEnabled(), 60000);

    const QStringList log = logMessages();
    // Three lines up to the export, one error and four closing lines. The stopped pass still ends
    // its log in the usual way, with "complete" and the separator.
    QCOMPARE(log.size(), 8);
    QCOMPARE(log.mid(0, 3), (QStringList { separatorLine, started, "Export Result." }));
    QVERIFY2(
        log.at(3).startsWith(QStringLiteral("Error : Cannot create file \"%1\". ").arg(chosen)), qPrintable(log.at(3)));
    QCOMPARE(log.mid(4), (QStringList { terminatedLine, "Result : 0", complete, separatorLine }));
    // The export does not create missing folders on the way to the file.
    QVERIFY(!QFileInfo::exists(QStringLiteral("no such folder")));
}

void TestListAndExportCommands::saveAsksBeforeReplacingAnUndecodableList()
{
    // One bad byte after the mark: the list reads as empty. Saving what the
    // box then shows would put it in place of entries the user never saw.
    const QByteArray unreadable("\xEF\xBB\xBF"
                                "first\r\nsecond\xFF\r\n");
    // The literal above is split after the mark because a hex escape would otherwise take the "f"
    // of "first" as one more digit.
    QVERIFY(writeBytes(QStringLiteral("removelist.list"), unreadable));
    createWindows();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("removelist.list"));
    const QString decodeError = QStringLiteral(
        "Error : Cannot decode file \"%1\". The bytes after its UTF-8 mark are not valid UTF-8, so it reads as empty")
                                    .arg(path);
    // At start-up too, and the load went on with the ignore list.
    QCOMPARE(logMessages(), QStringList { decodeError });
    QCOMPARE(form().splitNumber(), 1);

    QString shown = QStringLiteral("<not shown>");
    whileModal(m_form2, [&] {
        auto *memo = m_form2->findChild<QPlainTextEdit *>(QStringLiteral("Memo_Remove"));
        shown = memo->toPlainText();
        memo->setPlainText(QStringLiteral("New"));
        auto *save = m_form2->findChild<QPushButton *>(QStringLiteral("Button1"));
        // No: the file stays, and so does the window.
        form().userPrompts().setNextConfirmAnswer(false);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(form().userPrompts().questionsAsked(), 1);
        QVERIFY(m_form2->isVisible());
        QCOMPARE(readBytes(QStringLiteral("removelist.list")), unreadable);
        // Yes: replaced, knowingly.
        form().userPrompts().setNextConfirmAnswer(true);
        // This save closes the editor and so ends the modal loop; whileModal() then finds nothing
        // left to close.
        QTest::mouseClick(save, Qt::LeftButton);
    });
    form().EditRemoveList1->trigger();

    QCOMPARE(shown, QString());
    // The decoding error appears twice, once from the start-up load and once from opening the
    // editor. Saving adds no line of its own.
    QCOMPARE(logMessages(), (QStringList { decodeError, QStringLiteral("Edit Remove List."), decodeError }));
    QVERIFY(!m_form2->isVisible());
    QCOMPARE(form().userPrompts().questionsAsked(), 2);
    QCOMPARE(readBytes(QStringLiteral("removelist.list")), QByteArray("new"));
    QCOMPARE(form().wordLists().RemoveList, QStringList { "new" });

    // A readable list is saved without a question.
    whileModal(m_form2,
        [&] { QTest::mouseClick(m_form2->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton); });
    form().EditRemoveList1->trigger();
    // The count runs over the whole test, so 2 means no new question: the file now holds "new",
    // which decodes whole.
    QCOMPARE(form().userPrompts().questionsAsked(), 2);
    QVERIFY(!m_form2->isVisible());
}

// Written out because QTEST_MAIN would create a plain QApplication, while these tests run under
// the program's own application class. It must exist before any window does.
int main(int argc, char *argv[])
{
    lexo::LexoApplication app(argc, argv);
    TestListAndExportCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listandexportcommands.moc"
