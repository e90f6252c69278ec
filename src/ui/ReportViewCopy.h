#pragma once

#include <QObject>

class QAbstractItemView;
class QAction;

namespace lexo {

class ReportModel;

// Copy and Copy All for the report view, from Ctrl+C and the view's context
// menu: a row goes to the clipboard as its export line, the way File > Export
// Result writes it, rather than as the rank caption the view would copy.
class ReportViewCopy : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the view; the view shows the model.
    ReportViewCopy(QAbstractItemView *view, const ReportModel *model);

    // The selected row's export line; nothing when no row is selected.
    void copySelectedRow() const;
    // Every row's export line, each followed by CR LF, as in the export file;
    // nothing when there are no rows.
    void copyAllRows() const;

private:
    QAbstractItemView *m_view;
    const ReportModel *m_model;
};

} // namespace lexo
