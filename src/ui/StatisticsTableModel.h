#pragma once

#include "engine/StatisticsTable.h"

#include <QAbstractTableModel>

namespace lexo {

// A table of statistics (keywords, collocates) as the companion writes it:
// the same column names and the same cells. The sort role holds a cell's
// value, so that figures sort as numbers and phrases as text.
class StatisticsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int sortRole = Qt::UserRole + 1;

    explicit StatisticsTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setTable(StatisticsTable table);
    const StatisticsTable &table() const { return m_table; }

private:
    StatisticsTable m_table;
};

} // namespace lexo
