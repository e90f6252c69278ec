#pragma once

#include <QByteArray>
#include <QString>

// The extractors behind readDocument, one a format. Each takes the file's
// bytes and gives its body text, one line a paragraph, or throws
// DocumentError.
namespace lexo::documents {

struct Extracted
{
    QString text;
    int pages = 0; // PDF pages
    int parts = 0; // EPUB: the spine's documents
};

Extracted extractDocx(const QByteArray &bytes);
Extracted extractOdt(const QByteArray &bytes);
Extracted extractEpub(const QByteArray &bytes);
Extracted extractHtml(const QByteArray &bytes);
Extracted extractPdf(const QByteArray &bytes);

// The body text of one HTML or XHTML document (HTML files, EPUB chapters):
// the <head>, scripts, styles and templates left out, block elements and
// <br> ending lines, white space collapsed outside <pre>.
void appendHtmlText(const QByteArray &bytes, class ParagraphText &out);

} // namespace lexo::documents
