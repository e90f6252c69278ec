// Documents in the main window: File > Open File of each format, a file
// dropped on the window or on one of its boxes, and File > Recent Files.

#include "DocumentFixtures.h"
#include "MainWindowFixture.h"
#include "text/StringRules.h"
#include "ui/TextBoxText.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>

using namespace testing;

// MainWindowFixture supplies form(), the log and a scratch folder; the two helpers at the bottom
// drive File > Open File and read the recent menu, so the tests compare whole lists of paths.
class tst_documentswindow : public QObject, public MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    // A failed check here makes Qt Test skip every test of the class, so absent fixture documents
    // give one clear message.
    void initTestCase() { QVERIFY2(haveDocumentFixtures(), "make-fixtures has not written the fixture documents"); }
    void init()
    {
        setUp();
        testing::usePrivateSettings();
        // Without this, files opened by an earlier test would stay in the menu, and
        // badDocumentKeepsBox, which expects an empty one, would fail.
        QSettings().remove(QStringLiteral("recentFiles"));
    }
    void cleanup() { tearDown(); }

    void openDocument_data();
    void openDocument();
    void rankingAsText();
    void badDocumentKeepsBox();
    void dropFile_data();
    void dropFile();
    void recentFiles();

private:
    void openWithDialog(const QString &path)
    {
        // The name has to be queued before the trigger: it is the answer to the file dialog that
        // the action asks for.
        form().userPrompts().setNextFileName(path);
        form().OpenFile1->trigger();
    }
    QStringList recentEntries()
    {
        QStringList entries;
        // Looked up on every call, because closeForm() replaces the window and a kept pointer
        // would dangle. Disabled actions are skipped; the full path is in an action's data, not
        // its text.
        auto *menu = form().findChild<QMenu *>(QStringLiteral("RecentFilesMenu"));
        for (QAction *action : menu->actions())
            if (action->isEnabled())
                entries << action->data().toString();
        return entries;
    }
};

void tst_documentswindow::openDocument_data()
{
    QTest::addColumn<QString>("file");
    // The summary is what the log shows in brackets after the file name.
    QTest::addColumn<QString>("summary");
    QTest::newRow("PDF") << "fa.pdf"
                         << "PDF, 2 pages";
    QTest::newRow("DOCX") << "fa.docx"
                          << "DOCX";
    QTest::newRow("XHTML") << "fa.xhtml"
                           << "HTML";
    QTest::newRow("EPUB") << "en.epub"
                          << "EPUB, 2 documents";
    QTest::newRow("HTML") << "fa.html"
                          << "HTML";
}

// The box holds the paragraphs, one a line; the log names the format.
void tst_documentswindow::openDocument()
{
    QFETCH(QString, file);
    QFETCH(QString, summary);
    openWithDialog(documentFixture(file));
    // The part before the first dot picks the expected text: fa.pdf, fa.docx, fa.xhtml and fa.html
    // all give "fa" and must yield the same paragraphs.
    const QStringList paragraphs = fixtureParagraphs(file.section(u'.', 0, 0));
    QCOMPARE(form().contentText(), paragraphs.join(QStringLiteral("\r\n")));
    QCOMPARE(logMessages(), (QStringList { "Open File.", QStringLiteral("Open File : %1 (%2)").arg(file, summary) }));
    QCOMPARE(form().statusPanelText(0), QStringLiteral("Open File."));
}

// A Persian PDF ranks as the same text opened from a text file.
void tst_documentswindow::rankingAsText()
{
    openWithDialog(documentFixture("fa.txt"));
    startRunAndWait();
    const lexo::ReportRows fromText = rows();
    // Two empty rankings would also be equal, so the first has to hold something.
    QVERIFY(fromText.size() > 10);
    openWithDialog(documentFixture("fa.pdf"));
    startRunAndWait();
    QCOMPARE(rows(), fromText);
}

