#pragma once

#include "lists/CodePage.h"
#include "lists/FileEncoding.h"
#include "lists/FilePath.h"
#include "lists/TextFile.h"
#include "lists/platform/FileReading.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace lexo {

// How a text file is to be read.
struct TextReadOptions
{
    static constexpr qsizetype defaultPieceBytes = qsizetype(4) << 20;

    // For a file without a byte-order mark: the system's code page (the
    // reading rule), a named encoding or auto.
    FileEncoding encoding;
    // What "the system's code page" stands for; ansiCodePage() when null.
    // It must outlive the stream.
    const CodePage *codePage = nullptr;
    // The text as a text box holds it (line-break normalisation), or as the
    // line-splitting rule takes it (unchanged).
    bool textBoxLineBreaks = true;
    // The most code units the text may have, -1 for no bound: one more is
    // refused as soon as it is seen, with tooLargeMessage ("Text exceeds
    // memo capacity" when empty).
    qint64 maxUnits = -1;
    QString tooLargeMessage;
    // Bytes read at a time, and so about the size of a piece.
    qsizetype pieceBytes = defaultPieceBytes;
};

// The one way a text file becomes text: the window's Open File, the lists
// at start and in the editors, the companion's files, folders and standard
// input all read through it. It
// - opens regular files only: a named pipe, a device, a socket or a folder
//   is refused at once with "Cannot open file "%s". It is a named pipe, not
//   a regular file" and the like ("-" is standard input, whatever it is);
// - reads the text-file reading rule's text a piece at a time: the byte-order
//   mark decides, otherwise the chosen encoding; pieces are cut at arbitrary
//   places and joined give the text that decodeTextFileBytes gives the whole
//   file, up to its first U+0000;
// - keeps no more of the file than the text it gives: at the first U+0000
//   the text ends and nothing more is read, except after a UTF-8 mark, where
//   a bad byte anywhere still makes the whole text empty; the rest is then
//   checked as it streams by and never kept. A reader of the pieces learns
//   only at the end (isEmptiedByBadUtf8) whether the pieces it has seen
//   count;
// - notes what the text does not show: bytes replaced by U+FFFD, bad UTF-8
//   after the mark, a file whose size changed while it was read.
class TextFileStream
{
public:
    static constexpr qsizetype defaultPieceBytes = TextReadOptions::defaultPieceBytes;

    // Throws the open error ("Cannot open file ...") when the file cannot be
    // opened or is not a regular file.
    explicit TextFileStream(const FilePath &path, const TextReadOptions &options = {});
    // The text box's form in codePage, pieceBytes at a time.
    TextFileStream(const FilePath &path, qsizetype pieceBytes, const CodePage &codePage = ansiCodePage());
    ~TextFileStream();

    // The next piece into piece (replacing it); false at the end of the text.
    // Throws "Cannot read file ..." when reading fails, and "Text exceeds
    // memo capacity" past options.maxUnits.
    bool next(QString &piece);

    // After the end: the bytes after a UTF-8 mark were not strict UTF-8, so
    // by the rule the file's text is empty.
    bool isEmptiedByBadUtf8() const { return m_notes.invalidUtf8AfterMark; }
    // Whether the end may still make the whole text empty (a UTF-8 mark):
    // until then the pieces seen so far may not count.
    bool mayStillBeEmptied() const { return m_form == Form::StrictUtf8 || m_form == Form::Unknown; }
    // What reading found, complete after the end.
    const DecodingNotes &notes() const { return m_notes; }
    // How the file was read: the encoding used and how it was chosen.
    const TextFileReading &reading() const { return m_reading; }
    // Bytes read from the file so far, the mark included.
    qint64 bytesRead() const { return m_bytesRead; }
    // The file's size when known (a regular file), else -1.
    qint64 size() const { return m_reader.sizeAtOpen(); }
    const FilePath &path() const { return m_path; }

private:
    // How bytes become text, and where a run of bytes may be cut so that
    // its parts decode to what the whole would.
    enum class Form {
        Unknown,
        Utf16Le, // by mark or by name: two bytes a unit
        Utf16Be,
        StrictUtf8, // after a UTF-8 mark: a bad byte empties the text
        SingleByte, // one byte a character: cut anywhere
        LenientUtf8, // UTF-8 read with replacement: cut after an ASCII byte
        LineCut, // anything else: cut after a line feed byte
    };

    qsizetype readBytes(qsizetype wanted); // appends to m_bytes; 0 at the end
    void start();
    void chooseForm(const QByteArray &name);
    qsizetype decodablePrefix() const;
    QString decode(QByteArrayView bytes);
    // Where the text ends in the bytes (at a U+0000), or -1.
    qsizetype nulIn(QByteArrayView bytes) const;
    void checkRestOfStrictUtf8();
    void finish();
    void normaliseLineBreaks(QString &piece);

    FilePath m_path;
    TextReadOptions m_options;
    const CodePage &m_codePage;
    platform::FileReader m_reader;
    QByteArray m_bytes; // read, not yet decoded
    Form m_form = Form::Unknown;
    bool m_named = false; // a named encoding (or auto's choice), not the code page
    QByteArray m_name; // that encoding, as the converter knows it
    std::unique_ptr<CodePage> m_namedPage;
    bool m_atEnd = false;
    bool m_textEnded = false; // a U+0000 or the bound was reached
    bool m_overBound = false;
    bool m_finished = false;
    bool m_afterCr = false; // the last unit handed out was a CR
    qint64 m_bytesRead = 0;
    qint64 m_units = 0;
    DecodingNotes m_notes;
    TextFileReading m_reading;
};

// The whole text of a file by the one reader, pieces joined. notes and
// reading, when given, get what the stream found.
QString readWholeText(const FilePath &path, const TextReadOptions &options, DecodingNotes *notes = nullptr,
    TextFileReading *reading = nullptr);

} // namespace lexo
