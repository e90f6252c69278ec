// The export line: caption, " _ ", then the comma text of phrase and count.
// The comma text is read back with a plain parser and must give the items
// again; an item is quoted exactly when it holds U+0001..U+0020, '"' or ','.

#include "FuzzSupport.h"
#include "engine/ExportLine.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>

namespace {

using namespace lexo;

bool needsQuotes(QStringView item)
{
    for (const QChar c : item) {
        const char16_t u = c.unicode();
        if ((u >= 1 && u <= 0x20) || u == u'"' || u == u',')
            return true;
    }
    return false;
}

// Reads a comma text: items split at commas, a quoted item runs to its lone
// closing mark with doubled marks standing for one; nullopt on anything else.
std::optional<QStringList> parseCommaText(QStringView text)
{
    QStringList items;
    if (text.isEmpty())
        return items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (;;) {
        QString item;
        if (i < n && text[i] == u'"') {
            ++i;
            for (;;) {
                if (i == n)
                    return std::nullopt; // unclosed
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item.append(u'"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item.append(text[i++]);
            }
            if (!needsQuotes(item))
                return std::nullopt; // quoted without cause
        } else {
            while (i < n && text[i] != u',')
                item.append(text[i++]);
            if (needsQuotes(item))
                return std::nullopt; // should have been quoted
        }
        items.append(item);
        if (i == n)
            return items;
        if (text[i] != u',')
            return std::nullopt;
        ++i;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    ReportRow row;
    row.caption = fuzz::unitsFromBytes(in.ConsumeRandomLengthString(16));
    row.phrase = fuzz::unitsFromBytes(in.ConsumeRandomLengthString(128));
    row.count = fuzz::unitsFromBytes(in.ConsumeRandomLengthString(12));

    const QString line = exportLine(row);
    const QString head = row.caption + QStringLiteral(" _ ");
    LEXO_FUZZ_CHECK(line.startsWith(head));
    const QStringView comma = QStringView(line).sliced(head.size());
    LEXO_FUZZ_CHECK(comma == commaText({ row.phrase, row.count }));

    const std::optional<QStringList> back = parseCommaText(comma);
    if (!back || *back != QStringList { row.phrase, row.count }) {
        fuzz::printUnits("phrase", row.phrase);
        fuzz::printUnits("count", row.count);
        fuzz::printUnits("comma text", comma);
    }
    LEXO_FUZZ_CHECK(back.has_value());
    LEXO_FUZZ_CHECK(*back == (QStringList { row.phrase, row.count }));

    // A plain word and a count travel unchanged.
    if (!needsQuotes(row.phrase) && !needsQuotes(row.count))
        LEXO_FUZZ_CHECK(comma == row.phrase + u',' + row.count);

    // Any number of items, the lone empty item included.
    QStringList items;
    while (in.remaining_bytes() > 0 && items.size() < 8)
        items.append(fuzz::unitsFromBytes(in.ConsumeRandomLengthString(24)));
    const QString text = commaText(items);
    if (items.size() == 1 && items.first().isEmpty()) {
        LEXO_FUZZ_CHECK(text == QStringLiteral("\"\""));
    } else {
        const std::optional<QStringList> again = parseCommaText(text);
        LEXO_FUZZ_CHECK(again.has_value() && *again == items);
    }
    return 0;
}
