#include "lists/TextFileStream.h"

#include "lists/CodePage.h"
#include "lists/EncodingDetector.h"
#include "lists/LineBreakScan.h"
#include "lists/TextFile.h"
#include "text/Failure.h"
#include "text/Utf8.h"

#include <QCoreApplication>
#include <QtEndian>
#include <cstring>
#include <limits>

namespace lexo {

namespace {

// How much of a file without a mark "auto" looks at before it decides: the
// whole of most files, and for a larger one the part the reader holds
// before it can decode anything.
constexpr qsizetype detectionSampleBytes = qsizetype(16) << 20;

// A converter's name as the converter matches it: letter case, dashes and
// underscores do not matter.
QByteArray plainName(const QByteArray &name)
{
    QByteArray plain = name.toUpper();
    plain.replace('-', QByteArray()).replace('_', QByteArray());
    return plain;
}

// Code pages of one byte per character: any cut between bytes is a cut
// between characters.
bool isSingleByte(const QByteArray &plain)
{
    for (const char *prefix : { "ISO8859", "WINDOWS125", "CP125", "CP437", "CP85", "CP86", "CP72", "IBM72", "IBM86",
             "KOI8", "ANSIX3.4", "ASCII", "USASCII", "LATIN", "TIS620", "MACINTOSH" })
        if (plain.startsWith(prefix))
            return true;
    return false;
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

// After the last byte for which `cutsAfter` holds, where every decoder of
// the form is back in step whatever came before; with none, nothing is cut
// until there are more than `patience` bytes, then `fallback` decides.
template <typename CutsAfter, typename Fallback>
qsizetype cutAfterLast(QByteArrayView bytes, qsizetype patience, CutsAfter &&cutsAfter, Fallback &&fallback)
{
    for (qsizetype i = bytes.size(); i > 0; --i)
        if (cutsAfter(static_cast<unsigned char>(bytes[i - 1])))
            return i;
    return bytes.size() > patience ? fallback(bytes) : 0;
}

// The path the file calls take: a list file's name matches ignoring case.
QByteArray nativeToOpen(const FilePath &path)
{
    const QString text = path.text();
    if (FilePath(text) != path)
        return path.native(); // a name that does not decode is taken as it is
    return FilePath(resolveFileNameIgnoringCase(text)).native();
}

// Opens path for reading, or throws the open error: every file the program
// reads goes through here.
void openChecked(platform::FileReader &reader, const FilePath &path)
{
    if (path.isStandardInput()) {
        reader.openStandardInput();
        return;
    }
    const platform::OpenOutcome outcome = reader.openRegular(nativeToOpen(path));
    switch (outcome.status) {
    case platform::OpenOutcome::Opened:
        return;
    case platform::OpenOutcome::CannotOpen:
        throw Failure(cannotOpenFileMessage(path, outcome.errorCode));
    case platform::OpenOutcome::NotRegular:
        throw Failure(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path.shown(), notRegularFileReason(outcome.kind)));
    }
}

// A read that failed after the open counts as one that could not open, as
// the reading rule has it.
[[noreturn]] void throwReadError(const FilePath &path, int error)
{
    if (path.isStandardInput())
        throw Failure(QCoreApplication::translate("TextFileStream", "Cannot read standard input. %1")
                          .arg(systemErrorText(error)));
    throw Failure(cannotOpenFileMessage(path, error));
}

} // namespace

TextFileStream::TextFileStream(const FilePath &path, const TextReadOptions &options)
    : m_path(path)
    , m_options(options)
    , m_codePage(options.codePage ? *options.codePage : ansiCodePage())
{
    m_options.pieceBytes = qMax<qsizetype>(m_options.pieceBytes, 1);
    openChecked(m_reader, path);
}

TextFileStream::TextFileStream(const FilePath &path, qsizetype pieceBytes, const CodePage &codePage)
    : TextFileStream(path, [&] {
        TextReadOptions options;
        options.pieceBytes = pieceBytes;
        options.codePage = &codePage;
        return options;
    }())
{
}

TextFileStream::~TextFileStream() = default;

qsizetype TextFileStream::readBytes(qsizetype wanted)
{
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + wanted);
    int error = 0;
    const qint64 n = m_reader.read(m_bytes.data() + at, wanted, error);
    if (n < 0) {
        m_bytes.truncate(at);
        throwReadError(m_path, error);
    }
    m_bytes.truncate(at + qsizetype(n));
    m_bytesRead += n;
    if (n == 0)
        m_atEnd = true;
    return qsizetype(n);
}

