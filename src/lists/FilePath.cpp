/*
 * Keeps a path as raw bytes and turns it into text and back without losing bytes the character set
 * cannot decode. There are two text forms: argumentText writes a bad byte as a lone surrogate,
 * which the constructor turns back into that byte, while text and shown write it as \xHH for
 * display, which nothing here reverses. child and fileName work on the bytes themselves and need
 * no decoding.
 */
#include "lists/FilePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lexo {

namespace {

// UTF-8 with every byte that is not part of a valid sequence written as
// \xHH, so that the name can be shown and told apart from its neighbours.
QString escapedUtf8(const QByteArray &bytes)
{
    QString out;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *const end = p + bytes.size();
    while (p != end) {
        const unsigned char b = *p;
        // The lead byte fixes the length. 0x80 to 0xC1 and 0xF5 upwards cannot start a sequence,
        // so they get 0 and are escaped alone.
        int length = b < 0x80          ? 1
            : (b >= 0xC2 && b <= 0xDF) ? 2
            : (b >= 0xE0 && b <= 0xEF) ? 3
            : (b >= 0xF0 && b <= 0xF4) ? 4
                                       : 0;
        if (length > 1 && end - p >= length) {
            const QString decoded = QString::fromUtf8(reinterpret_cast<const char *>(p), length);
            // A sequence that fails to decode gives up only its first byte and the scan goes on at
            // the next one: E9 2E 74 becomes \xE9 followed by ".t".
            if (decoded.size() >= 1 && !decoded.contains(QChar(0xFFFD))) {
                out += decoded;
                p += length;
                continue;
            }
        } else if (length == 1) {
            out += QChar(b);
            ++p;
            continue;
        }
        out += QStringLiteral("\\x%1").arg(uint(b), 2, 16, QChar(u'0')).toUpper().replace(u'X', u'x');
        ++p;
    }
    return out;
}

// The bytes a lone surrogate U+DC80..U+DCFF stands for (argumentText).
bool holdsEscapedBytes(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A low surrogate after a high one is half of an ordinary character, not an escaped byte.
        if (c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode())))
            return true;
    }
    return false;
}

QByteArray withEscapedBytes(const QString &text)
{
    QByteArray bytes;
    qsizetype start = 0;
    // The extra round at i == size() writes the text after the last escaped byte.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool escaped = i < text.size() && text[i].unicode() >= 0xDC80 && text[i].unicode() <= 0xDCFF
            && (i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode()));
        if (i < text.size() && !escaped)
            continue;
        bytes += QStringView(text).sliced(start, i - start).toUtf8();
        // U+DCE9 gives back the byte 0xE9.
        if (escaped)
            bytes += char(text[i].unicode() - 0xDC00);
        start = i + 1;
    }
    return bytes;
}

} // namespace

FilePath::FilePath(const QString &path)
#ifdef Q_OS_WIN
    : m_native(path.toUtf8())
#else
    : m_native(holdsEscapedBytes(path) ? withEscapedBytes(path) : QFile::encodeName(path))
#endif
{
}

QString FilePath::argumentText(const QByteArray &argument)
{
    QString text = QFile::decodeName(argument);
    // Decoding replaces bad bytes, so the text is returned as it is only when it encodes back to
    // the same bytes.
    if (QFile::encodeName(text) == argument)
        return text;
    text.clear();
    const auto *p = reinterpret_cast<const unsigned char *>(argument.constData());
    const auto *const end = p + argument.size();
    while (p != end) {
        const unsigned char b = *p;
        const int length = b < 0x80    ? 1
            : (b >= 0xC2 && b <= 0xDF) ? 2
            : (b >= 0xE0 && b <= 0xEF) ? 3
            : (b >= 0xF0 && b <= 0xF4) ? 4
                                       : 0;
        if (length >= 1 && end - p >= length) {
            const QString one = QString::fromUtf8(reinterpret_cast<const char *>(p), length);
            if (length == 1 || !one.contains(QChar(0xFFFD))) {
                text += one;
                p += length;
                continue;
            }
        }
        // ASCII bytes were taken above, so b is at least 0x80 and the result stays in
        // U+DC80..U+DCFF, the range holdsEscapedBytes looks for.
        text += QChar(char16_t(0xDC00 + b));
        ++p;
    }
    return text;
}

FilePath FilePath::fromNative(const QByteArray &native)
{
    FilePath path;
    path.m_native = native;
    return path;
}

QString FilePath::text() const
{
#ifdef Q_OS_WIN
    return QString::fromUtf8(m_native);
#else
    const QString decoded = QFile::decodeName(m_native);
    return QFile::encodeName(decoded) == m_native ? decoded : escapedUtf8(m_native);
#endif
}

QString FilePath::shown() const
{
    if (isStandardInput())
        return QStringLiteral("standard input");
    return QDir::toNativeSeparators(QFileInfo(text()).absoluteFilePath());
}

FilePath FilePath::child(const QByteArray &name) const
{
    // Avoids a doubled slash: "/" and "etc" give "/etc".
    if (m_native.endsWith('/'))
        return fromNative(m_native + name);
    return fromNative(m_native + '/' + name);
}

QByteArray FilePath::fileName() const
{
#ifdef Q_OS_WIN
    const qsizetype slash = qMax(m_native.lastIndexOf('/'), m_native.lastIndexOf('\\'));
#else
    const qsizetype slash = m_native.lastIndexOf('/'); // a backslash is part of a name here
#endif
    // Without a slash lastIndexOf gives -1, so the slice starts at 0 and is the whole name.
    return m_native.sliced(slash + 1);
}

} // namespace lexo
