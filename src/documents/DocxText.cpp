// DOCX: the text of the main document part's body (word/document.xml, or
// where the package's relationships point). Headers, footers, footnotes
// and comments live in parts of their own and are not read; deleted text
// (w:delText), field codes (w:instrText) and the fallback copy of drawings
// (mc:Fallback, which repeats a text box's text) are skipped.
#include "documents/DocumentError.h"
#include "documents/DocumentFormats.h"
#include "documents/ParagraphText.h"
#include "documents/XmlText.h"
#include "documents/ZipArchive.h"

#include <QCoreApplication>

namespace lexo::documents {

namespace {

const QString compatibilityNamespace = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
const QString relationshipsPart = QStringLiteral("_rels/.rels");

// Transitional (what Word writes by default) and Strict Open XML name the
// same elements in different namespaces.
bool isWordNamespace(QStringView uri)
{
    return uri == u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"
        || uri == u"http://purl.oclc.org/ooxml/wordprocessingml/main";
}

// The main document part: the target of the package's officeDocument
// relationship, word/document.xml when the package names none.
QString documentPart(ZipArchive &archive)
{
    if (archive.contains(relationshipsPart)) {
        const QByteArray bytes = archive.read(relationshipsPart);
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1String("Type")).endsWith(u"/officeDocument")
                && attributes.value(QLatin1String("TargetMode")) != u"External") {
                QString target = attributes.value(QLatin1String("Target")).toString();
                while (target.startsWith(u'/'))
                    target.remove(0, 1);
                if (!target.isEmpty())
                    return target;
            }
        }
        throwIfXmlError(xml, relationshipsPart);
    }
    return QStringLiteral("word/document.xml");
}

} // namespace

Extracted extractDocx(const QByteArray &bytes)
{
    ZipArchive archive(bytes);
    const QString part = documentPart(archive);
    if (!archive.contains(part))
        throw DocumentError(
            QCoreApplication::translate("DocxText", "It is not a Word document: its zip archive has no \"%1\"")
                .arg(part));
    const QByteArray xmlBytes = archive.read(part);
    QXmlStreamReader xml(xmlBytes);
    ParagraphText out;
    bool inBody = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (xml.namespaceUri() == compatibilityNamespace && name == u"Fallback") {
                xml.skipCurrentElement();
                continue;
            }
            if (!isWordNamespace(xml.namespaceUri()))
                continue;
            if (name == u"body")
                inBody = true;
            else if (!inBody)
                continue;
            else if (name == u"t")
                out.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            else if (name == u"tab")
                out.append(u'\t');
            else if (name == u"br" || name == u"cr")
                out.endParagraph();
            else if (name == u"noBreakHyphen")
                out.append(u'-');
            else if (name == u"delText" || name == u"instrText" || name == u"del")
                xml.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement && isWordNamespace(xml.namespaceUri())) {
            if (xml.name() == u"p")
                out.endParagraph();
            else if (xml.name() == u"body")
                inBody = false;
        }
    }
    throwIfXmlError(xml, part);
    return { out.take(), 0, 0 };
}

} // namespace lexo::documents
