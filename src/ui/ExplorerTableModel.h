#pragma once

#include "ui/ExplorerRowQuery.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

namespace lexo {

// The explorer's table: rank, phrase, count and length of the rows that the
// current filter and sort order show. The rows themselves never change; a
// query computed elsewhere replaces only the list of shown rows, so that a
// view over half a million rows does no work of its own.
class ExplorerTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ExplorerTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // New rows, all shown in rank order.
    void setRows(std::shared_ptr<const std::vector<ExplorerRow>> rows);
    void setShownRows(std::vector<qint32> shown);

    std::shared_ptr<const std::vector<ExplorerRow>> rows() const { return m_rows; }
    qsizetype allRowCount() const { return m_rows ? qsizetype(m_rows->size()) : 0; }
    const ExplorerRow &shownRow(int row) const;
    // The table row that shows rows()[index], or -1 when it is filtered out.
    int tableRowOf(qint32 index) const;

private:
    std::shared_ptr<const std::vector<ExplorerRow>> m_rows;
    std::vector<qint32> m_shown;
};

} // namespace lexo
