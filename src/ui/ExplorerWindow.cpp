/*
 * Shows a run's ranked phrases in a table that can be filtered and sorted, with tabs below for the
 * selected phrase in context, charts and statistics, and exports them. setInput hands a new result
 * to the models and starts the jobs: runQuery works out the rows to show, startGrouping finds
 * where phrases occur. Their handlers run on the window's thread and end by refreshing the
 * concordance for the current phrase. Both jobs have a cancel flag and a generation number; a new
 * start sets the old flag and raises the number, so a late result is dropped.
 */
#include "ui/ExplorerWindow.h"

#include "engine/SpreadsheetText.h"
#include "engine/StatisticsTable.h"
#include "ui/ConcordanceDelegate.h"
#include "ui/ConcordanceModel.h"
#include "ui/ExplorerFiles.h"
#include "ui/ExplorerStatistics.h"
#include "ui/ExplorerTableModel.h"
#include "ui/RankFrequencyChart.h"
#include "ui/SpellingsPanel.h"
#include "ui/TopPhrasesChart.h"
#include "ui/Translations.h"
#include "ui/UserPrompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

namespace lexo {

namespace {

// Typing pauses this long before the filter runs: one query per word typed
// rather than one per key.
constexpr int filterDelayMs = 150;
constexpr int defaultTopCount = 20;
// Also bounds a restored setting, since the spin box clamps what it is given to its range.
constexpr int maximumTopCount = 100;

// "geometry" becomes "ResultExplorer/geometry". restoreSettings and saveSettings must pass the
// same names, or a value saved is not found again.
QString settingsKey(const char *name)
{
    return QStringLiteral("ResultExplorer/") + QLatin1StringView(name);
}

// Ranks are numbered by position from 1, so the report rows must already come in rank order. A
// count that does not parse as a number becomes 0.
std::vector<ExplorerRow> explorerRows(const ReportRows &rows)
{
    std::vector<ExplorerRow> out;
    out.reserve(std::size_t(rows.size()));
    qint64 rank = 0;
    for (const ReportRow &row : rows)
        out.push_back(ExplorerRow { ++rank, row.phrase, row.count.toLongLong() });
    return out;
}

// The table rows a selection covers, in table order.
// The height the style gives one line of text in an item view: a table's
// own default row is taller than the text needs.
int itemRowHeight(const QTableView *view)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    const QSize size = view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view);
    // The font's height is the lower bound, so that a style reporting a smaller size cannot cut
    // the text off.
    return std::max(size.height(), view->fontMetrics().height());
}

