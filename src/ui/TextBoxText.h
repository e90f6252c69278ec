#pragma once

#include <QString>

class QPlainTextEdit;

namespace lexo {

// A text box's text is its lines joined by CR LF with nothing after the last
// line. The widget keeps paragraphs instead, so every read and write of a
// box's whole text goes through these two, and the rules and the analysis
// pass see exactly that text (no-break spaces and other characters untouched).
//
// The widget also ends a paragraph at U+2029, U+FDD0 and U+FDD1, which are
// ordinary characters of the text, so the text put into a box is kept beside
// it and handed out for as long as the box still shows exactly that text;
// once the user has changed it, the text is read back from the widget.
QString textBoxText(const QPlainTextEdit *box);
void setTextBoxText(QPlainTextEdit *box, const QString &text);

} // namespace lexo
