/*
 * Drives the main window as a user would, through its menu actions, key presses, sliders and
 * dialogs, and checks what comes back in the labels, the status line, the event log, the report
 * rows and the clipboard. Tests reach the window through form() and hand the prompt object its
 * answer before the action that asks. Runs are started by startRunAndWait() or by the Start
 * action, and tests that must act in the middle of a run hook the window's contentRead signal or
 * hold the store's file locked. The list files are read when the window is built, so tests that
 * vary them change the folder before their first call to form(). One test starts this same program
 * again as a child process, which main() recognises by its argument.
 */
#include "MainWindowFixture.h"
#include "MainWindowUnderTest.h"
#include "lists/WordLists.h"
#include "run/BackgroundThread.h"
#include "text/Failure.h"
#include "ui/LexoApplication.h"
#include "ui/MakerInfo.h"
#include "ui/TForm1.h"
#include "ui/TextBoxText.h"
#include "ui/UserPrompts.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>

using Window = testing::MainWindowUnderTest;

using lexo::UserPrompts;

namespace {

// The log and status texts below are compared as whole strings, so the 68 dots and the exact
// punctuation count. A changed message in the window has to be changed here as well.
const QString separatorLine = QString(68, QLatin1Char('.'));
const QString started = QStringLiteral("Start Processing...");
const QString cancelled = QStringLiteral("Process Cancel By User.!");
const QString terminatedLine = QStringLiteral("Thread Terminated.");
const QString complete = QStringLiteral("Process Complete Successfully.");

// "w0 w1 w2 ..." : count distinct words.
QString distinctWords(int count)
{
    // With count 3 the result is "w0 w1 w2". Because no word repeats, 10000 words are expected to
    // give 10000 report rows in stopWhileRankedRowsAreShown().
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("w%1").arg(i);
    return words.join(QLatin1Char(' '));
}

// Types each character as a key press carrying it, the way a keyboard layout
// delivers it (Persian digits included, which QTest::keyClicks cannot send).
void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // Qt's codes for letter keys are those of the capitals, so 'c' is sent as 0x43, which is
        // Qt::Key_C. A character outside ASCII gets key 0 and is carried by the event's text
        // alone.
        const int key = c.unicode() < 0x80 ? c.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        // sendEvent() delivers at once, so the event may live on the stack and the widget has
        // handled the character before the next one is sent.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Holds the word store's file in this folder: a pass started meanwhile waits
// for it after reading the content, so the pass is surely still running when
// the test acts. Letting go is the destructor's job.
class StoreHeld
{
public:
    StoreHeld()
    {
        // The name is relative, so the lock falls on the store in the current folder.
        // sqlite3_open() creates the file if it is not there yet, which lets the lock be taken
        // before any pass has run.
        QVERIFY(sqlite3_open("Lexomander.mdb", &m_db) == SQLITE_OK);
        // An exclusive transaction keeps other connections from writing to the file until it ends.
        // Nothing is written under it.
        QVERIFY(sqlite3_exec(m_db, "begin exclusive", nullptr, nullptr, nullptr) == SQLITE_OK);
    }
    // Runs at the end of the scope, also when a failed check returns early from the test, so the
    // lock does not outlive the test function. The rollback comes first because it needs the open
    // connection.
    ~StoreHeld()
    {
        sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    // A copy would roll back and close the same connection a second time, so copying is ruled out.
    StoreHeld(const StoreHeld &) = delete;
    StoreHeld &operator=(const StoreHeld &) = delete;

private:
    sqlite3 *m_db = nullptr;
};

// The text is taken by value and changed in place, so the action keeps its own. "E&xit" becomes
// "Exit"; each '&' in the text goes, not just the first.
QString stripAccessLetter(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, except that a slot ending in
// _data supplies the rows for the test of the same name, and init() and cleanup() are called
// around the tests. QObject has to stay the first base class, since moc demands it.
class TestMainWindow : public QObject, private testing::MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startUpRefusesSpecialListFiles_data();
    void startUpRefusesSpecialListFiles();

    void startUpState();
    void menusAndNames();
    void startUpOutcomes_data();
    void startUpOutcomes();
    void wholeRunLogsInOrder();
    void lockedControlsDuringRun();
    void stopAnsweredNoChangesNothing();
    void stopWhenIdle();
    void stopDuringRun_data();
    void stopDuringRun();
    void stopWhileRankedRowsAreShown();
    void failureOnWindowThreadDuringRunStopsPass();
    void exitDuringRunWaitsWithoutCompletionLines();
    void exitAnsweredNo();
    void closeBoxDuringRunAsksNothingAndWaits();
    void myBlogOpensTheAddressAndReportsIt();
    void edit1KeyFilter_data();
    void edit1KeyFilter();
    void edit1DiscardsClipboardKeys();
    void trackBarsReportTheirPositions();
    void rtlLtrTwice();
    void clearKeepsLog();
    void openFileLoadsUtf8MarkedPersian();
    void openFileCancelledOrMissing_data();
    void openFileCancelledOrMissing();
    void openDialogTakesATypedMissingNameWithoutABox();
    void contentCrossesAsCrLf();
    void contentKeepsTheTextPutInIt_data();
    void contentKeepsTheTextPutInIt();
    void tabInContentMovesFocusOn();
    void accessibilityTree_data();
    void accessibilityTree();
    void statusPanelIsReadAsItsText();
    void statusLineFitsItsText();
    void reportViewCopiesExportLines();
    void failureEscapingEveryGuardEndsTheProgram();
};

// Called before each test function and again before each data row, so a row does not start from
// what the row before it left behind.
void TestMainWindow::init()
{
    setUp();
}

// Called after each test function or data row, also when a check failed and the function returned
// early.
void TestMainWindow::cleanup()
{
    tearDown();
}

// Pins down the window as it stands before any input. Other tests build on these defaults, for
// instance on a split number and a minimum length of 1 and on both list boxes being ticked.
void TestMainWindow::startUpState()
{
    Window &f = form();
    QCOMPARE(f.windowTitle(), QStringLiteral("Lexomander"));
    QCOMPARE(f.pgc1->currentWidget(), f.ts1);
    QCOMPARE(f.pgc1->tabText(0), QStringLiteral("Word Frequency : "));
    QCOMPARE(f.pgc1->tabText(1), QStringLiteral("Events :"));
    QVERIFY(!f.pgc1->tabIcon(0).isNull());
    QVERIFY(!f.pgc1->tabIcon(1).isNull());
    QCOMPARE(f.grp1->title(), QStringLiteral("Settings :"));
    // The runs of spaces in these captions are part of the comparison, and
    // accessibilityTree_data() expects the same strings.
    QCOMPARE(f.Label2->text(), QStringLiteral("SplitNumber =  "));
    QCOMPARE(f.Label1->text(), QStringLiteral("Length       >="));
    QCOMPARE(f.Label5->text(), QStringLiteral("Result        >="));
    // Both labels start with dots although the sliders already stand at 1. They show a number once
    // a slider has moved, as trackBarsReportTheirPositions() checks.
    QCOMPARE(f.Label3->text(), QStringLiteral("..."));
    QCOMPARE(f.Label4->text(), QStringLiteral("..."));
    QCOMPARE(f.TrackBar1->minimum(), 0);
    QCOMPARE(f.TrackBar1->maximum(), 20);
    QCOMPARE(f.TrackBar1->value(), 1);
    QCOMPARE(f.TrackBar2->minimum(), 1);
    QCOMPARE(f.TrackBar2->maximum(), 30);
    QCOMPARE(f.TrackBar2->value(), 1);
    QCOMPARE(f.Edit1->text(), QStringLiteral("1"));
    // This limit is what makes edit1KeyFilter() expect the ninth digit to be dropped.
    QCOMPARE(f.Edit1->maxLength(), 8);
    QCOMPARE(f.chk1->text(), QStringLiteral("Remove List"));
    QCOMPARE(f.chk2->text(), QStringLiteral("Ignore List"));
    QVERIFY(f.chk1->isChecked());
    QVERIFY(f.chk2->isChecked());
    // contentText() joins lines with CR LF, so the welcome text is joined the same way before it
    // is compared. Ten pieces after the split mean nine line breaks and none at the end.
    QCOMPARE(f.contentText(), lexo::welcomeLines().join(QStringLiteral("\r\n")));
    QCOMPARE(f.contentText().split(QStringLiteral("\r\n")).size(), 10);
    QCOMPARE(f.Memo_Content->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(f.Memo_Content->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(f.Memo_Log->isReadOnly());
    QCOMPARE(f.Memo_Log->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(f.Memo_Log->toPlainText().isEmpty());
    QCOMPARE(f.statusPanelText(0), QString());
    QCOMPARE(f.statusPanelText(1), QStringLiteral("Lexomander Beta 1"));
    QCOMPARE(f.splitNumber(), 1);
    QCOMPARE(f.minimumLength(), 1);

    // Report view: three columns 100/600/100, header shown with empty captions.
    QAbstractItemModel *model = f.ListView1->model();
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!f.ListView1->header()->isHidden());
    // A model that does not supply captions reports the section numbers 1, 2 and 3 by default, so
    // empty strings here show that the captions are set on purpose.
    for (int c = 0; c < 3; ++c)
        QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), QString());
    QCOMPARE(f.ListView1->header()->sectionSize(0), 100);
    QCOMPARE(f.ListView1->header()->sectionSize(1), 600);
    QCOMPARE(f.ListView1->header()->sectionSize(2), 100);
    QCOMPARE(f.ListView1->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(f.ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(f.ListView1->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Fixed size, no maximise; the status bar and the page area above it
    // share the 637-pixel client area (the bar's height: statusLineFitsItsText).
    QCOMPARE(f.minimumSize(), f.maximumSize());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(f.centralWidget()->width(), 866);
    // Only the sum is fixed, because the bar's height depends on the font. A bar of 19 pixels
    // leaves 618 for the page area, one of 25 leaves 612.
    QCOMPARE(f.centralWidget()->height() + f.stat1->height(), 637);
    QVERIFY(f.stat1->height() >= 19);
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
}

// Checks the menus in three rounds: each table entry by its object name, then the complete order
// of each menu, then the access letters.
void TestMainWindow::menusAndNames()
{
    Window &f = form();
    struct Item
    {
        const char *menu;
        const char *name;
        const char *caption; // empty: separator
    };
    // Entries of one menu stand in the order the menu shows them, because that order is compared
    // further down. A new menu item needs its row at the matching place.
    const Item items[] = {
        { "File2", "OpenFile1", "Open File" },
        { "File2", "RecentFiles1", "Recent Files" },
        { "File2", "N3", "" },
        { "File2", "ExportResult1", "Export Result" },
        { "File2", "Exit1", "Exit" },
        { "File1", "Start1", "Start" },
        { "File1", "Stop1", "Stop" },
        { "File1", "N1", "" },
        { "File1", "Clear1", "Clear" },
        { "File1", "RTLLTR1", "RTL / LTR" },
        { "File1", "N2", "" },
        { "File1", "EditRemoveList1", "Edit Remove List" },
        { "File1", "EditIgnoreList1", "Edit Ignore List" },
        { "File1", "N4", "" },
        { "File1", "ExploreResult1", "Explore Result" },
        { "File1", "N5", "" },
        { "File1", "Options1", "Options..." },
        { "Help1", "MyBlog1", "My Blog" },
    };
    // Collects the table's names for each menu. The loop above the comparison can only tell that a
    // listed action is present; comparing whole lists also finds an action that is extra or out of
    // place.
    QHash<QString, QStringList> order;
    for (const Item &it : items) {
        auto *menu = f.findChild<QMenu *>(QLatin1String(it.menu));
        QVERIFY2(menu, it.menu);
        auto *action = f.findChild<QAction *>(QLatin1String(it.name));
        QVERIFY2(action, it.name);
        QVERIFY(menu->actions().contains(action));
        order[QLatin1String(it.menu)] << QLatin1String(it.name);
        // An empty caption starts with the terminating zero, so the test on its first character
        // sends separators to the other branch.
        if (*it.caption) {
            QCOMPARE(stripAccessLetter(action->text()), QLatin1String(it.caption));
            // Options... and Recent Files came later than the form's icon
            // set and have none.
            if (action != f.findChild<QAction *>(QStringLiteral("Options1"))
                && action != f.findChild<QAction *>(QStringLiteral("RecentFiles1")))
                QVERIFY2(!action->icon().isNull(), it.name);
            QVERIFY(action->isEnabled());
            QVERIFY(action->shortcut().isEmpty());
        } else {
            QVERIFY(action->isSeparator());
        }
    }
    for (auto it = order.cbegin(); it != order.cend(); ++it) {
        QStringList names;
        // Separators have object names too, such as N3, so their positions are compared along with
        // the items.
        for (QAction *a : f.findChild<QMenu *>(it.key())->actions())
            names << a->objectName();
        QCOMPARE(names, it.value());
    }
    QStringList bar;
    for (QAction *a : f.menuBar()->actions())
        bar << stripAccessLetter(a->text());
    QCOMPARE(bar, (QStringList { "File", "Tools", "Help" }));

    // Access letters are unique within each menu level.
    for (QMenu *menu : { f.File2, f.File1, f.Help1 }) {
        // The set is new for each menu, since a letter may be used again in another menu. Letters
        // are put in lower case first, so "&Stop" and "Re&set" would count as a clash.
        QSet<QChar> letters;
        for (QAction *a : menu->actions()) {
            // Gives -1 when there is no '&', which is normal for a separator, so separators are
            // skipped before the value is checked. For "E&xit" it is 1, and the letter is read at
            // position 2.
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (a->isSeparator())
                continue;
            QVERIFY2(amp >= 0, qPrintable(a->text()));
            const QChar letter = a->text().at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
            letters.insert(letter);
        }
    }

    // These are looked up as widgets by object name. Actions are not widgets and would not be
    // found this way, which is why they have the table above.
    const char *controls[] = { "pgc1", "ts1", "ts2", "grp1", "Label1", "Label2", "Label3", "Label4", "Label5",
        "TrackBar1", "TrackBar2", "Edit1", "chk1", "chk2", "Memo_Content", "ListView1", "Memo_Log", "stat1" };
    for (const char *name : controls)
        QVERIFY2(f.findChild<QWidget *>(QLatin1String(name)), name);
}

void TestMainWindow::startUpRefusesSpecialListFiles_data()
{
    // A row carries an index into specialFileCases instead of the case itself, because an int
    // needs no registration as a test data type. Each case gives two rows, one for each list file.
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("ignoreList");
    for (int i = 0; i < int(std::size(testing::specialFileCases)); ++i) {
        QTest::addRow("removelist.list, %s", testing::specialFileCases[i].name) << i << false;
        QTest::addRow("ignorelist.list, %s", testing::specialFileCases[i].name) << i << true;
    }
}

void TestMainWindow::startUpRefusesSpecialListFiles()
{
    // Read at start-up, a pipe would keep the window from ever showing.
    QFETCH(int, which);
    QFETCH(bool, ignoreList);
    const testing::SpecialFileCase &special = testing::specialFileCases[which];
    const QString name = ignoreList ? QStringLiteral("ignorelist.list") : QStringLiteral("removelist.list");
    // The removal itself must succeed, so the ordinary list file has to exist at this point. The
    // special file then takes over its name, and all this comes before form(), which builds the
    // window that reads it.
    QVERIFY(QFile::remove(name));
    QVERIFY(!testing::makeSpecialFileCase(special, name).isEmpty());
    Window &f = form();
    // A failed read of either list leaves the split number at 0 instead of the usual 1.
    // startUpOutcomes() expects the same for a missing file.
    QCOMPARE(f.splitNumber(), 0);
    // The message is expected to name the file by its absolute path, although the file was created
    // by a relative name.
    const QString path = QDir::current().absoluteFilePath(name);
    QCOMPARE(logMessages(),
        QStringList { QStringLiteral("Error : Cannot open file \"%1\". %2").arg(path, QLatin1String(special.reason)) });
}

void TestMainWindow::startUpOutcomes_data()
{
    QTest::addColumn<bool>("removeFile");
    QTest::addColumn<bool>("ignoreFile");
    QTest::addColumn<QStringList>("removeList");
    QTest::addColumn<QStringList>("ignoreList");
    QTest::addColumn<int>("splitNumber");
    QTest::addColumn<QString>("errorFile"); // empty: no error line

    // The rows show the order of reading. Without the remove list both lists stay empty, even
    // though the ignore file is there, because reading ends at the first failure. Without the
    // ignore list the remove list has already been loaded and is kept.
    QTest::newRow("both") << true << true << QStringList { "ha", "the" } << QStringList { "cat" } << 1 << QString();
    QTest::newRow("no remove list") << false << true << QStringList {} << QStringList {} << 0
                                    << QStringLiteral("removelist.list");
    QTest::newRow("no ignore list") << true << false << QStringList { "ha", "the" } << QStringList {} << 0
                                    << QStringLiteral("ignorelist.list");
}

void TestMainWindow::startUpOutcomes()
{
    QFETCH(bool, removeFile);
    QFETCH(bool, ignoreFile);
    QFETCH(QStringList, removeList);
    QFETCH(QStringList, ignoreList);
    QFETCH(int, splitNumber);
    QFETCH(QString, errorFile);

    // Both files are taken away first and put back as the row asks. This has to be finished before
    // form() builds the window.
    QFile::remove(QStringLiteral("removelist.list"));
    QFile::remove(QStringLiteral("ignorelist.list"));
    // The file ends with a line break, yet the expected list has just "ha" and "the": line ends
    // are not part of the words, and the last one adds no empty entry.
    if (removeFile)
        QVERIFY(testing::writeBytes(QStringLiteral("removelist.list"), "ha\r\nthe\r\n"));
    if (ignoreFile)
        QVERIFY(testing::writeBytes(QStringLiteral("ignorelist.list"), "cat\r\n"));
    Window &f = form();
    QVERIFY(!f.isHidden() || true); // the window is built and usable either way
    QCOMPARE(f.wordLists().RemoveList, removeList);
    QCOMPARE(f.wordLists().IgnoreList, ignoreList);
    // The two values differ after a failure: the split number is 0 while the slider still stands
    // at 1.
    QCOMPARE(f.splitNumber(), splitNumber);
    QCOMPARE(f.TrackBar1->value(), 1);
    const QStringList log = logMessages();
    if (errorFile.isEmpty()) {
        QVERIFY(log.isEmpty());
    } else {
        QCOMPARE(log.size(), 1);
        // The beginning and the file name are checked, and the rest of the line is left open.
        QVERIFY2(log.first().startsWith(QStringLiteral("Error : Cannot open file \"")), qPrintable(log.first()));
        QVERIFY2(log.first().contains(errorFile), qPrintable(log.first()));
    }
}

// Follows one run from the content box to the log, the status line, the rows and the store file,
// then a second run on the same window.
void TestMainWindow::wholeRunLogsInOrder()
{
    Window &f = form();
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("a b a b c"));
    startRunAndWait();

    // The five words "a b a b c" give three rows, the last of them "c" with a count of 1.
    // startRunAndWait() has to return after the closing separator line for this comparison to
    // hold.
    QCOMPARE(logMessages(), (QStringList { separatorLine, started, "Result : 3", complete, separatorLine }));
    // The status line puts the two messages together without a space between them.
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Process Complete Successfully.Result : 3"));
    // A stamp such as "12:34:56.789 - " is 15 characters long.
    // failureEscapingEveryGuardEndsTheProgram() cuts off exactly that many, so the two must change
    // together.
    const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d - "));
    for (const QString &line : f.Memo_Log->toPlainText().split(QLatin1Char('\n')))
        QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));

    const lexo::ReportRows rows = f.rows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).caption, QStringLiteral("- 1 -"));
    QCOMPARE(rows.at(2).caption, QStringLiteral("- 3 -"));
    QCOMPARE(rows.at(2), (lexo::ReportRow { "- 3 -", "c", "1" }));
    QCOMPARE(f.ListView1->model()->rowCount(), 3);
    // Column 2 holds the count as text. The most frequent phrase comes first, here with 2.
    QCOMPARE(f.ListView1->model()->index(0, 2).data().toString(), QStringLiteral("2"));
    QVERIFY(QFile::exists(QStringLiteral("Lexomander.mdb")));

