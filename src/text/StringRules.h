#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace lexo {

// Pure string rules. Everything works on UTF-16 code units: no locale, no
// Unicode normalisation, lengths in code units.

// Word split: separators are U+0001..U+0020, U+0022 quotes a word (doubled
// marks inside stand for one mark), the text ends at its first U+0000.
// Convenience form; the pass uses WordList, which keeps words as positions.
QStringList splitWords(QStringView text);

// Simple upper-case form of one code unit (Unicode 14.0, whatever the
// locale); the unit itself when it has none that is one unit.
char16_t upperCaseUnit(char16_t unit);

// Simple upper-casing of each code unit on its own (surrogates unchanged), so
// the result has the same length as the input.
QString upperCaseUnits(QStringView text);

// Removal: every non-overlapping occurrence of pattern, found left to right
// ignoring case (per-unit upper-casing), cut out of text; text keeps its case.
QString removeIgnoringCase(QStringView text, QStringView pattern);
// Same, with the pattern already upper-cased and the text's upper-cased form
// given, for callers that apply one pattern to many texts.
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
