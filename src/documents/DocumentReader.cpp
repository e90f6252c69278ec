#include "documents/DocumentReader.h"

#include "documents/DocumentError.h"
#include "documents/DocumentFormats.h"
#include "lists/TextFile.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lexo {

namespace {

std::optional<DocumentFormat> formatByName(const QString &path)
{
    if (path == u"-")
        return std::nullopt;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"docx")
        return DocumentFormat::Docx;
    if (suffix == u"odt")
        return DocumentFormat::Odt;
    if (suffix == u"epub")
        return DocumentFormat::Epub;
    if (suffix == u"pdf")
        return DocumentFormat::Pdf;
    if (suffix == u"html" || suffix == u"htm" || suffix == u"xhtml")
        return DocumentFormat::Html;
    return std::nullopt;
}

// The signature the name must be backed by: a zip archive's local header,
// or PDF's header. HTML has none to check.
bool hasSignature(DocumentFormat format, const QByteArray &bytes)
{
    switch (format) {
    case DocumentFormat::Docx:
    case DocumentFormat::Odt:
    case DocumentFormat::Epub:
        return bytes.startsWith("PK\x03\x04");
    case DocumentFormat::Pdf:
        return bytes.startsWith("%PDF-");
    case DocumentFormat::Html:
        return true;
    }
    return false;
}

QString formatName(DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Docx:
        return QStringLiteral("DOCX");
    case DocumentFormat::Odt:
        return QStringLiteral("ODT");
    case DocumentFormat::Epub:
        return QStringLiteral("EPUB");
    case DocumentFormat::Html:
        return QStringLiteral("HTML");
    case DocumentFormat::Pdf:
        return QStringLiteral("PDF");
    }
    return {};
}

documents::Extracted extract(DocumentFormat format, const QByteArray &bytes)
{
    switch (format) {
    case DocumentFormat::Docx:
        return documents::extractDocx(bytes);
    case DocumentFormat::Odt:
        return documents::extractOdt(bytes);
    case DocumentFormat::Epub:
        return documents::extractEpub(bytes);
    case DocumentFormat::Html:
        return documents::extractHtml(bytes);
    case DocumentFormat::Pdf:
        return documents::extractPdf(bytes);
    }
    return {};
}

QString fullPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString counted(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

} // namespace

QString Document::summary() const
{
    QString text = formatName(format);
    if (format == DocumentFormat::Pdf)
        text += QStringLiteral(", ") + counted(pages, "page", "pages");
    else if (format == DocumentFormat::Epub)
        text += QStringLiteral(", ") + counted(parts, "document", "documents");
    return text;
}

std::optional<DocumentFormat> documentFormatByName(const QString &path)
{
    return formatByName(path);
}

qint64 documentMaxFileBytes()
{
    return qint64(3) * textBoxCapacity();
}

std::optional<Document> readDocument(const QString &path)
{
    const std::optional<DocumentFormat> format = formatByName(path);
    if (!format)
        return std::nullopt;
    // A clear word for an oversized file before anything is read; the read
    // itself holds the text files' bound too, should the file grow meanwhile.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > documentMaxFileBytes())
        throw Failure(
            QStringLiteral("Cannot open file \"%1\". %2")
                .arg(fullPath(path),
                    QCoreApplication::translate("DocumentReader", "It is larger than the %1 MiB a document may be")
                        .arg(documentMaxFileBytes() >> 20)));
    const QByteArray bytes = readRegularFileBytes(path, true);
    if (!hasSignature(*format, bytes))
        return std::nullopt;
    try {
        documents::Extracted extracted = extract(*format, bytes);
        Document document;
        document.format = *format;
        document.text = std::move(extracted.text);
        document.pages = extracted.pages;
        document.parts = extracted.parts;
        return document;
    } catch (const documents::DocumentError &error) {
        throw Failure(QCoreApplication::translate("DocumentReader", "Cannot read file \"%1\". %2")
                          .arg(fullPath(path), error.reason()));
    }
}

QString openedDocumentLine(const QString &path, const Document &document)
{
    return QStringLiteral("Open File : %1 (%2)").arg(QFileInfo(path).fileName(), document.summary());
}

} // namespace lexo
