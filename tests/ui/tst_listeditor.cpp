// The two list-editor windows, driven through their real controls: what the
// box shows, what Save writes, and what every kind of close leaves in memory.

#include "TestFiles.h"
#include "lists/CodePage.h"
#include "lists/TextFile.h"
#include "lists/WordLists.h"
#include "run/FailureHandler.h"
#include "ui/ListEditor.h"
#include "ui/UserPrompts.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

using testing::readBytes;
using testing::writeBytes;

namespace {

enum class Editor { Remove, Ignore };

// What differs between the two editors. The tests put files under readName, while saveName is what
// Save creates when no file exists yet. The two differ only in capitals, as in "removelist.list"
// and "RemoveList.list", which are separate files on a case-sensitive file system.
struct EditorFacts
{
    QString memoName;
    QString readName;
    QString saveName;
    QStringList *list;
};

// The list pointer leads into the lists passed in and owns nothing, so the result must not outlive
// them.
EditorFacts factsOf(Editor editor, lexo::WordLists &lists)
{
    if (editor == Editor::Remove)
        return { QStringLiteral("Memo_Remove"), QStringLiteral("removelist.list"), QStringLiteral("RemoveList.list"),
            &lists.RemoveList };
    return { QStringLiteral("Memo_ignore"), QStringLiteral("ignorelist.list"), QStringLiteral("ignoreList.list"),
        &lists.IgnoreList };
}

QStringList entriesHere()
{
    // Folders are listed too, which failedSaveKeepsWindowOpen() relies on. Sorting puts capitals
    // first, so "RemoveList.list" comes before "ignoreList.list".
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Lets data columns hold an Editor. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Editor)

class TestListEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void closeWithoutSave_data();
    void closeWithoutSave();
    void escapeNeitherClosesNorApplies();
    void saveAsksBeforeReplacingAListNotLoadedWhole_data();
    void saveAsksBeforeReplacingAListNotLoadedWhole();
    void enterInsertsLineBreak();
    void paragraphMarksStayInTheList_data();
    void paragraphMarksStayInTheList();
    void save_data();
    void save();
    void saveReplacesFileNamedInOtherCase_data();
    void saveReplacesFileNamedInOtherCase();
    void saveCreatesFilesFoundAtNextStartUp();
    void missingFileAtFirstOpening_data();
    void missingFileAtFirstOpening();
    void missingFileKeepsEarlierText();
    void failedSaveKeepsWindowOpen_data();
    void failedSaveKeepsWindowOpen();
    void wrappedLineStaysOneEntry_data();
    void wrappedLineStaysOneEntry();
    void firstShowingCentresOverMainWindow_data();
    void firstShowingCentresOverMainWindow();
    void laterShowingKeepsUserPosition();

private:
    TListEditor *editor(Editor which) { return which == Editor::Remove ? m_form2 : m_form3; }
    QPlainTextEdit *memoOf(Editor which)
    {
        return editor(which)->findChild<QPlainTextEdit *>(factsOf(which, m_lists).memoName);
    }
    // Sends a real mouse click, so the button's own wiring is tested as well. It has the same
    // object name in both windows.
    void clickSave(Editor which)
    {
        QTest::mouseClick(editor(which)->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    }

    // The tests use relative file names, so their list files land in this folder, which is new for
    // each data row.
    std::unique_ptr<testing::CurrentTemporaryFolder> m_dir;
    // Parent and owner of the two editors below.
    std::unique_ptr<QWidget> m_mainWindow;
    TListEditor *m_form2 = nullptr;
    TListEditor *m_form3 = nullptr;
    // Messages from the failure handler in the order they came. Tests count them to tell a failed
    // opening from a failed save.
    QStringList m_failures;
    lexo::WordLists m_lists; // the program's lists, lent to both editors
    const lexo::FailureHandler m_failureHandler { [this](const QString &message) { m_failures.append(message); } };
    // A known single-byte code page, so file bytes can be stated exactly.
    const std::unique_ptr<lexo::CodePage> m_codePage = lexo::makeCodePage("WINDOWS-1256");
};

void TestListEditor::init()
{
    // The folder comes first, because the editors read and write relative to the current one.
    m_dir = std::make_unique<testing::CurrentTemporaryFolder>();
    QVERIFY(m_dir->isValid());
    // The test object lives through the whole run, so messages and lists of the previous row have
    // to be cleared here.
    m_failures.clear();
    m_lists = {};

    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->setGeometry(100, 50, 600, 500);
    m_mainWindow->show();
    // Created hidden after the main window, as at program start.
    m_form2 = new TForm2(m_lists, m_failureHandler, m_mainWindow.get(), *m_codePage);
    m_form3 = new TForm3(m_lists, m_failureHandler, m_mainWindow.get(), *m_codePage);
}

void TestListEditor::cleanup()
{
    // Resetting the window deletes the editors with it, while the folder they work in still
    // exists.
    m_mainWindow.reset();
    m_dir.reset();
}

void TestListEditor::layout_data()
{
    QTest::addColumn<Editor>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("remove") << Editor::Remove << "Remove List"
                            << "Remove list" << false;
    QTest::newRow("ignore") << Editor::Ignore << "Ignore List"
                            << "Ignore list" << true;
}

void TestListEditor::layout()
{
    QFETCH(Editor, which);
    QFETCH(QString, caption);
    QFETCH(QString, accessibleName);
    QFETCH(bool, wraps);

    TListEditor *form = editor(which);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->size(), QSize(212, 456));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);

    QPlainTextEdit *memo = memoOf(which);
    QVERIFY(memo);
    QCOMPARE(memo->geometry(), QRect(8, 8, 200, 400));
    QCOMPARE(memo->accessibleName(), accessibleName);
    QCOMPARE(memo->lineWrapMode(), wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The mask removes the vertical bits, which are of no interest here.
    QCOMPARE(memo->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(memo->font().pixelSize(), 16);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Nothing is loaded at construction: an editor reads its file when it is shown.
    QVERIFY(memo->toPlainText().isEmpty());

    auto *button = form->findChild<QPushButton *>(QStringLiteral("Button1"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Save"));
    QCOMPARE(button->geometry(), QRect(72, 416, 75, 25));
    // A default button would take the Enter key that enterInsertsLineBreak() needs for the text.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());

    // Tab order: the box first, then Save; Tab leaves the box.
    form->show();
    // Keyboard focus can only be relied on once the window is active, so the focus checks wait for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    // Still empty, so the Tab key moved the focus and typed nothing.
    QVERIFY(memo->toPlainText().isEmpty());

    // Lines are drawn centred, not merely configured so.
    memo->setPlainText(QStringLiteral("ab"));
    // naturalTextRect() covers the text itself and not the full width of the line, so its centre
    // shows where "ab" really sits. Four pixels of tolerance leave room for margins and rounding.
    const QRectF line = memo->document()->firstBlock().layout()->lineAt(0).naturalTextRect();
    QVERIFY2(qAbs(line.center().x() - memo->viewport()->width() / 2.0) < 4.0,
        qPrintable(QStringLiteral("%1 in %2").arg(line.center().x()).arg(memo->viewport()->width())));
}

void TestListEditor::closeWithoutSave_data()
{
    QTest::addColumn<Editor>("which");
    QTest::addColumn<QString>("how");
    for (const QString &how : { QStringLiteral("close box"), QStringLiteral("window manager") }) {
        // newRow() copies the tag, so the temporary string behind qPrintable() may go right after
        // the call.
        QTest::newRow(qPrintable("remove, " + how)) << Editor::Remove << how;
        QTest::newRow(qPrintable("ignore, " + how)) << Editor::Ignore << how;
    }
}

void TestListEditor::closeWithoutSave()
{
    QFETCH(Editor, which);
    QFETCH(QString, how);
    const EditorFacts facts = factsOf(which, m_lists);
    const QByteArray fileBytes("Alpha\r\nBeta\n");
    QVERIFY(writeBytes(facts.readName, fileBytes));

    TListEditor *form = editor(which);
    QPlainTextEdit *memo = memoOf(which);
    // A close can come through the widget or through its native window, the way a window manager
    // asks for it. Both must apply the edits. The window handle exists only after the window has
    // been shown, so call this after show().
    const auto closeIt = [&] {
        if (how == QLatin1String("close box"))
            form->close();
        else
            form->windowHandle()->close();
    };

    form->show();
    // memoText() joins the lines with CR LF, even where the file had a bare line feed after
    // "Beta", and keeps the final break.
    QCOMPARE(form->memoText(), QStringLiteral("Alpha\r\nBeta\r\n"));
    memo->setPlainText(QStringLiteral("One\nTwo Words"));
    closeIt();
    QVERIFY(!form->isVisible());
    // Memory takes the edits as typed; the file is untouched.
    QCOMPARE(*facts.list, QStringList({ QStringLiteral("One"), QStringLiteral("Two Words") }));
    QCOMPARE(readBytes(facts.readName), fileBytes);
    // The folder still holds one file, so closing created none under the save name.
    QCOMPARE(entriesHere(), QStringList { facts.readName });

    // The next opening shows the file again, and closing puts it back.
    form->show();
    QCOMPARE(form->memoText(), QStringLiteral("Alpha\r\nBeta\r\n"));
    closeIt();
    // The break at the end of the file adds no empty third entry.
    QCOMPARE(*facts.list, QStringList({ QStringLiteral("Alpha"), QStringLiteral("Beta") }));
    QVERIFY(m_failures.isEmpty());
}

void TestListEditor::escapeNeitherClosesNorApplies()
{
    QVERIFY(writeBytes(QStringLiteral("removelist.list"), "x\r\ny"));
    m_lists.RemoveList = QStringList { QStringLiteral("before") };
    bool wasModal = false;
    bool openAfterEscape = false;
    QStringList listAfterEscape;
    // exec() blocks, so a timer does the work inside its loop. Results go into variables and are
    // compared afterwards: a failed check in the lambda would return before close() and leave
    // exec() running.
    QTimer::singleShot(0, m_form2, [&] {
        wasModal = m_form2->isVisible() && QApplication::activeModalWidget() == m_form2;
        memoOf(Editor::Remove)->setFocus();
        memoOf(Editor::Remove)->setPlainText(QStringLiteral("Edited"));
        // The key goes to the box and then to the window itself, since either could act on it.
        QTest::keyClick(memoOf(Editor::Remove), Qt::Key_Escape);
        QTest::keyClick(m_form2, Qt::Key_Escape);
        openAfterEscape = m_form2->isVisible() && QApplication::activeModalWidget() == m_form2;
        // Taken while the window is still open, to show that Escape did not apply the edits. Only
        // the close below does.
        listAfterEscape = m_lists.RemoveList;
        // Its own close box still closes it, and applies the edits.
        m_form2->close();
    });
    m_form2->exec();
    QVERIFY(wasModal);
    QVERIFY(openAfterEscape);
    QCOMPARE(listAfterEscape, QStringList { QStringLiteral("before") });
    QCOMPARE(memoOf(Editor::Remove)->toPlainText(), QStringLiteral("Edited"));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_lists.RemoveList, QStringList { QStringLiteral("Edited") });
    QCOMPARE(readBytes(QStringLiteral("removelist.list")), QByteArray("x\r\ny"));
}

void TestListEditor::saveAsksBeforeReplacingAListNotLoadedWhole_data()
{
    // The kind selects the bytes the test writes; the cause is the part of the question that
    // explains what went wrong while loading.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause"); // empty: no question
    QTest::newRow("too large for the box") << u"large"_qs << u"it could not be shown (Text exceeds memo capacity)"_qs;
    // C7 announces a two-byte sequence and E1 a three-byte one, but C7 is followed by E1 and E1 by
    // a space, neither of which continues a sequence. Each byte is therefore replaced by itself,
    // which makes 2.
    QTest::newRow("bytes replaced") << u"replaced"_qs << u"2 of its bytes could not be decoded and show as \uFFFD"_qs;
    QTest::newRow("undecodable after a UTF-8 mark")
        << u"undecodable"_qs << u"the bytes after its UTF-8 mark are not valid UTF-8"_qs;
    QTest::newRow("loaded whole") << u"clean"_qs << QString();
}

void TestListEditor::saveAsksBeforeReplacingAListNotLoadedWhole()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    const QString name = QStringLiteral("removelist.list");
    if (kind == u"large") {
        // One byte over the capacity is the smallest file that no longer fits.
        QVERIFY(writeBytes(name, QByteArray(lexo::textBoxCapacity() + 1, 'a')));
    } else if (kind == u"replaced") {
        QVERIFY(writeBytes(name, "\xC7\xE1 ok")); // windows-1256 letters, read as UTF-8
    } else if (kind == u"undecodable") {
        QVERIFY(writeBytes(name,
            "\xEF\xBB\xBF"
            "first\r\nsecond\xFF"));
    } else {
        QVERIFY(writeBytes(name, "alpha\r\nbeta"));
    }
    const QByteArray before = readBytes(name);
    // In a UTF-8 locale, where a list in another code page loses bytes.
    const std::unique_ptr<lexo::CodePage> utf8 = lexo::makeCodePage("UTF-8");
    QVERIFY(utf8);
    // A separate editor is needed because the one from init() was built with Windows-1256, where
    // each byte stands alone. It goes before its parent does, so the main window does not delete
    // it as well.
    TForm2 editor(m_lists, m_failureHandler, m_mainWindow.get(), *utf8);
    lexo::UserPrompts prompts;
    editor.setUserPrompts(&prompts);
    editor.show();
    // The box holds ordinary text by the time of saving, yet the question still comes, since it
    // depends on how the file loaded and not on what is typed.
    editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo_Remove"))->setPlainText(QStringLiteral("New"));
    const auto clickSave
        = [&] { QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton); };

    if (!cause.isEmpty()) {
        // No: the file and the window stay.
        prompts.setNextConfirmAnswer(false);
        clickSave();
        QCOMPARE(prompts.questionsAsked(), 1);
        const QString path = QDir::toNativeSeparators(QDir::current().absoluteFilePath(name));
        QCOMPARE(prompts.lastQuestion(),
            QStringLiteral("The file \"%1\" did not load whole: %2. Replace it with this list ?").arg(path, cause));
        QVERIFY(editor.isVisible());
        QCOMPARE(readBytes(name), before);
        // Yes: replaced, knowingly.
        prompts.setNextConfirmAnswer(true);
    }
    // For the list loaded whole this is the first click and saves at once. For the others it is
    // the second, now answered with yes.
    clickSave();
    QCOMPARE(prompts.questionsAsked(), cause.isEmpty() ? 0 : 2);
    QVERIFY(!editor.isVisible());
    QCOMPARE(readBytes(name), QByteArray("new"));
    QCOMPARE(m_lists.RemoveList, QStringList { QStringLiteral("new") });
}

