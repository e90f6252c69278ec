#include "ui/TForm1.h"

#include "documents/DocumentReader.h"
#include "engine/AnalysisPass.h"
#include "lists/StopWordList.h"
#include "lists/TextFile.h"
#include "lists/WordLists.h"
#include "run/BackgroundThread.h"
#include "run/FailureHandler.h"
#include "store/SqliteWordStore.h"
#include "text/Failure.h"
#include "text/StringRules.h"
#include "ui/ExplorerWindow.h"
#include "ui/ListEditor.h"
#include "ui/LogTimeStamp.h"
#include "ui/MakerInfo.h"
#include "ui/MirroredPlacement.h"
#include "ui/OptionsDialog.h"
#include "ui/RecentFiles.h"
#include "ui/ReportModel.h"
#include "ui/ResultExport.h"
#include "ui/TextBoxText.h"
#include "ui/Translations.h"
#include "ui/TypedCharacter.h"
#include "ui/UserPrompts.h"
#include "ui/WindowAnalysisHost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTextDocument>
#include <QTreeView>
#include <QUrl>

namespace {
// Written to the event log before and after every run.
const QString separatorLine = QString(68, QLatin1Char('.'));

// A file dropped on the window opens as File > Open File opens a chosen one.
// Only the first local file of a drop counts: the box holds one text.
QString droppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}
} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_failureHandler([this](const QString &message) { ApplicationEvents1Exception(message); })
{
    lexo::ensureTranslations();
    createControls();
    createMenus();
    // The text and the report start left to right whatever the interface's
    // direction: Tools > RTL / LTR alone turns them.
    setReadingOrder(Qt::LeftToRight);
    setFixedSize(866, menuBar()->sizeHint().height() + 637);

    BMDThread1 = new lexo::BackgroundThread(this);
    BMDThread1->setObjectName(QStringLiteral("BMDThread1"));
    BMDThread1->setOnTerminate([this](const lexo::PassResult &result) { BMDThread1Terminate(result); });
    BMDThread1->setFailureHandler(&m_failureHandler);

    connectHandlers();
    QSettings settings;
    m_options = lexo::loadWindowOptions(settings);
    showOptionsInForce();
    // The start-up load; a failure ends it at that step and is logged.
    m_failureHandler.runGuarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    shutdownWorker();
}

