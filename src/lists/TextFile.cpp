/*
 * Holds the rules by which text goes between files and the program: decoding by mark or code page,
 * splitting, joining and normalising lines, and the wording of messages. Whole files are read
 * through readWholeText, which gets its rules in a TextReadOptions, while decodeTextFileBytes
 * applies the mark rules to bytes already in memory. What decoding noticed travels beside the text
 * in a DecodingNotes, which decodingLogLines later turns into log lines. Writing goes the other
 * way, through the code page and then saveFile.
 */
#include "lists/TextFile.h"

#include "lists/CodePage.h"
#include "lists/FileSave.h"
#include "lists/LineBreakScan.h"
#include "lists/TextFileStream.h"
#include "lists/platform/SystemText.h"
#include "text/Failure.h"
#include "text/StringRules.h"
#include "text/Utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

namespace lexo {

namespace {

QString trimmedDescription(int errorCode)
{
    return systemReason(platform::errorDescription(errorCode));
}

// The path as the user would know it: absolute, in the platform's spelling.
QString fullPath(const QString &path)
{
    // A name holding bytes that do not decode shows them as \xHH.
    return FilePath(path).shown();
}

bool equalsIgnoringAsciiCase(QStringView a, QStringView b)
{
    // The sizes must match before the loop, which indexes b by a's length.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLowerUnit(a[i].unicode()) != asciiLowerUnit(b[i].unicode()))
            return false;
    }
    return true;
}

// unitAt supplies the byte order: the same loop reads 41 00 as "A" with the little-endian reader
// and 00 41 as "A" with the big-endian one.
template <typename FromBytes> QString decodeUtf16(QByteArrayView bytes, FromBytes &&unitAt)
{
    QString text(bytes.size() / 2, Qt::Uninitialized); // an odd last byte is ignored
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = unitAt(bytes.data() + 2 * i);
    return text;
}

QStringView upToNul(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.first(nul);
}

} // namespace

QString systemReason(const QString &text)
{
    qsizetype end = text.size();
    // Spaces, control characters and full stops are cut in whatever order they end the text:
    // "Access is denied.\r\n" becomes "Access is denied". A text of nothing else becomes empty.
    while (end > 0 && (text.at(end - 1).unicode() <= 0x20 || text.at(end - 1) == u'.'))
        --end;
    return text.first(end);
}

QString notRegularFileReason(platform::FileKind kind)
{
    switch (kind) {
    case platform::FileKind::NamedPipe:
        return QCoreApplication::translate("TextFile", "It is a named pipe, not a regular file");
    case platform::FileKind::CharacterDevice:
    case platform::FileKind::BlockDevice:
        return QCoreApplication::translate("TextFile", "It is a device, not a regular file");
    case platform::FileKind::Socket:
        return QCoreApplication::translate("TextFile", "It is a socket, not a regular file");
    case platform::FileKind::Folder:
        return QCoreApplication::translate("TextFile", "It is a folder, not a regular file");
    case platform::FileKind::Regular:
    case platform::FileKind::Other:
        break;
    }
    return QCoreApplication::translate("TextFile", "It is not a regular file");
}

QString systemErrorText(int errorCode)
{
    return trimmedDescription(errorCode);
}

QString changedWhileReadMessage(const QString &path)
{
    return QCoreApplication::translate(
        "TextFile", "File \"%1\" changed while it was read: its text may be part old, part new")
        .arg(fileNameForMessages(path));
}

QString cannotOpenFileMessage(const FilePath &path, int errorCode)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the path is not taken
    // for a place marker.
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path.shown(), trimmedDescription(errorCode));
}

QString cannotCreateFileMessage(const QString &path, int errorCode)
{
    // The other overload cuts the reason again, which changes nothing in a text already cut.
    return cannotCreateFileMessage(path, trimmedDescription(errorCode));
}

QString cannotCreateFileMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fullPath(path), systemReason(reason));
}

