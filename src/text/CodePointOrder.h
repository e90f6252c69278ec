#pragma once

#include <QChar>
#include <QStringView>
#include <algorithm>
#include <cstddef>

namespace lexo {

// The code point that covers position i of s, an unpaired surrogate counting
// as its own value (what the SQLite store keeps it as).
inline char32_t codePointAt(const char16_t *s, std::size_t size, std::size_t i)
{
    const char16_t c = s[i];
    if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(s[i + 1]))
        return QChar::surrogateToUcs4(c, s[i + 1]);
    return c;
}

// Negative, zero or positive as a is before, equal to or after b in code
// point order (the order of the databases' binary collation on UTF-8).
// UTF-16 code unit order differs from it only where a surrogate meets a unit
// of U+E000..U+FFFF, so the first differing unit decides unless one of the
// two is a surrogate.
inline int compareCodePoints(const char16_t *a, std::size_t na, const char16_t *b, std::size_t nb)
{
    const std::size_t n = std::min(na, nb);
    std::size_t i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    if (i == n)
        return na < nb ? -1 : (na > nb ? 1 : 0);
    const char16_t ca = a[i];
    const char16_t cb = b[i];
    if (ca < 0xD800 && cb < 0xD800)
        return ca < cb ? -1 : 1;
    // Step back to the high half when the difference is in a low half, so
    // both sides are read as whole code points from the same position.
    std::size_t j = i;
    if (i > 0 && QChar::isHighSurrogate(a[i - 1]) && (QChar::isLowSurrogate(ca) || QChar::isLowSurrogate(cb)))
        j = i - 1;
    const char32_t pa = codePointAt(a, na, j);
    const char32_t pb = codePointAt(b, nb, j);
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

inline int compareCodePoints(QStringView a, QStringView b)
{
    return compareCodePoints(a.utf16(), std::size_t(a.size()), b.utf16(), std::size_t(b.size()));
}

} // namespace lexo
