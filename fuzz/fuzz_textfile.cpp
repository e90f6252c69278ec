// The text-file reading rule over random bytes: every byte-order mark, odd
// lengths, bad UTF-8 and U+0000, each decoded against a plain reading of the
// rule, in a single-byte code page where every byte maps to one character.

#include "FuzzSupport.h"
#include "lists/CodePage.h"
#include "lists/TextFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

using namespace lexo;

QString referenceUtf16(QByteArrayView bytes, bool bigEndian)
{
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = std::uint8_t(bytes[i]);
        const auto b = std::uint8_t(bytes[i + 1]);
        out.append(QChar(char16_t(bigEndian ? (a << 8 | b) : (b << 8 | a))));
    }
    return out;
}

// Strict UTF-8: no overlong forms, no encoded surrogates, nothing past
// U+10FFFF, no truncated sequence; nullopt when any byte breaks that.
std::optional<QString> referenceUtf8(QByteArrayView bytes)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    auto cont = [&](qsizetype k, std::uint8_t lo, std::uint8_t hi) {
        if (i + k >= n)
            return false;
        const auto c = std::uint8_t(bytes[i + k]);
        return c >= lo && c <= hi;
    };
    while (i < n) {
        const auto b = std::uint8_t(bytes[i]);
        char32_t cp = 0;
        int len = 0;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!cont(1, 0x80, 0xBF))
                return std::nullopt;
            cp = b & 0x1F;
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            const std::uint8_t lo = b == 0xE0 ? 0xA0 : 0x80;
            const std::uint8_t hi = b == 0xED ? 0x9F : 0xBF;
            if (!cont(1, lo, hi) || !cont(2, 0x80, 0xBF))
                return std::nullopt;
            cp = b & 0x0F;
            len = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            const std::uint8_t lo = b == 0xF0 ? 0x90 : 0x80;
            const std::uint8_t hi = b == 0xF4 ? 0x8F : 0xBF;
            if (!cont(1, lo, hi) || !cont(2, 0x80, 0xBF) || !cont(3, 0x80, 0xBF))
                return std::nullopt;
            cp = b & 0x07;
            len = 4;
        } else {
            return std::nullopt;
        }
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (std::uint8_t(bytes[i + k]) & 0x3F);
        if (cp > 0xFFFF) {
            out.append(QChar(char16_t(0xD800 + ((cp - 0x10000) >> 10))));
            out.append(QChar(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF))));
        } else {
            out.append(QChar(char16_t(cp)));
        }
        i += len;
    }
    return out;
}

bool sameUnits(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

void check(const QString &actual, const QString &expected, const QByteArray &bytes)
{
    if (!sameUnits(actual, expected)) {
        std::fprintf(stderr, "bytes:");
        for (const char c : bytes)
            std::fprintf(stderr, " %02X", unsigned(std::uint8_t(c)));
        std::fprintf(stderr, "\n");
        fuzz::printUnits("expected", expected);
        fuzz::printUnits("decodeTextFileBytes", actual);
    }
    LEXO_FUZZ_CHECK(sameUnits(actual, expected));
}

// A single-byte page defined for all 256 bytes, as on a system set up for
// Arabic script. Made once: the fuzzer calls in for every input.
const CodePage &arabicCodePage()
{
    static const std::unique_ptr<CodePage> page = makeCodePage("WINDOWS-1256");
    return *page;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const CodePage &codePage = arabicCodePage();
    const QString text = decodeTextFileBytes(bytes, nullptr, codePage);
    const QByteArrayView view(bytes);

    if (view.startsWith("\xFF\xFE")) {
        check(text, referenceUtf16(view.sliced(2), false), bytes);
    } else if (view.startsWith("\xFE\xFF")) {
        check(text, referenceUtf16(view.sliced(2), true), bytes);
    } else if (view.startsWith("\xEF\xBB\xBF")) {
        check(text, referenceUtf8(view.sliced(3)).value_or(QString()), bytes);
    } else {
        // One character per byte, ASCII as itself, and back to the same bytes.
        LEXO_FUZZ_CHECK(text.size() == bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (std::uint8_t(bytes[i]) < 0x80)
                LEXO_FUZZ_CHECK(text[i].unicode() == std::uint8_t(bytes[i]));
        }
        LEXO_FUZZ_CHECK(codePage.fromUnicode(text) == bytes);
    }

    // Whatever was decoded, the list and text-box rules take it.
    const QStringList entries = splitLines(text);
    for (const QString &e : entries) {
        LEXO_FUZZ_CHECK(!e.contains(u'\r') && !e.contains(u'\n') && !e.contains(QChar(u'\0')));
    }
    const QString box = normaliseLineBreaks(text);
    LEXO_FUZZ_CHECK(!box.contains(QChar(u'\0')));
    return 0;
}