QString fileNameForMessages(const QString &path)
{
    // The empty path is the mark for standard input here. A "-" gives the same meaning through
    // fullPath, but there the words are not translated.
    return path.isEmpty() ? QCoreApplication::translate("TextFile", "standard input") : fullPath(path);
}

QString undecodableFileMessage(const QString &path)
{
    return QCoreApplication::translate("TextFile",
        "Cannot decode file \"%1\". The bytes after its UTF-8 mark are not valid UTF-8, so it reads as empty")
        .arg(fileNameForMessages(path));
}

QString replacedBytesMessage(const QString &path, qsizetype replacedBytes, const QString &encoding)
{
    // QT_TRANSLATE_NOOP only marks the two texts for the translation tools; the lookup happens
    // below, with whichever was chosen.
    const char *message = replacedBytes == 1
        ? QT_TRANSLATE_NOOP("TextFile", "File \"%1\": %2 byte replaced by U+FFFD, not valid in %3")
        : QT_TRANSLATE_NOOP("TextFile", "File \"%1\": %2 bytes replaced by U+FFFD, not valid in %3");
    return QCoreApplication::translate("TextFile", message)
        .arg(fileNameForMessages(path))
        .arg(replacedBytes)
        .arg(encoding);
}

QString replacedBytesMessage(const QString &path, qsizetype replacedBytes, const CodePage &codePage)
{
    return replacedBytesMessage(path, replacedBytes,
        QCoreApplication::translate("TextFile", "the system code page (%1)").arg(QString::fromLatin1(codePage.name())));
}

QString streamWriteErrorMessage()
{
    return QStringLiteral("Stream write error");
}

QString resolveFileNameIgnoringCase(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone, so isSymLink() is needed for a
    // broken link to count as an exact match.
    if (info.exists() || info.isSymLink())
        return path;
    const QString name = info.fileName();
    const QDir folder = info.dir();
    // Several names may match on a case-sensitive file system; the lowest in
    // code-unit order is taken so the choice does not depend on the listing.
    QString match;
    const QStringList entries
        = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    // For "Words.txt" in a folder with "words.txt" and "WORDS.txt", both match and "WORDS.txt" is
    // taken, because 'W' comes before 'w' in code units.
    for (const QString &entry : entries)
        if (equalsIgnoringAsciiCase(entry, name) && (match.isNull() || entry < match))
            match = entry;
    if (match.isNull())
        return path;
    // Keep the caller's spelling of the folder part, relative stays relative.
    return path.first(path.size() - name.size()) + match;
}

QString decodeTextFileBytes(const QByteArray &bytes, DecodingNotes *notes, const CodePage &codePage)
{
    DecodingNotes ignored;
    DecodingNotes &found = notes ? *notes : ignored;
    // Clears what an earlier file left in the caller's notes, so one object can serve several
    // calls.
    found = {};
    const QByteArrayView all(bytes);
    if (all.startsWith("\xFF\xFE"))
        return decodeUtf16(all.sliced(2), [](const char *p) { return qFromLittleEndian<char16_t>(p); });
    if (all.startsWith("\xFE\xFF"))
        return decodeUtf16(all.sliced(2), [](const char *p) { return qFromBigEndian<char16_t>(p); });
    if (all.startsWith("\xEF\xBB\xBF")) {
        const QByteArrayView rest = all.sliced(3);
        // One bad sequence rejects the whole text instead of being replaced. The empty result
        // looks like that of an empty file, so the note is the only way for a caller to tell them
        // apart.
        if (!isStrictUtf8(rest)) {
            found.invalidUtf8AfterMark = true;
            return QString();
        }
        // Only the first mark is skipped; QString::fromUtf8 would drop a
        // second one too, but after the mark it is an ordinary U+FEFF.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder(rest);
    }
    // Only this path counts replaced bytes; the paths for a mark leave the count at zero.
    return codePage.toUnicode(all, &found.replacedBytes);
}

QString readTextFile(const FilePath &path, DecodingNotes *notes, const CodePage &codePage)
{
    TextReadOptions options;
    options.codePage = &codePage;
    // Line breaks are kept as the file has them; readTextBoxFile leaves this option at its
    // default.
    options.textBoxLineBreaks = false;
    return readWholeText(path, options, notes);
}

