#pragma once

#include "lists/FileEncoding.h"
#include "text/TextOptions.h"

class QSettings;

namespace lexo {

// What Tools > Options sets: the text options of every run and the encoding
// Open File reads a file without a byte-order mark in.
struct WindowOptions
{
    TextOptions text;
    FileEncoding encoding;

    bool operator==(const WindowOptions &) const = default;

    // True when nothing differs from the exact rules.
    bool isExact() const { return text.isExact() && encoding.isSystemCodePage(); }
    // "normalize persian, ..., encoding auto"; empty when isExact().
    QString summary() const;
};

// The options as the last session left them; a missing or unreadable value
// is its default.
WindowOptions loadWindowOptions(QSettings &settings);
void saveWindowOptions(QSettings &settings, const WindowOptions &options);

} // namespace lexo
