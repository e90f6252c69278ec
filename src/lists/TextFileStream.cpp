#include "lists/TextFileStream.h"

#include "lists/CodePage.h"
#include "lists/TextFile.h"
#include "text/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace lexo {

namespace {

QString fullPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString displayName(const QString &path)
{
    return path == u"-" ? QStringLiteral("standard input") : QStringLiteral("file \"%1\"").arg(fullPath(path));
}

// Code pages of one byte per character: any cut between bytes is a cut
// between characters.
bool isSingleByte(const QByteArray &name)
{
    const QByteArray upper = name.toUpper();
    for (const char *prefix : { "ISO-8859", "ISO8859", "WINDOWS-125", "CP125", "CP437", "CP85", "CP86", "KOI8",
             "ANSI_X3.4", "ASCII", "US-ASCII", "LATIN", "TIS-620", "MACINTOSH" })
        if (upper.startsWith(prefix))
            return true;
    return false;
}

bool isUtf8Name(const QByteArray &name)
{
    const QByteArray upper = name.toUpper();
    return upper == "UTF-8" || upper == "UTF8";
}

// Where complete UTF-8 characters end in bytes: at most three bytes of a
// character cut by the end of the piece are left over.
qsizetype completeUtf8Prefix(QByteArrayView bytes)
{
    qsizetype end = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((b & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        const int length = b < 0x80 ? 1 : (b >= 0xF0 ? 4 : (b >= 0xE0 ? 3 : 2));
        if (length > back)
            end = bytes.size() - back; // the lead's character is not complete yet
        break;
    }
    return end;
}

// Where to cut bytes in a code page that is UTF-8 but read leniently: after
// the last ASCII byte, where every decoder is back in step whatever bad bytes
// came before, so that the pieces decode to what the whole would. Without an
// ASCII byte, nothing is cut until there are more than `patience` bytes; then
// after the last complete character.
qsizetype lenientUtf8Cut(QByteArrayView bytes, qsizetype patience)
{
    for (qsizetype i = bytes.size(); i > 0; --i)
        if (static_cast<unsigned char>(bytes[i - 1]) < 0x80)
            return i;
    return bytes.size() > patience ? completeUtf8Prefix(bytes) : 0;
}

} // namespace

TextFileStream::TextFileStream(const QString &path, qsizetype pieceBytes, const CodePage &codePage)
    : m_path(path)
    , m_codePage(codePage)
    , m_pieceBytes(qMax<qsizetype>(pieceBytes, 1))
{
    const bool opened = path == u"-" ? m_file.open(stdin, QIODevice::ReadOnly)
                                     : (m_file.setFileName(resolveFileNameIgnoringCase(path)),
                                         m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    if (!opened || (path != u"-" && QFileInfo(m_file.fileName()).isDir()))
        throw Failure(
            QStringLiteral("Cannot open %1. %2")
                .arg(displayName(path),
                    QFileInfo(m_file.fileName()).isDir() ? QStringLiteral("Is a directory") : m_file.errorString()));
    if (path != u"-" && !m_file.isSequential())
        m_size = m_file.size();
}

TextFileStream::~TextFileStream() = default;

qsizetype TextFileStream::readBytes()
{
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + m_pieceBytes);
    const qint64 n = m_file.read(m_bytes.data() + at, m_pieceBytes);
    if (n < 0) {
        m_bytes.truncate(at);
        throw Failure(QStringLiteral("Cannot read %1. %2").arg(displayName(m_path), m_file.errorString()));
    }
    m_bytes.truncate(at + qsizetype(n));
    m_bytesRead += n;
    return qsizetype(n);
}

void TextFileStream::detectEncoding()
{
    // The marks are at most three bytes: read until there are three or the end.
    while (m_bytes.size() < 3 && !m_atEnd)
        m_atEnd = readBytes() == 0;
    const QByteArrayView head(m_bytes);
    if (head.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16Le;
        m_bytes.remove(0, 2);
    } else if (head.startsWith("\xFE\xFF")) {
        m_encoding = Encoding::Utf16Be;
        m_bytes.remove(0, 2);
    } else if (head.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8;
        m_bytes.remove(0, 3);
    } else {
        m_encoding = Encoding::CodePage;
        const QByteArray name = m_codePage.name();
        m_codePageIsUtf8 = isUtf8Name(name);
        m_codePageSingleByte = isSingleByte(name);
    }
}

void TextFileStream::decode(QString &out, bool atEnd)
{
    out.resize(0);
    switch (m_encoding) {
    case Encoding::Utf16Le:
    case Encoding::Utf16Be: {
        const qsizetype units = m_bytes.size() / 2; // an odd last byte waits, or is ignored at the end
        out.resize(units);
        char16_t *o = reinterpret_cast<char16_t *>(out.data());
        const char *p = m_bytes.constData();
        if (m_encoding == Encoding::Utf16Le)
            for (qsizetype i = 0; i < units; ++i)
                o[i] = qFromLittleEndian<char16_t>(p + 2 * i);
        else
            for (qsizetype i = 0; i < units; ++i)
                o[i] = qFromBigEndian<char16_t>(p + 2 * i);
        m_bytes.remove(0, units * 2);
        if (atEnd)
            m_bytes.clear();
        break;
    }
    case Encoding::Utf8: {
        const qsizetype complete = atEnd ? m_bytes.size() : completeUtf8Prefix(m_bytes);
        const QByteArrayView bytes = QByteArrayView(m_bytes).first(complete);
        if (!isStrictUtf8(bytes)) {
            m_badUtf8 = true;
            m_notes.invalidUtf8AfterMark = true;
            m_bytes.clear();
            return;
        }
        out = m_utf8(bytes);
        m_bytes.remove(0, complete);
        break;
    }
    case Encoding::CodePage: {
        if (!m_codePageSingleByte && !m_codePageIsUtf8 && !atEnd)
            return; // a code page of several bytes per character: decoded whole at the end
        const qsizetype complete = (m_codePageIsUtf8 && !atEnd)
            ? lenientUtf8Cut(m_bytes, qMax<qsizetype>(m_pieceBytes * 4, 1 << 16))
            : m_bytes.size();
        qsizetype replaced = 0;
        out = m_codePage.toUnicode(QByteArrayView(m_bytes).first(complete), &replaced);
        m_notes.replacedBytes += replaced;
        m_bytes.remove(0, complete);
        break;
    }
    case Encoding::Unknown:
        break;
    }
}

void TextFileStream::normaliseLineBreaks(QString &piece)
{
    // CR LF stays; every other CR and LF becomes CR LF. A CR at the end of
    // one piece and an LF at the start of the next are one line end.
    const char16_t *const begin = reinterpret_cast<const char16_t *>(piece.constData());
    const char16_t *const end = begin + piece.size();
    const char16_t *p = begin;
    while (p != end && *p != u'\r' && *p != u'\n')
        ++p;
    if (p == end) {
        if (!piece.isEmpty())
            m_afterCr = false;
        return;
    }
    QString out;
    out.reserve(piece.size() + piece.size() / 16 + 2);
    out.append(QStringView(begin, p));
    bool afterCr = p == begin && m_afterCr;
    for (; p != end; ++p) {
        const char16_t c = *p;
        if (c == u'\r') {
            out.append(u"\r\n");
            afterCr = true;
        } else if (c == u'\n') {
            if (!afterCr)
                out.append(u"\r\n");
            afterCr = false;
        } else {
            out.append(QChar(c));
            afterCr = false;
        }
    }
    m_afterCr = afterCr;
    piece = std::move(out);
}

bool TextFileStream::next(QString &piece)
{
    if (m_encoding == Encoding::Unknown)
        detectEncoding();
    for (;;) {
        if (m_badUtf8)
            return false;
        if (m_atEnd) {
            if (m_bytes.isEmpty())
                return false;
            decode(piece, true);
            m_bytes.clear();
        } else {
            m_atEnd = readBytes() == 0;
            if (m_bytes.isEmpty())
                continue;
            // Enough for a piece, or the end: decode what is whole.
            if (!m_atEnd && m_bytes.size() < m_pieceBytes)
                continue;
            decode(piece, m_atEnd);
            if (m_atEnd)
                m_bytes.clear();
        }
        if (m_badUtf8)
            return false;
        if (piece.isEmpty())
            continue;
        normaliseLineBreaks(piece);
        if (piece.isEmpty())
            continue; // only the LF of a CR LF whose CR ended the last piece
        return true;
    }
}

} // namespace lexo
