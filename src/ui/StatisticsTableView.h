#pragma once

#include "engine/StatisticsTable.h"

#include <QWidget>

class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace lexo {

class StatisticsTableModel;

// A statistics table with a filter box (part of the first column, ignoring
// case), sorting by any column (click a header), and buttons that ask for
// the rows shown to be exported as CSV or TSV. Object names start with
// `name` ("KeywordsTable", "KeywordsFilter", "KeywordsExportCsv").
class StatisticsTableView : public QWidget
{
    Q_OBJECT

public:
    StatisticsTableView(const QString &name, QWidget *parent = nullptr);

    void setTable(StatisticsTable table);
    // Sorts by the column named so, as a click on its header would.
    void sortBy(const QString &column, Qt::SortOrder order);
    // The rows shown, in the order shown.
    StatisticsTable shownTable() const;
    // The first column's text of a shown row.
    QString shownKey(int row) const;
    QTableView *view() const { return m_view; }

Q_SIGNALS:
    void exportRequested(lexo::StatisticsFormat format);
    // A double click on a shown row.
    void rowActivated(const QString &key);

private:
    StatisticsTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QLineEdit *m_filter = nullptr;
    QTableView *m_view = nullptr;
};

} // namespace lexo
