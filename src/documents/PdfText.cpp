// PDF: poppler's text of every page in reading order (its layout analysis
// finds columns and right-to-left lines), one line of the page a line of
// the text. A PDF that needs a password, one poppler cannot load, and one
// whose pages hold no text at all (scanned images) are errors: counting
// nothing would pass for a result.
#include "documents/DocumentError.h"
#include "documents/DocumentFormats.h"
#include "documents/ParagraphText.h"

#include <QCoreApplication>
#include <QList>
#include <QStringView>
#include <climits>
#include <memory>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

namespace lexo::documents {

namespace {

// poppler reports what it repairs on standard error; a damaged file is
// reported once, by the caller, in the program's own words.
void ignorePopplerMessage(const std::string &, void *) { }

QString pageText(const poppler::page &page)
{
    const poppler::byte_array utf8 = page.text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

Extracted extractPdf(const QByteArray &bytes)
{
    if (bytes.size() > INT_MAX)
        throw DocumentError(QCoreApplication::translate("PdfText", "It is too large for the PDF reader"));
    // Once for the process, before the first document: the corpus reads
    // documents on several threads at once.
    static const bool quiet = [] {
        poppler::set_debug_error_function(ignorePopplerMessage, nullptr);
        return true;
    }();
    Q_UNUSED(quiet);
    const std::unique_ptr<poppler::document> doc(
        poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
    if (!doc)
        throw DocumentError(QCoreApplication::translate("PdfText", "It is a damaged PDF: it cannot be loaded"));
    if (doc->is_locked())
        throw DocumentError(
            QCoreApplication::translate("PdfText", "It is an encrypted PDF: it needs a password to be read"));
    const int pages = doc->pages();
    if (pages <= 0)
        throw DocumentError(QCoreApplication::translate("PdfText", "It is a damaged PDF: it has no pages"));

    ParagraphText out;
    bool anyText = false;
    for (int i = 0; i < pages; ++i) {
        const std::unique_ptr<poppler::page> page(doc->create_page(i));
        if (!page)
            throw DocumentError(
                QCoreApplication::translate("PdfText", "It is a damaged PDF: page %1 cannot be read").arg(i + 1));
        const QString text = pageText(*page);
        for (const QStringView line : QStringView(text).split(u'\n')) {
            // A form feed ends each page. poppler wraps right-to-left lines
            // in embedding marks (U+202A to U+202E) for display; they are
            // not part of the text.
            QString clean = line.toString();
            clean.removeIf(
                [](QChar c) { return c == u'\f' || c == u'\r' || (c >= QChar(0x202A) && c <= QChar(0x202E)); });
            anyText = anyText || !clean.trimmed().isEmpty();
            out.append(clean);
            out.endParagraph();
        }
    }
    if (!anyText)
        throw DocumentError(pages == 1
                ? QCoreApplication::translate(
                    "PdfText", "Its page holds no text layer, only images (a scan needs text recognition first)")
                : QCoreApplication::translate(
                    "PdfText", "Its %1 pages hold no text layer, only images (a scan needs text recognition first)")
                      .arg(pages));
    return { out.take(), pages, 0 };
}

} // namespace lexo::documents