template <typename Sender, typename Signal>
void TForm1::connectGuarded(Sender *sender, Signal signal, void (TForm1::*handler)())
{
    // A failure ends the handler and goes to the failure handler; the program
    // goes on with the next event.
    connect(sender, signal, this,
        [this, handler] { m_failureHandler.runGuarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::connectHandlers()
{
    connectGuarded(OpenFile1, &QAction::triggered, &TForm1::OpenFile1Click);
    connectGuarded(ExportResult1, &QAction::triggered, &TForm1::ExportResult1Click);
    connectGuarded(Exit1, &QAction::triggered, &TForm1::Exit1Click);
    connectGuarded(Start1, &QAction::triggered, &TForm1::Start1Click);
    connectGuarded(Stop1, &QAction::triggered, &TForm1::Stop1Click);
    connectGuarded(Clear1, &QAction::triggered, &TForm1::Clear1Click);
    connectGuarded(RTLLTR1, &QAction::triggered, &TForm1::RTLLTR1Click);
    connectGuarded(EditRemoveList1, &QAction::triggered, &TForm1::EditRemoveList1Click);
    connectGuarded(EditIgnoreList1, &QAction::triggered, &TForm1::EditIgnoreList1Click);
    connectGuarded(MyBlog1, &QAction::triggered, &TForm1::MyBlog1Click);
    connectGuarded(ExploreResult1, &QAction::triggered, &TForm1::ExploreResult1Click);
    connectGuarded(Options1, &QAction::triggered, &TForm1::Options1Click);
    connectGuarded(TrackBar1, &QSlider::valueChanged, &TForm1::TrackBar1Change);
    connectGuarded(TrackBar2, &QSlider::valueChanged, &TForm1::TrackBar2Change);
    connect(ListView1, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &index) { m_failureHandler.runGuarded([this, index] { ListView1DblClick(index); }); });
    Edit1->installEventFilter(this);
    Memo_Content->installEventFilter(this);
    setAcceptDrops(true);
    m_dropTargets = { Edit1, Memo_Content->viewport(), Memo_Log->viewport(), ListView1->viewport() };
    for (QObject *target : m_dropTargets)
        target->installEventFilter(this);
    fillRecentFilesMenu();
}

void TForm1::setListEditors(QDialog *removeListEditor, QDialog *ignoreListEditor)
{
    m_removeListEditor = removeListEditor;
    m_ignoreListEditor = ignoreListEditor;
    for (QDialog *editor : { removeListEditor, ignoreListEditor })
        if (auto *listEditor = qobject_cast<TListEditor *>(editor)) {
            connect(listEditor, &TListEditor::logLine, this, &TForm1::add_log);
            listEditor->setUserPrompts(&m_prompts);
        }
}

void TForm1::shutdownWorker()
{
    // The window takes no more input; the worker's blocking calls are still
    // served while the component waits, and the controls live until after.
    if (BMDThread1->isRunning())
        hide();
    BMDThread1->shutdown();
}

// --- logging -------------------------------------------------------------

void TForm1::add_log(const QString &msg)
{
    const QString stamp = lexo::logTimeStamp(QTime::currentTime(), lexo::systemTimeSeparator());
    Memo_Log->appendPlainText(stamp + QLatin1String(" - ") + msg);
}

void TForm1::add_status_log(const QString &msg)
{
    m_statusPanel0->setText(msg);
    m_statusPanel0->repaint(); // shown before the calling handler goes on
}

QString TForm1::statusPanelText(int panel) const
{
    if (panel == 0)
        return m_statusPanel0->text();
    if (panel == 1)
        return m_statusPanel1->text();
    if (panel == 2)
        return m_optionsText;
    return {};
}

// --- report view and content ---------------------------------------------

lexo::ReportRows TForm1::rows() const
{
    return m_report->rows();
}

void TForm1::appendReportRows(const lexo::ReportRows &rows)
{
    m_report->appendRows(rows);
    m_lastRun.addRows(rows);
}

QString TForm1::contentText() const
{
    return lexo::textBoxText(Memo_Content);
}

QString TForm1::contentTextForRun()
{
    QString text = contentText();
    m_lastRun.noteContent(text);
    return text;
}

QString TForm1::thresholdText() const
{
    return Edit1->text();
}

lexo::PassSettings TForm1::passSettings() const
{
    lexo::PassSettings settings;
    settings.splitNumber = SplitNumber;
    settings.useRemoveList = chk1->isChecked();
    settings.useIgnoreList = chk2->isChecked();
    settings.removeList = m_wordLists.RemoveList;
    settings.ignoreList = m_wordLists.IgnoreList;
    settings.textOptions = m_options.text;
    return settings;
}

// --- start-up and settings -----------------------------------------------

void TForm1::FormCreate()
{
    // A list that reads as empty because it could not be decoded is logged
    // and the load goes on: only a file that cannot be opened ends it.
    m_wordLists.loadAtStartup([this](const QString &path, const lexo::DecodingNotes &notes) {
        for (const QString &line : lexo::decodingLogLines(path, notes))
            add_log(line);
    });
    SplitNumber = 1; // only once both lists have loaded
}

void TForm1::TrackBar1Change()
{
    SplitNumber = TrackBar1->value();
    Label3->setText(lexo::interfaceNumber(TrackBar1->value()));
    lexo::fitLabelToText(Label3);
    add_status_log(tr("Split Number : %1").arg(lexo::interfaceNumber(SplitNumber)));
}

void TForm1::TrackBar2Change()
{
    m_minimumLength.store(TrackBar2->value()); // read by the running pass
    Label4->setText(lexo::interfaceNumber(TrackBar2->value()));
    lexo::fitLabelToText(Label4);
    add_status_log(tr("Length : %1").arg(lexo::interfaceNumber(TrackBar2->value())));
}

void TForm1::Edit1KeyPress(QChar &key)
{
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (!digit && key != QChar(0x0008))
        key = QChar(0);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The text boxes and the report view would take a dropped file's name
    // as text; the window opens the file instead.
    if (m_dropTargets.contains(watched) && handleDrag(event))
        return true;
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        if (std::optional<QChar> typed = lexo::typedCharacter(*static_cast<QKeyEvent *>(event))) {
            QChar key = *typed;
            Edit1KeyPress(key);
            if (key.isNull())
                return true; // discarded before it reaches the box
        }
    }
    if (watched == Memo_Content && event->type() == QEvent::KeyPress) {
        // Shift+Enter would put a U+2028 line separator into the box; in the
        // box's text every line ends with CR LF, so it starts a new line.
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ShiftModifier)) {
            Memo_Content->textCursor().insertBlock();
            Memo_Content->ensureCursorVisible();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        if (QScreen *screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
    QMainWindow::showEvent(event);
}

// --- File ----------------------------------------------------------------

void TForm1::OpenFile1Click()
{
    lexo::FileDialogOptions options;
    options.title = tr("Open your file : Quorvel");
    options.directory = QDir::currentPath();
    options.filter = tr("Text file (*.txt);;ALL Text file (*)");
    options.defaultSuffix = QStringLiteral("txt");
    openChosenFile(m_prompts.openFileName(this, options));
}

void TForm1::openChosenFile(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    add_status_log(tr("Open File."));
    add_log(QStringLiteral("Open File."));
    // Read whole first: on failure the box keeps its text.
    if (std::optional<lexo::Document> document = lexo::readDocument(fileName)) {
        const QString text = lexo::normaliseLineBreaks(document->text);
        if (text.size() > lexo::textBoxCapacity())
            throw lexo::Failure(QStringLiteral("Text exceeds memo capacity"));
        lexo::setTextBoxText(Memo_Content, text);
        add_log(lexo::openedDocumentLine(fileName, *document));
    } else if (m_options.encoding.isSystemCodePage()) {
        lexo::DecodingNotes notes;
        const QString text = lexo::readTextBoxFile(fileName, &notes);
        lexo::setTextBoxText(Memo_Content, text);
        for (const QString &line : lexo::decodingLogLines(fileName, notes))
            add_log(line);
    } else {
        lexo::TextFileReading reading;
        const QString text = lexo::readTextBoxFile(fileName, m_options.encoding, reading);
        lexo::setTextBoxText(Memo_Content, text);
        for (const QString &line : lexo::readingLogLines(fileName, reading))
            add_log(line);
    }
    QSettings settings;
    lexo::saveRecentFiles(settings, lexo::withRecentFile(lexo::loadRecentFiles(settings), fileName));
    fillRecentFilesMenu();
}

void TForm1::fillRecentFilesMenu()
{
    QSettings settings;
    const QStringList files = lexo::loadRecentFiles(settings);
    RecentFilesMenu->clear();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        QAction *action = RecentFilesMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QDir::toNativeSeparators(file).replace(u'&', QStringLiteral("&&"))));
        action->setData(file);
        connect(action, &QAction::triggered, this, [this, file] {
            m_failureHandler.runGuarded([this, file] {
                if (!QFileInfo::exists(file)) {
                    // Gone since: Open File would do nothing, and the menu
                    // stops offering it.
                    QSettings settings;
                    QStringList files = lexo::loadRecentFiles(settings);
                    files.removeAll(file);
                    lexo::saveRecentFiles(settings, files);
                    fillRecentFilesMenu();
                    return;
                }
                openChosenFile(file);
            });
        });
    }
    if (files.isEmpty())
        RecentFilesMenu->addAction(tr("(none)"))->setEnabled(false);
}

