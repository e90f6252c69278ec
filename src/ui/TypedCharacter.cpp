/*
 * Turns a key event into at most one character, deciding by key code first and falling back on the
 * event's text.
 */
#include "ui/TypedCharacter.h"

#include <QKeyEvent>

namespace lexo {

std::optional<QChar> typedCharacter(const QKeyEvent &event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (key == Qt::Key_Backspace)
        return QChar(0x0008);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return std::nullopt;
    // Ctrl with Alt goes on to the event's text, since AltGr can arrive as that pair.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QChar(char16_t(key - Qt::Key_A + 1));
        return std::nullopt; // Ctrl+Insert, Ctrl+Left ... type nothing
    }
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    return text.at(0);
}

} // namespace lexo