// Ranges come in no fixed order, and a row may lie in more than one: 5 to 6 and then 2 gives 5, 6,
// 2, which is returned as 2, 5, 6. copySelection relies on this to copy in table order without
// repeats.
std::vector<int> selectedLines(const QTableView *view)
{
    std::vector<int> lines;
    for (const QItemSelectionRange &range : view->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            lines.push_back(row);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

} // namespace

ExplorerWindow::ExplorerWindow(UserPrompts &prompts, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_prompts(prompts)
{
    ensureTranslations();
    setObjectName(QStringLiteral("ExplorerWindow"));
    // Closing the main window ends the program, whether or not this is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Result Explorer"));
    // The order of these calls matters: the menus use the filter, the tabs and the out-of-date bar
    // made here, and restoreSettings sets both spin boxes and menu check marks.
    createWidgets();
    createMenus();
    // The tables start in the reading order the window is given, not in the
    // interface's direction (see setReadingOrder).
    setReadingOrder(m_direction);
    // Tab leaves every table for the next control; the arrows move in it.
    for (QAbstractItemView *view : findChildren<QAbstractItemView *>())
        view->setTabKeyNavigation(false);
    // The size for a first start; restoreSettings replaces it when a geometry was saved, and an
    // empty saved value leaves it alone.
    resize(960, 680);
    restoreSettings();
    // An empty input takes the same path as a real one, so the totals, notes and charts start in
    // their state for no rows instead of blank.
    setInput(ExplorerInput());
}

// The workers hold shares of these flags and of their data, so they can finish after the window is
// gone; the flags just ask them to end early. The statistics object cancels its own reference job.
ExplorerWindow::~ExplorerWindow()
{
    if (m_queryCancel)
        m_queryCancel->store(true);
    if (m_groupingCancel)
        m_groupingCancel->store(true);
}

// Builds the filter row, totals, out-of-date bar and the splitter with the table above the tabs.
// The signals that start queries or update the tabs are connected last, so that setting the
// widgets up does not run slots that need members still to be made.
void ExplorerWindow::createWidgets()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *filterRow = new QHBoxLayout;
    // Access letters are unique in the window: F is the File menu's.
    auto *filterLabel = new QLabel(tr("F&ilter:"), central);
    m_filter = new QLineEdit(central);
    m_filter->setObjectName(QStringLiteral("FilterEdit"));
    m_filter->setPlaceholderText(tr("Part of a phrase, ignoring case"));
    m_filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filter);
    m_regex = new QCheckBox(tr("Re&gular expression"), central);
    m_regex->setObjectName(QStringLiteral("RegexCheck"));
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    filterRow->addWidget(m_regex);
    layout->addLayout(filterRow);

    m_totals = new QLabel(central);
    m_totals->setObjectName(QStringLiteral("TotalsLabel"));
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wrapped, the totals never make the window wider than a small screen.
    m_totals->setWordWrap(true);
    layout->addWidget(m_totals);

    m_outOfDate = new QWidget(central);
    m_outOfDate->setObjectName(QStringLiteral("OutOfDateBar"));
    auto *outOfDateRow = new QHBoxLayout(m_outOfDate);
    outOfDateRow->setContentsMargins(0, 0, 0, 0);
    auto *outOfDateText
        = new QLabel(tr("A newer run has finished: this is the result of an earlier one."), m_outOfDate);
    outOfDateText->setObjectName(QStringLiteral("OutOfDateText"));
    outOfDateText->setWordWrap(true);
    auto *refresh = new QPushButton(tr("Refres&h"), m_outOfDate);
    refresh->setObjectName(QStringLiteral("RefreshButton"));
    refresh->setToolTip(tr("Show the newest result, as Explore Result does (F5)"));
    outOfDateRow->addWidget(outOfDateText, 1);
    outOfDateRow->addWidget(refresh);
    m_outOfDate->hide();
    connect(refresh, &QPushButton::clicked, this, &ExplorerWindow::refreshRequested);
    layout->addWidget(m_outOfDate);

    m_splitter = new QSplitter(Qt::Vertical, central);
    m_splitter->setObjectName(QStringLiteral("ExplorerSplitter"));

    m_model = new ExplorerTableModel(this);
    m_table = new QTableView(m_splitter);
    m_table->setObjectName(QStringLiteral("ResultTable"));
    m_table->setAccessibleName(tr("Ranked phrases"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Fixed row heights and column widths: nothing is measured per row, so
    // half a million rows cost nothing to show.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowers the header's own minimum, so that it cannot hold the rows above the height set next.
    m_table->verticalHeader()->setMinimumSectionSize(1);
    m_table->verticalHeader()->setDefaultSectionSize(itemRowHeight(m_table));
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // currentQuery reads the sort column and order back from this indicator, so it is the window's
    // record of the sorting. It is set before sortIndicatorChanged is connected and therefore
    // starts no query.
    header->setSortIndicator(int(ExplorerColumn::Rank), Qt::AscendingOrder);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The other three columns start at 80 + 90 + 70 = 240 pixels and the phrase takes the width
    // that is left.
    header->setSectionResizeMode(int(ExplorerColumn::Phrase), QHeaderView::Stretch);
    m_table->setColumnWidth(int(ExplorerColumn::Rank), 80);
    m_table->setColumnWidth(int(ExplorerColumn::Count), 90);
    m_table->setColumnWidth(int(ExplorerColumn::Length), 70);

    m_tabs = new QTabWidget(m_splitter);
    m_tabs->setObjectName(QStringLiteral("ExplorerTabs"));

    auto *concordancePage = new QWidget(m_tabs);
    auto *concordanceLayout = new QVBoxLayout(concordancePage);
    auto *concordanceBar = new QHBoxLayout;
    m_concordanceNote = new QLabel(concordancePage);
    m_concordanceNote->setObjectName(QStringLiteral("ConcordanceNote"));
    auto *widthLabel = new QLabel(tr("Context &width:"), concordancePage);
    m_contextWidth = new QSpinBox(concordancePage);
    m_contextWidth->setObjectName(QStringLiteral("ContextWidth"));
    m_contextWidth->setRange(1, 500);
    m_contextWidth->setValue(ConcordanceModel::defaultContextWidth);
    m_contextWidth->setSuffix(tr(" characters"));
    widthLabel->setBuddy(m_contextWidth);
    concordanceBar->addWidget(m_concordanceNote, 1);
    concordanceBar->addWidget(widthLabel);
    concordanceBar->addWidget(m_contextWidth);
    concordanceLayout->addLayout(concordanceBar);
    m_concordance = new ConcordanceModel(this);
    m_concordanceView = new QTableView(concordancePage);
    m_concordanceView->setObjectName(QStringLiteral("ConcordanceView"));
    m_concordanceView->setAccessibleName(tr("Concordance"));
    m_concordanceView->setModel(m_concordance);
    m_concordanceView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_concordanceView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_concordanceView->setWordWrap(false);
    m_concordanceView->verticalHeader()->hide();
    m_concordanceView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_concordanceView->verticalHeader()->setMinimumSectionSize(1);
    m_concordanceView->verticalHeader()->setDefaultSectionSize(itemRowHeight(m_concordanceView));
    // The two contexts share the width the phrase leaves over, which keeps the phrase between them
    // whatever the window's size.
    m_concordanceView->horizontalHeader()->setSectionResizeMode(ConcordanceModel::Before, QHeaderView::Stretch);
    m_concordanceView->horizontalHeader()->setSectionResizeMode(
        ConcordanceModel::Keyword, QHeaderView::ResizeToContents);
    m_concordanceView->horizontalHeader()->setSectionResizeMode(ConcordanceModel::After, QHeaderView::Stretch);
    // Each context loses its outer end first, so the words next to the
    // phrase stay visible; the phrase itself is shortened in its middle.
    m_concordanceView->setItemDelegate(new ConcordanceDelegate(m_concordanceView));
    m_concordanceView->setTextElideMode(Qt::ElideMiddle);
    concordanceLayout->addWidget(m_concordanceView);
    m_tabs->addTab(concordancePage, tr("&Concordance"));

    m_rankChart = new RankFrequencyChart(m_tabs);
    m_rankChart->setObjectName(QStringLiteral("RankFrequencyChart"));
    m_tabs->addTab(m_rankChart, tr("Rank-Fre&quency"));

    auto *topPage = new QWidget(m_tabs);
    // The page is remembered because the chart sits inside a scroll area in it: the tab widget
    // reports the page, not the chart, as its current widget. The rank chart is a page itself and
    // needs no such member.
    m_topPage = topPage;
    auto *topLayout = new QVBoxLayout(topPage);
    auto *topBar = new QHBoxLayout;
    auto *topLabel = new QLabel(tr("&Phrases shown:"), topPage);
    m_topCount = new QSpinBox(topPage);
    m_topCount->setObjectName(QStringLiteral("TopCount"));
    m_topCount->setRange(1, maximumTopCount);
    m_topCount->setValue(defaultTopCount);
    topLabel->setBuddy(m_topCount);
    topBar->addWidget(topLabel);
    topBar->addWidget(m_topCount);
    topBar->addStretch(1);
    topLayout->addLayout(topBar);
    auto *topScroll = new QScrollArea(topPage);
    // The chart takes the width of the view, so no horizontal bar is needed, and a chart taller
    // than the view scrolls vertically.
    topScroll->setWidgetResizable(true);
    topScroll->setFrameShape(QFrame::NoFrame);
    topScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_topChart = new TopPhrasesChart(topScroll);
    m_topChart->setObjectName(QStringLiteral("TopPhrasesChart"));
    topScroll->setWidget(m_topChart);
    topLayout->addWidget(topScroll, 1);
    m_tabs->addTab(topPage, tr("&Top Phrases"));
    m_spellings = new SpellingsPanel(m_tabs);
    m_tabs->addTab(m_spellings, tr("Spelli&ngs"));

    m_splitter->addWidget(m_table);
    m_splitter->addWidget(m_tabs);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 1);
    layout->addWidget(m_splitter, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("ExplorerStatus"));
    // Made after the four pages above, so Dispersion and Collocates become the fifth and sixth
    // tabs. The numbers of the Alt shortcuts follow this order.
    m_statistics = new ExplorerStatistics(m_tabs, this);
    connect(m_statistics, &ExplorerStatistics::settled, this, &ExplorerWindow::checkIdle);
    connect(m_statistics, &ExplorerStatistics::message, this,
        [this](const QString &text) { statusBar()->showMessage(text); });
    connect(m_statistics, &ExplorerStatistics::exportRequested, this, &ExplorerWindow::exportStatistics);

    m_filterDelay = new QTimer(this);
    // A single shot that scheduleQuery restarts: typing waits for a pause, while the check box and
    // the sort indicator below run the query at once.
    m_filterDelay->setSingleShot(true);
    m_filterDelay->setInterval(filterDelayMs);
    connect(m_filterDelay, &QTimer::timeout, this, &ExplorerWindow::runQuery);
    connect(m_filter, &QLineEdit::textChanged, this, &ExplorerWindow::scheduleQuery);
    connect(m_regex, &QCheckBox::toggled, this, &ExplorerWindow::runQuery);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &ExplorerWindow::runQuery);
    // The selection model is the one that setModel created, so this has to follow setModel;
    // another call of setModel would bring a new selection model without this connection.
    connect(
        m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ExplorerWindow::updateConcordance);
    connect(m_contextWidth, &QSpinBox::valueChanged, m_concordance, &ConcordanceModel::setContextWidth);
    connect(m_topCount, &QSpinBox::valueChanged, this, &ExplorerWindow::updateTopPhrases);
    // Connected after the tabs above were added: the first addTab changes the current tab, and
    // updateChartActions would then use m_saveChart, which createMenus makes later.
    connect(m_tabs, &QTabWidget::currentChanged, this, &ExplorerWindow::updateChartActions);
}

