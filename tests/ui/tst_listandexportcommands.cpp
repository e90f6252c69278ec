// Tools > Edit Remove List, Tools > Edit Ignore List and File > Export Result
// from the real main window: what they log, what the editors hand to the next
// run, and a failed export during a run.

#include "LexoApplication.h"
#include "ListEditor.h"
#include "MainWindowUnderTest.h"
#include "TForm1.h"
#include "TextBoxText.h"
#include "UserPrompts.h"
#include "WordLists.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using Window = testing::MainWindowUnderTest;

using lexo::UserPrompts;

namespace {

const QString separatorLine = QString(68, QLatin1Char('.'));
const QString started = QStringLiteral("Start Processing...");
const QString terminatedLine = QStringLiteral("Thread Terminated.");
const QString complete = QStringLiteral("Process Complete Successfully.");

void writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// "w0 w1 w2 ..." : count distinct words.
QString distinctWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("w%1").arg(i);
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestListAndExportCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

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
    QStringList logMessages() const;
    // Runs `whileOpen` once the editor's modal loop is running.
    void whileModal(TListEditor *editor, const std::function<void()> &whileOpen);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Window> m_form1;
    TListEditor *m_form2 = nullptr;
    TListEditor *m_form3 = nullptr;
    QString m_oldDir;
};

void TestListAndExportCommands::init()
{
    m_oldDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    writeBytes(QStringLiteral("removelist.list"), {});
    writeBytes(QStringLiteral("ignorelist.list"), {});
}

void TestListAndExportCommands::cleanup()
{
    if (m_form1)
        m_form1->shutdownWorker();
    m_form1.reset(); // the editors go with their main window
    QDir::setCurrent(m_oldDir);
    m_dir.reset();
}

void TestListAndExportCommands::createWindows()
{
    m_form1 = std::make_unique<Window>();
    m_form2 = new TForm2(m_form1->wordLists(), m_form1->failureHandler(), m_form1.get());
    m_form3 = new TForm3(m_form1->wordLists(), m_form1->failureHandler(), m_form1.get());
    m_form1->setListEditors(m_form2, m_form3);
    m_form1->show();
}

QStringList TestListAndExportCommands::logMessages() const
{
    // Each line: twelve-character time stamp, " - ", the message.
    QStringList messages;
    const QString text = m_form1->Memo_Log->toPlainText();
    if (text.isEmpty())
        return messages;
    for (const QString &line : text.split(QLatin1Char('\n')))
        messages << line.mid(15);
    return messages;
}

void TestListAndExportCommands::whileModal(TListEditor *editor, const std::function<void()> &whileOpen)
{
    QTimer::singleShot(0, editor, [editor, whileOpen] {
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), editor);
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
    writeBytes(fileName, "Alpha\r\nBeta");
    createWindows();
    TListEditor *editor = ignoreList ? m_form3 : m_form2;

    QString shown;
    whileModal(editor, [&] {
        auto *memo = editor->findChild<QPlainTextEdit *>(memoName);
        shown = memo->toPlainText();
        memo->setPlainText(QStringLiteral("One\nTwo"));
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    (ignoreList ? m_form1->EditIgnoreList1 : m_form1->EditRemoveList1)->trigger();

    QCOMPARE(shown, QStringLiteral("Alpha\nBeta"));
    QVERIFY(!editor->isVisible());
    QCOMPARE(logMessages(), QStringList { message });
    QCOMPARE(m_form1->statusPanelText(0), message);
    const lexo::WordLists &lists = m_form1->wordLists();
    QCOMPARE(ignoreList ? lists.IgnoreList : lists.RemoveList, QStringList({ "one", "two" }));
    QCOMPARE(readBytes(fileName), QByteArray("one\r\ntwo"));
}

void TestListAndExportCommands::openingWithMissingFileLogsAndStillOpens()
{
    createWindows();
    QVERIFY(QFile::remove(QStringLiteral("removelist.list")));
    m_form1->wordLists().RemoveList = QStringList { QStringLiteral("from start-up") };

    bool opened = false;
    whileModal(m_form2, [&] { opened = true; });
    m_form1->EditRemoveList1->trigger();

    QVERIFY(opened);
    const QStringList log = logMessages();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0), QStringLiteral("Edit Remove List."));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("removelist.list"));
    QVERIFY2(
        log.at(1).startsWith(QStringLiteral("Error : Cannot open file \"%1\". ").arg(path)), qPrintable(log.at(1)));
    // Closed without Save: the empty box becomes the list.
    QCOMPARE(m_form1->wordLists().RemoveList, QStringList {});
}

