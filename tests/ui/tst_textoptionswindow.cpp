// Tools > Options in the real main window: the dialog, the third status
// panel, the run's log line, the remembered settings and Open File's encoding.

#include "MainWindowFixture.h"
#include "MainWindowUnderTest.h"
#include "TestFiles.h"
#include "run/BackgroundThread.h"
#include "ui/OptionsDialog.h"
#include "ui/UserPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace lexo;
using Window = testing::MainWindowUnderTest;

// Drives the real window through the fixture. form() gives the current window, and after
// closeForm() the next form() call gives a new one, which is how a restart of the program is
// played. Settings are the one thing carried across, so init() and cleanup() both empty them.
class TestTextOptionsWindow : public QObject, private testing::MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void optionsComeLastInTheToolsMenu();
    void interfaceLanguageWaitsForTheNextStart();
    void defaultsAddNothing();
    void optionsChangeTheRunAndSaySo();
    void optionsAreRemembered();
    void cancelChangesNothing();
    void openFileReadsTheChosenEncodingAndLogsIt();
    void stopWordsAndStemsChangeTheRun();
    void anUnreadableStopWordFileStartsNoRun();
    void openFileWarnsOfReplacedBytes();
    void statusPanelsFitTheWindow_data();
    void statusPanelsFitTheWindow();
    void runShowsItsOwnOptionsUntilItEnds();

private:
    // Opens Tools > Options, lets `edit` set the dialog, and presses OK (or
    // Cancel).
    void editOptions(const std::function<void(QDialog &)> &edit, bool accept = true);
};

namespace {

// Finds the box by object name and the entry by its item data, not its label. A failed check
// leaves this helper alone; the test itself goes on and is reported as failed.
void choose(QDialog &dialog, const char *box, const QString &word)
{
    auto *combo = dialog.findChild<QComboBox *>(QLatin1String(box));
    QVERIFY(combo);
    const int index = combo->findData(word);
    QVERIFY2(index >= 0, qPrintable(word));
    combo->setCurrentIndex(index);
}

} // namespace

void TestTextOptionsWindow::init()
{
    setUp();
    testing::usePrivateSettings();
    // Has to follow usePrivateSettings(), so that the store emptied here is the one meant for
    // tests.
    QSettings().clear();
}

void TestTextOptionsWindow::cleanup()
{
    // The window goes first, so that anything it might save on closing is removed by the clear
    // that follows.
    closeForm();
    QSettings().clear();
    tearDown();
}

// Triggering the action does not return until the dialog is closed, so the work on it is queued
// beforehand: the zero timer fires inside the dialog's own event loop, runs the edit and clicks a
// button, which ends that loop. Tests must therefore make their changes in the callback, not after
// this call.
void TestTextOptionsWindow::editOptions(const std::function<void(QDialog &)> &edit, bool accept)
{
    // The timer's lambda holds this and the parameters by reference. That holds good because
    // trigger() returns after the dialog has closed, while they are still alive.
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // If no dialog came up, or another one did, the edit is skipped and the check of "seen" at
        // the end fails the test.
        if (!dialog || dialog->objectName() != u"OptionsDialog")
            return;
        seen = true;
        // A check that fails inside the callback returns from the callback alone, so the button
        // below is still clicked and the dialog cannot stay open and hang the test.
        edit(*dialog);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("optionsButtons"));
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    auto *options = form().findChild<QAction *>(QStringLiteral("Options1"));
    QVERIFY(options);
    options->trigger();
    QVERIFY(seen);
}

void TestTextOptionsWindow::optionsComeLastInTheToolsMenu()
{
    const QList<QAction *> actions = form().File1->actions();
    // Guards the size() - 2 index used for the separator below.
    QVERIFY(actions.size() >= 2);
    QCOMPARE(actions.last()->objectName(), QStringLiteral("Options1"));
    QVERIFY(actions.at(actions.size() - 2)->isSeparator());
    QVERIFY(actions.indexOf(form().EditIgnoreList1) < actions.size() - 2);
    QVERIFY(actions.last()->text().contains(QStringLiteral("Options")));
}

