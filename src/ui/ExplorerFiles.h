#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace lexo {

// Writes bytes to path through a temporary file that replaces path only when
// every byte is written, so a failure never leaves a half-written file.
// Returns the error message, empty on success.
QString saveFileBytes(const QString &path, const QByteArray &bytes);

// A widget drawn as a PNG image, or as an SVG drawing (vector shapes and
// real text, so phrases stay searchable), in bytes.
QByteArray widgetPng(QWidget *widget);
QByteArray widgetSvg(QWidget *widget, const QString &title);

} // namespace lexo