void TestListEditor::enterInsertsLineBreak()
{
    // No list file exists here, so the box opens empty and ends up holding just the typed keys.
    m_form3->show();
    QPlainTextEdit *memo = memoOf(Editor::Ignore);
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("of"));
    // Must reach the box as a line break, without pressing Save or closing the window.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("the"));
    QVERIFY(m_form3->isVisible());
    m_form3->close();
    QCOMPARE(m_lists.IgnoreList, QStringList({ QStringLiteral("of"), QStringLiteral("the") }));
}

// U+2029, U+FDD0 and U+FDD1 end a paragraph inside the widget, yet belong to
// the entries: the box hands out the text it was given, so the list gets them.
void TestListEditor::paragraphMarksStayInTheList_data()
{
    QTest::addColumn<Editor>("which");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("list");

    const QStringList asRead { u"A\u2029b"_qs, u"c\uFDD0D\uFDD1"_qs, u"e"_qs };
    const QStringList lowered { u"a\u2029b"_qs, u"c\uFDD0d\uFDD1"_qs, u"e"_qs };
    QTest::newRow("remove, closed") << Editor::Remove << false << asRead;
    QTest::newRow("ignore, closed") << Editor::Ignore << false << asRead;
    QTest::newRow("remove, saved") << Editor::Remove << true << lowered;
    QTest::newRow("ignore, saved") << Editor::Ignore << true << lowered;
}

