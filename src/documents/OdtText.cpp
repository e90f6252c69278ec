// ODT: the text of content.xml's office:text. Headers and footers live in
// styles.xml and are not read; notes (text:note, whose body sits inside the
// paragraph that cites it), annotations and tracked changes are skipped.
#include "documents/DocumentError.h"
#include "documents/DocumentFormats.h"
#include "documents/ParagraphText.h"
#include "documents/XmlText.h"
#include "documents/ZipArchive.h"

#include <QCoreApplication>

namespace lexo::documents {

namespace {

const QString textNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString officeNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString contentPart = QStringLiteral("content.xml");

} // namespace

Extracted extractOdt(const QByteArray &bytes)
{
    ZipArchive archive(bytes);
    if (!archive.contains(contentPart))
        throw DocumentError(
            QCoreApplication::translate("OdtText", "It is not an OpenDocument text: its zip archive has no \"%1\"")
                .arg(contentPart));
    const QByteArray xmlBytes = archive.read(contentPart);
    QXmlStreamReader xml(xmlBytes);
    ParagraphText out;
    int bodyDepth = 0; // inside office:text
    int paragraphDepth = 0; // inside text:p or text:h (a text box's paragraph sits inside another)
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            const QStringView uri = xml.namespaceUri();
            if (uri == officeNamespace && name == u"text") {
                ++bodyDepth;
                continue;
            }
            if (bodyDepth == 0)
                continue;
            if (uri == officeNamespace && name == u"annotation") {
                xml.skipCurrentElement();
            } else if (uri == textNamespace) {
                if (name == u"note" || name == u"tracked-changes" || name == u"sequence-decls")
                    xml.skipCurrentElement();
                else if (name == u"p" || name == u"h")
                    ++paragraphDepth;
                else if (name == u"s")
                    out.append(
                        QString(std::max(1, xml.attributes().value(textNamespace, QLatin1String("c")).toInt()), u' '));
                else if (name == u"tab")
                    out.append(u'\t');
                else if (name == u"line-break")
                    out.endParagraph();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = xml.name();
            const QStringView uri = xml.namespaceUri();
            if (uri == officeNamespace && name == u"text")
                --bodyDepth;
            else if (bodyDepth > 0 && uri == textNamespace && (name == u"p" || name == u"h")) {
                --paragraphDepth;
                out.endParagraph();
            }
        } else if (token == QXmlStreamReader::Characters && paragraphDepth > 0) {
            // As in HTML, a run of white space in a paragraph is one space;
            // text:s, text:tab and text:line-break stand for the others.
            out.append(collapseWhiteSpace(xml.text()));
        }
    }
    throwIfXmlError(xml, contentPart);
    return { out.take(), 0, 0 };
}

} // namespace lexo::documents
