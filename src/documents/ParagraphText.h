#pragma once

#include <QString>
#include <QStringView>

namespace lexo::documents {

// The body text of a document as it is walked: runs of text join the
// paragraph at hand, and each paragraph (or line break the format marks)
// becomes one line, trimmed. Lines of white space only are left out, so
// empty paragraphs used for spacing add nothing. Lines are separated by LF,
// with none after the last.
class ParagraphText
{
public:
    void append(QStringView text) { m_line += text; }
    void append(QChar c) { m_line += c; }
    // Ends the paragraph at hand (nothing when it is blank).
    void endParagraph();
    // The lines so far, the paragraph at hand ended first.
    QString take();
    qsizetype size() const { return m_text.size() + m_line.size(); }

private:
    QString m_text;
    QString m_line;
};

// HTML's white space rule: every run of spaces, tabs and line ends counts as
// one space.
QString collapseWhiteSpace(QStringView text);

} // namespace lexo::documents
