#include "documents/ParagraphText.h"

namespace lexo::documents {

namespace {

bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

} // namespace

void ParagraphText::endParagraph()
{
    // Spaces at either end of a paragraph only indent or pad it.
    const QString line = m_line.trimmed();
    m_line.clear();
    if (line.isEmpty())
        return;
    if (!m_text.isEmpty())
        m_text += u'\n';
    m_text += line;
}

QString ParagraphText::take()
{
    endParagraph();
    return std::exchange(m_text, QString());
}

QString collapseWhiteSpace(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool inSpace = false;
    for (const QChar c : text) {
        if (isHtmlSpace(c)) {
            if (!inSpace)
                out += u' ';
            inSpace = true;
        } else {
            out += c;
            inSpace = false;
        }
    }
    return out;
}

} // namespace lexo::documents