// Adds the File, Edit and View menus with their shortcuts. It needs the widgets of createWidgets,
// and it creates the checkable options that the export functions read at the moment they run.
void ExplorerWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *exportCsv
        = file->addAction(tr("Export Rows as &CSV..."), this, [this] { exportRows(SpreadsheetFormat::Csv); });
    exportCsv->setObjectName(QStringLiteral("ExportCsv"));
    exportCsv->setShortcut(QKeySequence::Save);
    QAction *exportTsv
        = file->addAction(tr("Export Rows as &TSV..."), this, [this] { exportRows(SpreadsheetFormat::Tsv); });
    exportTsv->setObjectName(QStringLiteral("ExportTsv"));
    exportTsv->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction *exportLines = file->addAction(tr("Export Co&ncordance..."), this, &ExplorerWindow::exportConcordance);
    exportLines->setObjectName(QStringLiteral("ExportConcordance"));
    exportLines->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_saveChart = file->addAction(tr("Save C&hart..."), this, &ExplorerWindow::saveChart);
    m_saveChart->setObjectName(QStringLiteral("SaveChart"));
    m_saveChart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    file->addSeparator();
    QAction *compare = file->addAction(tr("Compare with &Reference..."), this, [this] { compareWithReference(false); });
    compare->setObjectName(QStringLiteral("CompareWithReference"));
    QAction *compareFolder
        = file->addAction(tr("Compare with Reference Fol&der..."), this, [this] { compareWithReference(true); });
    compareFolder->setObjectName(QStringLiteral("CompareWithReferenceFolder"));
    file->addSeparator();
    // Applies to exporting ranked rows: checked, the filter and sort order are left out of account
    // and the file holds the model's rows in rank order.
    m_exportAllRows = file->addAction(tr("Export &All Rows, Not Only Those Shown"));
    m_exportAllRows->setObjectName(QStringLiteral("ExportAllRows"));
    m_exportAllRows->setCheckable(true);
    m_byteOrderMark = file->addAction(tr("&Byte-Order Mark in Files"));
    m_byteOrderMark->setObjectName(QStringLiteral("ByteOrderMark"));
    m_byteOrderMark->setCheckable(true);
    m_byteOrderMark->setChecked(true);
    m_spreadsheetSafe = file->addAction(tr("&Spreadsheet-Safe Phrases in CSV, TSV and Copy"));
    m_spreadsheetSafe->setObjectName(QStringLiteral("SpreadsheetSafe"));
    m_spreadsheetSafe->setCheckable(true);
    m_spreadsheetSafe->setChecked(true);
    m_spreadsheetSafe->setStatusTip(
        tr("A phrase that begins with = + - @, a tab or a CR is exported and copied with a leading ' "
           "so that a spreadsheet shows it as text instead of running it as a formula; "
           "numbers are never changed. Turn off for programs that read the file."));
    m_spreadsheetSafe->setToolTip(m_spreadsheetSafe->statusTip());
    file->addSeparator();
    QAction *close = file->addAction(tr("C&lose"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    QAction *copy = edit->addAction(tr("&Copy"), this, &ExplorerWindow::copySelection);
    copy->setObjectName(QStringLiteral("CopyRows"));
    copy->setShortcut(QKeySequence::Copy);
    QAction *all = edit->addAction(tr("Select &All"), this, &ExplorerWindow::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    QAction *find = edit->addAction(tr("&Find"), this, [this] {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        // Selecting the old filter lets the next key typed replace it.
        m_filter->selectAll();
    });
    find->setShortcut(QKeySequence::Find);

    // Everything the mouse does in the table and the tabs has a key too.
    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    const std::pair<ExplorerColumn, QString> sorts[]
        = { { ExplorerColumn::Rank, tr("Sort by &Rank") }, { ExplorerColumn::Phrase, tr("Sort by &Phrase") },
              { ExplorerColumn::Count, tr("Sort by &Count") }, { ExplorerColumn::Length, tr("Sort by &Length") } };
    for (const auto &[column, caption] : sorts) {
        // column is copied into the lambda, since the action lives on after the loop and its array
        // are gone.
        QAction *sort = view->addAction(caption, this, [this, column = column] { sortBy(column); });
        sort->setObjectName(QStringLiteral("SortBy%1").arg(int(column)));
        // Follows the enum's values: Rank (0) gets Ctrl+1 and Length (3) Ctrl+4. The object names
        // use the same numbers, SortBy0 to SortBy3.
        sort->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + int(column))));
        sort->setToolTip(tr("Sorts by this column; again, in the other order"));
    }
    view->addSeparator();
    // Alt+1 brings the first tab forward, Alt+2 the second, and so on; the
    // menu names the tabs there are when it opens (some come and go).
    constexpr int keyedTabs = 9;
    // The nine actions are made once and then renamed, shown or hidden as tabs come and go; page 0
    // belongs to Alt+1, page 8 to Alt+9.
    QList<QAction *> showTabs;
    for (int page = 0; page < keyedTabs; ++page) {
        QAction *show = view->addAction(QString(), this, [this, page] {
            // A tab can vanish, as Keywords does on new input, before nameTabs has hidden its
            // action, so the shortcut may still arrive for a page that is gone.
            if (page >= m_tabs->count())
                return;
            m_tabs->setCurrentIndex(page);
            // Moves the focus into the page, so that the keys that follow work there and not in
            // the widget used before.
            if (QWidget *shown = m_tabs->currentWidget())
                shown->setFocus(Qt::ShortcutFocusReason);
        });
        show->setObjectName(QStringLiteral("ShowTab%1").arg(page));
        show->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + page)));
        showTabs.append(show);
    }
    const auto nameTabs = [this, showTabs] {
        for (int page = 0; page < showTabs.size(); ++page) {
            QString caption = m_tabs->tabText(page);
            // Drops the access-key marks of the tab's caption: "Spelli&ngs" gives "Show
            // Spellings". Beyond the last tab the text is empty, and the action is hidden below.
            caption.remove(u'&');
            showTabs[page]->setText(tr("Show %1").arg(caption));
            showTabs[page]->setVisible(page < m_tabs->count());
        }
    };
    nameTabs();
    connect(view, &QMenu::aboutToShow, this, nameTabs);
    // An action that is not visible does not answer its shortcut, so the list is also brought up
    // to date when a tab comes forward. That covers a new Keywords tab, which is made current as
    // soon as it has its rows.
    connect(m_tabs, &QTabWidget::currentChanged, this, nameTabs);
    view->addSeparator();
    QAction *refresh = view->addAction(tr("Refresh"), this, [this] {
        // Without a newer result the key does nothing, just as the button in the hidden bar cannot
        // be pressed.
        if (m_outOfDate->isVisible())
            Q_EMIT refreshRequested();
    });
    refresh->setObjectName(QStringLiteral("RefreshAction"));
    refresh->setShortcut(QKeySequence::Refresh);
    // Gives Save Chart its first state, since no currentChanged signal has reached it yet.
    updateChartActions();
}