void TestListEditor::paragraphMarksStayInTheList()
{
    QFETCH(Editor, which);
    QFETCH(bool, save);
    QFETCH(QStringList, list);
    const EditorFacts facts = factsOf(which, m_lists);
    const QString text = u"A\u2029b\r\nc\uFDD0D\uFDD1\r\ne"_qs;
    // The UTF-8 mark decides how the file is decoded, although this editor's code page is
    // Windows-1256, which has no place for these characters.
    QVERIFY(writeBytes(facts.readName, QByteArray("\xEF\xBB\xBF") + text.toUtf8()));

    TListEditor *form = editor(which);
    form->show();
    // toPlainText() would not do here, because it gives the three marks back as line feeds.
    QCOMPARE(form->memoText(), text);
    if (save)
        clickSave(which);
    else
        form->close();
    QVERIFY(!form->isVisible());
    // Three entries, split at CR LF only. Splitting at the marks as well would give more.
    QCOMPARE(*facts.list, list);
    QVERIFY(m_failures.isEmpty());
}

void TestListEditor::save_data()
{
    QTest::addColumn<Editor>("which");
    QTest::addColumn<QString>("typed"); // box text, lines as the widget holds them
    QTest::addColumn<QString>("shown"); // box text after Save, lines joined by CR LF
    QTest::addColumn<QByteArray>("fileBytes"); // Windows-1256
    QTest::addColumn<QStringList>("list");

    const QString salam = QStringLiteral("\u0633\u0644\u0627\u0645"); // D3 E1 C7 E3
    for (Editor which : { Editor::Remove, Editor::Ignore }) {
        const char *tag = which == Editor::Remove ? "remove, " : "ignore, ";
        QTest::newRow(qPrintable(tag + QStringLiteral("mixed case")))
            << which << "The\nOf The"
            << "the\r\nof the" << QByteArray("the\r\nof the") << QStringList { "the", "of the" };
        // The final break stays in the file but starts no further entry: "a\r\nb\r\n" gives two
        // entries, not three.
        QTest::newRow(qPrintable(tag + QStringLiteral("ends in a line break")))
            << which << "A\nB\n"
            << "a\r\nb\r\n"
            << QByteArray("a\r\nb\r\n") << QStringList { "a", "b" };
        QTest::newRow(qPrintable(tag + QStringLiteral("empty box"))) << which << ""
                                                                     << "" << QByteArray() << QStringList {};
    }
    // An empty line between others is an entry of its own, unlike the end of the text after a
    // final break. The Persian word takes one byte per letter in this code page and is not changed
    // by lowering.
    QTest::newRow("Persian and capitals outside A-Z")
        << Editor::Remove << QString("Salam " + salam + "\n\nSaY") << QString("salam " + salam + "\r\n\r\nsay")
        << QByteArray("salam \xD3\xE1\xC7\xE3\r\n\r\nsay") << QStringList { "salam " + salam, "", "say" };
    // É has no place in Windows-1256: the file holds the replacement, memory
    // keeps the character because it comes from the box.
    QTest::newRow("outside the code page")
        << Editor::Ignore << QStringLiteral("\u00C9T\u00C9") << QStringLiteral("\u00C9t\u00C9") << QByteArray("?t?")
        << QStringList { QStringLiteral("\u00C9t\u00C9") };
    // The byte literal is split after A0 because the "b" would otherwise be read as part of the
    // hex escape.
    QTest::newRow("no-break space kept") << Editor::Remove << QStringLiteral("A\u00A0B") << QStringLiteral("a\u00A0b")
                                         << QByteArray("a\xA0"
                                                       "b")
                                         << QStringList { QStringLiteral("a\u00A0b") };
    // Entries are not trimmed: " X " becomes " x ", and a line of two spaces remains an entry.
    QTest::newRow("spaces kept") << Editor::Ignore << QStringLiteral(" X \n  ") << QStringLiteral(" x \r\n  ")
                                 << QByteArray(" x \r\n  ") << QStringList { " x ", "  " };
}

