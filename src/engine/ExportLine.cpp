#include "engine/ExportLine.h"

namespace lexo {

namespace {

// Whole code units are compared: U+060C or U+0622 share a low byte with
// characters that do cause quoting, but they are not those characters.
bool needsQuoting(QStringView item)
{
    for (const QChar c : item) {
        const char16_t u = c.unicode();
        if ((u >= 0x0001 && u <= 0x0020) || u == u'"' || u == u',')
            return true;
    }
    return false;
}

void appendItem(QString &out, QStringView item)
{
    if (!needsQuoting(item)) {
        out.append(item);
        return;
    }
    out.append(u'"');
    for (const QChar c : item) {
        if (c == u'"')
            out.append(u'"');
        out.append(c);
    }
    out.append(u'"');
}

} // namespace

QString commaText(const QStringList &items)
{
    // A lone empty item must still be visible as one item.
    if (items.size() == 1 && items.first().isEmpty())
        return QStringLiteral("\"\"");
    QString out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out.append(u',');
        appendItem(out, items.at(i));
    }
    return out;
}

QString exportLine(const ReportRow &row)
{
    QString line;
    appendExportLine(line, row.caption, row.phrase, row.count);
    return line;
}

void appendExportLine(QString &out, QStringView caption, QStringView phrase, QStringView count)
{
    // Two items: never the lone empty item's "".
    out += caption;
    out += u" _ ";
    appendItem(out, phrase);
    out += u',';
    appendItem(out, count);
}

} // namespace lexo
