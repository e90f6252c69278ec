#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace lexo {

// Pure string rules. Everything works on UTF-16 code units: no locale, no
// Unicode normalisation, lengths in code units.

// Simple upper-casing of each code unit on its own (Unicode 14.0, whatever
// the locale; a unit without a one-unit upper-case form, and every
// surrogate, stays as it is), so the result has the same length as the input.
QString upperCaseUnits(QStringView text);

// Removal: every non-overlapping occurrence of a pattern, found left to right
// ignoring case (per-unit upper-casing), cut out of text; text keeps its case.
// The pattern comes upper-cased and the text with its upper-cased form, for
// callers that apply one pattern to many texts.
QString removeIgnoringCase(QStringView text, QStringView upperText, QStringView upperPattern);

// U+0000..U+0020 removed from both ends.
QStringView controlTrim(QStringView text);

// Only 'A'..'Z' become 'a'..'z'.
constexpr char16_t asciiLowerUnit(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}
QString asciiLower(QStringView text);

// ASCII digits, leading '-' for negatives, no grouping, whatever the locale.
QString decimalText(qint64 value);

// Integer reading with a default: spaces, optional sign, decimal digits or a
// hexadecimal prefix ($, x, X, 0x, 0X) with up to eight significant digits as
// a 32-bit pattern; anything else, or a value out of range, gives fallback.
qint32 readInteger(QStringView text, qint32 fallback);

} // namespace lexo