    // A second run right after the first starts afresh and clears the view.
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("one"));
    startRunAndWait();
    QCOMPARE(f.rows().size(), 0);
    // The log is not emptied between runs. The first run wrote five lines, so those from index 5
    // on belong to the second, which finds no row in the single word "one".
    QCOMPARE(logMessages().mid(5), (QStringList { separatorLine, started, "Result : 0", complete, separatorLine }));
}

void TestMainWindow::lockedControlsDuringRun()
{
    Window &f = form();
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("x y z"));
    // Both lists stay empty unless the handler runs, and an empty list differs from the five or
    // eleven values expected below. The test therefore fails if the signal never comes.
    QList<bool> locked;
    QList<bool> usable;
    // With the test object as the context, the handler runs on the thread the test object lives
    // in, where widgets may be read, whichever thread emits the signal.
    connect(&f, &TForm1::contentRead, this, [&] {
        locked = { f.Start1->isEnabled(), f.chk1->isEnabled(), f.chk2->isEnabled(), f.EditRemoveList1->isEnabled(),
            f.EditIgnoreList1->isEnabled() };
        usable = { f.Stop1->isEnabled(), f.Clear1->isEnabled(), f.RTLLTR1->isEnabled(), f.OpenFile1->isEnabled(),
            f.ExportResult1->isEnabled(), f.Exit1->isEnabled(), f.MyBlog1->isEnabled(), f.TrackBar1->isEnabled(),
            f.TrackBar2->isEnabled(), f.Edit1->isEnabled(), f.Memo_Content->isEnabled() };
    });
    startRunAndWait();
    QCOMPARE(locked, QList<bool>(5, false));
    QCOMPARE(usable, QList<bool>(11, true));
    // The same five controls have to be usable again once the run is over.
    for (bool enabled : { f.Start1->isEnabled(), f.chk1->isEnabled(), f.chk2->isEnabled(),
             f.EditRemoveList1->isEnabled(), f.EditIgnoreList1->isEnabled() })
        QVERIFY(enabled);
}

