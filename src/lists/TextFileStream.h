#pragma once

#include "lists/CodePage.h"
#include "lists/TextFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <memory>

namespace lexo {

// A text file read by the text-file reading rule a piece at a time, for texts
// too large to hold whole: the same text as readTextFile followed by the
// line-break normalisation gives, cut into pieces at arbitrary places (up
// to its first U+0000, where that text ends and this one goes on; the word
// split reads nothing after it either). The
// byte-order mark decides as always; after a UTF-8 mark the bytes must be
// strict UTF-8 throughout, and since a bad byte anywhere makes the whole text
// empty, a reader of the pieces learns only at the end (isEmptiedByBadUtf8)
// whether the pieces it has seen count.
class TextFileStream
{
public:
    static constexpr qsizetype defaultPieceBytes = qsizetype(4) << 20;

    // "-" is standard input. Throws "Cannot open file ..." when the file
    // cannot be opened. A file without a byte-order mark is read in
    // codePage, which must outlive the stream.
    explicit TextFileStream(
        const QString &path, qsizetype pieceBytes = defaultPieceBytes, const CodePage &codePage = ansiCodePage());
    ~TextFileStream();

    // The next piece into piece (replacing it); false at the end of the text.
    // Throws "Cannot read file ..." when reading fails.
    bool next(QString &piece);

    // After the end: the bytes after a UTF-8 mark were not strict UTF-8, so
    // by the rule the file's text is empty.
    bool isEmptiedByBadUtf8() const { return m_badUtf8; }
    // What reading found so far, complete after the end: bytes the code page
    // read as U+FFFD, bad UTF-8 after the mark.
    const DecodingNotes &notes() const { return m_notes; }
    // Whether the end may still make the whole text empty (a UTF-8 mark):
    // until then the pieces seen so far may not count.
    bool mayStillBeEmptied() const { return m_encoding == Encoding::Utf8 || m_encoding == Encoding::Unknown; }
    // Bytes read from the file so far, the mark included.
    qint64 bytesRead() const { return m_bytesRead; }
    // The file's size when known (a regular file), else -1.
    qint64 size() const { return m_size; }

private:
    enum class Encoding { Unknown, Utf16Le, Utf16Be, Utf8, CodePage };

    qsizetype readBytes(); // appends to m_bytes; 0 at the end
    void detectEncoding();
    // Decodes whole units or characters from the front of m_bytes; the rest
    // waits for more bytes (or the end).
    void decode(QString &out, bool atEnd);
    void normaliseLineBreaks(QString &piece);

    QString m_path;
    const CodePage &m_codePage;
    QFile m_file;
    qsizetype m_pieceBytes;
    QByteArray m_bytes; // read, not yet decoded
    Encoding m_encoding = Encoding::Unknown;
    QStringDecoder m_utf8 { QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom };
    // The code page when it can be cut anywhere or at UTF-8 boundaries;
    // otherwise the whole file is decoded at its end.
    bool m_codePageIsUtf8 = false;
    bool m_codePageSingleByte = false;
    bool m_atEnd = false;
    bool m_badUtf8 = false;
    bool m_afterCr = false; // the last unit handed out was a CR
    qint64 m_bytesRead = 0;
    qint64 m_size = -1;
    DecodingNotes m_notes;
};

} // namespace lexo