// Reads what saveSettings wrote, with a default where a value is missing. The spin boxes are
// already connected, so setting them updates the concordance and the top chart, which at this
// point work on an empty model.
void ExplorerWindow::restoreSettings()
{
    QSettings settings;
    restoreGeometry(settings.value(settingsKey("geometry")).toByteArray());
    m_splitter->restoreState(settings.value(settingsKey("splitter")).toByteArray());
    m_contextWidth->setValue(
        settings.value(settingsKey("contextWidth"), ConcordanceModel::defaultContextWidth).toInt());
    m_topCount->setValue(settings.value(settingsKey("topCount"), defaultTopCount).toInt());
    m_byteOrderMark->setChecked(settings.value(settingsKey("byteOrderMark"), true).toBool());
    m_exportAllRows->setChecked(settings.value(settingsKey("exportAllRows"), false).toBool());
    m_spreadsheetSafe->setChecked(settings.value(settingsKey("spreadsheetSafe"), true).toBool());
    m_lastFolder = settings.value(settingsKey("lastFolder")).toString();
}

void ExplorerWindow::saveSettings() const
{
    QSettings settings;
    settings.setValue(settingsKey("geometry"), saveGeometry());
    settings.setValue(settingsKey("splitter"), m_splitter->saveState());
    settings.setValue(settingsKey("contextWidth"), m_contextWidth->value());
    settings.setValue(settingsKey("topCount"), m_topCount->value());
    settings.setValue(settingsKey("byteOrderMark"), m_byteOrderMark->isChecked());
    settings.setValue(settingsKey("exportAllRows"), m_exportAllRows->isChecked());
    settings.setValue(settingsKey("spreadsheetSafe"), m_spreadsheetSafe->isChecked());
    settings.setValue(settingsKey("lastFolder"), m_lastFolder);
}