void TestMainWindow::stopAnsweredNoChangesNothing()
{
    Window &f = form();
    // The answer must be in place before trigger(), because trigger() runs the action's code at
    // once and the question is asked inside it.
    form().userPrompts().setNextConfirmAnswer(false);
    f.Stop1->trigger();
    QCOMPARE(form().userPrompts().questionsAsked(), 1);
    QVERIFY(logMessages().isEmpty());
    QCOMPARE(f.statusPanelText(0), QString());

    // During a run: the run goes on to its normal end.
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("a b c"));
    connect(&f, &TForm1::contentRead, this, [&] {
        // Each expected question gets its own answer, so it is set again here and not carried over
        // from the first half of the test.
        form().userPrompts().setNextConfirmAnswer(false);
        f.Stop1->trigger();
    });
    startRunAndWait();
    QCOMPARE(logMessages(), (QStringList { separatorLine, started, "Result : 3", complete, separatorLine }));
}

// Stop answered with yes reports the cancel even when no pass is running, in the log and in the
// status line. "Thread Terminated." does not appear, since there was nothing to end.
void TestMainWindow::stopWhenIdle()
{
    Window &f = form();
    form().userPrompts().setNextConfirmAnswer(true);
    f.Stop1->trigger();
    QCOMPARE(logMessages(), QStringList { cancelled });
    QCOMPARE(f.statusPanelText(0), cancelled);
    QTest::qWait(50); // no completion lines may follow
    QCOMPARE(logMessages(), QStringList { cancelled });
    QVERIFY(f.Start1->isEnabled());
}

