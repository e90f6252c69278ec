#include "lists/EncodingDetector.h"

#include "lists/CodePage.h"
#include "text/Utf8.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unicode/ucsdet.h>

namespace lexo {

namespace {

// A file up to this size is judged whole; a larger one from sampleCount
// pieces of sampleBytes spread evenly through it.
constexpr qsizetype wholeFileBytes = qsizetype(256) * 1024;
constexpr qsizetype sampleBytes = qsizetype(16) * 1024;
constexpr int sampleCount = 16;

// The pieces judged: every byte of a small file, otherwise samples from
// start to end, each starting at an even offset so that UTF-16 stays in step.
QByteArray samplesOf(QByteArrayView bytes)
{
    if (bytes.size() <= wholeFileBytes)
        return bytes.toByteArray();
    QByteArray sample;
    sample.reserve(sampleBytes * sampleCount);
    const qsizetype stride = (bytes.size() - sampleBytes) / (sampleCount - 1);
    for (int i = 0; i < sampleCount; ++i) {
        const qsizetype at = (qsizetype(i) * stride) & ~qsizetype(1);
        sample += bytes.sliced(at, sampleBytes);
    }
    return sample;
}

bool isControl(char16_t u)
{
    return (u < 0x20 && (u < 0x09 || u > 0x0D)) || (u >= 0x7F && u <= 0x9F);
}

// Decoded text as a person writes it: nothing undefined, no unpaired
// surrogate, no control character but tab, line and page breaks, and almost
// nothing unassigned.
bool readsAsText(QStringView text, bool allowNul = false)
{
    qsizetype unassigned = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == 0 && allowNul)
            continue;
        if (u == 0xFFFD || u == 0xFFFE || u == 0xFFFF || isControl(u))
            return false;
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return false;
            ++i;
            continue;
        }
        if (QChar::isLowSurrogate(u))
            return false;
        if (QChar::category(u) == QChar::Other_NotAssigned)
            ++unassigned;
    }
    return unassigned * 100 <= text.size();
}

// ---- UTF-16 without a mark ----

struct Utf16Guess
{
    bool found = false;
    bool bigEndian = false;
    int confidence = 0;
};

// Strong evidence only: in one byte of each pair, NUL bytes (the spaces and
// ASCII of any text) or a few values making up nearly all of them (a script
// block's high byte), far more than in the other byte, and the text decodes
// cleanly in that order.
Utf16Guess utf16Evidence(QByteArrayView sample)
{
    const qsizetype units = sample.size() / 2;
    if (units < 2)
        return {};
    std::array<qsizetype, 2> zeros {};
    std::array<std::array<qsizetype, 256>, 2> counts {};
    for (qsizetype i = 0; i < units * 2; ++i) {
        const auto b = uchar(sample[i]);
        ++counts[i % 2][b];
        zeros[i % 2] += b == 0 ? 1 : 0;
    }
    // Share of the units that the four most frequent values of a side cover.
    auto topFourShare = [&](int side) {
        std::array<qsizetype, 256> c = counts[side];
        std::partial_sort(c.begin(), c.begin() + 4, c.end(), std::greater<>());
        return double(c[0] + c[1] + c[2] + c[3]) / double(units);
    };
    for (int high = 0; high < 2; ++high) {
        const int low = 1 - high;
        const bool nulPattern = zeros[high] >= qMax<qsizetype>(2, units / 20) && zeros[low] * 8 <= zeros[high];
        const bool fewHighBytes = units >= 8 && topFourShare(high) >= 0.95 && topFourShare(low) < 0.8;
        if (!nulPattern && !fewHighBytes)
            continue;
        const bool bigEndian = high == 0;
        const auto page = makeCodePage(bigEndian ? "UTF-16BE" : "UTF-16LE");
        // A NUL code unit ends the text, but samples of a file with one are
        // still UTF-16: only the unit itself is allowed, no other control.
        if (!readsAsText(page->toUnicode(sample.first(units * 2)), true))
            continue;
        return { true, bigEndian, nulPattern && fewHighBytes ? 95 : 80 };
    }
    return {};
}

// ---- UTF-8 ----

// How the file's lines read as UTF-8. A line is UTF-8 when it has
// well-formed sequences and at least twice as many of them as bad bytes;
// a line with bad bytes and fewer sequences is in some other encoding.
struct Utf8Lines
{
    qsizetype sequences = 0; // well-formed multi-byte sequences, whole file
    qsizetype badBytes = 0; // bytes that start none, whole file
    qsizetype utf8Bytes = 0; // non-ASCII bytes in UTF-8 lines
    qsizetype foreignBytes = 0; // non-ASCII bytes in the other lines
    QByteArray foreign; // the first of those other lines, for judging their encoding
};

