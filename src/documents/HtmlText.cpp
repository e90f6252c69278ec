// HTML, and the XHTML chapters of an EPUB: libxml2's HTML parser builds the
// tree (it recovers from the tag soup real pages hold), and the walk below
// takes the text of <body>. The <head> (title, metadata), scripts, styles
// and templates are left out.
#include "documents/DocumentError.h"
#include "documents/DocumentFormats.h"
#include "documents/ParagraphText.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringList>
#include <climits>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>

namespace lexo::documents {

namespace {

bool named(const xmlNode *node, const char *name)
{
    return node->name && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar *>(name)) == 0;
}

bool isSkipped(const xmlNode *node)
{
    for (const char *name : { "head", "script", "style", "template", "noscript" })
        if (named(node, name))
            return true;
    return false;
}

// Elements that stand on lines of their own.
bool isBlock(const xmlNode *node)
{
    for (const char *name :
        { "p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li", "ul", "ol", "dl", "dt", "dd", "blockquote", "pre",
            "table", "tr", "td", "th", "caption", "section", "article", "aside", "header", "footer", "nav", "main",
            "figure", "figcaption", "address", "hr", "body", "form", "fieldset", "legend", "details", "summary" })
        if (named(node, name))
            return true;
    return false;
}

QString textOf(const xmlNode *node)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(node->content));
}

void walk(const xmlNode *node, ParagraphText &out, bool inPre)
{
    for (; node; node = node->next) {
        switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            if (inPre) {
                // Preformatted text keeps its line ends.
                const QStringList lines = textOf(node).split(u'\n');
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    if (i > 0)
                        out.endParagraph();
                    out.append(lines[i]);
                }
            } else {
                out.append(collapseWhiteSpace(textOf(node)));
            }
            break;
        case XML_ELEMENT_NODE:
            if (isSkipped(node))
                break;
            if (named(node, "br")) {
                out.endParagraph();
                break;
            }
            if (isBlock(node)) {
                out.endParagraph();
                walk(node->children, out, inPre || named(node, "pre"));
                out.endParagraph();
            } else {
                walk(node->children, out, inPre);
            }
            break;
        default:
            break;
        }
    }
}

// The encoding when the page names none: a byte-order mark or a charset
// declaration near the start lets libxml2 decide; otherwise UTF-8, which is
// what pages without one are written in today (libxml2's own default would
// be Latin-1).
const char *assumedEncoding(const QByteArray &bytes)
{
    const QByteArrayView head = QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 2048));
    if (head.startsWith("\xEF\xBB\xBF") || head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return nullptr;
    if (QByteArray(head.data(), head.size()).toLower().contains("charset") || head.contains("encoding="))
        return nullptr;
    return "UTF-8";
}

struct FreeDocument
{
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};

struct FreeContext
{
    void operator()(htmlParserCtxt *context) const { htmlFreeParserCtxt(context); }
};

} // namespace

void appendHtmlText(const QByteArray &bytes, ParagraphText &out)
{
    if (bytes.trimmed().isEmpty())
        return; // libxml2 refuses an empty page; its text is empty
    if (bytes.size() > INT_MAX)
        throw DocumentError(QCoreApplication::translate("HtmlText", "It is too large for the HTML parser"));
    // libxml2 sets up its tables once, before any thread parses.
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    Q_UNUSED(initialised);
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    const std::unique_ptr<htmlParserCtxt, FreeContext> context(htmlNewParserCtxt());
    if (!context)
        throw DocumentError(QCoreApplication::translate("HtmlText", "It cannot be parsed as HTML: out of memory"));
    const std::unique_ptr<xmlDoc, FreeDocument> doc(htmlCtxtReadMemory(
        context.get(), bytes.constData(), int(bytes.size()), nullptr, assumedEncoding(bytes), options));
    // The parser recovers from tag soup (errors), but a fatal error, such as
    // elements nested deeper than it follows, ends the parse early: the
    // tree would hold only the page's start.
    const xmlError *error = xmlCtxtGetLastError(context.get());
    if (!doc || (error && error->level == XML_ERR_FATAL))
        throw DocumentError(QCoreApplication::translate("HtmlText", "It cannot be parsed as HTML to its end (%1)")
                                .arg(error && error->message ? QString::fromUtf8(error->message).trimmed()
                                                             : QCoreApplication::translate("HtmlText", "no document")));
    walk(xmlDocGetRootElement(doc.get()), out, false);
    out.endParagraph();
}

Extracted extractHtml(const QByteArray &bytes)
{
    ParagraphText out;
    appendHtmlText(bytes, out);
    return { out.take(), 0, 0 };
}

} // namespace lexo::documents