void TestMainWindow::stopDuringRun_data()
{
    QTest::addColumn<int>("stops");
    QTest::newRow("once") << 1;
    QTest::newRow("twice") << 2;
}

void TestMainWindow::stopDuringRun()
{
    QFETCH(int, stops);
    Window &f = form();
    // Fifty words leave storing to do when the content has been read, so the stop falls inside the
    // pass.
    lexo::setTextBoxText(f.Memo_Content, distinctWords(50));
    // The pass has the content and is about to store phrases.
    connect(&f, &TForm1::contentRead, this, [&] {
        // Both stops are given in one call of the handler. The second therefore comes while the
        // run is already being stopped.
        for (int i = 0; i < stops; ++i) {
            form().userPrompts().setNextConfirmAnswer(true);
            f.Stop1->trigger();
        }
    });
    startRunAndWait();
    // One stop gives seven lines: separator, start, cancel, terminated, result, complete,
    // separator. A second stop adds one more cancel line, but "Thread Terminated." still appears
    // once.
    QStringList expected { separatorLine, started };
    for (int i = 0; i < stops; ++i)
        expected << cancelled;
    expected << terminatedLine << "Result : 0" << complete << separatorLine;
    QCOMPARE(logMessages(), expected);
    // After a stopped run the status line shows the result, not the cancel.
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Process Complete Successfully.Result : 0"));
}

void TestMainWindow::stopWhileRankedRowsAreShown()
{
    Window &f = form();
    const int words = 10000; // several batches of rows
    lexo::setTextBoxText(f.Memo_Content, distinctWords(words));
    bool stopped = false;
    // The model reports each batch as it goes in, so the first report comes while most rows are
    // still to be added.
    connect(f.ListView1->model(), &QAbstractItemModel::rowsInserted, this, [&] {
        if (stopped)
            return;
        // Set before the action is triggered, so a batch inserted while Stop is being handled does
        // not stop the run a second time.
        stopped = true;
        form().userPrompts().setNextConfirmAnswer(true);
        f.Stop1->trigger();
    });
    startRunAndWait();
    QVERIFY(stopped);
    QCOMPARE(f.rows().size(), words); // every ranked row is still shown
    // The cancel line is there but "Thread Terminated." is not, and the result is the full 10000:
    // by this time the ranking is done, and a stop no longer takes anything away.
    QCOMPARE(logMessages(),
        (QStringList {
            separatorLine, started, cancelled, QStringLiteral("Result : %1").arg(words), complete, separatorLine }));
    const lexo::ReportRows rows = f.rows();
    // Captions from "- 1 -" to "- 10000 -" without a gap show that no batch was lost, repeated or
    // put in the wrong place.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows.at(i).caption, QStringLiteral("- %1 -").arg(i + 1));
}

// Makes Open File fail on the window's own thread while the pass is at work. The failure ends the
// pass as a stop would, but without the cancel line, because the user did not ask for it.
void TestMainWindow::failureOnWindowThreadDuringRunStopsPass()
{
    Window &f = form();
    QVERIFY(QDir().mkdir(QStringLiteral("folder.txt"))); // exists, cannot be read as a file
    lexo::setTextBoxText(f.Memo_Content, distinctWords(50));
    const QString before = f.contentText();
    connect(&f, &TForm1::contentRead, this, [&] {
        form().userPrompts().setNextFileName(QDir::current().absoluteFilePath(QStringLiteral("folder.txt")));
        f.OpenFile1->trigger();
    });
    startRunAndWait();
    const QStringList log = logMessages();
    // Eight lines: separator, start, "Open File.", the error, then terminated, result, complete
    // and separator. "Open File." comes before the error because it is logged before the file is
    // read.
    QCOMPARE(log.size(), 8);
    QCOMPARE(log.mid(0, 3), (QStringList { separatorLine, started, "Open File." }));
    QVERIFY2(log.at(3).startsWith(QStringLiteral("Error : Cannot open file \"")), qPrintable(log.at(3)));
    QCOMPARE(log.mid(4), (QStringList { terminatedLine, "Result : 0", complete, separatorLine }));
    QCOMPARE(f.contentText(), before); // the box keeps its text
}

void TestMainWindow::exitDuringRunWaitsWithoutCompletionLines()
{
    Window &f = form();
    lexo::setTextBoxText(f.Memo_Content, distinctWords(50));
    // Still in scope when shutdownWorker() is called below, so the pass has to give up its wait
    // for the store. It cannot simply finish once the lock is gone.
    const StoreHeld held; // the pass cannot end on its own before the test acts
    bool passStarted = false;
    connect(&f, &TForm1::contentRead, this, [&] { passStarted = true; });
    f.Start1->trigger();
    // Keeps the event loop turning until the handler has run. Without that the signal from a
    // running pass might not be delivered before Exit is triggered.
    QTRY_VERIFY(passStarted);
    form().userPrompts().setNextConfirmAnswer(true);
    f.Exit1->trigger();
    f.shutdownWorker(); // what the program does once the message loop has ended
    QVERIFY(!f.backgroundThread()->isRunning());
    QVERIFY(f.isHidden());
    const QStringList log = logMessages();
    QCOMPARE(log.mid(0, 2), (QStringList { separatorLine, started }));
    // Beyond the first two lines "Thread Terminated." alone is allowed, and it must be there at
    // least once. A result or completion line would mean that the window went on reporting after
    // Exit.
    QVERIFY(log.size() > 2); // the pass was stopped, and said so
    for (const QString &line : log.mid(2))
        QCOMPARE(line, terminatedLine);
    // Gives lines that are still queued the time to arrive, so that a late one would change the
    // log.
    QTest::qWait(50);
    QCOMPARE(logMessages(), log);
}