// A failed open changes neither the box nor the recent files, and its log line gives the full path
// where a successful one gives the name alone.
void tst_documentswindow::badDocumentKeepsBox()
{
    lexo::setTextBoxText(form().Memo_Content, QStringLiteral("kept"));
    openWithDialog(documentFixture("encrypted.pdf"));
    QCOMPARE(logMessages(),
        (QStringList { "Open File.",
            QStringLiteral("Error : Cannot read file \"%1\". It is an encrypted PDF: it needs a password to be read")
                .arg(documentFixture("encrypted.pdf")) }));
    QCOMPARE(form().contentText(), QStringLiteral("kept"));
    QVERIFY(recentEntries().isEmpty());
}

void tst_documentswindow::dropFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("window") << "";
    QTest::newRow("content box") << "Memo_Content";
    QTest::newRow("minimum count field") << "Edit1";
    QTest::newRow("report view") << "ListView1";
}

// Dropped anywhere on the window, a file opens as File > Open File opens
// it; no box takes its name as text.
void tst_documentswindow::dropFile()
{
    QFETCH(QString, target);
    MainWindowUnderTest &f = form();
    QWidget *widget = &f;
    // The memo and the list are scroll areas, which get their drag and drop events through the
    // viewport; the plain field gets them itself.
    if (target == u"Memo_Content")
        widget = f.Memo_Content->viewport();
    else if (target == u"Edit1")
        widget = f.Edit1;
    else if (target == u"ListView1")
        widget = f.ListView1->viewport();
    const QString edit = f.Edit1->text();

    // The data carries the path as text too. A line edit would by default insert that text, which
    // the later comparison with the remembered content of Edit1 would show.
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(documentFixture("fa.docx")) });
    mime.setText(documentFixture("fa.docx"));
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(form().contentText(), fixtureParagraphs("fa").join(QStringLiteral("\r\n")));
    QCOMPARE(logMessages(), (QStringList { "Open File.", "Open File : fa.docx (DOCX)" }));
    QCOMPARE(f.Edit1->text(), edit);
    QCOMPARE(recentEntries().value(0), documentFixture("fa.docx"));
}

// The last eight files opened, newest first and each once, kept for the
// next start; an entry opens its file, and one gone since leaves the menu.
void tst_documentswindow::recentFiles()
{
    // Mirrors the expected menu. After ten files it runs 9 to 0; reopening file5 moves it to the
    // front, and the cut to eight leaves 5, 9, 8, 7, 6, 4, 3, 2.
    QStringList opened;
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("file%1.txt").arg(i);
        QVERIFY(folder().write(name, QByteArray("word") + QByteArray::number(i)));
        opened.prepend(filePath(name));
        openWithDialog(filePath(name));
    }
    openWithDialog(filePath("file5.txt"));
    opened.removeAll(filePath("file5.txt"));
    opened.prepend(filePath("file5.txt"));
    opened.resize(8);
    QCOMPARE(recentEntries(), opened);

    closeForm();
    QCOMPARE(recentEntries(), opened); // a new window, the same menu

    // Fetched after closeForm(), so it belongs to the new window. Positions in the menu are taken
    // to equal positions in the list: file7 is at 3.
    auto *menu = form().findChild<QMenu *>(QStringLiteral("RecentFilesMenu"));
    menu->actions().at(opened.indexOf(filePath("file7.txt")))->trigger();
    QCOMPARE(form().contentText(), QStringLiteral("word7"));
    QCOMPARE(logMessages(), QStringList { "Open File." });
    QCOMPARE(recentEntries().first(), filePath("file7.txt"));

    QVERIFY(QFile::remove(filePath("file9.txt")));
    // Read again because opening file7 moved it to the front: the order is now 7, 5, 9, 8, 6, 4,
    // 3, 2, with file9 at 2.
    const QStringList before = recentEntries();
    menu->actions().at(before.indexOf(filePath("file9.txt")))->trigger();
    QCOMPARE(logMessages(), QStringList { "Open File." }); // nothing more
    QVERIFY(!recentEntries().contains(filePath("file9.txt")));
    QCOMPARE(recentEntries().size(), 7);
}

// The class with Q_OBJECT stands in this .cpp, so the moc output is included after it.
QTEST_MAIN(tst_documentswindow)
#include "tst_documentswindow.moc"
