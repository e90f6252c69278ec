#pragma once

#include <QChar>
#include <optional>

class QKeyEvent;

namespace lexo {

// The character a key press types, as the platform's character message would
// carry it: printable text, backspace as U+0008, Ctrl with a letter as the
// control character (Ctrl+C is U+0003, Ctrl+V U+0016). Keys that type nothing
// (arrows, Delete, Home, Tab ...) give no character.
std::optional<QChar> typedCharacter(const QKeyEvent &event);

} // namespace lexo
