#pragma once

#include "engine/PassResult.h"
#include "engine/PassSettings.h"
#include "lists/WordLists.h"
#include "run/FailureHandler.h"
#include "store/ReportRow.h"
#include "ui/LastRun.h"
#include "ui/TextOptionsSettings.h"
#include "ui/UserPrompts.h"

#include <QMainWindow>
#include <atomic>
#include <optional>

class QAction;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QSlider;
class QStatusBar;
class QTabWidget;
class QTreeView;

namespace lexo {
class BackgroundThread;
class ExplorerWindow;
class ReportModel;
} // namespace lexo

// The main window: content, settings, ranked result, event log, status line
// and every command. Controls keep their form names, as private members and as
// object names (tests find them by object name); the handlers are named after
// the control and the event. The window owns the program's state: the two
// word lists (lent to the list editors) and SplitNumber; a run gets what is
// locked during it as a value at Start.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The two list editors, created after this window; their commands show
    // them modally.
    void setListEditors(QDialog *removeListEditor, QDialog *ignoreListEditor);

    // Program end: hides the window and, if a worker runs, stops it and waits
    // for it (its completion handler does not run). Safe to call twice.
    void shutdownWorker();

    void add_log(const QString &msg);
    void add_status_log(const QString &msg);

    // The report view's rows, in order (Export Result, tests).
    lexo::ReportRows rows() const;
    void appendReportRows(const lexo::ReportRows &rows);
    // Memo_Content's text, lines joined by CR LF.
    QString contentText() const;
    // TrackBar2's position, readable from the worker.
    int minimumLength() const { return m_minimumLength.load(); }
    // Memo_Content's text as a run takes it; kept for the result explorer.
    QString contentTextForRun();
    // Edit1's text: the threshold as typed.
    QString thresholdText() const;
    QString statusPanelText(int panel) const;
    lexo::BackgroundThread *backgroundThread() const { return BMDThread1; }

    // Where a failing handler is reported (ApplicationEvents1Exception); the
    // run control and the list editors borrow it.
    const lexo::FailureHandler &failureHandler() const { return m_failureHandler; }
    // Every question this window asks goes through here (tests answer them).
    lexo::UserPrompts &userPrompts() { return m_prompts; }
    // The remove list and the ignore list; the list editors borrow them.
    lexo::WordLists &wordLists() { return m_wordLists; }
    // Phrase size: 0 until the start-up load has succeeded, then the position
    // of TrackBar1.
    qint32 splitNumber() const { return SplitNumber; }
    // What a run started now would be locked to.
    lexo::PassSettings passSettings() const;

public Q_SLOTS:
    void FormCreate();
    void TrackBar1Change();
    void TrackBar2Change();
    void OpenFile1Click();
    void ExportResult1Click();
    void Exit1Click();
    void Start1Click();
    void Stop1Click();
    void Clear1Click();
    void RTLLTR1Click();
    void EditRemoveList1Click();
    void EditIgnoreList1Click();
    void MyBlog1Click();
    void ExploreResult1Click();
    void ListView1DblClick(const QModelIndex &index);
    void Options1Click();
    void ApplicationEvents1Exception(const QString &message);

Q_SIGNALS:
    // The analysis pass has just taken the content text (on this thread).
    void contentRead();
    // A run has ended and its completion lines are written (on this thread).
    void runEnded(const lexo::PassResult &result);