bool TForm1::handleDrag(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedFile(drag->mimeData()).isEmpty())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString file = droppedFile(drop->mimeData());
        if (file.isEmpty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        m_failureHandler.runGuarded([this, file] { openChosenFile(file); });
        return true;
    }
    default:
        return false;
    }
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (!handleDrag(event))
        QMainWindow::dragEnterEvent(event);
}

void TForm1::dragMoveEvent(QDragMoveEvent *event)
{
    if (!handleDrag(event))
        QMainWindow::dragMoveEvent(event);
}

void TForm1::dropEvent(QDropEvent *event)
{
    if (!handleDrag(event))
        QMainWindow::dropEvent(event);
}

void TForm1::ExportResult1Click()
{
    lexo::ResultExport::run(this, m_prompts, rows(), [this](const QString &message) {
        add_status_log(message);
        add_log(message);
    });
}

void TForm1::Exit1Click()
{
    if (!m_prompts.confirm(this, tr("Exit ?")))
        return;
    BMDThread1->stop();
    QApplication::quit();
}

// --- Tools ---------------------------------------------------------------

void TForm1::setLockedControlsEnabled(bool enabled)
{
    if (enabled) {
        chk1->setEnabled(true);
        chk2->setEnabled(true);
        EditRemoveList1->setEnabled(true);
        EditIgnoreList1->setEnabled(true);
        Start1->setEnabled(true);
    } else {
        Start1->setEnabled(false);
        chk1->setEnabled(false);
        chk2->setEnabled(false);
        EditRemoveList1->setEnabled(false);
        EditIgnoreList1->setEnabled(false);
    }
}