// Saving happens while the window still has its geometry and splitter sizes, before the base class
// handles the event.
void ExplorerWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    QMainWindow::closeEvent(event);
}

// Replaces the whole result. Whatever belongs to the old one goes first, then the models get the
// new text and rows, and then the jobs start. The filter and sort order stay as the user set them
// and are applied to the new rows.
void ExplorerWindow::setInput(ExplorerInput input)
{
    m_input = std::move(input);
    m_outOfDate->hide();
    // Without this, updateConcordance could look phrases up in the old text's occurrences until
    // the new grouping is done; the totals also show "…" for as long as it is null.
    m_occurrences.reset();
    // A phrase waiting from the earlier result must not be selected in this one.
    m_pendingSelection.clear();
    m_concordance->setText(m_input.contentText);
    m_spellings->setText(m_input.contentText, !m_input.textOptions.isExact());
    m_model->setRows(std::make_shared<const std::vector<ExplorerRow>>(explorerRows(m_input.rows)));
    // The charts are drawn from the model's rows, so this has to follow setRows. They show the
    // whole ranking and do not change with the filter.
    updateCharts();
    m_statistics->setInput(m_input);
    startGrouping();
    runQuery();
    // The model's reset clears the current row without a currentRowChanged signal, so the tabs are
    // told here.
    updateConcordance();
}

// Sets the direction of the text shown, which is separate from that of the interface, on both
// tables and the tabs.
void ExplorerWindow::setReadingOrder(Qt::LayoutDirection direction)
{
    // Compared before m_direction is overwritten. A new query is needed just when rows are sorted
    // by phrase, because the direction influences nothing in the query but the collation.
    const bool resort = direction != m_direction && currentQuery().sortColumn == ExplorerColumn::Phrase;
    m_direction = direction;
    m_table->setLayoutDirection(direction);
    m_concordanceView->setLayoutDirection(direction);
    m_concordance->setReadingOrder(direction);
    m_spellings->setReadingOrder(direction);
    m_topChart->setReadingOrder(direction);
    m_statistics->setReadingOrder(direction);
    if (resort)
        runQuery(); // the alphabet may have changed
}

void ExplorerWindow::setOutOfDate(bool outOfDate)
{
    m_outOfDate->setVisible(outOfDate);
}

QLocale ExplorerWindow::collation() const
{
    // The alphabet of the text's language where the window knows it: from
    // the text options' profile, or Persian when the text is read right to
    // left; otherwise the user's own.
    if (m_input.textOptions.profile == TextOptions::Profile::Arabic)
        return QLocale(QLocale::Arabic);
    // The Arabic profile has been tested before, so right-to-left text with that profile is still
    // sorted by the Arabic alphabet; right-to-left text with another profile gets the Persian one.
    if (m_input.textOptions.profile == TextOptions::Profile::Persian || m_direction == Qt::RightToLeft)
        return QLocale(QLocale::Persian, QLocale::Iran);
    return QLocale::system();
}

void ExplorerWindow::sortBy(ExplorerColumn column)
{
    QHeaderView *header = m_table->horizontalHeader();
    const bool again = header->sortIndicatorSection() == int(column);
    // Sorting by Count from another column starts ascending, a second call turns it descending and
    // a third ascending again.
    const Qt::SortOrder order
        = again && header->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    header->setSortIndicator(int(column), order); // runs the query
}

// The filter delay counts as work: between a key and its query nothing runs yet, but the rows
// shown are already behind the filter text.
bool ExplorerWindow::isBusy() const
{
    return m_queryRunning || m_groupingRunning || m_filterDelay->isActive() || m_statistics->isBusy();
}

// Called wherever a job or a wait ends, and it emits the signal when that was the last one. A job
// has to clear its running flag before it calls this.
void ExplorerWindow::checkIdle()
{
    if (!isBusy())
        Q_EMIT idle();
}

// Copies the state of the widgets into a value that a worker can keep, so later typing or sorting
// does not reach a query already running.
ExplorerRowQuery ExplorerWindow::currentQuery() const
{
    ExplorerRowQuery query;
    query.filter = m_filter->text();
    query.regularExpression = m_regex->isChecked();
    query.sortColumn = ExplorerColumn(m_table->horizontalHeader()->sortIndicatorSection());
    query.order = m_table->horizontalHeader()->sortIndicatorOrder();
    query.collation = collation();
    return query;
}

// Starting a running timer begins its wait again: keys at 0, 100 and 200 ms lead to one query at
// 350 ms.
void ExplorerWindow::scheduleQuery()
{
    m_filterDelay->start();
}

