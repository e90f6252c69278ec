// DOCX: the text of word/document.xml's body. Headers, footers, footnotes
// and comments live in parts of their own and are not read; deleted text
// (w:delText), field codes (w:instrText) and the fallback copy of drawings
// (mc:Fallback, which repeats a text box's text) are skipped.
#include "documents/DocumentError.h"
#include "documents/DocumentFormats.h"
#include "documents/ParagraphText.h"
#include "documents/XmlText.h"
#include "documents/ZipArchive.h"

namespace lexo::documents {

namespace {

const QString wordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString compatibilityNamespace = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
const QString documentPart = QStringLiteral("word/document.xml");

} // namespace

Extracted extractDocx(const QByteArray &bytes)
{
    ZipArchive archive(bytes);
    if (!archive.contains(documentPart))
        throw DocumentError(
            QStringLiteral("It is not a Word document: its zip archive has no \"%1\"").arg(documentPart));
    const QByteArray xmlBytes = archive.read(documentPart);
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
            if (xml.namespaceUri() != wordNamespace)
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
        } else if (token == QXmlStreamReader::EndElement && xml.namespaceUri() == wordNamespace) {
            if (xml.name() == u"p")
                out.endParagraph();
            else if (xml.name() == u"body")
                inBody = false;
        }
    }
    throwIfXmlError(xml, documentPart);
    return { out.take(), 0, 0 };
}

} // namespace lexo::documents
