// Line splitting, line joining and line-break normalisation: against plain
// readings of the rules, and joining then splitting gives the entries back
// when none holds CR, LF or U+0000.

#include "FuzzSupport.h"
#include "lists/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace lexo;

QStringList referenceSplitLines(QStringView text)
{
    QStringList entries;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] != QChar(u'\0')) {
        const qsizetype start = i;
        while (i < n && text[i] != u'\r' && text[i] != u'\n' && text[i] != QChar(u'\0'))
            ++i;
        entries.append(text.sliced(start, i - start).toString());
        if (i < n && text[i] == u'\r')
            ++i;
        if (i < n && text[i] == u'\n')
            ++i;
    }
    return entries;
}

QString referenceNormalise(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar(u'\0'))
            break;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out.append(QStringLiteral("\r\n"));
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            out.append(QStringLiteral("\r\n"));
        } else {
            out.append(c);
        }
    }
    return out;
}

bool holdsLineBreakOrNul(QStringView s)
{
    return s.contains(u'\r') || s.contains(u'\n') || s.contains(QChar(u'\0'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzz::unitsFromBytes(std::string_view(reinterpret_cast<const char *>(data), size));

    const QStringList entries = splitLines(text);
    const QStringList expected = referenceSplitLines(text);
    if (entries != expected) {
        fuzz::printUnits("text", text);
        fuzz::printList("expected", expected);
        fuzz::printList("splitLines", entries);
    }
    LEXO_FUZZ_CHECK(entries == expected);

    // Joining: every entry followed by CR LF; splitting it again is lossless.
    const QString joined = joinLines(entries);
    QString expectedJoin;
    for (const QString &e : entries)
        expectedJoin += e + QStringLiteral("\r\n");
    LEXO_FUZZ_CHECK(joined == expectedJoin);
    LEXO_FUZZ_CHECK(splitLines(joined) == entries);

    // The same for entries that did not come out of a split, empty ones too.
    FuzzedDataProvider in(data, size);
    QStringList made;
    while (in.remaining_bytes() > 0 && made.size() < 32)
        made.append(fuzz::unitsFromBytes(in.ConsumeRandomLengthString(32)));
    bool clean = true;
    for (const QString &e : made)
        clean = clean && !holdsLineBreakOrNul(e);
    if (clean) {
        const QStringList again = splitLines(joinLines(made));
        if (again != made) {
            fuzz::printList("entries", made);
            fuzz::printList("split of joined", again);
        }
        LEXO_FUZZ_CHECK(again == made);
    }

    // Normalisation: only CR LF pairs remain, cut at the first U+0000, and the
    // lines a list would see do not change.
    const QString box = normaliseLineBreaks(text);
    const QString expectedBox = referenceNormalise(text);
    if (box != expectedBox) {
        fuzz::printUnits("text", text);
        fuzz::printUnits("expected", expectedBox);
        fuzz::printUnits("normaliseLineBreaks", box);
    }
    LEXO_FUZZ_CHECK(box == expectedBox);
    LEXO_FUZZ_CHECK(normaliseLineBreaks(box) == box);
    LEXO_FUZZ_CHECK(splitLines(box) == entries);
    return 0;
}
