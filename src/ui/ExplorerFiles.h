#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace lexo {

// Saves bytes to path by the program's one save (saveFileReplacing), so a
// failure never leaves a half-written file. Returns the error message for
// the status bar, empty on success.
QString saveFileBytes(const QString &path, const QByteArray &bytes);

// A widget drawn as a PNG image, or as an SVG drawing (vector shapes and
// real text, so phrases stay searchable), in bytes.
QByteArray widgetPng(QWidget *widget);
QByteArray widgetSvg(QWidget *widget, const QString &title);

} // namespace lexo