void TestTextOptionsWindow::interfaceLanguageWaitsForTheNextStart()
{
    const QString tools = form().File1->title();
    editOptions([](QDialog &dialog) { choose(dialog, "cmbLanguage", QStringLiteral("fa")); });
    // Pressing OK writes the language to the settings at once, while the running window goes on
    // with the old one.
    QCOMPARE(QSettings().value(QStringLiteral("Interface/language")).toString(), QStringLiteral("fa"));
    // This run keeps its language and direction.
    QCOMPARE(form().File1->title(), tools);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // The dialog shows the saved language the next time.
    editOptions(
        [](QDialog &dialog) {
            // Cancel closes this second dialog, since it is opened just to read the box.
            auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cmbLanguage"));
            QVERIFY(box);
            QCOMPARE(box->currentData().toString(), QStringLiteral("fa"));
        },
        false);
}

void TestTextOptionsWindow::defaultsAddNothing()
{
    Window &f = form();
    auto *panel = f.findChild<QLabel *>(QStringLiteral("stat1Panel2"));
    QVERIFY(panel);
    // isHidden() tells whether the panel itself was hidden. isVisible() would be no proof, since
    // it is also false for a shown panel in a window that is not on screen.
    QVERIFY(panel->isHidden());
    // The same word with an Arabic and with a Persian kaf. With no normalizing they stay two
    // words, hence two rows.
    f.Memo_Content->setPlainText(QStringLiteral("كتاب کتاب"));
    startRunAndWait();
    for (const QString &line : logMessages())
        QVERIFY2(!line.startsWith(QStringLiteral("Options")), qPrintable(line));
    QCOMPARE(f.rows().size(), 2);
}

void TestTextOptionsWindow::optionsChangeTheRunAndSaySo()
{
    Window &f = form();
    editOptions([](QDialog &dialog) {
        choose(dialog, "cmbNormalize", QStringLiteral("persian"));
        choose(dialog, "cmbNgrams", QStringLiteral("sliding"));
    });
    auto *panel = f.findChild<QLabel *>(QStringLiteral("stat1Panel2"));
    QVERIFY(!panel->isHidden());
    QCOMPARE(f.statusPanelText(2), QStringLiteral("Options : normalize persian, ngrams sliding"));

    // Phrases of two words. Once normalized, the two halves of the text are alike, so the four
    // words A B A B give the sliding pairs A B, B A and A B: two rows, with counts 2 and 1.
    f.TrackBar1->setValue(2);
    // Typed with an Arabic keyboard, then with a Persian one.
    f.Memo_Content->setPlainText(QStringLiteral("يك كتاب یک کتاب"));
    startRunAndWait();
    const QStringList log = logMessages();
    const qsizetype start = log.indexOf(QStringLiteral("Start Processing..."));
    QVERIFY(start >= 0);
    // The options line comes directly after the start line and has the same wording as the status
    // panel.
    QCOMPARE(log.value(start + 1), QStringLiteral("Options : normalize persian, ngrams sliding"));
    ReportRows expected { { QStringLiteral("- 1 -"), QStringLiteral("یک کتاب"), QStringLiteral("2") },
        { QStringLiteral("- 2 -"), QStringLiteral("کتاب یک"), QStringLiteral("1") } };
    // Compared before the loop, so that at(i) stays within the rows.
    QCOMPARE(f.rows().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(f.rows().at(i).phrase, expected.at(i).phrase);
        QCOMPARE(f.rows().at(i).count, expected.at(i).count);
    }
}

void TestTextOptionsWindow::optionsAreRemembered()
{
    editOptions([](QDialog &dialog) {
        choose(dialog, "cmbZwnj", QStringLiteral("space"));
        choose(dialog, "cmbEncoding", QStringLiteral("auto"));
    });
    QCOMPARE(form().statusPanelText(2), QStringLiteral("Options : zwnj space, encoding auto"));
    // The next form() call makes a new window, which can know the options from the settings alone.
    closeForm();
    QCOMPARE(form().statusPanelText(2), QStringLiteral("Options : zwnj space, encoding auto"));

    // Back to the defaults: the panel goes and nothing is logged.
    editOptions([](QDialog &dialog) {
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("optionsButtons"));
        // Restoring resets the controls but leaves the dialog open; editOptions() then presses OK,
        // and that is what saves the defaults.
        buttons->button(QDialogButtonBox::RestoreDefaults)->click();
    });
    QVERIFY(form().findChild<QLabel *>(QStringLiteral("stat1Panel2"))->isHidden());
    closeForm();
    QVERIFY(form().findChild<QLabel *>(QStringLiteral("stat1Panel2"))->isHidden());
}