void TForm1::Start1Click()
{
    // A stop-word list is read now, as the run takes it; a run asked to drop
    // stop words never starts without them.
    QStringList stopWords;
    if (!BMDThread1->isRunning() && !m_options.text.stopWords.isEmpty()) {
        try {
            lexo::DecodingNotes notes;
            stopWords = lexo::readStopWordList(m_options.text.stopWords, &notes);
            for (const QString &line : lexo::decodingLogLines(m_options.text.stopWords, notes))
                add_log(line);
        } catch (const lexo::Failure &failure) {
            add_log(QStringLiteral("Error : ") + failure.message());
            add_status_log(tr("Error : %1").arg(failure.message()));
            return;
        }
    }
    setLockedControlsEnabled(false);
    m_report->clear();
    add_log(separatorLine);
    add_status_log(tr("Start Processing..."));
    add_log(QStringLiteral("Start Processing..."));
    if (!m_options.text.isExact())
        add_log(QStringLiteral("Options : ") + m_options.text.summary());
    // The switches, the split number and the lists are locked until the run
    // ends: the run takes them as they are now. A worker holds its own copy
    // of the body, so this never touches a running one.
    if (!BMDThread1->isRunning()) {
        lexo::PassSettings settings = passSettings();
        settings.stopWords = stopWords;
        settings.recordSources = true; // where every row came from, for Explore Result
        m_lastRun.begin(settings, TrackBar2->value());
        m_runOptions = m_options;
        BMDThread1->setOnExecute(
            [this, settings](const std::atomic_bool &terminated) { return BMDThread1Execute(settings, terminated); });
    }
    BMDThread1->start();
}

void TForm1::Stop1Click()
{
    if (!m_prompts.confirm(this, tr("Stop ?")))
        return;
    BMDThread1->stop();
    add_log(QStringLiteral("Process Cancel By User.!"));
    add_status_log(tr("Process Cancel By User.!"));
}

void TForm1::Clear1Click()
{
    lexo::setTextBoxText(Memo_Content, QString());
    m_report->clear();
    add_status_log(tr("Clear Data."));
    add_log(QStringLiteral("Clear Data."));
}

void TForm1::setReadingOrder(Qt::LayoutDirection direction)
{
    // Set on the boxes themselves: alignment, paragraph direction and the
    // side of the scroll bars all follow.
    for (QWidget *box : { static_cast<QWidget *>(Memo_Content), static_cast<QWidget *>(ListView1) })
        box->setLayoutDirection(direction);
    QTextOption option = Memo_Content->document()->defaultTextOption();
    option.setTextDirection(direction);
    option.setAlignment(direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    Memo_Content->document()->setDefaultTextOption(option);
    if (m_explorer)
        m_explorer->setReadingOrder(direction);
}

void TForm1::RTLLTR1Click()
{
    // The event log keeps its English line; the status line speaks the
    // interface's language.
    if (Memo_Content->layoutDirection() != Qt::LeftToRight) {
        setReadingOrder(Qt::LeftToRight);
        add_log(QStringLiteral("Direction Change By Use : LeftToRight."));
        add_status_log(tr("Direction Change By Use : LeftToRight."));
    } else {
        setReadingOrder(Qt::RightToLeft);
        add_log(QStringLiteral("Direction Change By Use : RightToLeft."));
        add_status_log(tr("Direction Change By Use : RightToLeft."));
    }
}

void TForm1::ExploreResult1Click()
{
    add_status_log(tr("Explore Result."));
    add_log(QStringLiteral("Explore Result."));
    showExplorer();
}

void TForm1::ListView1DblClick(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= m_report->rows().size())
        return;
    const QString phrase = m_report->rows().at(index.row()).phrase;
    ExploreResult1Click();
    m_explorer->selectPhrase(phrase);
}

