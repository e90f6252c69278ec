#pragma once

#include "lists/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lexo {

// The encoding a text file without a byte-order mark is read in: the
// system's code page (the text-file reading rule, and the default), one named
// encoding, or "auto", which looks at the bytes and picks one. A byte-order
// mark always decides, whatever the choice.
class FileEncoding
{
public:
    FileEncoding() = default; // the system's code page

    static FileEncoding systemCodePage() { return FileEncoding(); }
    static FileEncoding automatic() { return FileEncoding(autoName()); }
    // "system", "auto" or a name the converter knows ("windows-1256",
    // "ISO-8859-6", "CP864", ...), in any letter case. False, leaving
    // encoding as it was, for a name no converter knows.
    static bool fromName(const QString &word, FileEncoding &encoding);

    // "system", "auto" or the converter's name as the user gave it.
    QString name() const { return m_name; }
    bool isSystemCodePage() const { return m_name == systemName(); }
    bool isAutomatic() const { return m_name == autoName(); }
    bool operator==(const FileEncoding &) const = default;

    static QString systemName() { return QStringLiteral("system"); }
    static QString autoName() { return QStringLiteral("auto"); }

private:
    explicit FileEncoding(QString name)
        : m_name(std::move(name))
    {
    }
    QString m_name = systemName();
};

// The choices the Options dialog offers, in order: system, auto, UTF-8,
// windows-1256, ISO-8859-6, CP864, CP720 (where the converter has it),
// UTF-16LE, UTF-16BE.
QStringList offeredEncodingNames();

// How a file was read, for the log.
struct TextFileReading
{
    QString encoding; // the encoding used, as the converter names it
    bool byMark = false; // a byte-order mark decided
    bool detected = false; // "auto" chose it
    int confidence = -1; // the detector's certainty, 0 to 100, when detected
    bool clean = true; // every byte decoded; false: some became U+FFFD
    qsizetype replacedBytes = 0; // without a mark: bytes read as U+FFFD (or left out)
    // "auto" found no encoding sure enough and read the system's code page
    // (`encoding`); bestGuess is what fell short, if anything.
    bool fellBack = false;
    QString bestGuess;
    // "auto" found lines of two encodings; otherEncoding is the one not used.
    bool mixed = false;
    QString otherEncoding;

    // "Encoding : windows-1256 (detected, 86% sure)." and, when some bytes
    // did not decode or the file is mixed, a second sentence that says so.
    QString report() const;
    // The warning a reading deserves, naming the file (an empty path is
    // standard input): "N bytes replaced", the half UTF-16 character left
    // out, or the mixed encodings. Empty when there is none.
    QString warning(const QString &path) const;
};

// The event-log lines for a reading: the report, then "Warning : " and the
// warning when there is one.
QStringList readingLogLines(const QString &path, const TextFileReading &reading);

// Decodes a file's bytes: a byte-order mark as the text-file reading rule
// says, otherwise by the encoding. With the system's code page this is
// decodeTextFileBytes exactly; codePage is what "the system's code page"
// stands for.
QString decodeTextFileBytes(const QByteArray &bytes, const FileEncoding &encoding, TextFileReading &reading,
    const CodePage &codePage = ansiCodePage());

// Reads a whole file like readTextFile(path), in the encoding. Throws the
// open error on failure.
QString readTextFile(const QString &path, const FileEncoding &encoding, TextFileReading &reading,
    const CodePage &codePage = ansiCodePage());

// Reads a file for a text box like readTextBoxFile(path), in the encoding.
QString readTextBoxFile(const QString &path, const FileEncoding &encoding, TextFileReading &reading,
    const CodePage &codePage = ansiCodePage());

} // namespace lexo
