/*
 * Gives the report view two actions that put rows on the clipboard as export lines. The view is
 * the parent of this object and of both actions, so all of them go when it does. A row number from
 * the view's selection is used directly in the model, so the view must show the model's rows in
 * their own order.
 */
#include "ui/ReportViewCopy.h"

#include "engine/ExportLine.h"
#include "lists/TextFile.h"
#include "ui/ReportModel.h"
#include "ui/ResultExport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

namespace lexo {

ReportViewCopy::ReportViewCopy(QAbstractItemView *view, const ReportModel *model)
    : QObject(view)
    , m_view(view)
    , m_model(model)
{
    // Both stay enabled: a disabled Copy would let Ctrl+C through to the
    // view, which copies the current cell's caption.
    auto *copy = new QAction(tr("Copy"), view);
    copy->setObjectName(QStringLiteral("ListView1Copy"));
    copy->setShortcut(QKeySequence::Copy);
    // Fires only while the view itself has the focus, so Ctrl+C in other widgets keeps its own
    // meaning.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &ReportViewCopy::copySelectedRow);

    auto *copyAll = new QAction(tr("Copy All"), view);
    copyAll->setObjectName(QStringLiteral("ListView1CopyAll"));
    connect(copyAll, &QAction::triggered, this, &ReportViewCopy::copyAllRows);

    view->addAction(copy);
    view->addAction(copyAll);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ReportViewCopy::copySelectedRow() const
{
    // selectedRows() lists only rows selected in every column; of several, just the first is
    // copied.
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    if (row < 0 || row >= m_model->size())
        return;
    QGuiApplication::clipboard()->setText(exportLine(m_model->row(row)));
}

void ReportViewCopy::copyAllRows() const
{
    if (m_model->size() == 0)
        return;
    QGuiApplication::clipboard()->setText(joinLines(ResultExport::buildLines(m_model->rows())));
}

} // namespace lexo
