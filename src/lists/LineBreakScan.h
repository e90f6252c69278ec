#pragma once

#include <cstdint>
#include <cstring>

namespace lexo {

// The first CR or LF in [p, end), or end. Text is mostly long runs between
// line breaks, so four code units are tested at once: a unit below U+000E
// (CR, LF and a few other controls such as tab) sets its top bit in the
// borrow test, and only then are the four looked at one by one.
inline const char16_t *nextLineBreak(const char16_t *p, const char16_t *const end)
{
    constexpr std::uint64_t ones = 0x0001000100010001ull;
    constexpr std::uint64_t tops = 0x8000800080008000ull;
    while (end - p >= 4) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        if (((v - ones * 0x000E) & ~v & tops) != 0) {
            for (int i = 0; i < 4; ++i)
                if (p[i] == u'\r' || p[i] == u'\n')
                    return p + i;
        }
        p += 4;
    }
    while (p != end && *p != u'\r' && *p != u'\n')
        ++p;
    return p;
}

} // namespace lexo