// codePage must be the one the file was read with, since the warning about replaced bytes names
// it.
QStringList decodingLogLines(const QString &path, const DecodingNotes &notes, const CodePage &codePage)
{
    QStringList lines;
    if (notes.invalidUtf8AfterMark)
        lines << QStringLiteral("Error : ") + undecodableFileMessage(path);
    if (notes.replacedBytes > 0)
        lines << QStringLiteral("Warning : ") + replacedBytesMessage(path, notes.replacedBytes, codePage);
    if (notes.changedWhileRead)
        lines << QStringLiteral("Warning : ") + changedWhileReadMessage(path);
    return lines;
}

bool holdsUndecodableText(const FilePath &path)
{
    try {
        TextReadOptions options;
        options.textBoxLineBreaks = false;
        TextFileStream stream(path, options);
        QString piece;
        // Without a UTF-8 mark the first piece settles it.
        while (stream.next(piece) && stream.mayStillBeEmptied()) { }
        return stream.isEmptiedByBadUtf8();
    } catch (const Failure &) {
        return false;
    }
}

// Each pass takes one line and then its line end. "a\r\nb\r\r" gives "a", "b" and an empty entry,
// while an empty text gives no entries.
QStringList splitLines(QStringView text)
{
    QStringList lines;
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end && *p != u'\0') {
        const char16_t *const start = p;
        while (p != end && *p != u'\r' && *p != u'\n' && *p != u'\0')
            ++p;
        lines.append(QString(reinterpret_cast<const QChar *>(start), p - start));
        // A CR and then an LF are each optional, so CR LF is one line end but LF CR is two, with
        // an empty entry between them.
        if (p != end && *p == u'\r')
            ++p;
        if (p != end && *p == u'\n')
            ++p;
    }
    return lines;
}

QString joinLines(const QStringList &lines)
{
    qsizetype size = 0;
    // The 2 is for the CR LF after each entry, so the reserved size is exact and the text does not
    // grow while it is built.
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

// Copies the runs between breaks whole and writes CR LF for each break: "a\rb\n\r\nc" becomes
// "a\r\nb\r\n\r\nc".
QString normaliseLineBreaks(QStringView text)
{
    text = upToNul(text);
    QString out;
    // The sixteenth on top leaves room for added characters when single breaks turn into pairs; a
    // text with more of them still works, as the string grows.
    out.reserve(text.size() + text.size() / 16);
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end) {
        const char16_t *const start = p;
        p = nextLineBreak(p, end);
        out.append(QStringView(start, p - start));
        // The text ended without a break, so none is added.
        if (p == end)
            break;
        // Steps onto the LF of a pair so that the pair yields one break, not two. The end is
        // tested before p[1] is read, as a CR may be the last unit.
        if (*p == u'\r' && p + 1 != end && p[1] == u'\n')
            ++p;
        ++p;
        out += u"\r\n";
    }
    return out;
}

void writeTextFile(const QString &path, const QString &text, const CodePage &codePage)
{
    // An existing file whose name differs only in ASCII case is replaced under its own spelling,
    // so no second file appears beside it.
    saveFile(resolveFileNameIgnoringCase(path), codePage.fromUnicode(text));
}

// 32 Mi code units (64 MiB of text, some five million words). Measured with
// Qt 6.4 on a two-core machine: a plain-text box takes such a text in about
// two seconds and then scrolls and types without delay; at 64 Mi the load
// alone took over eight seconds and the process passed 750 MB.
qsizetype textBoxCapacity()
{
    return qsizetype(1) << 25;
}

QString readTextBoxFile(const FilePath &path, DecodingNotes *notes, const CodePage &codePage)
{
    TextReadOptions options;
    options.codePage = &codePage;
    // The limit goes to the reader so that it can stop a text that is too large during the read;
    // readTextFile sets no such limit.
    options.maxUnits = textBoxCapacity();
    return readWholeText(path, options, notes);
}

} // namespace lexo