void TestListEditor::save()
{
    QFETCH(Editor, which);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, fileBytes);
    QFETCH(QStringList, list);
    const EditorFacts facts = factsOf(which, m_lists);
    // With a file in place the opening succeeds, so the failure list can be expected empty at the
    // end, and Save has old text to replace.
    QVERIFY(writeBytes(facts.readName, "old\r\nentries\r\n"));
    *facts.list = QStringList { QStringLiteral("before") };

    editor(which)->show();
    QPlainTextEdit *memo = memoOf(which);
    memo->setPlainText(typed);
    clickSave(which);

    QVERIFY(!editor(which)->isVisible());
    // Save changes the box as well: it now shows the lowered text that went to the file.
    QCOMPARE(editor(which)->memoText(), shown);
    QCOMPARE(readBytes(facts.readName), fileBytes);
    QCOMPARE(*facts.list, list);
    // The existing file was overwritten under its own name; a second one under the save name would
    // show up here.
    QCOMPARE(entriesHere(), QStringList { facts.readName });
    QVERIFY(m_failures.isEmpty());
}

void TestListEditor::saveReplacesFileNamedInOtherCase_data()
{
    QTest::addColumn<Editor>("which");
    QTest::addColumn<QString>("existing");
    QTest::newRow("remove, lower case") << Editor::Remove << "removelist.list";
    // Neither the read name nor the save name is spelled this way, so the file is found only if
    // case is ignored.
    QTest::newRow("remove, capitals") << Editor::Remove << "REMOVELIST.LIST";
    QTest::newRow("ignore, lower case") << Editor::Ignore << "ignorelist.list";
    QTest::newRow("ignore, capitals") << Editor::Ignore << "IGNORELIST.LIST";
}

