#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>

// Literal helpers shared by the list tests; the file helpers are in
// TestFiles.h.

// Literals with their embedded U+0000 and 00 bytes kept.
template <std::size_t N> QString u16(const char16_t (&text)[N])
{
    // Not QString::fromUtf16, which would take a leading U+FEFF for a mark.
    return QString(reinterpret_cast<const QChar *>(text), qsizetype(N - 1));
}

template <std::size_t N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

#ifdef LEXO_TEST_DATA_DIR
// A text of the test data folder, read as UTF-8.
inline QString fixture(const QString &name)
{
    QFile file(QStringLiteral(LEXO_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test text %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}
#endif