lexo::ExplorerWindow *TForm1::showExplorer()
{
    if (!m_explorer) {
        m_explorer = new lexo::ExplorerWindow(m_prompts, this);
        m_explorer->setReadingOrder(Memo_Content->layoutDirection());
        // Its Refresh is Explore Result.
        connect(m_explorer, &lexo::ExplorerWindow::refreshRequested, this,
            [this] { m_failureHandler.runGuarded([this] { ExploreResult1Click(); }); });
    }
    // A copy of the last run: the explorer stays valid while the next runs.
    if (m_explorerSerial != m_lastRun.serial()) {
        m_explorer->setInput(m_lastRun.input());
        m_explorerSerial = m_lastRun.serial();
    }
    m_explorer->show();
    m_explorer->raise();
    m_explorer->activateWindow();
    return m_explorer;
}

void TForm1::EditRemoveList1Click()
{
    add_status_log(tr("Edit Remove List."));
    add_log(QStringLiteral("Edit Remove List."));
    if (m_removeListEditor)
        m_removeListEditor->exec();
}

void TForm1::EditIgnoreList1Click()
{
    add_status_log(tr("Edit Ignore List."));
    add_log(QStringLiteral("Edit Ignore List."));
    if (m_ignoreListEditor)
        m_ignoreListEditor->exec();
}

// --- Help ----------------------------------------------------------------

void TForm1::MyBlog1Click()
{
    QDesktopServices::openUrl(QUrl(lexo::makerWebAddress())); // outcome not looked at
    add_status_log(tr("My Blog : %1").arg(lexo::makerWebAddress()));
    add_log(QStringLiteral("My Blog : ") + lexo::makerWebAddress());
}

// --- run control ---------------------------------------------------------

lexo::PassResult TForm1::BMDThread1Execute(const lexo::PassSettings &settings, const std::atomic_bool &terminated)
{
    // On the worker: the host carries every window access over to the
    // window's thread; the store lives and dies on this thread.
    lexo::WindowAnalysisHost host(*this);
    lexo::SqliteWordStore store(lexo::SqliteWordStore::defaultFileName(), &terminated);
    return lexo::runAnalysisPass(settings, host, terminated, store);
}

void TForm1::BMDThread1Terminate(const lexo::PassResult &result)
{
    const QString n = lexo::decimalText(result.rowsShown);
    // A failed pass is made known rather than reported as a success.
    if (result.failure)
        add_log(QStringLiteral("Error : ") + *result.failure);
    add_log(QStringLiteral("Result : ") + n);
    if (result.failure) {
        add_status_log(tr("Process Failed.Result : %1").arg(lexo::interfaceNumber(result.rowsShown)));
        add_log(QStringLiteral("Process Failed."));
    } else {
        add_status_log(tr("Process Complete Successfully.Result : %1").arg(lexo::interfaceNumber(result.rowsShown)));
        add_log(QStringLiteral("Process Complete Successfully."));
    }
    add_log(separatorLine);
    setLockedControlsEnabled(true);
    m_runOptions.reset();
    showOptionsInForce(); // options changed during the run show from now on
    m_lastRun.end(result);
    // An open explorer says that it shows an earlier run.
    if (m_explorer && m_explorerSerial != m_lastRun.serial())
        m_explorer->setOutOfDate(true);
    Q_EMIT runEnded(result);
}

void TForm1::ApplicationEvents1Exception(const QString &message)
{
    add_log(QStringLiteral("Error : ") + message);
    BMDThread1->stop();
}

// --- Options -------------------------------------------------------------

void TForm1::Options1Click()
{
    lexo::OptionsDialog dialog(m_options, this);
    QSettings settings;
    dialog.setInterfaceLanguage(lexo::loadInterfaceLanguage(settings));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_options = dialog.options();
    lexo::saveInterfaceLanguage(settings, dialog.interfaceLanguage());
    lexo::saveWindowOptions(settings, m_options); // and writes the settings out
    showOptionsInForce();
}

void TForm1::showOptionsInForce()
{
    // While a run goes on, the panel tells what that run uses; options saved
    // meanwhile show when it has ended.
    const lexo::WindowOptions &shown = m_runOptions ? *m_runOptions : m_options;
    // At the defaults the status bar is the rules' own: no third panel.
    m_optionsText = shown.isExact() ? QString() : QStringLiteral("Options : ") + shown.summary();
    m_statusPanel2->setToolTip(m_optionsText); // the panel may be narrower than its text
    m_statusPanel2->setAccessibleDescription(m_optionsText);
    m_statusPanel2->setVisible(!shown.isExact());
    fitStatusPanels();
}
