#pragma once

#include <QString>
#include <optional>

namespace lexo {

// The formats read as documents rather than as text.
enum class DocumentFormat { Docx, Odt, Epub, Html, Pdf };

// A document's body text: one line a paragraph, separated by LF.
struct Document
{
    DocumentFormat format = DocumentFormat::Html;
    QString text;
    int pages = 0; // PDF
    int parts = 0; // EPUB: the documents of its spine

    // "PDF, 12 pages", "EPUB, 3 documents", "DOCX".
    QString summary() const;
};

// The format path's name alone points to: .docx, .odt, .epub, .pdf, .html,
// .htm or .xhtml, in any letter case; none for other names and for
// standard input ("-"). Only HTML needs nothing more: the others must
// also begin with their signature (see readDocument).
std::optional<DocumentFormat> documentFormatByName(const QString &path);

// Reads path as a document when its name and its first bytes make it one:
// .docx, .odt and .epub holding a zip archive, .pdf beginning with "%PDF-",
// and .html, .htm and .xhtml by their name. Otherwise nothing: the file is a
// text file, to be read by the text-file rules (a .txt holding a zip, a .pdf
// holding plain text). The file itself is read under the text files' rules:
// only a regular file, at most maxFileBytes. Every failure throws
// lexo::Failure naming the file: "Cannot open file ..." when it cannot be
// opened, "Cannot read file ..." when it is encrypted, damaged, holds no
// text layer or a zip member over the bounds.
std::optional<Document> readDocument(const QString &path);

// The largest document file read, 96 MiB: as large as the largest text file
// the content box takes.
qint64 documentMaxFileBytes();

// The event-log line for a document read: "Open File : <name> (<summary>)".
QString openedDocumentLine(const QString &path, const Document &document);

} // namespace lexo