void TestListEditor::saveReplacesFileNamedInOtherCase()
{
    QFETCH(Editor, which);
    QFETCH(QString, existing);
    // A UTF-16 little-endian mark followed by "old", two bytes for each letter. The length of 8 is
    // given because the text holds zero bytes, and QByteArray would otherwise stop at the first.
    QVERIFY(writeBytes(existing,
        QByteArray("\xFF\xFE"
                   "o\0l\0d\0",
            8)));

    editor(which)->show();
    QCOMPARE(memoOf(which)->toPlainText(), QStringLiteral("old"));
    memoOf(which)->setPlainText(QStringLiteral("New"));
    clickSave(which);

    // The existing file keeps its name and now holds the new text, without a mark.
    QCOMPARE(entriesHere(), QStringList { existing });
    // Three bytes: the text is written in the editor's code page, whatever encoding the file had
    // before.
    QCOMPARE(readBytes(existing), QByteArray("new"));
}

void TestListEditor::saveCreatesFilesFoundAtNextStartUp()
{
    // With no file to replace, Save creates one under the save name, as the listing below shows.
    m_form2->show();
    memoOf(Editor::Remove)->setPlainText(QStringLiteral("Ha\nHa"));
    clickSave(Editor::Remove);
    m_form3->show();
    memoOf(Editor::Ignore)->setPlainText(QStringLiteral("Of"));
    clickSave(Editor::Ignore);
    QCOMPARE(m_failures.size(), 2); // both files were missing when the editors opened

    QCOMPARE(entriesHere(), QStringList({ QStringLiteral("RemoveList.list"), QStringLiteral("ignoreList.list") }));
    // A fresh object, so its entries can only come from the files just written. The start-up load
    // has to find them although their names carry capitals, and it keeps the repeated "ha".
    lexo::WordLists loaded;
    loaded.loadAtStartup({}, *m_codePage);
    QCOMPARE(loaded.RemoveList, QStringList({ QStringLiteral("ha"), QStringLiteral("ha") }));
    QCOMPARE(loaded.IgnoreList, QStringList { QStringLiteral("of") });
}

