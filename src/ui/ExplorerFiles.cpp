/*
 * Turns widgets into image bytes and saves bytes to disk. The two steps are separate: the drawing
 * functions work in memory and touch no file, and saveFileBytes takes bytes of any kind.
 */
#include "ui/ExplorerFiles.h"

#include "lists/FileSave.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

namespace lexo {

QString saveFileBytes(const QString &path, const QByteArray &bytes)
{
    const SaveOutcome outcome = saveFileReplacing(path, bytes);
    switch (outcome.status) {
    case SaveOutcome::Saved:
        break;
    case SaveOutcome::CannotCreate:
        return outcome.message;
    case SaveOutcome::WriteFailed:
        return QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), outcome.message);
    }
    return QString();
}

QByteArray widgetPng(QWidget *widget)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    widget->grab().save(&buffer, "PNG");
    return bytes;
}

QByteArray widgetSvg(QWidget *widget, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(widget->size());
    // The view box matches the size, so one drawing unit is one widget pixel.
    generator.setViewBox(QRect(QPoint(0, 0), widget->size()));
    generator.setTitle(title);
    {
        // The generator completes its document when painting ends, so the painter must be
        // destroyed before bytes is returned.
        QPainter painter(&generator);
        widget->render(&painter);
    }
    return bytes;
}

} // namespace lexo
