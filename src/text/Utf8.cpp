#include "text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace lexo {

int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char b = *p;
    if (b < 0x80)
        return 1;
    int more;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        more = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        more = 2;
        if (b == 0xE0)
            lo = 0xA0; // overlong below U+0800
        else if (b == 0xED)
            hi = 0x9F; // U+D800..U+DFFF
    } else if (b >= 0xF0 && b <= 0xF4) {
        more = 3;
        if (b == 0xF0)
            lo = 0x90; // overlong below U+10000
        else if (b == 0xF4)
            hi = 0x8F; // above U+10FFFF
    } else {
        return 0; // continuation byte, C0, C1, F5..FF
    }
    if (end - p <= more || p[1] < lo || p[1] > hi)
        return 0;
    for (int i = 2; i <= more; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    return more + 1;
}

namespace {

template <typename Bytes> qsizetype appendUtf8To(QStringView text, Bytes &out, LoneSurrogate loneSurrogate)
{
    const char16_t *const begin = text.utf16();
    const char16_t *p = begin;
    const char16_t *const end = p + text.size();
    // Worst case three bytes per code unit; grow once, then write in place.
    const auto start = out.size();
    out.resize(start + decltype(start)(text.size()) * 3);
    char *o = out.data() + start;
    qsizetype refused = -1;
    while (p != end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p)) {
            const char32_t cp = QChar::surrogateToUcs4(c, *p++);
            *o++ = char(0xF0 | (cp >> 18));
            *o++ = char(0x80 | ((cp >> 12) & 0x3F));
            *o++ = char(0x80 | ((cp >> 6) & 0x3F));
            *o++ = char(0x80 | (cp & 0x3F));
        } else if (QChar::isSurrogate(c) && loneSurrogate == LoneSurrogate::AsQuestionMark) {
            *o++ = '?';
        } else if (QChar::isSurrogate(c) && loneSurrogate == LoneSurrogate::Refuse) {
            refused = qsizetype(p - 1 - begin);
            break;
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        }
    }
    out.resize(decltype(start)(o - out.data()));
    return refused;
}

} // namespace

bool isStrictUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p != end) {
        const int length = utf8SequenceLength(p, end);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

QString decodeUtf8(QByteArrayView bytes, qsizetype *replacedBytes)
{
    // One pass for well-formed and broken text alike. Runs of ASCII, most of
    // the bytes of nearly any text, are widened sixteen bytes at a time, and
    // two-byte characters (Arabic script, Latin accents) are tested and
    // decoded in line; anything else goes through the one sequence check
    // above.
    QString text(bytes.size(), Qt::Uninitialized); // never more units than bytes
    char16_t *o = reinterpret_cast<char16_t *>(text.data());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    qsizetype replaced = 0;
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    while (p != end) {
        while (end - p >= 16) {
            std::uint64_t v[2];
            std::memcpy(v, p, sizeof v);
            if ((v[0] | v[1]) & highBits)
                break;
            for (int i = 0; i < 16; ++i)
                o[i] = p[i];
            o += 16;
            p += 16;
        }
        // Arabic-script text: two-byte characters with single spaces and
        // marks between them, in a loop of their own until ASCII comes back.
        while (end - p >= 2) {
            const unsigned char b = p[0];
            if (b < 0x80) {
                *o++ = b;
                ++p;
            } else if (b >= 0xC2 && b <= 0xDF && (p[1] & 0xC0) == 0x80) {
                *o++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
                p += 2;
            } else {
                break;
            }
            if (end - p >= 16 && p[0] < 0x80 && p[1] < 0x80)
                break; // perhaps a run of ASCII again
        }
        if (p == end)
            break;
        const unsigned char b = *p;
        if (b < 0x80) {
            *o++ = b;
            ++p;
            continue;
        }
        const int length = utf8SequenceLength(p, end);
        switch (length) {
        case 2:
            *o++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            break;
        case 3:
            *o++ = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            break;
        case 4: {
            const char32_t cp = (char32_t(b & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12)
                | (char32_t(p[2] & 0x3F) << 6) | char32_t(p[3] & 0x3F);
            *o++ = QChar::highSurrogate(cp);
            *o++ = QChar::lowSurrogate(cp);
            break;
        }
        default:
            *o++ = 0xFFFD;
            ++replaced;
            break;
        }
        p += qMax(length, 1);
    }
    text.truncate(qsizetype(o - reinterpret_cast<char16_t *>(text.data())));
    if (replacedBytes)
        *replacedBytes = replaced;
    return text;
}

qsizetype appendUtf8(QStringView text, std::string &out, LoneSurrogate loneSurrogate)
{
    return appendUtf8To(text, out, loneSurrogate);
}

qsizetype appendUtf8(QStringView text, QByteArray &out, LoneSurrogate loneSurrogate)
{
    return appendUtf8To(text, out, loneSurrogate);
}

} // namespace lexo
