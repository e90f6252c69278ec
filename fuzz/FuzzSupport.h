#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Shared by the fuzz targets: a property check that aborts (so libFuzzer keeps
// the input), and a mapping from fuzz bytes to UTF-16 text that reaches the
// code units the rules care about far more often than raw UTF-16 would.

#define LEXO_FUZZ_CHECK(cond)                                                                                          \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "property violated: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace lexo::fuzz {

// Units that exercise upper-casing, the separators' neighbours, line ends in
// disguise (U+010A, U+060D), surrogates, digits of other scripts and marks.
inline constexpr char16_t interestingUnits[64] = { 0x00A0, 0x0130, 0x0131, 0x00DF, 0x017F, 0x0149, 0x1E9E, 0x03C2,
    0x0345, 0x060C, 0x0622, 0x062C, 0x06A9, 0x0643, 0x064A, 0x06CC, 0x200C, 0x3000, 0xFEFF, 0xD800, 0xDBFF, 0xDC00,
    0xDFFF, 0xFFFF, 0xFFFE, 0x06F1, 0x0661, 0xFF10, 0x010A, 0x060D, 0x0D0A, 0x220D, 0x00E9, 0x00C9, 0x0410, 0x0430,
    0x01C5, 0x1F80, 0xFB00, 0x2126, 0x212A, 0x00FF, 0x0178, 0x0100, 0x0101, 0x2028, 0x2029, 0x0085, 0x064E, 0x0651,
    0x0020, 0x0022, 0x000D, 0x000A, 0x0000, 0x0009, 0x002C, 0x0024, 0x0078, 0x0030, 0x0039, 0x0041, 0x0061, 0x002D };

// Bytes below 0x80 are that code unit; 0x80..0xBF pick an interesting unit;
// 0xC0..0xFF take the next two bytes as any code unit (little-endian).
inline QString unitsFromBytes(std::string_view bytes)
{
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = std::uint8_t(bytes[i]);
        if (b < 0x80) {
            out.append(QChar(char16_t(b)));
        } else if (b < 0xC0) {
            out.append(QChar(interestingUnits[b - 0x80]));
        } else if (i + 2 < bytes.size()) {
            const auto lo = std::uint8_t(bytes[i + 1]);
            const auto hi = std::uint8_t(bytes[i + 2]);
            out.append(QChar(char16_t(lo | (hi << 8))));
            i += 2;
        }
    }
    return out;
}

// Hex dump of a text for the message printed before an abort.
inline void printUnits(const char *label, QStringView text)
{
    std::fprintf(stderr, "%s (%lld units):", label, static_cast<long long>(text.size()));
    for (const QChar c : text)
        std::fprintf(stderr, " %04X", unsigned(c.unicode()));
    std::fprintf(stderr, "\n");
}

inline void printList(const char *label, const QStringList &list)
{
    std::fprintf(stderr, "%s: %lld entries\n", label, static_cast<long long>(list.size()));
    for (const QString &s : list)
        printUnits("  entry", s);
}

} // namespace lexo::fuzz