public:
    // Key filter of Edit1: a typed character passes only when it is a digit or
    // backspace; otherwise it is replaced by nothing (U+0000).
    static void Edit1KeyPress(QChar &key);

    lexo::PassResult BMDThread1Execute(const lexo::PassSettings &settings, const std::atomic_bool &terminated);
    void BMDThread1Terminate(const lexo::PassResult &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Controls and menus keep the form's own names (the tests and the
    // object tree use them); where a name says nothing, or misleads, the
    // comment says what it is.
    QTabWidget *pgc1 = nullptr; // the two pages
    QWidget *ts1 = nullptr; // the Word Frequency page
    QWidget *ts2 = nullptr; // the Events page
    QGroupBox *grp1 = nullptr; // "Settings :"
    QLabel *Label1 = nullptr; // "Length >=", the caption of TrackBar2
    QLabel *Label2 = nullptr; // "SplitNumber =", the caption of TrackBar1
    QLabel *Label3 = nullptr; // TrackBar1's value
    QLabel *Label4 = nullptr; // TrackBar2's value
    QLabel *Label5 = nullptr; // "Result >=", the caption of Edit1
    QSlider *TrackBar1 = nullptr; // SplitNumber
    QSlider *TrackBar2 = nullptr; // Length >=, the minimum phrase length
    QLineEdit *Edit1 = nullptr; // Result >=, the threshold text
    QCheckBox *chk1 = nullptr; // Remove List
    QCheckBox *chk2 = nullptr; // Ignore List
    QPlainTextEdit *Memo_Content = nullptr;
    QTreeView *ListView1 = nullptr; // the report view, not a list
    QPlainTextEdit *Memo_Log = nullptr; // the event log, on the Events page
    QStatusBar *stat1 = nullptr; // the status bar and its panels

    // Menus.
    QMenu *File2 = nullptr; // the File menu
    QAction *OpenFile1 = nullptr;
    QMenu *RecentFilesMenu = nullptr; // File > Recent Files; its menu action is RecentFiles1
    QAction *N3 = nullptr; // N1 to N5 are separators
    QAction *ExportResult1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *File1 = nullptr; // the Tools menu, whatever its name says
    QAction *Start1 = nullptr;
    QAction *Stop1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Clear1 = nullptr; // Tools > Clear: empties the content box and the report
    QAction *RTLLTR1 = nullptr;
    QAction *N2 = nullptr;
    QAction *EditRemoveList1 = nullptr;
    QAction *EditIgnoreList1 = nullptr;
    QAction *N4 = nullptr;
    QAction *ExploreResult1 = nullptr;
    QAction *N5 = nullptr;
    QAction *Options1 = nullptr;
    QMenu *Help1 = nullptr; // the Help menu, which holds only My Blog
    QAction *MyBlog1 = nullptr;

    void createControls();
    void createMenus();
    void connectHandlers();
    void setLockedControlsEnabled(bool enabled);
    void setReadingOrder(Qt::LayoutDirection direction);
    void showOptionsInForce();
    void fitStatusPanels();
    // Open File's steps after the dialog: also a dropped file's and a recent one's.
    void openChosenFile(const QString &fileName);
    void fillRecentFilesMenu();
    // A drag carrying a local file: accepted, and opened when dropped.
    bool handleDrag(QEvent *event);
    template <typename Sender, typename Signal>
    void connectGuarded(Sender *sender, Signal signal, void (TForm1::*handler)());
    lexo::ExplorerWindow *showExplorer();

    lexo::BackgroundThread *BMDThread1 = nullptr;
    lexo::ReportModel *m_report = nullptr;
    QLabel *m_statusPanel0 = nullptr;
    QLabel *m_statusPanel1 = nullptr;
    QLabel *m_statusPanel2 = nullptr; // the options in force, shown only when any differs from the default
    QString m_optionsText; // panel 2's whole text; the panel may show it shortened
    QDialog *m_removeListEditor = nullptr;
    QDialog *m_ignoreListEditor = nullptr;
    lexo::FailureHandler m_failureHandler;
    lexo::WordLists m_wordLists;
    lexo::UserPrompts m_prompts;
    qint32 SplitNumber = 0;
    lexo::WindowOptions m_options; // Tools > Options, remembered between sessions
    // The options the running run took at Start: the status bar shows them
    // until it ends, whatever Tools > Options changes meanwhile.
    std::optional<lexo::WindowOptions> m_runOptions;
    std::atomic_int m_minimumLength { 1 }; // TrackBar2, mirrored for the worker
    bool m_centred = false;
    QList<QObject *> m_dropTargets; // the child widgets whose own drop handling the window overrides
    lexo::LastRun m_lastRun; // what Explore Result opens
    lexo::ExplorerWindow *m_explorer = nullptr; // created when first opened
    quint64 m_explorerSerial = 0; // the run the explorer shows
};