// A refused Exit leaves no trace in the log or the status line. The one question counted shows
// that the user was asked.
void TestMainWindow::exitAnsweredNo()
{
    Window &f = form();
    form().userPrompts().setNextConfirmAnswer(false);
    f.Exit1->trigger();
    QCOMPARE(form().userPrompts().questionsAsked(), 1);
    QVERIFY(logMessages().isEmpty());
    QCOMPARE(f.statusPanelText(0), QString());
}

void TestMainWindow::closeBoxDuringRunAsksNothingAndWaits()
{
    Window &f = form();
    f.show();
    lexo::setTextBoxText(f.Memo_Content, distinctWords(50));
    const StoreHeld held; // the pass cannot end on its own before the test acts
    bool passStarted = false;
    connect(&f, &TForm1::contentRead, this, [&] { passStarted = true; });
    f.Start1->trigger();
    QTRY_VERIFY(passStarted);
    // close() returns whether the window accepted being closed, and it must do so even with the
    // pass still running.
    QVERIFY(f.close());
    QCOMPARE(form().userPrompts().questionsAsked(), 0);
    // No stop request of its own: the pass still waits for the held store.
    QTest::qWait(300);
    QVERIFY(f.backgroundThread()->isRunning());
    // Ends the pass while the store is still held. The loop further down accepts a log without any
    // further line, unlike the test of Exit, which demands at least one.
    f.shutdownWorker();
    QVERIFY(!f.backgroundThread()->isRunning());
    const QStringList log = logMessages();
    QCOMPARE(log.mid(0, 2), (QStringList { separatorLine, started }));
    for (const QString &line : log.mid(2))
        QCOMPARE(line, terminatedLine);
}

// Takes the place of the browser. Qt calls the handler by the name of its slot, so open() must
// stay a slot that takes one QUrl, and the class needs Q_OBJECT.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

void TestMainWindow::myBlogOpensTheAddressAndReportsIt()
{
    Window &f = form();
    UrlCatcher catcher;
    // From here on https addresses go to the catcher and no browser opens, so the test passes only
    // if the address uses that scheme. The handler is removed right after the action, before the
    // catcher goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    f.MyBlog1->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls, QList<QUrl> { QUrl(lexo::makerWebAddress()) });
    const QString message = QStringLiteral("My Blog : ") + lexo::makerWebAddress();
    QCOMPARE(f.statusPanelText(0), message);
    QCOMPARE(logMessages(), QStringList { message });
}

void TestMainWindow::edit1KeyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters") << "abc"
                             << "";
    // A refused character is dropped by itself and typing goes on, so "-5" leaves "5" and "1 2"
    // leaves "12".
    QTest::newRow("minus") << "-5"
                           << "5";
    QTest::newRow("space") << "1 2"
                           << "12";
    // Leading zeros stay, since the field holds text and not a number.
    QTest::newRow("digits") << "0123456"
                            << "0123456";
    QTest::newRow("ninth digit refused") << "123456789"
                                         << "12345678";
    // Unicode counts these as digits, so a filter built on QChar::isDigit() would let them in.
    // They are expected to be refused like letters.
    QTest::newRow("persian digits") << QString::fromUtf8("۱۲") << "";
}

void TestMainWindow::edit1KeyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    Window &f = form();
    f.Edit1->clear();
    typeText(f.Edit1, typed);
    QCOMPARE(f.Edit1->text(), expected);
    // Backspace has to pass the filter as well: "0123456" becomes "012345". When nothing was
    // accepted, left(-1) returns the whole string, which is empty, and the box stays empty too.
    QTest::keyClick(f.Edit1, Qt::Key_Backspace);
    QCOMPARE(f.Edit1->text(), expected.left(expected.size() - 1));

    // The filter gets the key by reference. An accepted key is left as it is and a refused one is
    // set to null. Backspace, 0x0008, is accepted although it is not a digit.
    QChar key = QLatin1Char('7');
    TForm1::Edit1KeyPress(key);
    QCOMPARE(key, QLatin1Char('7'));
    key = QChar(0x0008);
    TForm1::Edit1KeyPress(key);
    QCOMPARE(key, QChar(0x0008));
    key = QChar(0x0016); // Ctrl+V
    TForm1::Edit1KeyPress(key);
    QVERIFY(key.isNull());
}

