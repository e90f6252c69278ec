#pragma once

#include "ReportRow.h"

#include <QAbstractTableModel>

namespace lexo {

// The rows of the report view: rank caption, phrase, count. Rows stay in the
// order they were added; nothing is sorted or editable. A plain vector behind
// a table model keeps hundreds of thousands of rows cheap to add and show.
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
    const ReportRows &rows() const { return m_rows; }

private:
    ReportRows m_rows;
};

} // namespace lexo