void ExplorerWindow::runQuery()
{
    // The query takes the filter as it stands, so a pending delay would just repeat it; this
    // happens when the check box or the header is clicked right after typing.
    m_filterDelay->stop();
    const ExplorerRowQuery query = currentQuery();
    const QString error = query.filterError();
    // An empty error clears the tool tip and the red text of an earlier bad expression.
    m_filter->setToolTip(error);
    m_filter->setStyleSheet(error.isEmpty() ? QString() : QStringLiteral("QLineEdit { color: #b00020; }"));
    if (!error.isEmpty()) {
        // The rows shown stay as they were until the expression compiles.
        statusBar()->showMessage(tr("Not a valid regular expression: %1").arg(error));
        // Stopping the delay may have ended the last thing the window was waiting for, and no job
        // follows that would report it.
        checkIdle();
        return;
    }
    // The order phrases are sorted in is the language's: say which.
    if (query.sortColumn == ExplorerColumn::Phrase)
        statusBar()->showMessage(query.collation.language() == QLocale::C
                ? tr("Phrases in code point order")
                : tr("Phrases in %1 alphabetical order").arg(QLocale::languageToString(query.collation.language())));
    else
        statusBar()->clearMessage();

    // A newer query makes the running one pointless. The flag is left set for the old worker and a
    // fresh one is made, because resetting a shared flag could let the old query go on.
    if (m_queryCancel)
        m_queryCancel->store(true);
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_queryCancel = cancel;
    const quint64 generation = ++m_queryGeneration;
    m_queryRunning = true;

    using Result = std::optional<std::vector<qint32>>;
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // The old query may have finished before its flag was set, with its signal still to be
        // delivered, so cancelling alone is not enough. m_queryRunning stays true here because it
        // now belongs to the newer query.
        if (generation != m_queryGeneration)
            return;
        // Cleared before applyShownRows, which may call selectPhrase; that one tests the flag to
        // decide whether it must wait.
        m_queryRunning = false;
        Result shown = watcher->result();
        // Without a value the query was cancelled, and the rows shown stay as they are.
        if (shown)
            applyShownRows(std::move(*shown));
        checkIdle();
    });
    // The worker shares the rows, so setInput can replace the model's vector meanwhile. The
    // indices it returns fit this vector alone; setInput starts a new query after replacing the
    // rows, and so indices for old rows are dropped.
    const std::shared_ptr<const std::vector<ExplorerRow>> rows = m_model->rows();
    watcher->setFuture(QtConcurrent::run([rows, query, cancel] { return query.run(*rows, *cancel); }));
}

void ExplorerWindow::applyShownRows(std::vector<qint32> shown)
{
    // Keep the current phrase current across the new order, when it is shown.
    const QString pending = std::exchange(m_pendingSelection, QString());
    // Read before setShownRows, whose reset clears the current row. A phrase asked for by
    // selectPhrase goes before the one that is current.
    const QString keep = pending.isEmpty() ? selectedPhrase() : pending;
    m_model->setShownRows(std::move(shown));
    updateTotals();
    // A pending phrase that the filter still hides is handed back to selectPhrase, which clears
    // the filter and waits for the next query. A phrase that was merely current and is now
    // filtered out is let go.
    if (!keep.isEmpty() && !selectShownPhrase(keep) && !pending.isEmpty())
        selectPhrase(pending);
    // Needed even when no row was selected again: the reset sends no currentRowChanged, and the
    // tabs would go on showing a phrase that is no longer current.
    updateConcordance();
}

// Builds the index of where phrases occur, with the same cancelling and generation check as
// runQuery. It depends on the stored rows and not on the filter, so a new input is what starts it.
void ExplorerWindow::startGrouping()
{
    if (m_groupingCancel)
        m_groupingCancel->store(true);
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_groupingCancel = cancel;
    const quint64 generation = ++m_groupingGeneration;
    m_groupingRunning = true;

    using Result = std::shared_ptr<const PhraseOccurrences>;
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_groupingGeneration)
            return;
        m_groupingRunning = false;
        m_occurrences = watcher->result();
        // The collocates tab shares the same index through the statistics object, so it is built
        // once.
        m_statistics->setOccurrences(m_occurrences);
        updateTotals();
        // A phrase selected while the grouping ran shows just a note so far; now its lines can be
        // filled in.
        updateConcordance();
        checkIdle();
    });
    std::shared_ptr<const StoredRows> rows = m_input.storedRows;
    watcher->setFuture(QtConcurrent::run([rows, cancel]() -> Result {
        auto built = std::make_shared<const PhraseOccurrences>(PhraseOccurrences::build(rows, *cancel));
        // A cancelled build may have been cut short, so null is returned rather than an index that
        // lacks occurrences.
        return cancel->load() ? nullptr : built;
    }));
    updateTotals();
}

void ExplorerWindow::updateTotals()
{
    const QLocale locale;
    const QString tokenText = locale.toString(qint64(tokens()));
    // Stands in for the three figures that come from the grouping until its index is there; the
    // token and row counts are known without it.
    QString distinct = QStringLiteral("…");
    QString hapax = distinct;
    QString ratio = distinct;
    if (m_occurrences) {
        distinct = locale.toString(qint64(m_occurrences->distinctPhrases()));
        hapax = locale.toString(qint64(m_occurrences->hapaxLegomena()));
        const qsizetype all = m_occurrences->tokens();
        // 250 distinct phrases among 1000 tokens give 0.2500, written with the locale's decimal
        // mark. Without tokens a dash avoids dividing by zero.
        ratio = all > 0 ? locale.toString(double(m_occurrences->distinctPhrases()) / double(all), 'f', 4)
                        : QStringLiteral("-");
    }
    QString text = tr("Tokens: %1    Distinct phrases: %2    Hapax legomena: %3    Type/token ratio: %4    "
                      "Rows shown: %5 of %6")
                       .arg(tokenText, distinct, hapax, ratio, locale.toString(m_model->rowCount()),
                           locale.toString(qint64(m_model->allRowCount())));
    if (m_input.stopped)
        text += tr("    (the pass was stopped: only what it stored before the stop)");
    m_totals->setText(text);
}

// Goes by the current row, not the selection: with several rows selected, it is the one the
// keyboard is on. An empty result means there is no current row.
QString ExplorerWindow::selectedPhrase() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    if (!current.isValid() || current.row() >= m_model->rowCount())
        return QString();
    return m_model->shownRow(current.row()).phrase;
}

// Looks the phrase up among the model's rows first and then asks where that row is shown. False
// means either that the phrase is unknown or that the filter hides it; selectPhrase tells the two
// apart.
bool ExplorerWindow::selectShownPhrase(const QString &phrase)
{
    const std::vector<ExplorerRow> &rows = *m_model->rows();
    const auto found
        = std::find_if(rows.begin(), rows.end(), [&](const ExplorerRow &row) { return row.phrase == phrase; });
    if (found == rows.end())
        return false;
    const int tableRow = m_model->tableRowOf(qint32(found - rows.begin()));
    if (tableRow < 0)
        return false;
    const QModelIndex index = m_model->index(tableRow, int(ExplorerColumn::Phrase));
    // Changing the current row sends currentRowChanged, which brings the concordance and the
    // statistics tabs along.
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index, QAbstractItemView::PositionAtCenter);
    return true;
}