void TestListEditor::missingFileAtFirstOpening_data()
{
    QTest::addColumn<Editor>("which");
    QTest::newRow("remove") << Editor::Remove;
    QTest::newRow("ignore") << Editor::Ignore;
}

void TestListEditor::missingFileAtFirstOpening()
{
    QFETCH(Editor, which);
    const EditorFacts facts = factsOf(which, m_lists);
    *facts.list = QStringList { QStringLiteral("loaded"), QStringLiteral("at start-up") };

    editor(which)->show();
    QVERIFY(editor(which)->isVisible());
    // Showing the window is what reads the file, so the failure is already there and the window
    // opens all the same.
    QCOMPARE(m_failures.size(), 1);
    const QString path = QDir::current().absoluteFilePath(facts.readName);
    // The path is accepted with native or with plain separators, and the reason after it is left
    // open.
    QVERIFY2(
        m_failures.first().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(path)))
            || m_failures.first().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)),
        qPrintable(m_failures.first()));
    QVERIFY(memoOf(which)->toPlainText().isEmpty());

    editor(which)->close();
    // Closing applies the box even when nothing could be loaded, so the empty box replaces the
    // start-up entries. It still creates no file.
    QCOMPARE(*facts.list, QStringList {});
    QCOMPARE(entriesHere(), QStringList {});
}