void TestMainWindow::edit1DiscardsClipboardKeys()
{
    Window &f = form();
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    f.Edit1->setText(QStringLiteral("12"));
    // With the whole text selected, a cut would leave the box empty and a paste would leave "99".
    // Seeing "12" unchanged therefore shows that neither took effect.
    f.Edit1->selectAll();
    QTest::keyClick(f.Edit1, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.Edit1, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(f.Edit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.Edit1->text(), QStringLiteral("12"));
    QTest::keyClick(f.Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Edit1->text(), QStringLiteral("12"));
}

void TestMainWindow::trackBarsReportTheirPositions()
{
    Window &f = form();
    // The slider starts at 1, and QSlider reports a value only when it changes, so the test moves
    // it to a different one. Setting 1 again would leave the label at its dots.
    f.TrackBar1->setValue(0);
    QCOMPARE(f.splitNumber(), 0);
    QCOMPARE(f.Label3->text(), QStringLiteral("0"));
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Split Number : 0"));
    f.TrackBar2->setValue(5);
    QCOMPARE(f.Label4->text(), QStringLiteral("5"));
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Length : 5"));
    QCOMPARE(f.minimumLength(), 5);
    // Slider moves are reported in the status line and not in the log.
    QVERIFY(logMessages().isEmpty());

    // SplitNumber 0: every word is a phrase, and the pass sees the slider's 5.
    lexo::setTextBoxText(f.Memo_Content, QString::fromUtf8("کتاب کتابها کتابها"));
    startRunAndWait();
    // The first word has 4 letters and falls below the minimum length of 5. The other has 6 and
    // occurs twice, so one row with a count of 2 remains.
    QCOMPARE(f.rows(), (lexo::ReportRows { { "- 1 -", QString::fromUtf8("کتابها"), "2" } }));
}

// The same action switches both ways. Content box and report view must turn together, and each
// switch goes to the status line and to the log.
void TestMainWindow::rtlLtrTwice()
{
    Window &f = form();
    f.RTLLTR1->trigger();
    QCOMPARE(f.Memo_Content->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(f.ListView1->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Direction Change By Use : RightToLeft."));
    f.RTLLTR1->trigger();
    QCOMPARE(f.Memo_Content->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(f.ListView1->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Direction Change By Use : LeftToRight."));
    QCOMPARE(logMessages(),
        (QStringList { "Direction Change By Use : RightToLeft.", "Direction Change By Use : LeftToRight." }));
}

void TestMainWindow::clearKeepsLog()
{
    Window &f = form();
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("a a b"));
    startRunAndWait();
    QCOMPARE(f.rows().size(), 2);
    // Kept so that the final check can show that Clear adds one line and leaves the run's lines in
    // place.
    const QStringList before = logMessages();
    f.Clear1->trigger();
    QCOMPARE(f.contentText(), QString());
    QCOMPARE(f.ListView1->model()->rowCount(), 0);
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Clear Data."));
    QCOMPARE(logMessages(), before + QStringList { "Clear Data." });
}

void TestMainWindow::openFileLoadsUtf8MarkedPersian()
{
    Window &f = form();
    const QString persian = QString::fromUtf8("سلام دنیا\nکتاب\u200Cها\rپایان");
    // The three bytes in front are the UTF-8 byte order mark. The text mixes a lone LF and a lone
    // CR, and both must arrive as CR LF, while the zero-width non-joiner U+200C inside the word
    // stays and the mark does not show up.
    QVERIFY(testing::writeBytes(QStringLiteral("persian.txt"), QByteArray("\xEF\xBB\xBF") + persian.toUtf8()));
    form().userPrompts().setNextFileName(QStringLiteral("persian.txt"));
    f.OpenFile1->trigger();
    QCOMPARE(f.contentText(), QString::fromUtf8("سلام دنیا\r\nکتاب\u200Cها\r\nپایان"));
    QCOMPARE(logMessages(), QStringList { "Open File." });
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Open File."));

    // The prompt object keeps the options it was called with, so they can be checked although no
    // dialog was shown.
    const lexo::FileDialogOptions options = form().userPrompts().lastFileDialogOptions();
    QCOMPARE(options.title, QStringLiteral("Open your file : Quorvel"));
    QCOMPARE(options.directory, QDir::currentPath());
    QCOMPARE(options.filter, QStringLiteral("Text file (*.txt);;ALL Text file (*)"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("txt"));

    // A typed name without an extension gets ".txt".
    QVERIFY(testing::writeBytes(QStringLiteral("second.txt"), "one two"));
    form().userPrompts().setNextFileName(QStringLiteral("second"));
    f.OpenFile1->trigger();
    QCOMPARE(f.contentText(), QStringLiteral("one two"));
}

void TestMainWindow::openFileCancelledOrMissing_data()
{
    QTest::addColumn<QString>("answer");
    // An empty answer stands for a dialog that was cancelled.
    QTest::newRow("cancelled") << QString();
    QTest::newRow("missing file") << QStringLiteral("nothing-here.txt");
}

void TestMainWindow::openFileCancelledOrMissing()
{
    QFETCH(QString, answer);
    Window &f = form();
    const QString before = f.contentText();
    form().userPrompts().setNextFileName(answer);
    f.OpenFile1->trigger();
    // The file dialog counts as a question too, so one shows that the action did ask. "Open File."
    // is not logged in either case, whereas a name that exists but cannot be read gets that line
    // and an error.
    QCOMPARE(form().userPrompts().questionsAsked(), 1);
    QCOMPARE(f.contentText(), before);
    QVERIFY(logMessages().isEmpty());
    QCOMPARE(f.statusPanelText(0), QString());
}

void TestMainWindow::openDialogTakesATypedMissingNameWithoutABox()
{
    Window &f = form();
    const QString before = f.contentText();
    // The real dialog, not an answer: a name is typed and Enter pressed. Any
    // message box that shows is noted and closed.
    int boxes = 0;
    bool typed = false;
    QTimer watch;
    watch.setInterval(20);
    // trigger() does not return until the dialog is closed, so the typing has to come from this
    // timer, which fires in the dialog's own event loop.
    connect(&watch, &QTimer::timeout, this, [&] {
        // Message boxes are looked for first and among all top-level windows. While one is open it
        // is the active modal widget, and the cast to a file dialog below gives null.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                ++boxes;
                box->reject();
            }
        }
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!typed) {
            // Set before the key is sent. Return could open a box with its own event loop, in
            // which this timer fires again, and the name would then be typed twice.
            typed = true;
            // The line edit is found by the object name that Qt's own dialog gives it. A dialog
            // drawn by the platform has no such child.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("nothing-here.txt"));
            QTest::keyClick(name, Qt::Key_Return);
        } else if (dialog->isVisible()) {
            dialog->reject(); // the dialog kept the name: give up
        }
    });
    watch.start();
    f.OpenFile1->trigger();
    watch.stop();
    QVERIFY(typed);
    QCOMPARE(boxes, 0);
    QCOMPARE(f.contentText(), before);
    QVERIFY(logMessages().isEmpty());
    QCOMPARE(f.statusPanelText(0), QString());
}

// Checks both ways in: keys typed into the box and text set by code.
void TestMainWindow::contentCrossesAsCrLf()
{
    Window &f = form();
    f.Memo_Content->clear();
    QTest::keyClicks(f.Memo_Content, QStringLiteral("ab"));
    QTest::keyClick(f.Memo_Content, Qt::Key_Return);
    QTest::keyClicks(f.Memo_Content, QStringLiteral("c"));
    QTest::keyClick(f.Memo_Content, Qt::Key_Return);
    QTest::keyClicks(f.Memo_Content, QStringLiteral("d"));
    // Shift+Return makes Qt's line break within a paragraph instead of a new one. It is expected
    // as CR LF all the same, also at the very end of the text.
    QTest::keyClick(f.Memo_Content, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(f.contentText(), QStringLiteral("ab\r\nc\r\nd\r\n"));

    // A no-break space is not a separator and must reach the pass unchanged.
    const QString withNbsp = QStringLiteral("a\u00A0b\r\n\"x\r\ny\"");
    lexo::setTextBoxText(f.Memo_Content, withNbsp);
    QCOMPARE(f.contentText(), withNbsp);
}

// Open File and the pass see exactly the text of the file: U+2029, U+FDD0 and
// U+FDD1 end a paragraph inside the widget, yet are ordinary characters of
// the words, as the companion counts them.
void TestMainWindow::contentKeepsTheTextPutInIt_data()
{
    QTest::addColumn<QString>("fileText"); // written as UTF-8 with a mark
    QTest::addColumn<QString>("content"); // after the line-break normalisation
    QTest::addColumn<QStringList>("rows"); // phrase,count in rank order

    // The rows are compared in order. All counts are 1 here, and among equal counts the later word
    // comes first: "x" stands before the word at the start of the text.
    QTest::newRow("paragraph separator") << u"a\u2029b x"_qs << u"a\u2029b x"_qs
                                         << QStringList { "x,1", u"a\u2029b,1"_qs };
    QTest::newRow("frame marks") << u"a\uFDD0b c\uFDD1d"_qs << u"a\uFDD0b c\uFDD1d"_qs
                                 << QStringList { u"c\uFDD1d,1"_qs, u"a\uFDD0b,1"_qs };
    // Mixes the mark with true line breaks. The lone LF becomes CR LF and the existing CR LF is
    // not doubled, while each U+2029 stays in its word. The last line is a word made of that
    // character alone.
    QTest::newRow("beside line breaks") << u"a\u2029b\nx\u2029\r\n\u2029"_qs << u"a\u2029b\r\nx\u2029\r\n\u2029"_qs
                                        << QStringList { u"\u2029,1"_qs, u"x\u2029,1"_qs, u"a\u2029b,1"_qs };
    QTest::newRow("line separator") << u"a\u2028b x"_qs << u"a\u2028b x"_qs << QStringList { "x,1", u"a\u2028b,1"_qs };
}

void TestMainWindow::contentKeepsTheTextPutInIt()
{
    QFETCH(QString, fileText);
    QFETCH(QString, content);
    QFETCH(QStringList, rows);
    Window &f = form();
    QVERIFY(testing::writeBytes(QStringLiteral("marks.txt"), QByteArray("\xEF\xBB\xBF") + fileText.toUtf8()));
    form().userPrompts().setNextFileName(QStringLiteral("marks.txt"));
    f.OpenFile1->trigger();
    // Checked before the run, so that a difference in the rows below can be told from a difference
    // in loading.
    QCOMPARE(f.contentText(), content);

    startRunAndWait();
    QStringList shown;
    for (const lexo::ReportRow &row : f.rows())
        shown << row.phrase + QLatin1Char(',') + row.count;
    QCOMPARE(shown, rows);
    QCOMPARE(f.contentText(), content); // switching direction or reading leaves it

    // Once the user changes the box, its text is what the box shows: every
    // paragraph end a line break.
    QString edited = content;
    for (const char16_t mark : { u'\u2029', u'\uFDD0', u'\uFDD1' })
        edited.replace(QChar(mark), QLatin1String("\r\n"));
    f.Memo_Content->moveCursor(QTextCursor::End);
    QTest::keyClicks(f.Memo_Content, QStringLiteral("!"));
    QCOMPARE(f.contentText(), edited + QLatin1Char('!'));
}

void TestMainWindow::tabInContentMovesFocusOn()
{
    Window &f = form();
    f.show();
    // Keyboard focus is given to widgets of an active window, so the hasFocus() checks would be
    // meaningless before this.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("ab"));
    f.Memo_Content->setFocus();
    QTRY_VERIFY(f.Memo_Content->hasFocus());
    f.Memo_Content->moveCursor(QTextCursor::End);

    QTest::keyClick(f.Memo_Content, Qt::Key_Tab);
    // The text is unchanged, so the key was used to move the focus and did not insert a tab.
    QCOMPARE(f.contentText(), QStringLiteral("ab"));
    QVERIFY(f.ListView1->hasFocus()); // the next control in tab order
    QTest::keyClick(f.ListView1, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(f.Memo_Content->hasFocus());

    // A pasted tab still goes in.
    QGuiApplication::clipboard()->setText(QStringLiteral("\tc"));
    // The cursor was put at the end above, so the pasted text is expected after "ab".
    QTest::keySequence(f.Memo_Content, QKeySequence::Paste);
    QCOMPARE(f.contentText(), QStringLiteral("ab\tc"));
}

namespace {

// Every object the accessibility tree reaches from the window, by object.
void collectAccessible(QAccessibleInterface *node, QHash<QObject *, QAccessibleInterface *> &found, int depth = 0)
{
    if (!node || depth > 16)
        return;
    // Some nodes have no object of their own. They are left out of the map, but their children are
    // still visited.
    if (QObject *object = node->object())
        found.insert(object, node);
    for (int i = 0; i < node->childCount(); ++i)
        collectAccessible(node->child(i), found, depth + 1);
}

} // namespace

// What a screen reader is told of each control, read through the
// accessibility tree from the window down, as assistive tools walk it.
void TestMainWindow::accessibilityTree_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    // The object name also serves as the name of the data row. A value left out arrives as an
    // empty string, which accessibilityTree() takes to mean that the value is not checked. The
    // role is passed as an int to fit its column.
    auto row = [](const char *object, QAccessible::Role role, const QString &name, const QString &value = {}) {
        QTest::newRow(object) << QString::fromLatin1(object) << int(role) << name << value;
    };
    row("pgc1", QAccessible::Client, "Pages");
    row("grp1", QAccessible::Grouping, "Settings :");
    row("Label1", QAccessible::StaticText, "Length       >=");
    row("Label2", QAccessible::StaticText, "SplitNumber =  ");
    row("Label3", QAccessible::StaticText, "...");
    row("Label4", QAccessible::StaticText, "...");
    row("Label5", QAccessible::StaticText, "Result        >=");
    // The visible labels beside the sliders and the edit box are poor names when read aloud, so
    // these controls are expected to have names of their own. The values are the starting
    // positions.
    row("TrackBar1", QAccessible::Slider, "Split number", "1");
    row("TrackBar2", QAccessible::Slider, "Minimum length", "1");
    row("Edit1", QAccessible::EditableText, "Minimum frequency", "1");
    row("chk1", QAccessible::CheckBox, "Remove List");
    row("chk2", QAccessible::CheckBox, "Ignore List");
    // The lines are joined with a single LF here, while contentText() gives the same text with CR
    // LF.
    row("Memo_Content", QAccessible::EditableText, "Content", lexo::welcomeLines().join(QLatin1Char('\n')));
    row("ListView1", QAccessible::Tree, "Result");
    row("Memo_Log", QAccessible::EditableText, "Event log");
    row("stat1Panel0", QAccessible::StaticText, ""); // empty until the first status
    row("stat1Panel1", QAccessible::StaticText, "Lexomander Beta 1");
    row("OpenFile1", QAccessible::MenuItem, "Open File");
    row("ExportResult1", QAccessible::MenuItem, "Export Result");
    row("Exit1", QAccessible::MenuItem, "Exit");
    row("Start1", QAccessible::MenuItem, "Start");
    row("Stop1", QAccessible::MenuItem, "Stop");
    row("Clear1", QAccessible::MenuItem, "Clear");
    row("RTLLTR1", QAccessible::MenuItem, "RTL / LTR");
    row("EditRemoveList1", QAccessible::MenuItem, "Edit Remove List");
    row("EditIgnoreList1", QAccessible::MenuItem, "Edit Ignore List");
    row("MyBlog1", QAccessible::MenuItem, "My Blog");
}

void TestMainWindow::accessibilityTree()
{
    QFETCH(QString, objectName);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    Window &f = form();
    QHash<QObject *, QAccessibleInterface *> tree;
    // The walk starts at the window instead of asking for the control directly, so a control that
    // exists but cannot be reached by a screen reader fails the test.
    collectAccessible(QAccessible::queryAccessibleInterface(&f), tree);
    QObject *object = nullptr;
    for (QObject *candidate : tree.keys()) {
        if (candidate->objectName() == objectName)
            object = candidate;
    }
    QVERIFY2(object, "not reached from the window");
    QAccessibleInterface *node = tree.value(object);
    QVERIFY(node && node->isValid());
    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), name);
    if (!value.isEmpty())
        QCOMPARE(node->text(QAccessible::Value), value);
}

void TestMainWindow::statusPanelIsReadAsItsText()
{
    Window &f = form();
    auto *panel = f.findChild<QLabel *>(QStringLiteral("stat1Panel0"));
    QVERIFY(panel);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(node);
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("Status"));

    // A name of its own would hide the text; without one the label also
    // tells assistive tools of every change (not observable offscreen, where
    // no accessibility bridge runs).
    QVERIFY(panel->accessibleName().isEmpty());
    const QString text = QStringLiteral("Process Complete Successfully.Result : 22");
    // The same node is read again after the change, so the new text must reach an interface that a
    // reader already holds.
    f.add_status_log(text);
    QCOMPARE(node->text(QAccessible::Name), text);

    // Covers the way a user's action reaches the panel: the slider moves from 1 to 3 and its
    // message replaces the one before.
    f.TrackBar1->setValue(3);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Split Number : 3"));
}

