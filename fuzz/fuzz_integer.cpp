// Integer reading against a plain reading of its grammar, on raw text and on
// decimal texts built around the edges of the 32-bit range.

#include "FuzzSupport.h"
#include "text/StringRules.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>

namespace {

using namespace lexo;

// Gives 0 to 15, or -1 for any other unit. Only ASCII digits and letters count, so digits of other
// scripts such as U+0661 are refused.
int hexDigit(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Spaces, one sign, decimal digits or a hexadecimal prefix with digits,
// nothing after; nullopt where the default applies.
std::optional<std::int32_t> referenceRead(QStringView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && t[i] == u' ')
        ++i;
    bool negative = false;
    // At most one sign is taken here; in "--5" the second one reaches the digit loop and gives
    // nullopt.
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    bool hex = false;
    // A lone "0" fails the second test for want of a following x and is read as decimal.
    if (i < n && (t[i] == u'$' || t[i] == u'x' || t[i] == u'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // Catches the empty text, spaces alone, a bare sign and a prefix without digits, such as "0x".
    if (i == n)
        return std::nullopt;
    if (hex) {
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(t[i].unicode());
            if (d < 0)
                return std::nullopt;
            // Leading zeros are not counted, so "$000000001" is 1, while a ninth significant digit
            // would push bits out of the 32-bit pattern.
            if (significant > 0 || d != 0)
                ++significant;
            if (significant > 8)
                return std::nullopt;
            pattern = pattern * 16 + std::uint32_t(d);
        }
        // Negation wraps modulo 2^32: "-$1" becomes FFFFFFFF and so -1, and "-$FFFFFFFF" becomes
        // 1.
        if (negative)
            pattern = 0u - pattern;
        return std::int32_t(pattern);
    }
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const char16_t u = t[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (u - u'0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the text is.
        // 2147483648 itself must pass, since with a minus sign it is the lowest 32-bit value.
        if (magnitude > 2147483648LL)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL)
        return std::nullopt;
    return std::int32_t(value);
}

// Two defaults tell a fallback from a number that happens to equal one: "1" must give 1 and 1,
// "1a" must give 1 and -7.
void checkAgainstReference(const QString &text)
{
    const std::optional<std::int32_t> expected = referenceRead(text);
    const qint32 a = readInteger(text, 1);
    const qint32 b = readInteger(text, -7);
    const qint32 wantA = expected.value_or(1);
    const qint32 wantB = expected.value_or(-7);
    if (a != wantA || b != wantB) {
        fuzz::printUnits("text", text);
        std::fprintf(stderr, "expected %d / %d, got %d / %d\n", wantA, wantB, a, b);
    }
    LEXO_FUZZ_CHECK(a == wantA);
    LEXO_FUZZ_CHECK(b == wantB);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The raw input as text.
    checkAgainstReference(fuzz::unitsFromBytes(std::string_view(reinterpret_cast<const char *>(data), size)));

    // A decimal text near the range's edges, with free leading spaces and zeros.
    FuzzedDataProvider in(data, size);
    const int edge = in.ConsumeIntegralInRange(0, 3);
    const std::int64_t base = edge == 0 ? 0 : edge == 1 ? 2147483647LL : -2147483648LL;
    // Edge 3 divides a 64-bit value by a power of two, which spreads the magnitudes from far
    // outside the range to well inside it.
    const std::int64_t value = edge == 3
        ? in.ConsumeIntegral<std::int64_t>() / (1LL << in.ConsumeIntegralInRange(0, 40))
        : base + in.ConsumeIntegralInRange<std::int64_t>(-3, 3);
    const int spaces = in.ConsumeIntegralInRange(0, 3);
    const int zeros = in.ConsumeIntegralInRange(0, 12);
    const bool plus = value >= 0 && in.ConsumeBool();
    // Negated as unsigned because the lowest 64-bit value has no positive signed counterpart.
    const std::uint64_t magnitude = value < 0 ? 0ull - std::uint64_t(value) : std::uint64_t(value);
    const std::string digits = std::string(std::size_t(zeros), '0') + std::to_string(magnitude);
    const std::string sign = value < 0 ? "-" : plus ? "+" : "";
    const QString text = QString(spaces, u' ') + QString::fromStdString(sign + digits);
    const bool inRange = value >= -2147483648LL && value <= 2147483647LL;
    // The wanted result comes from the number the text was built from, so this check does not
    // depend on referenceRead.
    const qint32 read = readInteger(text, 42);
    if (inRange)
        LEXO_FUZZ_CHECK(read == qint32(value));
    else
        LEXO_FUZZ_CHECK(read == 42);
    checkAgainstReference(text);
    return 0;
}