void TestListEditor::missingFileKeepsEarlierText()
{
    QVERIFY(writeBytes(QStringLiteral("ignorelist.list"), "first\r\nsecond"));
    m_form3->show();
    // Closing only hides the window, and its box keeps the text.
    m_form3->close();
    QVERIFY(QFile::remove(QStringLiteral("ignorelist.list")));

    m_form3->show();
    QCOMPARE(m_failures.size(), 1);
    // A failed read leaves the box alone, so the text of the earlier opening is still there. On a
    // first opening the same failure leaves the box empty.
    QCOMPARE(memoOf(Editor::Ignore)->toPlainText(), QStringLiteral("first\nsecond"));
    m_form3->close();
    QCOMPARE(m_lists.IgnoreList, QStringList({ QStringLiteral("first"), QStringLiteral("second") }));
}

void TestListEditor::failedSaveKeepsWindowOpen_data()
{
    QTest::addColumn<Editor>("which");
    QTest::newRow("remove") << Editor::Remove;
    QTest::newRow("ignore") << Editor::Ignore;
}

void TestListEditor::failedSaveKeepsWindowOpen()
{
    QFETCH(Editor, which);
    const EditorFacts facts = factsOf(which, m_lists);
    // A folder where the file should be: it can be neither read nor written
    // (root ignores permissions, so permissions cannot make this fail).
    QVERIFY(QDir::current().mkdir(facts.saveName));
    // With the slash at the end the path exists only if it is a folder.
    QVERIFY(QFile::exists(facts.saveName + QStringLiteral("/")));
    *facts.list = QStringList { QStringLiteral("unchanged") };

    editor(which)->show();
    // The folder carries the save name, yet opening already runs into it, because the lookup
    // ignores case.
    QCOMPARE(m_failures.size(), 1);
    QVERIFY(m_failures.first().startsWith(QStringLiteral("Cannot open file \"")));
    memoOf(which)->setPlainText(QStringLiteral("Kept\nTEXT"));
    clickSave(which);

    QCOMPARE(m_failures.size(), 2);
    QVERIFY2(m_failures.last().startsWith(QStringLiteral("Cannot create file \"")), qPrintable(m_failures.last()));
    QVERIFY(m_failures.last().contains(facts.saveName));
    QVERIFY(editor(which)->isVisible());
    // Save lowers the box before it writes, so the text is lowered even though the write failed.
    // The list is updated only after a successful write and still says "unchanged".
    QCOMPARE(memoOf(which)->toPlainText(), QStringLiteral("kept\ntext"));
    QCOMPARE(*facts.list, QStringList { QStringLiteral("unchanged") });
    // The folder is neither replaced nor removed by the attempt.
    QVERIFY(QFileInfo(facts.saveName).isDir());
    QCOMPARE(entriesHere(), QStringList { facts.saveName });

    // Closing afterwards hands the box's text to memory.
    editor(which)->close();
    // Closing does not lower anything itself; the entries are lower case because the failed Save
    // had already changed the box.
    QCOMPARE(*facts.list, QStringList({ QStringLiteral("kept"), QStringLiteral("text") }));
}

void TestListEditor::wrappedLineStaysOneEntry_data()
{
    QTest::addColumn<Editor>("which");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("remove scrolls sideways") << Editor::Remove << false;
    QTest::newRow("ignore wraps") << Editor::Ignore << true;
}

