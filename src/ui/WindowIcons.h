#pragma once

#include <QIcon>
#include <QList>

class QAction;
class QWidget;

namespace lexo {

// The pictures of the main window: menu icons 0 to 10 (numbered in the
// order they were added, see menuIcon) and tab icons 0 and 1, from the desktop's icon theme, or the style's
// standard icons where the theme has none, so that every item shows a picture.
QIcon menuIcon(const QWidget *widget, int index);
QIcon tabIcon(const QWidget *widget, int index);

// The program's own icon (window and desktop entry).
QIcon applicationIcon();

// Gives the captions of one menu level access letters, unique within it, the
// way the platform toolkit did on its own: word-initial letters first.
void assignAccessLetters(const QList<QAction *> &actions);

} // namespace lexo
