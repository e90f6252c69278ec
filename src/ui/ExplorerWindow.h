#pragma once

#include "engine/PhraseOccurrences.h"
#include "ui/ExplorerInput.h"
#include "ui/ExplorerRowQuery.h"

#include <QLocale>
#include <QMainWindow>
#include <atomic>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableView;
class QTimer;

namespace lexo {

class ConcordanceModel;
class SpellingsPanel;
class ExplorerStatistics;
class ExplorerTableModel;
class RankFrequencyChart;
class TopPhrasesChart;
class UserPrompts;
enum class SpreadsheetFormat;
enum class StatisticsFormat;
struct StatisticsTable;

// The result explorer: the ranked rows of one pass in a sortable, filterable
// table with totals, the concordance of the selected phrase, a rank-frequency
// chart and a bar chart of the top phrases, and exports for spreadsheets.
//
// It works on its own copy of a pass's result (ExplorerInput). Filtering,
// sorting and grouping the stored rows run on worker threads and come back
// as values, so the window stays responsive on half a million rows. Window
// geometry and the explorer's options are remembered between runs.
class ExplorerWindow : public QMainWindow
{
    Q_OBJECT

public:
    // File dialogs go through prompts, which must outlive the window.
    explicit ExplorerWindow(UserPrompts &prompts, QWidget *parent = nullptr);
    ~ExplorerWindow() override;

    void setInput(ExplorerInput input);
    // Selects the row of phrase, clearing a filter that hides it.
    void selectPhrase(const QString &phrase);
    void setReadingOrder(Qt::LayoutDirection direction);
    // Says above the table that a newer run has finished and offers Refresh,
    // which asks for it (refreshRequested); setInput takes the notice away.
    void setOutOfDate(bool outOfDate);

    // True while a filter, a sort or the grouping of occurrences is running.
    bool isBusy() const;
    // Every stored row's occurrences, once grouped; null before.
    std::shared_ptr<const PhraseOccurrences> occurrences() const { return m_occurrences; }
    qsizetype tokens() const { return m_input.storedRows ? m_input.storedRows->size() : 0; }

Q_SIGNALS:
    void idle();
    // Refresh was chosen: the newest run is wanted.
    void refreshRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();
    void createMenus();
    void sortBy(ExplorerColumn column);
    QLocale collation() const;
    void restoreSettings();
    void saveSettings() const;

    void scheduleQuery();
    void runQuery();
    void applyShownRows(std::vector<qint32> shown);
    void startGrouping();
    bool selectShownPhrase(const QString &phrase);
    void updateTotals();
    void updateConcordance();
    void updateCharts();
    void updateTopPhrases();
    void updateChartActions();
    void checkIdle();

    void copySelection();
    void selectAll();
    void exportRows(SpreadsheetFormat format);
    void exportConcordance();
    void saveChart();
    void compareWithReference(bool folder);
    void exportStatistics(const StatisticsTable &table, StatisticsFormat format);
    QString askSaveName(const QString &title, const QString &filter, const QString &suffix);
    void writeFile(const QString &path, const QString &text, const QString &doneMessage);
    void showError(const QString &message);

    ExplorerRowQuery currentQuery() const;
    QString selectedPhrase() const;

    UserPrompts &m_prompts;
    ExplorerInput m_input;
    std::shared_ptr<const PhraseOccurrences> m_occurrences;

    ExplorerTableModel *m_model = nullptr;
    ConcordanceModel *m_concordance = nullptr;
    SpellingsPanel *m_spellings = nullptr;
    QLineEdit *m_filter = nullptr;
    QCheckBox *m_regex = nullptr;
    QLabel *m_totals = nullptr;
    QWidget *m_outOfDate = nullptr;
    QTableView *m_table = nullptr;
    QSplitter *m_splitter = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTableView *m_concordanceView = nullptr;
    QLabel *m_concordanceNote = nullptr;
    QSpinBox *m_contextWidth = nullptr;
    RankFrequencyChart *m_rankChart = nullptr;
    TopPhrasesChart *m_topChart = nullptr;
    QWidget *m_topPage = nullptr;
    QSpinBox *m_topCount = nullptr;
    QTimer *m_filterDelay = nullptr;
    QAction *m_exportAllRows = nullptr;
    QAction *m_spreadsheetSafe = nullptr; // phrases that look like formulas get a leading '

    QAction *m_byteOrderMark = nullptr;
    QAction *m_saveChart = nullptr;
    ExplorerStatistics *m_statistics = nullptr; // the Dispersion, Collocates and Keywords tabs

    // Each worker's job has its own cancel flag; a newer job cancels the
    // older one, whose result is then dropped.
    std::shared_ptr<std::atomic_bool> m_queryCancel;
    std::shared_ptr<std::atomic_bool> m_groupingCancel;
    quint64 m_queryGeneration = 0;
    quint64 m_groupingGeneration = 0;
    bool m_queryRunning = false;
    bool m_groupingRunning = false;
    QString m_pendingSelection;
    QString m_lastFolder;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

} // namespace lexo
