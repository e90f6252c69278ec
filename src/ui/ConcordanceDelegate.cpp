/*
 * Cuts the two context columns to the width of their cells and keeps the end that touches the
 * phrase. The cut is made in initStyleOption, so painting and shownText, which fills an option
 * from the view by hand, get the same text.
 */
#include "ui/ConcordanceDelegate.h"

#include "ui/ConcordanceModel.h"
#include "ui/GraphemeEdges.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>

namespace lexo {

ConcordanceDelegate::ConcordanceDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

void ConcordanceDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int column = index.column();
    if (column != ConcordanceModel::Before && column != ConcordanceModel::After)
        return;
    if (option->rect.width() <= 0)
        return; // measuring, not drawing
    // The room the style leaves for the text inside the cell.
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    const int room = option->rect.width() - 2 * margin;
    option->text = elideAtGraphemes(
        option->text, option->fontMetrics, room, column == ConcordanceModel::Before ? KeptEnd::End : KeptEnd::Start);
    // The text has already been cut to fit, so the style must not cut it again at an end of its
    // own choice.
    option->textElideMode = Qt::ElideNone;
}

QString ConcordanceDelegate::shownText(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    option.initFrom(m_view);
    option.widget = m_view;
    // The rectangle must be set before initStyleOption, which cuts to its width.
    option.rect = m_view->visualRect(index);
    option.font = m_view->font();
    option.fontMetrics = m_view->fontMetrics();
    initStyleOption(&option, index);
    return option.text;
}

} // namespace lexo
