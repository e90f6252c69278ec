/*
 * Maps table rows to ranked rows through a list of indices and gives Qt's views their cells,
 * headers and flags. m_rows is shared and read-only; m_shown holds, for each table row, an index
 * into it. setRows replaces both and shows everything, setShownRows replaces the list alone, and
 * data reads through shownRow.
 */
#include "ui/ExplorerTableModel.h"

#include <algorithm>
#include <numeric>

namespace lexo {

namespace {

// A quoted word may hold line breaks and tabs; in one table row they show
// as their control pictures (U+2400 + code).
QString visibleControls(const QString &text)
{
    QString out = text;
    // A tab (0x09) becomes U+2409 and a line feed (0x0A) U+240A; only the copy changes, the stored
    // phrase keeps its characters.
    for (QChar &c : out)
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode()));
    return out;
}

} // namespace

// Starts with an empty vector rather than null, because shownRow follows the pointer unchecked.
ExplorerTableModel::ExplorerTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(std::make_shared<const std::vector<ExplorerRow>>())
{
}

int ExplorerTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int ExplorerTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

const ExplorerRow &ExplorerTableModel::shownRow(int row) const
{
    // No range check: row must be from 0 to rowCount() - 1. With m_shown { 4, 0 }, table row 0
    // shows rows()[4].
    return (*m_rows)[std::size_t(m_shown[std::size_t(row)])];
}

QVariant ExplorerTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ExplorerRow &row = shownRow(index.row());
    const auto column = ExplorerColumn(index.column());
    if (role == Qt::TextAlignmentRole)
        return column == ExplorerColumn::Phrase ? QVariant() : QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (column) {
    case ExplorerColumn::Rank:
        return row.rank;
    case ExplorerColumn::Phrase:
        // Assistive tools get the phrase with its real control characters, not the pictures.
        return role == Qt::DisplayRole ? visibleControls(row.phrase) : row.phrase;
    case ExplorerColumn::Count:
        return row.count;
    case ExplorerColumn::Length:
        // Counts UTF-16 units, so a character beyond U+FFFF adds 2.
        return qint64(row.phrase.size());
    }
    return {};
}

QVariant ExplorerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (ExplorerColumn(section)) {
    case ExplorerColumn::Rank:
        return tr("Rank");
    case ExplorerColumn::Phrase:
        return tr("Phrase");
    case ExplorerColumn::Count:
        return tr("Count");
    case ExplorerColumn::Length:
        return tr("Length");
    }
    return {};
}

Qt::ItemFlags ExplorerTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ExplorerTableModel::setRows(std::shared_ptr<const std::vector<ExplorerRow>> rows)
{
    // The reset makes attached views drop their selection and current index. rows must not be
    // null, as its size is read below.
    beginResetModel();
    m_rows = std::move(rows);
    m_shown.resize(m_rows->size());
    std::iota(m_shown.begin(), m_shown.end(), 0);
    endResetModel();
}

void ExplorerTableModel::setShownRows(std::vector<qint32> shown)
{
    beginResetModel();
    // The indices must lie within m_rows, because shownRow uses them unchecked.
    m_shown = std::move(shown);
    endResetModel();
}

int ExplorerTableModel::tableRowOf(qint32 index) const
{
    const auto found = std::find(m_shown.begin(), m_shown.end(), index);
    return found == m_shown.end() ? -1 : int(found - m_shown.begin());
}

} // namespace lexo