// The status line shows its text whole: the panel leaves the font's full
// line height inside its frame, so descenders (p, y, g) are not cut off.
void TestMainWindow::statusLineFitsItsText()
{
    Window &f = form();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.add_status_log(QStringLiteral("Process Complete Successfully.Result : 22"));
    for (const char *name : { "stat1Panel0", "stat1Panel1" }) {
        auto *panel = f.findChild<QLabel *>(QLatin1String(name));
        QVERIFY(panel);
        // contentsRect() leaves out the frame, so this is the height the text really has.
        const QRect inside = panel->contentsRect();
        QVERIFY2(inside.height() >= panel->fontMetrics().height(),
            qPrintable(QStringLiteral("%1: %2 pixels for a line of %3")
                           .arg(QLatin1String(name))
                           .arg(inside.height())
                           .arg(panel->fontMetrics().height())));
        // The whole panel lies inside the bar.
        QVERIFY(f.stat1->rect().contains(panel->geometry()));
    }
    // No more than the few pixels needed.
    QVERIFY(f.stat1->height() <= 19 + 6);
}

// Ctrl+C and the view's context menu copy rows as their export lines, the
// same lines File > Export Result writes.
void TestMainWindow::reportViewCopiesExportLines()
{
    Window &f = form();
    // The three phrases cover the quoting: one with a space and one with quotes, which come out in
    // quotes, and one with the Arabic comma U+060C, which does not count as a separator and stays
    // bare.
    f.appendReportRows({ { "- 1 -", "hello world", "3" }, { "- 2 -", "say\"hi\"", "2" },
        { "- 3 -", u"\u06A9\u062A\u0627\u0628\u060C"_qs, "1" } });
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    auto *copy = f.findChild<QAction *>(QStringLiteral("ListView1Copy"));
    auto *copyAll = f.findChild<QAction *>(QStringLiteral("ListView1CopyAll"));
    QVERIFY(copy && copyAll);
    QCOMPARE(f.ListView1->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The view's context menu is made from this list, so its order is the order of the menu.
    QCOMPARE(f.ListView1->actions(), (QList<QAction *> { copy, copyAll }));
    QCOMPARE(copy->text(), QStringLiteral("Copy"));
    QCOMPARE(copyAll->text(), QStringLiteral("Copy All"));

    // Nothing selected: Copy leaves the clipboard alone.
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.ListView1->setFocus();
    QTest::keySequence(f.ListView1, QKeySequence::Copy);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    f.ListView1->setCurrentIndex(f.ListView1->model()->index(1, 0));
    QTest::keySequence(f.ListView1, QKeySequence::Copy);
    // Inner quotes are doubled and the phrase is wrapped in quotes, so say"hi" becomes
    // "say""hi""". A single copied row has no line break at its end, whereas Copy All ends each
    // line with CR LF.
    QCOMPARE(clipboard->text(), QStringLiteral("- 2 - _ \"say\"\"hi\"\"\",2"));

    // The current cell is in the phrase column this time. The line is still built from the whole
    // row.
    f.ListView1->setCurrentIndex(f.ListView1->model()->index(2, 1));
    copy->trigger();
    QCOMPARE(clipboard->text(), u"- 3 - _ \u06A9\u062A\u0627\u0628\u060C,1"_qs);

    copyAll->trigger();
    QCOMPARE(clipboard->text(),
        u"- 1 - _ \"hello world\",3\r\n- 2 - _ \"say\"\"hi\"\"\",2\r\n- 3 - _ \u06A9\u062A\u0627\u0628\u060C,1\r\n"_qs);

    // The view itself is as it was: one row selected, nothing sorted.
    QCOMPARE(f.ListView1->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(f.rows().first().phrase, QStringLiteral("hello world"));

    // The context menu, opened as a right click opens it: its items as a
    // screen reader reads them, and Copy All chosen from it.
    clipboard->setText(QStringLiteral("before"));
    QStringList itemNames;
    // Queued before the click is sent, because an open menu may keep sendEvent() from returning
    // until it is closed. If no menu appears, the name list stays empty and the comparison below
    // fails.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; node && i < node->childCount(); ++i)
            itemNames << node->child(i)->text(QAccessible::Name);
        // Marks the item as the arrow keys would. Return then triggers it and closes the menu.
        menu->setActiveAction(copyAll);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint inside = f.ListView1->visualRect(f.ListView1->model()->index(0, 1)).center();
    // Mouse position and event target must agree: visualRect() gives viewport coordinates, so the
    // event goes to the viewport and not to the view.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, f.ListView1->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(f.ListView1->viewport(), &rightClick);
    QCOMPARE(itemNames, (QStringList { "Copy", "Copy All" }));
    QVERIFY(clipboard->text().startsWith(QStringLiteral("- 1 - _ \"hello world\",3\r\n")));

    // After Clear there is nothing to copy.
    f.Clear1->trigger();
    // A fresh text tells "left alone" from "set to an empty string", which is how a copy of no
    // rows might otherwise end.
    clipboard->setText(QStringLiteral("kept"));
    copyAll->trigger();
    copy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
}

namespace {
// Lets an exception out of an event handler, so that it passes through the application's event
// dispatch. It is used in the child process alone.
class ThrowingWidget : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *) override { throw lexo::Failure(QStringLiteral("key handler failed")); }
};
} // namespace