// Selects a phrase now if the table shows it and no query is about to replace the rows; otherwise
// it is remembered for applyShownRows. A phrase that is not in the result changes nothing.
void ExplorerWindow::selectPhrase(const QString &phrase)
{
    if (!m_queryRunning && !m_filterDelay->isActive() && selectShownPhrase(phrase))
        return;
    const std::vector<ExplorerRow> &rows = *m_model->rows();
    // Checked before anything is remembered, so that an unknown phrase does not clear the user's
    // filter in vain.
    if (std::none_of(rows.begin(), rows.end(), [&](const ExplorerRow &row) { return row.phrase == phrase; }))
        return;
    // Selected once the running query, or one without the filter that hides
    // the phrase, is done.
    m_pendingSelection = phrase;
    // The query under way or due calls applyShownRows, which picks the phrase up; if its filter
    // hides the phrase, the filter is cleared then.
    if (m_queryRunning || m_filterDelay->isActive())
        return;
    if (!m_filter->text().isEmpty())
        m_filter->clear(); // schedules the query
    else
        runQuery();
}

// Passes the current phrase to the statistics, concordance and spellings tabs. It is called after
// a change of row, of the rows shown or of the occurrences, and has three outcomes: no phrase,
// occurrences still being found, or the lines themselves.
void ExplorerWindow::updateConcordance()
{
    const QString phrase = selectedPhrase();
    m_statistics->setSelectedPhrase(phrase);
    if (phrase.isEmpty()) {
        m_concordance->setOccurrences(QString(), {});
        m_spellings->setOccurrences(QString(), {});
        m_concordanceNote->setText(tr("Select a phrase to see it in context."));
        return;
    }
    if (!m_occurrences) {
        // Clearing the model's phrase also makes sure that the comparison below does not take the
        // same phrase in a new result for one already shown.
        m_concordance->setOccurrences(QString(), {});
        m_concordanceNote->setText(tr("Finding the occurrences…"));
        return;
    }
    // Filtering or sorting usually keeps the phrase, and its lines need not be looked up and laid
    // out again.
    if (phrase == m_concordance->phrase())
        return;
    std::vector<PhraseOccurrences::TextSpan> spans = m_occurrences->occurrencesOf(phrase);
    // Counted while spans is still whole: the spellings tab is given it next, and the last call
    // moves it into the concordance.
    const qsizetype lines = qsizetype(spans.size());
    m_spellings->setOccurrences(phrase, spans);
    m_concordance->setOccurrences(phrase, std::move(spans));
    m_concordanceNote->setText(tr("%n occurrences of %1", "", int(lines)).arg(phrase));
}

void ExplorerWindow::updateCharts()
{
    std::vector<qint64> counts;
    counts.reserve(m_input.rows.size());
    for (const ExplorerRow &row : *m_model->rows())
        counts.push_back(row.count);
    m_rankChart->setCounts(counts);
    updateTopPhrases();
}

void ExplorerWindow::updateTopPhrases()
{
    const std::vector<ExplorerRow> &rows = *m_model->rows();
    // The rows are in rank order, so the first n are the top ones whatever the table's sorting.
    // With 8 rows and 20 asked for, n is 8.
    const std::size_t n = std::min(rows.size(), std::size_t(m_topCount->value()));
    QStringList phrases;
    std::vector<qint64> counts;
    for (std::size_t i = 0; i < n; ++i) {
        phrases.append(rows[i].phrase);
        counts.push_back(rows[i].count);
    }
    m_topChart->setPhrases(phrases, counts);
}

// A page has a chart to save if it is one of the window's two chart pages or if the statistics
// object names a chart for it. saveChart relies on this being up to date.
void ExplorerWindow::updateChartActions()
{
    QWidget *page = m_tabs->currentWidget();
    m_saveChart->setEnabled(page == m_rankChart || page == m_topPage || m_statistics->chartOf(page));
}