void TextFileStream::chooseForm(const QByteArray &name)
{
    const QByteArray plain = plainName(name);
    if (plain == "UTF16LE")
        m_form = Form::Utf16Le;
    else if (plain == "UTF16BE")
        m_form = Form::Utf16Be;
    else if (plain == "UTF8")
        m_form = Form::LenientUtf8;
    else if (isSingleByte(plain))
        m_form = Form::SingleByte;
    else
        m_form = Form::LineCut;
}

void TextFileStream::start()
{
    // The marks are at most three bytes: read until there are three or the end.
    while (m_bytes.size() < 3 && !m_atEnd)
        readBytes(m_options.pieceBytes);
    const QByteArrayView head(m_bytes);
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        const bool little = head.startsWith("\xFF\xFE");
        m_form = little ? Form::Utf16Le : Form::Utf16Be;
        m_reading.encoding = little ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE");
        m_reading.byMark = true;
        m_bytes.remove(0, 2);
        return;
    }
    if (head.startsWith("\xEF\xBB\xBF")) {
        m_form = Form::StrictUtf8;
        m_reading.encoding = QStringLiteral("UTF-8");
        m_reading.byMark = true;
        m_bytes.remove(0, 3);
        return;
    }
    const FileEncoding &encoding = m_options.encoding;
    if (encoding.isAutomatic()) {
        while (m_bytes.size() < detectionSampleBytes && !m_atEnd)
            readBytes(detectionSampleBytes - m_bytes.size());
        const DetectedEncoding detected = detectEncoding(m_bytes);
        m_reading.confidence = detected.confidence;
        if (detected.name.isEmpty()) {
            // Nothing sure enough: the rule's own code page, and the report
            // says so.
            m_reading.fellBack = true;
            m_reading.bestGuess = QString::fromLatin1(detected.bestGuess);
        } else {
            m_named = true;
            m_name = detected.name;
            m_reading.detected = true;
            m_reading.mixed = detected.mixed;
            m_reading.otherEncoding = QString::fromLatin1(detected.otherName);
        }
    } else if (!encoding.isSystemCodePage()) {
        m_named = true;
        m_name = encoding.name().toLatin1();
    }
    if (m_named) {
        m_reading.encoding = QString::fromLatin1(m_name);
        m_namedPage = makeCodePage(m_name);
        chooseForm(m_name);
    } else {
        // The rule's own code page, chosen or fallen back to.
        m_reading.encoding = QString::fromLatin1(m_codePage.name());
        chooseForm(m_codePage.name());
    }
}

qsizetype TextFileStream::decodablePrefix() const
{
    const QByteArrayView bytes(m_bytes);
    if (m_atEnd)
        return bytes.size();
    const qsizetype patience = qMax<qsizetype>(m_options.pieceBytes * 4, 1 << 16);
    switch (m_form) {
    case Form::Utf16Le:
    case Form::Utf16Be: {
        qsizetype units = bytes.size() / 2;
        // A named UTF-16 decoder pairs surrogates: keep a high one for its
        // partner. By mark every unit is taken as it is.
        if (m_named && units > 0) {
            const char *last = bytes.data() + 2 * (units - 1);
            const char16_t unit
                = m_form == Form::Utf16Le ? qFromLittleEndian<char16_t>(last) : qFromBigEndian<char16_t>(last);
            if (QChar::isHighSurrogate(unit))
                --units;
        }
        return units * 2;
    }
    case Form::StrictUtf8:
        return completeUtf8Prefix(bytes);
    case Form::SingleByte:
        return bytes.size();
    case Form::LenientUtf8:
        return cutAfterLast(
            bytes, patience, [](unsigned char b) { return b < 0x80; }, completeUtf8Prefix);
    case Form::LineCut:
        return cutAfterLast(
            bytes, patience, [](unsigned char b) { return b == '\n'; }, [](QByteArrayView all) { return all.size(); });
    case Form::Unknown:
        break;
    }
    return 0;
}

