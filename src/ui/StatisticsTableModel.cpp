/*
 * Shows one StatisticsTable through Qt's table model. setTable replaces the whole table inside a
 * model reset, and the other methods read their sizes, cells and headers from it.
 */
#include "ui/StatisticsTableModel.h"

namespace lexo {

StatisticsTableModel::StatisticsTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int StatisticsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int StatisticsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.columns.size());
}

QVariant StatisticsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // Only the number of columns is checked above, so each row must hold a cell for every column.
    const StatisticsCell &cell = m_table.rows[std::size_t(index.row())][std::size_t(index.column())];
    const bool isText = cell.kind == StatisticsCell::Kind::Text;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return cell.text;
    case sortRole:
        // Cells that are not text sort by value, so 9 comes before 10; as text, 10 would come
        // first.
        return isText ? QVariant(cell.text) : QVariant(cell.value);
    case Qt::TextAlignmentRole:
        return isText ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant StatisticsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Everything but the column captions is left to Qt, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_table.columns[section];
}

void StatisticsTableModel::setTable(StatisticsTable table)
{
    // The reset makes views drop their indexes into the old table, whose size may differ.
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

} // namespace lexo