Utf8Lines utf8Lines(QByteArrayView bytes)
{
    Utf8Lines found;
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p != end) {
        const uchar *const lineStart = p;
        qsizetype sequences = 0, bad = 0, nonAscii = 0;
        while (p != end && *p != '\n') {
            if (*p < 0x80) {
                ++p;
                continue;
            }
            const int length = utf8SequenceLength(p, end);
            if (length == 0) {
                ++bad;
                ++nonAscii;
                ++p;
            } else {
                ++sequences;
                nonAscii += length;
                p += length;
            }
        }
        if (p != end)
            ++p; // the line feed
        found.sequences += sequences;
        found.badBytes += bad;
        if (bad == 0 || sequences >= 2 * bad) {
            found.utf8Bytes += nonAscii;
        } else {
            found.foreignBytes += nonAscii;
            // Enough of them to judge their encoding by, never the whole of
            // a large file.
            if (found.foreign.size() < wholeFileBytes)
                found.foreign.append(reinterpret_cast<const char *>(lineStart),
                    std::min<qsizetype>(p - lineStart, wholeFileBytes - found.foreign.size()));
        }
    }
    return found;
}

// ---- Code pages of Arabic script ----

// How much a character read from a code page looks like Arabic-script text:
// frequent letters most, other letters and Arabic punctuation less, a
// character no Arabic or Persian text holds (Latin accents, box drawing, C1
// controls) against, an undefined byte most of all.
double arabicWeight(char16_t u)
{
    static constexpr char16_t frequent[] = u"\u0627\u0644\u064A\u0645\u0648\u0646\u0647\u0631\u0628\u062A\u062F"
                                           u"\u0633\u06CC\u06A9\u0639\u0641\u0642\u0629\u0643\u0623";
    if (u == 0xFFFD)
        return -8;
    if (std::char_traits<char16_t>::find(frequent, std::size(frequent) - 1, u))
        return 2;
    if ((u >= 0x0621 && u <= 0x063A) || (u >= 0x0641 && u <= 0x064A) || u == 0x067E || u == 0x0686 || u == 0x0698
        || u == 0x06A9 || u == 0x06AF || u == 0x06CC || u == 0x06C0 || (u >= 0xFE80 && u <= 0xFEFC))
        return 1.2;
    if (u == 0x060C || u == 0x061B || u == 0x061F || u == 0x0640 || (u >= 0x0660 && u <= 0x066D)
        || (u >= 0x06F0 && u <= 0x06F9) || u == 0x200C || u == 0x00A0 || u == 0x00AB || u == 0x00BB)
        return 0.5;
    if (u >= 0x064B && u <= 0x0652)
        return 0.3; // harakat: in most text rare
    if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
        return -4;
    return -2;
}

struct PageScore
{
    QByteArray name;
    double perCharacter = -100; // average weight of the non-ASCII characters
    qsizetype nonAscii = 0;
};

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAlef(char16_t u)
{
    return u == 0x0627 || u == 0x0622 || u == 0x0623 || u == 0x0625 || (u >= 0xFE81 && u <= 0xFE88) || u == 0xFE8D
        || u == 0xFE8E;
}

PageScore arabicScore(const char *name, QByteArrayView sample)
{
    const auto page = makeCodePage(name);
    const QString text = page->toUnicode(sample);
    double sum = 0;
    qsizetype n = 0, letters = 0, alefs = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (uchar(sample[i]) < 0x80)
            continue; // the same in every candidate
        const char16_t u = text[i].unicode();
        double weight = arabicWeight(u);
        // Arabic script never shares a word with Latin letters: an accented
        // Latin letter read as an Arabic one has them beside it.
        if ((i > 0 && isAsciiLetter(sample[i - 1])) || (i + 1 < sample.size() && isAsciiLetter(sample[i + 1])))
            weight = -2;
        letters += weight >= 1 ? 1 : 0;
        alefs += isAlef(u) ? 1 : 0;
        sum += weight;
        ++n;
    }
    // Alef is among the two most frequent letters of Arabic and Persian
    // alike (about one in eight); text of another script read in an Arabic
    // code page spreads over other letters.
    if (letters >= 12 && alefs * 25 < letters)
        return { name, -100, n };
    return { name, n ? sum / double(n) : -100, n };
}

struct Guess
{
    QByteArray name;
    int confidence = 0;
};

