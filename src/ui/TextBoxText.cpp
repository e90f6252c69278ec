#include "TextBoxText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace lexo {

QString textBoxText(const QPlainTextEdit *box)
{
    // toPlainText() would turn no-break spaces into spaces, which changes the
    // word split; the raw text keeps them and separates paragraphs by U+2029.
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return text;
}

void setTextBoxText(QPlainTextEdit *box, const QString &text)
{
    QString paragraphs = text;
    paragraphs.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box->setPlainText(paragraphs);
}

} // namespace lexo
