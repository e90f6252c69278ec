#pragma once

#include <QString>

class QPlainTextEdit;

namespace lexo {

// A text box's text is its lines joined by CR LF with nothing after the last
// line. The widget keeps paragraphs instead, so every read and write of a
// box's whole text goes through these two, and the rules and the analysis
// pass see exactly that text (no-break spaces and other characters untouched).
QString textBoxText(const QPlainTextEdit *box);
void setTextBoxText(QPlainTextEdit *box, const QString &text);

} // namespace lexo
