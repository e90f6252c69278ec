#include "text/StringRules.h"

#include "text/UpperCaseTable.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace lexo {

namespace {

// High bytes of the code units that have an entry in the generated table, so
// that most units that need no lookup (Arabic, Persian, CJK) skip it at once.
constexpr std::array<bool, 256> pagesWithUpperCase = [] {
    std::array<bool, 256> pages {};
    for (const UpperCasePair &pair : upperCaseTable)
        pages[pair.unit >> 8] = true;
    return pages;
}();

char16_t tableUpperUnit(char16_t c)
{
    if (!pagesWithUpperCase[c >> 8])
        return c;
    const auto *const end = std::end(upperCaseTable);
    const auto *const found = std::lower_bound(
        std::begin(upperCaseTable), end, c, [](const UpperCasePair &pair, char16_t unit) { return pair.unit < unit; });
    return found != end && found->unit == c ? found->upper : c;
}

// Simple upper-case form of one code unit. Surrogate halves are not
// characters and stay as they are; a mapping that would leave the Basic
// Multilingual Plane would change the length, so such a unit stays too.
// QChar::toUpper leaves a letter alone whose full mapping is longer than one
// character even when its simple mapping is one unit (U+1FB3 gives U+1FBC,
// not U+0391 U+0399): those come from the table generated from the same
// Unicode version.
inline char16_t upperUnit(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? char16_t(c - 0x20) : c;
    if (QChar::isSurrogate(c))
        return c;
    const char32_t upper = QChar::toUpper(char32_t(c));
    if (upper == c)
        return tableUpperUnit(c);
    return upper > 0xFFFF ? c : char16_t(upper);
}

inline bool isDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

inline int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

QString upperCaseUnits(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    const char16_t *in = text.utf16();
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        o[i] = upperUnit(in[i]);
    return out;
}

QString removeIgnoringCase(QStringView text, QStringView upperText, QStringView upperPattern)
{
    Q_ASSERT(upperText.size() == text.size());
    if (text.isEmpty() || upperPattern.isEmpty())
        return text.toString();
    qsizetype found = upperText.indexOf(upperPattern, 0, Qt::CaseSensitive);
    if (found < 0)
        return text.toString();

    // Matches are found in the upper-cased copy, the kept pieces are taken
    // from the original: both have the same length, so positions agree.
    QString out;
    out.reserve(text.size() - upperPattern.size());
    qsizetype kept = 0;
    while (found >= 0) {
        out.append(text.sliced(kept, found - kept));
        kept = found + upperPattern.size();
        found = upperText.indexOf(upperPattern, kept, Qt::CaseSensitive);
    }
    out.append(text.sliced(kept));
    return out;
}

QStringView controlTrim(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20)
        ++first;
    while (last > first && text[last - 1].unicode() <= 0x20)
        --last;
    return text.sliced(first, last - first);
}

QString asciiLower(QStringView text)
{
    QString out = text.toString();
    char16_t *p = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i)
        p[i] = asciiLowerUnit(p[i]);
    return out;
}

QString decimalText(qint64 value)
{
    // QString::number never uses the locale: ASCII digits, no grouping.
    return QString::number(value);
}

qint32 readInteger(QStringView text, qint32 fallback)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();

    while (p != end && *p == u' ')
        ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) {
        negative = *p == u'-';
        ++p;
    }
    if (p == end)
        return fallback;

    bool hex = false;
    if (*p == u'$' || *p == u'x' || *p == u'X') {
        hex = true;
        ++p;
    } else if (*p == u'0' && p + 1 != end && (p[1] == u'x' || p[1] == u'X')) {
        hex = true;
        p += 2;
    }
    if (p == end)
        return fallback;

    if (hex) {
        // Leading zeros are free; at most eight significant digits, taken as
        // a 32-bit pattern.
        quint32 pattern = 0;
        int significant = 0;
        for (; p != end; ++p) {
            const int digit = hexDigitValue(*p);
            if (digit < 0)
                return fallback;
            if (significant > 0 || digit != 0) {
                if (++significant > 8)
                    return fallback;
            }
            pattern = (pattern << 4) | quint32(digit);
        }
        // Negation wraps around, so -$80000000 stays the lowest value.
        return qint32(negative ? quint32(0) - pattern : pattern);
    }

    // Decimal: accumulate the magnitude and stop as soon as it leaves the
    // range of the sign, so a text of any length cannot overflow.
    const quint64 limit
        = negative ? quint64(std::numeric_limits<qint32>::max()) + 1 : quint64(std::numeric_limits<qint32>::max());
    quint64 magnitude = 0;
    for (; p != end; ++p) {
        if (!isDecimalDigit(*p))
            return fallback;
        magnitude = magnitude * 10 + quint64(*p - u'0');
        if (magnitude > limit)
            return fallback;
    }
    return negative ? qint32(-qint64(magnitude)) : qint32(magnitude);
}

} // namespace lexo
