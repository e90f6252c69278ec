/*
 * Mirrors fixed child positions for right-to-left windows and resizes labels without moving the
 * edge where reading starts.
 */
#include "ui/MirroredPlacement.h"

#include <QLabel>
#include <QWidget>

namespace lexo {

int mirroredX(int parentWidth, int x, int width)
{
    // A child at 8, 200 wide, in a parent of 212 lands at 4; mirroring again gives 8, so a second
    // pass undoes the first.
    return parentWidth - x - width;
}

void mirrorChildrenForReadingOrder(QWidget *parent)
{
    if (!parent->isRightToLeft())
        return;
    const int width = parent->width();
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->move(mirroredX(width, child->x(), child->width()), child->y());
}

void fitLabelToText(QLabel *label)
{
    if (!label->isRightToLeft()) {
        label->adjustSize();
        return;
    }
    // Taken before adjustSize() changes the width.
    const int right = label->x() + label->width();
    label->adjustSize();
    label->move(right - label->width(), label->y());
}

} // namespace lexo