void TestListEditor::wrappedLineStaysOneEntry()
{
    QFETCH(Editor, which);
    QFETCH(bool, wraps);
    // Thirty times five characters less the last space makes 149, far too wide for a box of 200
    // pixels, and there is no line break in it.
    const QString longLine = QStringLiteral("word ").repeated(30).trimmed();
    QVERIFY(writeBytes(factsOf(which, m_lists).readName, longLine.toLatin1()));

    editor(which)->show();
    QPlainTextEdit *memo = memoOf(which);
    const QTextBlock block = memo->document()->firstBlock();
    QCOMPARE(memo->document()->blockCount(), 1);
    // lineCount() counts the drawn rows inside one paragraph. The paragraph count above is 1 for
    // both editors, so only the drawing differs.
    QCOMPARE(block.layout()->lineCount() > 1, wraps);

    clickSave(which);
    // The rows drawn by wrapping must not turn into line breaks when the text is taken out of the
    // box.
    QCOMPARE(*factsOf(which, m_lists).list, QStringList { longLine });
    QCOMPARE(readBytes(factsOf(which, m_lists).readName), longLine.toLatin1());
}

void TestListEditor::firstShowingCentresOverMainWindow_data()
{
    QTest::addColumn<QRect>("mainGeometry");
    QTest::addColumn<bool>("clampLeft");
    QTest::addColumn<bool>("clampTop");
    // Leaving window frames aside, the editor of 212 by 456 lands at 100 + (600 - 212) / 2 = 294
    // and 50 + (500 - 456) / 2 = 72.
    QTest::newRow("inside the desktop") << QRect(100, 50, 600, 500) << false << false;
    // Odd negative differences: halves round toward zero, not down.
    QTest::newRow("main window smaller than the editor") << QRect(300, 300, 101, 101) << false << false;
    // Again without frames, centring would give -300 + 94 = -206 and -200 - 78 = -278. On a
    // desktop that starts at 0, 0 both lie outside, so both are moved to its edge.
    QTest::newRow("off the top-left corner") << QRect(-300, -200, 400, 300) << true << true;
}

void TestListEditor::firstShowingCentresOverMainWindow()
{
    QFETCH(QRect, mainGeometry);
    QFETCH(bool, clampLeft);
    QFETCH(bool, clampTop);
    // The position is worked out at the first showing, so the main window must be in place before
    // it.
    m_mainWindow->setGeometry(mainGeometry);

    m_form2->show();
    // Frame geometry is used for both windows, because they are centred by their outer edges.
    const QRect main = m_mainWindow->frameGeometry();
    const QRect form = m_form2->frameGeometry();
    // The area of all screens joined together, so a position on a second screen is not taken for
    // one outside.
    const QRect desktop = m_mainWindow->screen()->virtualGeometry();
    // C++ division drops the fraction: for a main window 101 wide and an editor 212 wide, -111 / 2
    // is -55, not -56, which gives 300 - 55 = 245.
    const int left = main.left() + (main.width() - form.width()) / 2;
    const int top = main.top() + (main.height() - form.height()) / 2;
    QCOMPARE(form.left(), clampLeft ? desktop.left() : left);
    QCOMPARE(form.top(), clampTop ? desktop.top() : top);
    // Checks the row itself: a case marked as clamped must really fall outside the desktop, or the
    // comparison above would prove nothing.
    QCOMPARE(left < desktop.left(), clampLeft);
    QCOMPARE(top < desktop.top(), clampTop);
}

void TestListEditor::laterShowingKeepsUserPosition()
{
    m_form3->show();
    m_form3->move(20, 30);
    // Read back and not assumed to be 20, 30, since the platform may place the window slightly
    // differently.
    const QPoint moved = m_form3->pos();
    m_form3->close();
    // Moves the centre as well, so an editor that was centred again would appear somewhere else.
    m_mainWindow->move(200, 100);

    m_form3->show();
    QCOMPARE(m_form3->pos(), moved);
}

QTEST_MAIN(TestListEditor)
#include "tst_listeditor.moc"
