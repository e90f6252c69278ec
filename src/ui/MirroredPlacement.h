#pragma once

class QLabel;
class QWidget;

namespace lexo {

// Controls placed at fixed positions keep them when the interface runs right
// to left: the toolkit flips layouts, not coordinates. These place such
// controls as their mirror image in a right-to-left parent, so that what
// reads first stands on the right.

// The left edge of a child at x, width wide, mirrored in a parent
// parentWidth wide.
int mirroredX(int parentWidth, int x, int width);

// Moves every direct child of parent to its mirrored place when parent is
// right to left; left to right nothing moves.
void mirrorChildrenForReadingOrder(QWidget *parent);

// Sizes a label to its text keeping its leading edge: the left one left to
// right, the right one right to left, where the text begins.
void fitLabelToText(QLabel *label);

} // namespace lexo