// The Arabic-script code page the sample reads best in, by how far it leads
// the runner-up; nothing when no reading looks like Arabic-script text.
Guess bestArabicPage(QByteArrayView sample)
{
    std::array<PageScore, 4> scores { arabicScore("windows-1256", sample), arabicScore("ISO-8859-6", sample),
        arabicScore("CP864", sample), arabicScore("CP720", sample) };
    // Ties go to the first: windows-1256 is by far the most used of them.
    std::stable_sort(scores.begin(), scores.end(),
        [](const PageScore &a, const PageScore &b) { return a.perCharacter > b.perCharacter; });
    const PageScore &best = scores[0];
    if (best.nonAscii == 0 || best.perCharacter < 1.0)
        return {};
    const double lead = (best.perCharacter - scores[1].perCharacter) / best.perCharacter;
    // Few letters tell little: full certainty needs some eight of them.
    const double evidence = std::min(1.0, double(best.nonAscii) / 8.0);
    const int confidence = int(std::lround(std::clamp(50.0 + 100.0 * lead, 0.0, 100.0) * (0.5 + 0.5 * evidence)));
    return { best.name, confidence };
}

struct DetectorCloser
{
    void operator()(UCharsetDetector *detector) const { ucsdet_close(detector); }
};

// ICU's detector for the scripts the Arabic model does not know: its first
// candidate the converter knows and that reads as text.
Guess icuGuess(QByteArrayView sample)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return {};
    ucsdet_setText(detector.get(), sample.data(), int32_t(std::min<qsizetype>(sample.size(), INT32_MAX)), &status);
    int32_t count = 0;
    const UCharsetMatch **matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status))
        return {};
    for (int32_t i = 0; i < count; ++i) {
        UErrorCode matchStatus = U_ZERO_ERROR;
        const char *name = ucsdet_getName(matches[i], &matchStatus);
        const int confidence = ucsdet_getConfidence(matches[i], &matchStatus);
        if (U_FAILURE(matchStatus) || !name)
            continue;
        // UTF-8 and UTF-16 are settled by the evidence above; UTF-32 and
        // the rest ICU names only on weak grounds.
        const QByteArray candidate(name);
        if (candidate.startsWith("UTF") || candidate.startsWith("ISO-2022"))
            continue;
        const auto page = findCodePage(candidate);
        if (page && readsAsText(page->toUnicode(sample)))
            return { candidate, confidence };
    }
    return {};
}

// The code page of bytes that are not UTF-8.
Guess codePageGuess(QByteArrayView sample)
{
    if (Guess arabic = bestArabicPage(sample); !arabic.name.isEmpty())
        return arabic;
    return icuGuess(sample);
}

DetectedEncoding decided(const Guess &guess)
{
    DetectedEncoding result;
    result.confidence = guess.confidence;
    if (guess.confidence >= detectionThreshold)
        result.name = guess.name;
    else
        result.bestGuess = guess.name;
    return result;
}

} // namespace

DetectedEncoding detectEncoding(QByteArrayView bytes)
{
    const QByteArray sample = samplesOf(bytes);
    if (const Utf16Guess utf16 = utf16Evidence(sample); utf16.found)
        return decided({ utf16.bigEndian ? "UTF-16BE" : "UTF-16LE", utf16.confidence });

    const Utf8Lines lines = utf8Lines(bytes);
    if (lines.badBytes == 0)
        return decided({ "UTF-8", 100 });
    const qsizetype nonAscii = lines.utf8Bytes + lines.foreignBytes;
    if (lines.utf8Bytes * 10 >= nonAscii * 9) {
        // A few bad bytes among well-formed UTF-8: UTF-8 with those replaced.
        return decided({ "UTF-8", int(100 * lines.utf8Bytes / nonAscii) });
    }
    if (lines.utf8Bytes * 10 >= nonAscii) {
        // Lines of both: read in the encoding of the most, and say so.
        const Guess other = codePageGuess(samplesOf(lines.foreign));
        const QByteArray otherName = other.name.isEmpty() ? QByteArray("an unknown encoding") : other.name;
        DetectedEncoding result;
        const bool mostlyUtf8 = lines.utf8Bytes >= lines.foreignBytes || other.name.isEmpty();
        result.name = mostlyUtf8 ? QByteArray("UTF-8") : other.name;
        result.otherName = mostlyUtf8 ? otherName : QByteArray("UTF-8");
        result.mixed = true;
        result.confidence = int(100 * std::max(lines.utf8Bytes, lines.foreignBytes) / nonAscii);
        return result;
    }
    return decided(codePageGuess(sample));
}

} // namespace lexo