qsizetype TextFileStream::nulIn(QByteArrayView bytes) const
{
    switch (m_form) {
    case Form::Utf16Le:
    case Form::Utf16Be:
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            if (bytes[i] == 0 && bytes[i + 1] == 0)
                return i;
        return -1;
    case Form::StrictUtf8:
    case Form::SingleByte:
    case Form::LenientUtf8: {
        // In these a zero byte is U+0000 and nothing else.
        const void *zero = std::memchr(bytes.data(), 0, size_t(bytes.size()));
        return zero ? static_cast<const char *>(zero) - bytes.data() : -1;
    }
    case Form::LineCut: // found in the decoded text instead
    case Form::Unknown:
        break;
    }
    return -1;
}

QString TextFileStream::decode(QByteArrayView bytes)
{
    if (m_form == Form::StrictUtf8) {
        // Checked and decoded in one pass: a byte the decoder has to replace
        // is one that strict UTF-8 does not allow.
        qsizetype replaced = 0;
        QString text = decodeUtf8(bytes, &replaced);
        if (replaced > 0) {
            m_notes.invalidUtf8AfterMark = true;
            return QString();
        }
        return text;
    }
    if (m_reading.byMark) {
        // UTF-16 by mark: every two bytes one unit, unpaired surrogates kept;
        // an odd last byte is left out.
        if (bytes.size() % 2 != 0) {
            m_notes.droppedOddByte = true;
            m_reading.clean = false;
        }
        QString text(bytes.size() / 2, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        const char *p = bytes.data();
        if (m_form == Form::Utf16Le)
            for (qsizetype i = 0; i < text.size(); ++i)
                out[i] = qFromLittleEndian<char16_t>(p + 2 * i);
        else
            for (qsizetype i = 0; i < text.size(); ++i)
                out[i] = qFromBigEndian<char16_t>(p + 2 * i);
        return text;
    }
    qsizetype replaced = 0;
    QString text = (m_namedPage ? *m_namedPage : m_codePage).toUnicode(bytes, &replaced);
    m_notes.replacedBytes += replaced;
    return text;
}

void TextFileStream::checkRestOfStrictUtf8()
{
    // Nothing of it is kept: only whether it is strict UTF-8 matters.
    for (;;) {
        const qsizetype complete = m_atEnd ? m_bytes.size() : completeUtf8Prefix(m_bytes);
        if (!isStrictUtf8(QByteArrayView(m_bytes).first(complete))) {
            m_notes.invalidUtf8AfterMark = true;
            m_bytes.clear();
            return;
        }
        m_bytes.remove(0, complete);
        if (m_atEnd)
            return;
        readBytes(m_options.pieceBytes);
    }
}

void TextFileStream::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_textEnded && m_form == Form::StrictUtf8 && !m_notes.invalidUtf8AfterMark)
        checkRestOfStrictUtf8();
    m_bytes = QByteArray();
    // Read to its end: a regular file whose size is not what it was has
    // been written meanwhile, and its text may be part of either version.
    if (m_atEnd && m_reader.sizeAtOpen() >= 0
        && (m_bytesRead != m_reader.sizeAtOpen() || m_reader.currentSize() != m_reader.sizeAtOpen()))
        m_notes.changedWhileRead = true;
    if (!m_reading.byMark)
        m_reading.replacedBytes = m_notes.replacedBytes;
    if (m_notes.invalidUtf8AfterMark || m_notes.replacedBytes > 0)
        m_reading.clean = false;
    if (m_overBound && !m_notes.invalidUtf8AfterMark)
        throw Failure(m_options.tooLargeMessage.isEmpty() ? QStringLiteral("Text exceeds memo capacity")
                                                          : m_options.tooLargeMessage);
}

void TextFileStream::normaliseLineBreaks(QString &piece)
{
    // CR LF stays; every other CR and LF becomes CR LF. A CR at the end of
    // one piece and an LF at the start of the next are one line end. The
    // runs between line breaks are copied whole.
    const char16_t *const begin = reinterpret_cast<const char16_t *>(piece.constData());
    const char16_t *const end = begin + piece.size();
    const char16_t *p = nextLineBreak(begin, end);
    if (p == end) {
        if (!piece.isEmpty())
            m_afterCr = false;
        return;
    }
    QString out;
    out.reserve(piece.size() + piece.size() / 16 + 2);
    out.append(QStringView(begin, p));
    bool afterCr = p == begin && m_afterCr;
    while (p != end) {
        if (*p == u'\r') {
            out.append(u"\r\n");
            afterCr = true;
        } else {
            if (!afterCr)
                out.append(u"\r\n");
            afterCr = false;
        }
        const char16_t *const run = ++p;
        p = nextLineBreak(p, end);
        if (p != run) {
            out.append(QStringView(run, p));
            afterCr = false;
        }
    }
    m_afterCr = afterCr;
    piece = std::move(out);
}