// The focus decides what is copied: concordance lines when that view has it, otherwise the
// selected rows of the ranked table.
void ExplorerWindow::copySelection()
{
    QString text;
    if (m_concordanceView->hasFocus()) {
        std::vector<int> lines = selectedLines(m_concordanceView);
        // With nothing selected, the concordance is copied as a whole; the ranked table copies
        // nothing in that case.
        text = lines.empty() ? m_concordance->allLinesText(u"\n") : m_concordance->linesText(lines, u"\n");
    } else {
        for (const int line : selectedLines(m_table)) {
            const ExplorerRow &row = m_model->shownRow(line);
            // Rows are copied in the layout of the TSV export, and the spreadsheet-safe option
            // applies to them as well.
            text += spreadsheetLine(SpreadsheetFormat::Tsv, row.rank, row.phrase, row.count, tokens(),
                m_spreadsheetSafe->isChecked() ? TextCells::Defused : TextCells::Raw);
            text += u'\n';
        }
    }
    // An empty selection leaves what the clipboard already holds.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void ExplorerWindow::selectAll()
{
    if (m_concordanceView->hasFocus())
        m_concordanceView->selectAll();
    else
        m_table->selectAll();
}

// Returns an empty name when the user cancels, and callers then stop. The folder is remembered
// just for a name that was chosen, and the next dialog of any export opens there.
QString ExplorerWindow::askSaveName(const QString &title, const QString &filter, const QString &suffix)
{
    FileDialogOptions options;
    options.title = title;
    options.directory = m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder;
    options.filter = filter;
    options.defaultSuffix = suffix;
    QString name = m_prompts.saveFileName(this, options);
    if (!name.isEmpty())
        m_lastFolder = QFileInfo(name).absolutePath();
    return name;
}

void ExplorerWindow::showError(const QString &message)
{
    statusBar()->showMessage(message);
}

void ExplorerWindow::writeFile(const QString &path, const QString &text, const QString &doneMessage)
{
    // The mark has to be the very first bytes of the file, so it is put down before the text is
    // encoded after it.
    QByteArray bytes = m_byteOrderMark->isChecked() ? utf8ByteOrderMark() : QByteArray();
    bytes += text.toUtf8();
    const QString error = saveFileBytes(path, bytes);
    if (!error.isEmpty())
        showError(error);
    else
        statusBar()->showMessage(doneMessage);
}

void ExplorerWindow::exportRows(SpreadsheetFormat format)
{
    const bool csv = format == SpreadsheetFormat::Csv;
    const QString path = csv ? askSaveName(tr("Export Rows as CSV"), tr("CSV file (*.csv)"), QStringLiteral("csv"))
                             : askSaveName(tr("Export Rows as TSV"), tr("TSV file (*.tsv)"), QStringLiteral("tsv"));
    if (path.isEmpty())
        return;
    // Taken once, so that every line is worked out against the same total.
    const qsizetype all = tokens();
    const TextCells cells = m_spreadsheetSafe->isChecked() ? TextCells::Defused : TextCells::Raw;
    QString text = spreadsheetHeader(format) + spreadsheetLineEnd();
    const auto append = [&](const ExplorerRow &row) {
        text += spreadsheetLine(format, row.rank, row.phrase, row.count, all, cells);
        text += spreadsheetLineEnd();
    };
    qsizetype written = 0;
    if (m_exportAllRows->isChecked()) {
        // The model's full list in rank order, past filter and sorting; the other branch writes
        // what the table shows, in the order it shows it.
        for (const ExplorerRow &row : *m_model->rows())
            append(row);
        written = m_model->allRowCount();
    } else {
        for (int line = 0; line < m_model->rowCount(); ++line)
            append(m_model->shownRow(line));
        written = m_model->rowCount();
    }
    writeFile(path, text, tr("%n rows written to %1", "", int(written)).arg(QDir::toNativeSeparators(path)));
}

void ExplorerWindow::exportConcordance()
{
    const QString path = askSaveName(tr("Export Concordance"), tr("Text file (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    // Files get CR LF line ends, whereas copySelection joins the same lines with a plain line
    // feed.
    writeFile(path, m_concordance->allLinesText(u"\r\n"),
        tr("%n lines written to %1", "", m_concordance->rowCount()).arg(QDir::toNativeSeparators(path)));
}

void ExplorerWindow::saveChart()
{
    QWidget *const page = m_tabs->currentWidget();
    QWidget *chart = m_statistics->chartOf(page);
    // The statistics object knows its own charts alone, so null means one of the window's two
    // pages. Save Chart is disabled on pages without a chart, which is why the top chart can be
    // the remaining case.
    if (!chart)
        chart = page == m_rankChart ? static_cast<QWidget *>(m_rankChart) : static_cast<QWidget *>(m_topChart);
    const QString path
        = askSaveName(tr("Save Chart"), tr("PNG image (*.png);;SVG image (*.svg)"), QStringLiteral("png"));
    if (path.isEmpty())
        return;
    // The name's ending decides, not the filter picked in the dialog: "chart.SVG" is written as
    // SVG, and a name with another ending as PNG.
    const bool svg = QFileInfo(path).suffix().compare(u"svg", Qt::CaseInsensitive) == 0;
    const QByteArray bytes = svg ? widgetSvg(chart, windowTitle()) : widgetPng(chart);
    const QString error = saveFileBytes(path, bytes);
    if (!error.isEmpty())
        showError(error);
    else
        statusBar()->showMessage(tr("Chart saved to %1").arg(QDir::toNativeSeparators(path)));
}

// Both menu items end here: files give a list of paths and a folder a list of one. An empty list
// means the dialog was cancelled.
void ExplorerWindow::compareWithReference(bool folder)
{
    FileDialogOptions options;
    options.title = tr("Compare with Reference");
    options.directory = m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder;
    options.filter = tr("Text file (*.txt);;All files (*)");
    QStringList paths;
    if (folder) {
        const QString path = m_prompts.existingFolder(this, options);
        if (!path.isEmpty())
            paths.append(path);
    } else {
        paths = m_prompts.openFileNames(this, options);
    }
    if (paths.isEmpty())
        return;
    // For the file /texts/ref/a.txt this is /texts/ref; for the folder /texts/ref it is /texts, so
    // the next dialog opens where the folder can be seen.
    m_lastFolder = QFileInfo(paths.first()).absolutePath();
    m_statistics->compareWithReference(paths);
}

// Receives the table a statistics tab shows at the moment its export was asked for, and saves it
// with the same folder memory and spreadsheet-safe option as the ranked rows.
void ExplorerWindow::exportStatistics(const StatisticsTable &table, StatisticsFormat format)
{
    const bool csv = format == StatisticsFormat::Csv;
    const QString path = csv ? askSaveName(tr("Export Table as CSV"), tr("CSV file (*.csv)"), QStringLiteral("csv"))
                             : askSaveName(tr("Export Table as TSV"), tr("TSV file (*.tsv)"), QStringLiteral("tsv"));
    if (path.isEmpty())
        return;
    const TextCells cells = m_spreadsheetSafe->isChecked() ? TextCells::Defused : TextCells::Raw;
    // writeFile takes text and puts the byte-order mark in front if the menu asks for it, so the
    // encoded bytes are turned back into text first.
    writeFile(path, QString::fromUtf8(encodeStatisticsTable(table, format, false, cells)),
        tr("%n rows written to %1", "", int(table.rows.size())).arg(QDir::toNativeSeparators(path)));
}

} // namespace lexo
