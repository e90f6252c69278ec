#pragma once

#include "lists/CodePage.h"
#include "lists/FilePath.h"
#include "text/Utf8.h" // isStrictUtf8, the check after a UTF-8 mark

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace lexo {

namespace platform {
enum class FileKind;
}

// Text-file rules used by every file the program reads or writes.

// "Cannot open file "%s". %s" / "Cannot create file "%s". %s" with the
// system's description of errorCode, trailing control characters and full
// stops cut.
QString cannotOpenFileMessage(const FilePath &path, int errorCode);
QString cannotCreateFileMessage(const QString &path, int errorCode);
// The same with the reason in words (the system's, or one of ours), cut the
// same way.
QString cannotCreateFileMessage(const QString &path, const QString &reason);
// A system's error text with its line end and closing full stop cut off, so
// that it can close a sentence of ours.
QString systemReason(const QString &text);
// The system's description of errorCode, cut the same way.
QString systemErrorText(int errorCode);
// Why a path that is not a regular file is refused: "It is a named pipe, not
// a regular file" and the like.
QString notRegularFileReason(platform::FileKind kind);
QString streamWriteErrorMessage(); // "Stream write error"

// The existing file in path's folder whose name equals path's name ignoring
// ASCII case (the exact name first); path itself when there is none.
QString resolveFileNameIgnoringCase(const QString &path);

// What decoding a file found that its text alone does not show.
struct DecodingNotes
{
    // The bytes after a UTF-8 mark were not valid UTF-8: the text is empty.
    bool invalidUtf8AfterMark = false;
    // Bytes not valid in the code page, each read as U+FFFD.
    qsizetype replacedBytes = 0;
    // An odd last byte after a UTF-16 mark, left out.
    bool droppedOddByte = false;
    // The file's size was not the same at the end of the read as at its
    // start: it was written while it was read.
    bool changedWhileRead = false;
};

// Decodes a file's bytes: FF FE, FE FF, EF BB BF marks (in that order, the
// mark skipped); strict UTF-8 after its mark (invalid gives an empty text);
// an odd last UTF-16 byte ignored; otherwise the code page.
QString decodeTextFileBytes(
    const QByteArray &bytes, DecodingNotes *notes = nullptr, const CodePage &codePage = ansiCodePage());

// Reads a whole regular file by the one reader (TextFileStream), its text up
// to the first U+0000. Throws the open error on failure; a pipe, a device or
// a socket is refused with it too, unread.
QString readTextFile(const FilePath &path, DecodingNotes *notes = nullptr, const CodePage &codePage = ansiCodePage());

// The bytes of a regular file (or standard input), opened as the one text
// reader (TextFileStream) opens it, for a reader of its own format (a
// document). forTextBox refuses a file larger than a text box's text can
// take, with "Text exceeds memo capacity".
QByteArray readRegularFileBytes(const FilePath &path, bool forTextBox = false);

// The lines that make decoding notes visible, each naming the file (its full
// path; an empty path stands for standard input): "Cannot decode file ..."
// for invalid UTF-8 after the mark, and the count of bytes replaced in the
// code page.
QString undecodableFileMessage(const QString &path);
// A file's name as those lines give it: its full path, or "standard input".
QString fileNameForMessages(const QString &path);
// "File "...": 2 bytes replaced by U+FFFD, not valid in <encoding>", the one
// wording of replaced bytes whatever the encoding; the second form names
// the system code page.
QString replacedBytesMessage(const QString &path, qsizetype replacedBytes, const QString &encoding);
QString replacedBytesMessage(const QString &path, qsizetype replacedBytes, const CodePage &codePage = ansiCodePage());
// "File "%s" changed while it was read: its text may be part old, part new".
QString changedWhileReadMessage(const QString &path);
// The event-log lines for a file's notes, none when there is nothing to tell:
// "Error : " and the undecodable message, "Warning : " and the replaced
// bytes, "Warning : " and a change while it was read.
QStringList decodingLogLines(
    const QString &path, const DecodingNotes &notes, const CodePage &codePage = ansiCodePage());

// Whether path is a readable file whose bytes after a UTF-8 mark are not
// valid UTF-8: it reads as empty, so replacing it loses what it holds, and
// counting it would count nothing. False when it cannot be opened (its
// reader reports that).
bool holdsUndecodableText(const FilePath &path);

// Line-splitting rule: entries end at CR, LF or CR LF; the text ends at its
// first U+0000; a final line end adds no entry.
QStringList splitLines(QStringView text);

// Line joining: every entry followed by CR LF.
QString joinLines(const QStringList &lines);

// Line-break normalisation for a text box: every CR and LF that is not part
// of a CR LF pair becomes CR LF; the text is cut at its first U+0000.
QString normaliseLineBreaks(QStringView text);

// Text-file writing rule: the code page, no mark, text unchanged, saved by
// saveFile (the old file is replaced only once everything is written).
// Throws the create error or "Stream write error".
void writeTextFile(const QString &path, const QString &text, const CodePage &codePage = ansiCodePage());

// Largest text a text box takes, in code units.
qsizetype textBoxCapacity();
// Reads a file for a text box: read, normalise line breaks, check capacity
// ("Text exceeds memo capacity"). No more than the box's capacity is ever
// kept: a larger text is refused as soon as the read passes it.
QString readTextBoxFile(
    const FilePath &path, DecodingNotes *notes = nullptr, const CodePage &codePage = ansiCodePage());

} // namespace lexo
