/*
 * Shows a table of statistics that the user can filter, sort and offer for export. The model holds
 * the whole table, and a proxy above it decides which rows appear and in what order, so filtering
 * and sorting leave the stored rows alone. Row numbers from the view are proxy rows and must be
 * mapped back before they index the stored table.
 */
#include "ui/StatisticsTableView.h"

#include "ui/StatisticsTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace lexo {

StatisticsTableView::StatisticsTableView(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    auto *filterLabel = new QLabel(tr("Filte&r:"), this);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(name + QStringLiteral("Filter"));
    m_filter->setPlaceholderText(tr("Part of a phrase, ignoring case"));
    m_filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filter);
    auto *csv = new QPushButton(tr("Export CSV..."), this);
    csv->setObjectName(name + QStringLiteral("ExportCsv"));
    auto *tsv = new QPushButton(tr("Export TSV..."), this);
    tsv->setObjectName(name + QStringLiteral("ExportTsv"));
    bar->addWidget(filterLabel);
    bar->addWidget(m_filter, 1);
    bar->addWidget(csv);
    bar->addWidget(tsv);
    layout->addLayout(bar);

    m_model = new StatisticsTableModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // Without this role the proxy would compare display text, which puts "10" before "9".
    m_proxy->setSortRole(StatisticsTableModel::sortRole);
    m_proxy->setFilterKeyColumn(0);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_view = new QTableView(this);
    m_view->setObjectName(name + QStringLiteral("Table"));
    m_view->setAccessibleName(name);
    m_view->setModel(m_proxy);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setSortIndicatorShown(true);
    m_view->horizontalHeader()->setSectionsClickable(true);
    // Rows come in the order the statistic ranks them; a click on a header
    // sorts by that column.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Header clicks and sortBy() both reach the proxy through this signal. Column -1 gives back
    // the table's own order.
    connect(m_view->horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_proxy,
        [this](int column, Qt::SortOrder order) { m_proxy->sort(column, order); });
    layout->addWidget(m_view, 1);

    // An emptied box matches every row, so clearing it brings the whole table back.
    connect(m_filter, &QLineEdit::textChanged, m_proxy, &QSortFilterProxyModel::setFilterFixedString);
    connect(csv, &QPushButton::clicked, this, [this] { Q_EMIT exportRequested(StatisticsFormat::Csv); });
    connect(tsv, &QPushButton::clicked, this, [this] { Q_EMIT exportRequested(StatisticsFormat::Tsv); });
    connect(m_view, &QTableView::doubleClicked, this,
        [this](const QModelIndex &index) { Q_EMIT rowActivated(shownKey(index.row())); });
}

void StatisticsTableView::setTable(StatisticsTable table)
{
    // The filter text and the sort column are not cleared here.
    m_model->setTable(std::move(table));
    m_view->resizeColumnsToContents();
}

void StatisticsTableView::sortBy(const QString &column, Qt::SortOrder order)
{
    // An unknown name gives -1, which removes the sorting instead of failing.
    const int section = int(m_model->table().columns.indexOf(column));
    m_view->horizontalHeader()->setSortIndicator(section, order);
}

StatisticsTable StatisticsTableView::shownTable() const
{
    StatisticsTable shown;
    shown.columns = m_model->table().columns;
    // Copies whole stored rows, not display text. If the filter leaves only the third of three
    // rows, shown row 0 maps to source row 2 and rows[2] is copied.
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        shown.rows.push_back(m_model->table().rows[std::size_t(m_proxy->mapToSource(m_proxy->index(row, 0)).row())]);
    return shown;
}

QString StatisticsTableView::shownKey(int row) const
{
    // A row out of range gives an invalid index, and so an empty string.
    return m_proxy->index(row, 0).data().toString();
}

} // namespace lexo