void TestListAndExportCommands::savedIgnoreListShapesNextRunAndExport()
{
    createWindows();
    whileModal(m_form3, [&] {
        m_form3->findChild<QPlainTextEdit *>(QStringLiteral("Memo_ignore"))->setPlainText(QStringLiteral("The"));
        QTest::mouseClick(m_form3->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    m_form1->EditIgnoreList1->trigger();

    lexo::setTextBoxText(m_form1->Memo_Content, QStringLiteral("the cat The dog THE cat"));
    m_form1->Start1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_form1->Start1->isEnabled(), 60000);

    m_form1->userPrompts().setNextFileName(QStringLiteral("result"));
    m_form1->ExportResult1->trigger();
    QCOMPARE(readBytes(QStringLiteral("result.txt")), QByteArray("- 1 - _ cat,2\r\n- 2 - _ dog,1\r\n"));
    QCOMPARE(logMessages().last(), QStringLiteral("Export Result."));
    QCOMPARE(m_form1->statusPanelText(0), QStringLiteral("Export Result."));

    // Again without a new pass: the same file.
    m_form1->userPrompts().setNextFileName(QStringLiteral("again.txt"));
    m_form1->ExportResult1->trigger();
    QCOMPARE(readBytes(QStringLiteral("again.txt")), readBytes(QStringLiteral("result.txt")));
}

void TestListAndExportCommands::cancelledExportLeavesLogAndStatus()
{
    createWindows();
    m_form1->add_status_log(QStringLiteral("before"));
    m_form1->userPrompts().setNextFileName(QString());
    m_form1->ExportResult1->trigger();
    QCOMPARE(m_form1->userPrompts().questionsAsked(), 1);
    QVERIFY(logMessages().isEmpty());
    QCOMPARE(m_form1->statusPanelText(0), QStringLiteral("before"));
    QCOMPARE(QDir::current().entryList(QDir::Files, QDir::Name),
        QStringList({ QStringLiteral("ignorelist.list"), QStringLiteral("removelist.list") }));
}

void TestListAndExportCommands::failedExportDuringRunStopsPass()
{
    createWindows();
    lexo::setTextBoxText(m_form1->Memo_Content, distinctWords(50));
    const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("no such folder/result.txt"));
    connect(m_form1.get(), &TForm1::contentRead, this, [&] {
        m_form1->userPrompts().setNextFileName(chosen);
        m_form1->ExportResult1->trigger();
    });
    m_form1->Start1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_form1->Start1->isEnabled(), 60000);

    const QStringList log = logMessages();
    QCOMPARE(log.size(), 8);
    QCOMPARE(log.mid(0, 3), (QStringList { separatorLine, started, "Export Result." }));
    QVERIFY2(
        log.at(3).startsWith(QStringLiteral("Error : Cannot create file \"%1\". ").arg(chosen)), qPrintable(log.at(3)));
    QCOMPARE(log.mid(4), (QStringList { terminatedLine, "Result : 0", complete, separatorLine }));
    QVERIFY(!QFileInfo::exists(QStringLiteral("no such folder")));
}

void TestListAndExportCommands::saveAsksBeforeReplacingAnUndecodableList()
{
    // One bad byte after the mark: the list reads as empty. Saving what the
    // box then shows would put it in place of entries the user never saw.
    const QByteArray unreadable("\xEF\xBB\xBF"
                                "first\r\nsecond\xFF\r\n");
    writeBytes(QStringLiteral("removelist.list"), unreadable);
    createWindows();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("removelist.list"));
    const QString decodeError = QStringLiteral(
        "Error : Cannot decode file \"%1\". The bytes after its UTF-8 mark are not valid UTF-8, so it reads as empty")
                                    .arg(path);
    // At start-up too, and the load went on with the ignore list.
    QCOMPARE(logMessages(), QStringList { decodeError });
    QCOMPARE(m_form1->splitNumber(), 1);

    QString shown = QStringLiteral("<not shown>");
    whileModal(m_form2, [&] {
        auto *memo = m_form2->findChild<QPlainTextEdit *>(QStringLiteral("Memo_Remove"));
        shown = memo->toPlainText();
        memo->setPlainText(QStringLiteral("New"));
        auto *save = m_form2->findChild<QPushButton *>(QStringLiteral("Button1"));
        // No: the file stays, and so does the window.
        m_form1->userPrompts().setNextConfirmAnswer(false);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(m_form1->userPrompts().questionsAsked(), 1);
        QVERIFY(m_form2->isVisible());
        QCOMPARE(readBytes(QStringLiteral("removelist.list")), unreadable);
        // Yes: replaced, knowingly.
        m_form1->userPrompts().setNextConfirmAnswer(true);
        QTest::mouseClick(save, Qt::LeftButton);
    });
    m_form1->EditRemoveList1->trigger();

    QCOMPARE(shown, QString());
    QCOMPARE(logMessages(), (QStringList { decodeError, QStringLiteral("Edit Remove List."), decodeError }));
    QVERIFY(!m_form2->isVisible());
    QCOMPARE(m_form1->userPrompts().questionsAsked(), 2);
    QCOMPARE(readBytes(QStringLiteral("removelist.list")), QByteArray("new"));
    QCOMPARE(m_form1->wordLists().RemoveList, QStringList { "new" });

    // A readable list is saved without a question.
    whileModal(m_form2,
        [&] { QTest::mouseClick(m_form2->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton); });
    m_form1->EditRemoveList1->trigger();
    QCOMPARE(m_form1->userPrompts().questionsAsked(), 2);
    QVERIFY(!m_form2->isVisible());
}

int main(int argc, char *argv[])
{
    lexo::LexoApplication app(argc, argv);
    TestListAndExportCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listandexportcommands.moc"
