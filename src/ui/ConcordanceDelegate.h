#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace lexo {

// Draws the concordance's contexts cut at their outer ends: the context
// before a phrase loses its start, the context after it loses its end, so
// the words next to the phrase always show, in either reading order. Cuts
// fall between whole characters.
class ConcordanceDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ConcordanceDelegate(QAbstractItemView *view);

    // The text the cell at index shows at the view's present column widths.
    QString shownText(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QAbstractItemView *m_view;
};

} // namespace lexo