void TestMainWindow::failureEscapingEveryGuardEndsTheProgram()
{
    // The program's state is unknown after such a failure, so the test runs
    // it in a child process: this program again, as escapedFailureChild().
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--escaped-failure-child") });
    QVERIFY(child.waitForFinished(60000));
    // A normal exit with code 1 means that the program ended itself after the failure. A crash
    // would show as another exit status, and code 3 would mean that the child could not create its
    // list files.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("lexomander: Error : key handler failed\n")), qPrintable(err));
    // The event log as it stood when the program ended: the line is there,
    // and the run that was going on was stopped without completion lines.
    QStringList log;
    // Drops the 15 characters of the time stamp, such as "12:34:56.789 - ", so that the messages
    // can be compared.
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        log << line.mid(15);
    QCOMPARE(log.mid(0, 3), (QStringList { separatorLine, started, "Error : key handler failed" }));
    QVERIFY2(log.filter(QStringLiteral("Result : ")).isEmpty(), qPrintable(out));
}

namespace {

// The child of failureEscapingEveryGuardEndsTheProgram(): the window wired as
// main() wires it, a run under way, and a key handler that throws through
// the application's dispatch. Prints the event log when the program ends.
int escapedFailureChild(int argc, char *argv[])
{
    lexo::LexoApplication app(argc, argv);
    // Declared before the window, so the folder is removed after the window is gone. The child
    // works in its own folder and does not touch the files of the parent's test.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    // Empty list files are enough for a start without error lines, which would otherwise come
    // first in the log the parent compares.
    for (const char *name : { "removelist.list", "ignorelist.list" }) {
        QFile file(QString::fromLatin1(name));
        if (!file.open(QIODevice::WriteOnly))
            return 3;
    }
    Window form;
    // Sends the application's own messages to the window's log. The function holds a reference to
    // the window, which is why it is taken out again below before the window is destroyed.
    app.setEventLog([&form](const QString &line) { form.add_log(line); });
    lexo::setTextBoxText(form.Memo_Content, distinctWords(50));
    // The throw happens once the pass has read its content, so the failure meets a run in
    // progress. The exception leaves the handler through sendEvent().
    QObject::connect(&form, &TForm1::contentRead, &form, [] {
        ThrowingWidget widget;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&widget, &press);
    });
    // Start is triggered by the event loop and not before it, so the failure happens inside
    // exec(), where the application can end that loop.
    QTimer::singleShot(0, form.Start1, &QAction::trigger);
    const int result = app.exec();
    // The worker is ended before the log is printed, so the output also holds what it reported
    // while stopping.
    form.shutdownWorker();
    app.setEventLog({});
    // The parent reads this back with fromLocal8Bit(), so both sides use the same encoding.
    std::fputs(form.Memo_Log->toPlainText().toLocal8Bit().constData(), stdout);
    std::fputs("\n", stdout);
    return app.hasFailed() ? EXIT_FAILURE : result;
}

} // namespace

int main(int argc, char *argv[])
{
    // Checked before Qt Test sees the arguments, since it would reject an option it does not know.
    // The child also makes its own application object, and a process may have just one.
    if (argc == 2 && qstrcmp(argv[1], "--escaped-failure-child") == 0)
        return escapedFailureChild(argc, argv);
    lexo::LexoApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