void TestTextOptionsWindow::cancelChangesNothing()
{
    editOptions([](QDialog &dialog) { choose(dialog, "cmbNormalize", QStringLiteral("arabic")); }, false);
    QVERIFY(form().findChild<QLabel *>(QStringLiteral("stat1Panel2"))->isHidden());
    // An empty store shows more than an unchanged panel does: the cancelled dialog wrote no key,
    // not even one holding a default.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestTextOptionsWindow::openFileReadsTheChosenEncodingAndLogsIt()
{
    // The sample is converted by an outside tool, so the decoder is not checked against the
    // project's own encoder. Where the tool is missing the test is skipped, not failed.
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    if (iconv.isEmpty())
        QSKIP("no iconv here");
    QFile source(QStringLiteral(LEXO_TEST_DATA_DIR "/udhr-ar.txt"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString arabic = QString::fromUtf8(source.readAll());
    QProcess convert;
    convert.setStandardOutputFile(QDir::current().absoluteFilePath(QStringLiteral("ar.txt")));
    convert.start(iconv, { "-f", "UTF-8", "-t", "WINDOWS-1256", QFileInfo(source).absoluteFilePath() });
    QVERIFY(convert.waitForFinished(30000) && convert.exitCode() == 0);

    Window &f = form();
    editOptions([](QDialog &dialog) { choose(dialog, "cmbEncoding", QStringLiteral("auto")); });
    f.userPrompts().setNextFileName(QDir::current().absoluteFilePath(QStringLiteral("ar.txt")));
    f.OpenFile1->trigger();
    // The text box content uses CRLF, so "a\nb" in the file is expected as "a\r\nb". The copy is
    // needed because replace() changes the string it is called on.
    QCOMPARE(f.contentText(), QString(arabic).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    const QStringList log = logMessages();
    QCOMPARE(log.value(log.size() - 2), QStringLiteral("Open File."));
    // Just the start is compared, as the rest of the line gives details of the detection.
    QVERIFY2(log.last().startsWith(QStringLiteral("Encoding : windows-1256 (detected, ")), qPrintable(log.last()));
}

void TestTextOptionsWindow::stopWordsAndStemsChangeTheRun()
{
    Window &f = form();
    editOptions([](QDialog &dialog) {
        choose(dialog, "cmbStopWords", QStringLiteral("en"));
        choose(dialog, "cmbStem", QStringLiteral("english"));
    });
    QCOMPARE(f.statusPanelText(2), QStringLiteral("Options : stop words en, stem english"));
    // Eight words, four of them stop words. The others, dogs, running, dog and runs, fall to the
    // stems dog and run, twice each. In this tie run is expected first, although dogs comes
    // earlier in the text.
    f.Memo_Content->setPlainText(QStringLiteral("The dogs were running and the dog runs"));
    startRunAndWait();
    const QStringList log = logMessages();
    const qsizetype start = log.indexOf(QStringLiteral("Start Processing..."));
    QVERIFY(start >= 0);
    QCOMPARE(log.value(start + 1), QStringLiteral("Options : stop words en, stem english"));
    // "The", "were", "and", "the" are stop words; the rest count by stem.
    QCOMPARE(f.rows().size(), 2);
    QCOMPARE(f.rows().at(0).phrase, QStringLiteral("run"));
    QCOMPARE(f.rows().at(0).count, QStringLiteral("2"));
    QCOMPARE(f.rows().at(1).phrase, QStringLiteral("dog"));
    QCOMPARE(f.rows().at(1).count, QStringLiteral("2"));
}

// A run asked to drop stop words never goes on without them: the error is
// logged and the controls stay as they were.
void TestTextOptionsWindow::anUnreadableStopWordFileStartsNoRun()
{
    Window &f = form();
    const QString missing = QDir::current().absoluteFilePath(QStringLiteral("no-such-stop-words.txt"));
    // Choosing "file" has to come first, since that is what enables the path box.
    editOptions([&](QDialog &dialog) {
        choose(dialog, "cmbStopWords", QStringLiteral("file"));
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("edtStopWordFile"));
        QVERIFY(edit && edit->isEnabled());
        edit->setText(missing);
    });
    f.Memo_Content->setPlainText(QStringLiteral("a b"));
    // The log is read straight after the trigger with no wait: the error must be reported before
    // the action returns, and no run follows whose end could be awaited.
    f.Start1->trigger();
    const QStringList log = logMessages();
    QVERIFY2(log.last().startsWith(QStringLiteral("Error : Cannot open file \"") + QDir::toNativeSeparators(missing)),
        qPrintable(log.last()));
    QVERIFY(!log.contains(QStringLiteral("Start Processing...")));
    QVERIFY(f.Start1->isEnabled());
    QVERIFY(f.chk1->isEnabled());
    QVERIFY(f.rows().isEmpty());
}

// UTF-8 with one bad byte, read with auto: UTF-8, the byte a U+FFFD, and
// a warning in the event log that counts it.
void TestTextOptionsWindow::openFileWarnsOfReplacedBytes()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("m.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The byte FF cannot occur anywhere in UTF-8, so it must be replaced, while the text around it
    // still points to UTF-8.
    file.write(QStringLiteral("سلام دنیا سلام").toUtf8() + "\xFF\n");
    file.close();

    Window &f = form();
    editOptions([](QDialog &dialog) { choose(dialog, "cmbEncoding", QStringLiteral("auto")); });
    f.userPrompts().setNextFileName(path);
    f.OpenFile1->trigger();
    // One bad byte gives one U+FFFD, and the lone LF of the file is shown as CRLF.
    QCOMPARE(f.contentText(), QStringLiteral("سلام دنیا سلام\uFFFD\r\n"));
    const QStringList log = logMessages();
    // With a replacement, the encoding line moves to second from last, because the warning is
    // logged after it.
    QVERIFY2(log.value(log.size() - 2).startsWith(QStringLiteral("Encoding : UTF-8 (detected, ")),
        qPrintable(log.join(u'\n')));
    QCOMPARE(log.last(),
        QStringLiteral("Warning : File \"%1\": 1 byte replaced by U+FFFD, not valid in UTF-8")
            .arg(QDir::toNativeSeparators(path)));
}

void TestTextOptionsWindow::statusPanelsFitTheWindow_data()
{
    QTest::addColumn<QStringList>("choices"); // box, word, box, word, ...; a check box ticked by its name alone
    QTest::newRow("defaults") << QStringList();
    QTest::newRow("one option") << QStringList { u"cmbZwnj"_qs, u"space"_qs };
    QTest::newRow("many options") << QStringList { u"cmbNormalize"_qs, u"persian"_qs, u"cmbNgrams"_qs, u"sliding"_qs,
        u"cmbZwnj"_qs, u"space"_qs, u"cmbEncoding"_qs, u"auto"_qs, u"chkFoldCase"_qs, u"chkStripPunctuation"_qs,
        u"chkRemoveDiacritics"_qs };
}

void TestTextOptionsWindow::statusPanelsFitTheWindow()
{
    QFETCH(QStringList, choices);
    Window &f = form();
    // With no choices the dialog is never opened, so the first data row sees the window as it
    // starts.
    if (!choices.isEmpty())
        editOptions([&](QDialog &dialog) {
            for (qsizetype i = 0; i < choices.size(); ++i) {
                if (choices[i].startsWith(u"chk"))
                    dialog.findChild<QCheckBox *>(choices[i])->setChecked(true);
                else {
                    // Takes the box name and steps on to its word; the loop's own ++i then passes
                    // the word. For "cmbZwnj", "space" the index goes from 0 to 1 here and to 2 at
                    // the end of the round. A check box uses up one entry only.
                    const QString box = choices[i++];
                    choose(dialog, qPrintable(box), choices.value(i));
                }
            }
        });
    // A long text in the first panel, so that it competes with the options for the width of the
    // bar.
    f.add_status_log(QStringLiteral("Process Complete Successfully.Result : 1234567"));
    // Panel geometry and isVisible() mean something only once the window has been shown and laid
    // out.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    auto *bar = f.findChild<QStatusBar *>(QStringLiteral("stat1"));
    auto *panel0 = f.findChild<QLabel *>(QStringLiteral("stat1Panel0"));
    auto *panel1 = f.findChild<QLabel *>(QStringLiteral("stat1Panel1"));
    auto *panel2 = f.findChild<QLabel *>(QStringLiteral("stat1Panel2"));
    // The pixel widths expected below hold for this bar width.
    QCOMPARE(bar->width(), 866);
    QCOMPARE(panel2->isVisible(), !choices.isEmpty());
    // Every shown panel lies inside the bar, beside the one before it, and
    // shows its whole text or a shortened one that fits.
    int right = 0;
    for (QLabel *panel : { panel0, panel1, panel2 }) {
        if (!panel->isVisible())
            continue;
        const QRect box = panel->geometry();
        QVERIFY2(bar->rect().contains(box), qPrintable(panel->objectName()));
        // QRect::right() is left + width - 1, so a panel 750 wide at 0 ends at 749. Neighbours may
        // therefore touch but not overlap by more than that one pixel.
        QVERIFY(box.left() >= right);
        right = box.right();
        QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width(),
            qPrintable(panel->objectName()));
    }
    if (choices.isEmpty()) {
        QCOMPARE(panel0->width(), 750); // the form's width while no option is on
    } else {
        // A short text shows whole; a long one is cut at its end, in a
        // panel still wide enough to read.
        if (panel2->text() != f.statusPanelText(2)) {
            QVERIFY(panel2->width() >= 300);
            QVERIFY(panel2->text().endsWith(u'…'));
            // Without its last character, the ellipsis, the shown text must be the beginning of
            // the full one.
            QVERIFY(f.statusPanelText(2).startsWith(panel2->text().chopped(1)));
        }
        // Both sides must agree, so the text has to be cut for "many options" and has to be whole
        // for "one option".
        QCOMPARE(QTest::currentDataTag() == QByteArray("many options"), panel2->text() != f.statusPanelText(2));
        // The tool tip carries the full text in both cases, so that a cut loses nothing for the
        // user.
        QCOMPARE(panel2->toolTip(), f.statusPanelText(2));
        QVERIFY(panel0->width() >= 300);
    }
    QCOMPARE(panel1->text(), QStringLiteral("Lexomander Beta 1"));
    QVERIFY(panel1->fontMetrics().horizontalAdvance(panel1->text()) <= panel1->contentsRect().width());
    // Pictures are saved only when the variable names a folder. Spaces in the row name become
    // hyphens, as in "status-bar-many-options.png".
    if (const QString folder = qEnvironmentVariable("LEXO_SCREENSHOT_DIR"); !folder.isEmpty())
        f.grab().save(folder + QStringLiteral("/status-bar-")
            + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + QStringLiteral(".png"));
}

void TestTextOptionsWindow::runShowsItsOwnOptionsUntilItEnds()
{
    Window &f = form();
    editOptions([](QDialog &dialog) { choose(dialog, "cmbZwnj", QStringLiteral("space")); });
    const QString before = f.statusPanelText(2);
    QCOMPARE(before, QStringLiteral("Options : zwnj space"));

    // While the pass takes the content, the worker waits for the window:
    // the options changed now cannot be the run's.
    QString duringRun;
    bool changed = false;
    // The slot opens the dialog in the middle of the run and is dropped after its first call. It
    // refers to local variables, which is sound because startRunAndWait() does not return before
    // the run is over.
    connect(
        &f, &TForm1::contentRead, this,
        [&] {
            editOptions([](QDialog &dialog) { choose(dialog, "cmbNormalize", QStringLiteral("persian")); });
            changed = true;
            // Read just after OK, with the run still going: the new choice is saved, but the panel
            // must go on showing what this run works with.
            duringRun = f.statusPanelText(2);
        },
        Qt::SingleShotConnection);
    f.Memo_Content->setPlainText(QStringLiteral("کتاب کتاب"));
    startRunAndWait();
    // Shows that the slot really ran, so the comparison below is about a change made during the
    // run.
    QVERIFY(changed);
    QCOMPARE(duringRun, before);
    // Once the run has ended the panel catches up. The dialog had started from the saved "zwnj
    // space", so both options appear, in the summary's fixed order and not in the order they were
    // chosen.
    QCOMPARE(f.statusPanelText(2), QStringLiteral("Options : normalize persian, zwnj space"));
}

QTEST_MAIN(TestTextOptionsWindow)
#include "tst_textoptionswindow.moc"
