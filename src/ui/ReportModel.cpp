/*
 * Serves report rows to a Qt view as a table of three columns. appendRows stores each batch with
 * the running total of rows in m_batchEnds; row() searches those totals for the batch that holds a
 * row, and data() reads its cells through row(). m_batches, m_batchEnds and m_size have to change
 * together, between Qt's begin and end calls.
 */
#include "ui/ReportModel.h"

#include <algorithm>

namespace lexo {

int ReportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_size);
}

int ReportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ReportModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (!index.isValid() || index.row() >= m_size)
        return {};
    const ReportRow &shown = row(index.row());
    switch (index.column()) {
    case 0:
        return shown.caption;
    case 1:
        return shown.phrase;
    case 2:
        return shown.count;
    default:
        return {};
    }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The header row is shown, with empty captions (not the default numbers).
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 3)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ReportModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

const ReportRow &ReportModel::row(qsizetype i) const
{
    // Finds the first batch whose end is greater than i. Batches of 3 and 2 rows have the ends 3
    // and 5, so row 3 falls in batch 1, which starts at 3, and is its row 0.
    const auto batch = std::size_t(std::upper_bound(m_batchEnds.begin(), m_batchEnds.end(), i) - m_batchEnds.begin());
    const qsizetype first = batch == 0 ? 0 : m_batchEnds[batch - 1];
    return m_batches[batch].at(i - first);
}

ReportRows ReportModel::rows() const
{
    ReportRows all;
    all.reserve(m_size);
    for (const ReportRows &batch : m_batches)
        all.append(batch);
    return all;
}

void ReportModel::appendRows(const ReportRows &rows)
{
    // An empty batch would announce a range whose last row comes before its first, which Qt does
    // not allow.
    if (rows.isEmpty())
        return;
    const int first = int(m_size);
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_batches.push_back(rows);
    m_size += rows.size();
    m_batchEnds.push_back(m_size);
    endInsertRows();
}

void ReportModel::clear()
{
    if (m_size == 0)
        return;
    beginResetModel();
    m_batches.clear();
    m_batchEnds.clear();
    m_size = 0;
    endResetModel();
}

} // namespace lexo