bool TextFileStream::next(QString &piece)
{
    piece.resize(0);
    if (m_form == Form::Unknown)
        start();
    for (;;) {
        if (m_textEnded || m_notes.invalidUtf8AfterMark || (m_atEnd && m_bytes.isEmpty())) {
            finish();
            return false;
        }
        // Enough for a piece, or the end: decode what is whole.
        if (!m_atEnd && m_bytes.size() < m_options.pieceBytes) {
            readBytes(m_options.pieceBytes);
            continue;
        }
        qsizetype take = decodablePrefix();
        const qsizetype nul = nulIn(QByteArrayView(m_bytes).first(take));
        if (nul >= 0) {
            take = nul;
            m_textEnded = true;
        } else if (take == 0 && !m_atEnd) {
            readBytes(m_options.pieceBytes); // nothing whole yet
            continue;
        }
        piece = decode(QByteArrayView(m_bytes).first(take));
        if (nul >= 0)
            m_bytes.remove(0, take + 1); // the rest after the U+0000
        else
            m_bytes.remove(0, take);
        if (m_atEnd && !m_textEnded) {
            // What is left cannot decode (an odd last UTF-16 byte): dropped.
            m_bytes.clear();
        }
        if (m_notes.invalidUtf8AfterMark) {
            piece.resize(0);
            continue;
        }
        if (m_form == Form::LineCut) {
            const qsizetype unitNul = piece.indexOf(QChar(u'\0'));
            if (unitNul >= 0) {
                piece.truncate(unitNul);
                m_textEnded = true;
            }
        }
        if (m_options.textBoxLineBreaks)
            normaliseLineBreaks(piece);
        m_units += piece.size();
        if (m_options.maxUnits >= 0 && m_units > m_options.maxUnits) {
            // After a UTF-8 mark a bad byte further on still empties the
            // text, which any box takes; otherwise the text is too large now.
            m_overBound = true;
            m_textEnded = true;
            piece.resize(0);
            if (m_form != Form::StrictUtf8)
                finish();
            continue;
        }
        if (!piece.isEmpty())
            return true;
    }
}

QByteArray readRegularFileBytes(const FilePath &path, bool forTextBox)
{
    platform::FileReader reader;
    openChecked(reader, path);
    // The most bytes a text box's worth of text can take: three a unit, and
    // a mark.
    const qint64 maxBytes = forTextBox ? 3 * qint64(textBoxCapacity()) + 3 : std::numeric_limits<qint64>::max();
    if (reader.sizeAtOpen() > maxBytes)
        throw Failure(QStringLiteral("Text exceeds memo capacity"));
    QByteArray bytes;
    if (reader.sizeAtOpen() > 0)
        bytes.reserve(qsizetype(reader.sizeAtOpen()) + 1);
    for (;;) {
        if (bytes.capacity() - bytes.size() < 65536)
            bytes.reserve(bytes.size() + qMax<qsizetype>(bytes.size() / 2, 65536));
        const qsizetype at = bytes.size();
        bytes.resize(bytes.capacity());
        int error = 0;
        const qint64 n = reader.read(bytes.data() + at, bytes.size() - at, error);
        bytes.truncate(at + qMax<qint64>(n, 0));
        if (n < 0)
            throwReadError(path, error);
        if (n == 0)
            return bytes;
        if (bytes.size() > maxBytes)
            throw Failure(QStringLiteral("Text exceeds memo capacity")); // it grows while we read
    }
}

QString readWholeText(
    const FilePath &path, const TextReadOptions &options, DecodingNotes *notes, TextFileReading *reading)
{
    TextFileStream stream(path, options);
    QString text;
    QString piece;
    while (stream.next(piece))
        text += piece;
    if (stream.isEmptiedByBadUtf8())
        text = QString();
    if (notes)
        *notes = stream.notes();
    if (reading)
        *reading = stream.reading();
    return text;
}

} // namespace lexo
