#include "ui/TextBoxText.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>

namespace lexo {

namespace {

// The text last set, as a property of the box itself: it lives and dies with
// the widget and needs no other owner.
constexpr char exactTextProperty[] = "lexoExactText";
// Set once the document has changed since the text was put in: until then
// the kept text is handed out without reading the document, which on a
// whole book takes long enough to be felt at Start.
constexpr char editedProperty[] = "lexoEdited";
// The document being watched for changes (a box could be given another one).
constexpr char watchedDocumentProperty[] = "lexoWatchedDocument";

// Code units that end a paragraph in the widget's document (U+FDD0 and
// U+FDD1 mark frames there); a CR LF pair ends one paragraph.
bool endsParagraph(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\r' || u == u'\n' || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

// Whether the document's raw text is what setTextBoxText made of `text`:
// every paragraph end one U+2029, everything else unchanged.
bool showsExactly(QStringView raw, QStringView text)
{
    qsizetype r = 0;
    for (qsizetype t = 0; t < text.size(); ++t, ++r) {
        if (r == raw.size())
            return false;
        const QChar c = text[t];
        if (endsParagraph(c)) {
            if (raw[r] != QChar::ParagraphSeparator)
                return false;
            if (c == u'\r' && t + 1 < text.size() && text[t + 1] == u'\n')
                ++t;
        } else if (raw[r] != c) {
            return false;
        }
    }
    return r == raw.size();
}

} // namespace

QString textBoxText(const QPlainTextEdit *box)
{
    const QVariant exact = box->property(exactTextProperty);
    const bool watched = box->property(watchedDocumentProperty).value<QObject *>() == box->document();
    if (exact.isValid() && watched && !box->property(editedProperty).toBool())
        return exact.toString();
    // toPlainText() would turn no-break spaces into spaces, which changes the
    // word split; the raw text keeps them and separates paragraphs by U+2029.
    QString text = box->document()->toRawText();
    if (exact.isValid()) {
        QString kept = exact.toString();
        if (showsExactly(text, kept))
            return kept;
    }
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return text;
}

void setTextBoxText(QPlainTextEdit *box, const QString &text)
{
    QString paragraphs = text;
    paragraphs.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box->setPlainText(paragraphs);
    box->setProperty(exactTextProperty, text);
    box->setProperty(editedProperty, false);
    QTextDocument *document = box->document();
    if (box->property(watchedDocumentProperty).value<QObject *>() != document) {
        QObject::connect(
            document, &QTextDocument::contentsChanged, box, [box] { box->setProperty(editedProperty, true); });
        box->setProperty(watchedDocumentProperty, QVariant::fromValue<QObject *>(document));
    }
}

} // namespace lexo
