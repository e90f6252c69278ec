#pragma once

#include "store/ReportRow.h"

#include <QAbstractTableModel>
#include <vector>

namespace lexo {

// The rows of the report view: rank caption, phrase, count. Rows stay in the
// order they were added; nothing is sorted or editable. The rows are kept in
// the batches they arrive in (shared, not copied), so adding a batch costs
// the same at row 500,000 as at row 0: one growing list would now and then
// move every row at once while the window waits.
class ReportModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Adds whole rows at the end, in order.
    void appendRows(const ReportRows &rows);
    void clear();

    qsizetype size() const { return m_size; }
    // Row i, 0 <= i < size().
    const ReportRow &row(qsizetype i) const;
    // Every row, in order, as one list.
    ReportRows rows() const;

private:
    std::vector<ReportRows> m_batches;
    std::vector<qsizetype> m_batchEnds; // rows up to and including each batch
    qsizetype m_size = 0;
};

} // namespace lexo
