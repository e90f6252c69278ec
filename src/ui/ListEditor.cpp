#include "ui/ListEditor.h"

#include "lists/TextFile.h"
#include "lists/WordLists.h"
#include "run/FailureHandler.h"
#include "text/StringRules.h"
#include "ui/TextBoxText.h"
#include "ui/UserPrompts.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

TListEditor::TListEditor(const Settings &settings, const lexo::FailureHandler &failureHandler, QWidget *mainWindow,
    const lexo::CodePage &codePage)
    : QDialog(mainWindow,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_settings(settings)
    , m_failureHandler(failureHandler)
    , m_codePage(codePage)
{
    setWindowTitle(settings.caption);
    setFixedSize(212, 456);
    QFont windowFont;
    windowFont.setFamilies(
        { QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans") });
    windowFont.setPixelSize(11);
    setFont(windowFont);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(settings.memoName);
    m_memo->setAccessibleName(settings.accessibleName);
    m_memo->setGeometry(8, 8, 200, 400);
    QFont memoFont;
    // Tahoma where it exists; otherwise a face that carries Arabic script.
    memoFont.setFamilies({ QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Arabic"),
        QStringLiteral("Noto Sans") });
    memoFont.setPixelSize(16);
    m_memo->setFont(memoFont);
    m_memo->setLineWrapMode(settings.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setTabChangesFocus(true);
    QTextOption option = m_memo->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    m_memo->document()->setDefaultTextOption(option);

    m_button1 = new QPushButton(tr("Save"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setGeometry(72, 416, 75, 25);
    // Enter belongs to the text box, not to a default button.
    m_button1->setAutoDefault(false);
    m_button1->setDefault(false);

    setTabOrder(m_memo, m_button1);
    connect(
        m_button1, &QPushButton::clicked, this, [this] { m_failureHandler.runGuarded([this] { Button1Click(); }); });
}

QString TListEditor::memoText() const
{
    return lexo::textBoxText(m_memo);
}

void TListEditor::setMemoText(const QString &text)
{
    lexo::setTextBoxText(m_memo, text);
}

void TListEditor::setVisible(bool visible)
{
    if (visible && !isVisible() && !m_placed) {
        placeOverMainWindow();
        m_placed = true;
    }
    QDialog::setVisible(visible);
}

void TListEditor::placeOverMainWindow()
{
    QWidget *mainWindow = parentWidget();
    if (!mainWindow)
        return;
    const QRect mainFrame = mainWindow->frameGeometry();
    // Not shown yet, so the editor has no frame of its own: assume the same
    // decoration as the main window's.
    const QSize decoration = mainFrame.size() - mainWindow->geometry().size();
    const QSize editorFrame = size() + decoration;
    // Integer division rounds the halves toward zero.
    int left = mainFrame.left() + (mainFrame.width() - editorFrame.width()) / 2;
    int top = mainFrame.top() + (mainFrame.height() - editorFrame.height()) / 2;
    QScreen *screen = mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect desktop = screen->virtualGeometry();
        left = std::max(left, desktop.left());
        top = std::max(top, desktop.top());
    }
    move(left, top);
}

void TListEditor::showEvent(QShowEvent *event)
{
    // The window opens all the same, with the text it had, when the read fails.
    if (!event->spontaneous())
        m_failureHandler.runGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TListEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TListEditor::FormShow()
{
    const QString path = lexo::resolveFileNameIgnoringCase(lexo::pathInCurrentDirectory(m_settings.readName));
    lexo::DecodingNotes notes;
    // Until the read has succeeded the box holds something else than the file.
    m_loadProblem = tr("it could not be read");
    QString text;
    try {
        text = lexo::readTextBoxFile(path, &notes, m_codePage);
    } catch (...) {
        m_loadProblem = tr("it could not be shown (%1)").arg(lexo::FailureHandler::currentExceptionMessage());
        throw;
    }
    setMemoText(text);
    if (notes.invalidUtf8AfterMark)
        m_loadProblem = tr("the bytes after its UTF-8 mark are not valid UTF-8");
    else if (notes.replacedBytes > 0)
        m_loadProblem = tr("%1 of its bytes could not be decoded and show as \uFFFD")
                            .arg(lexo::decimalText(qint64(notes.replacedBytes)));
    else
        m_loadProblem.clear();
    for (const QString &line : lexo::decodingLogLines(path, notes, m_codePage))
        Q_EMIT logLine(line);
}

void TListEditor::Button1Click()
{
    const QString lowered = lexo::asciiLower(memoText());
    setMemoText(lowered);
    // A failed write ends the handler here: the window stays open, and the
    // list follows the box when it closes.
    const QString path = lexo::resolveFileNameIgnoringCase(lexo::pathInCurrentDirectory(m_settings.saveName));
    // A list file the box did not show whole and exactly (too large for it,
    // bytes replaced, undecodable): saving would put the box's text in place
    // of entries the user never saw. Ask, naming the cause; on No the window
    // stays open and the file is left as it is. Where no file is (none yet,
    // or a folder that the write will refuse) nothing can be lost.
    if (!m_loadProblem.isEmpty() && QFileInfo(path).isFile()
        && !(m_prompts ? *m_prompts : m_ownPrompts)
                .confirm(this,
                    tr("The file \"%1\" did not load whole: %2. Replace it with this list ?")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), m_loadProblem)))
        return;
    lexo::writeTextFile(path, lowered, m_codePage);
    close();
}

void TListEditor::FormCloseQuery()
{
    lexo::setListText(*m_settings.list, memoText());
}

void TListEditor::done(int result)
{
    if (isVisible())
        FormCloseQuery();
    QDialog::done(result);
}

TForm2::TForm2(lexo::WordLists &lists, const lexo::FailureHandler &failureHandler, QWidget *mainWindow,
    const lexo::CodePage &codePage)
    : TListEditor({ tr("Remove List"), QStringLiteral("Memo_Remove"), tr("Remove list"), false, &lists.RemoveList,
                      lexo::removeListReadName(), lexo::removeListSaveName() },
        failureHandler, mainWindow, codePage)
{
    setObjectName(QStringLiteral("Form2"));
}

TForm3::TForm3(lexo::WordLists &lists, const lexo::FailureHandler &failureHandler, QWidget *mainWindow,
    const lexo::CodePage &codePage)
    : TListEditor({ tr("Ignore List"), QStringLiteral("Memo_ignore"), tr("Ignore list"), true, &lists.IgnoreList,
                      lexo::ignoreListReadName(), lexo::ignoreListSaveName() },
        failureHandler, mainWindow, codePage)
{
    setObjectName(QStringLiteral("Form3"));
}
