/*
 * Builds the header, fields and rows of the ranked export as text, for CSV and TSV alike; the two
 * differ only in the separator, which also decides what needs quoting. No line end is added here,
 * so the caller appends it after each row.
 */
#include "engine/SpreadsheetText.h"

#include "text/StringRules.h"

namespace lexo {

namespace {

QChar separatorOf(SpreadsheetFormat format)
{
    return format == SpreadsheetFormat::Csv ? QChar(u',') : QChar(u'\t');
}

} // namespace

QString spreadsheetSafeText(QStringView text)
{
    // front() needs at least one character, so empty text leaves first.
    if (text.isEmpty())
        return QString();
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return u'\'' + text.toString();
    default:
        return text.toString();
    }
}

QString spreadsheetField(SpreadsheetFormat format, QStringView text)
{
    // "a,b" is quoted in CSV but stays plain in TSV, where a tab would force the quotes.
    const QChar separator = separatorOf(format);
    bool quote = false;
    for (const QChar c : text)
        if (c == separator || c == u'"' || c == u'\r' || c == u'\n') {
            quote = true;
            break;
        }
    if (!quote)
        return text.toString();
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
    return out;
}

// No name may hold a tab, because dispersionTable() splits the TSV form at its tabs.
QString spreadsheetHeader(SpreadsheetFormat format)
{
    const QChar s = separatorOf(format);
    return QStringLiteral("rank") + s + QStringLiteral("phrase") + s + QStringLiteral("count") + s
        + QStringLiteral("share of tokens (%)");
}

// For 2 of 3 tokens: 40000 / 3 = 13333, plus 1 and halved is 6667, shown as "66.67". count * 20000
// must fit in 64 bits, so count must stay below about 4.6e14.
QString shareOfTokens(qint64 count, qint64 tokens)
{
    if (tokens <= 0 || count <= 0)
        return QStringLiteral("0.00");
    // Hundredths of a percent in whole numbers, so that no binary fraction
    // decides a rounding: count * 10000 / tokens, half up.
    const qint64 hundredths = (count * 20000 / tokens + 1) / 2;
    // Both digits are written separately to keep a leading zero: 5 hundredths give "0.05".
    const qint64 tail = hundredths % 100;
    return decimalText(hundredths / 100) + u'.' + QChar(u'0' + int(tail / 10)) + QChar(u'0' + int(tail % 10));
}

QString spreadsheetLine(
    SpreadsheetFormat format, qint64 rank, QStringView phrase, qint64 count, qint64 tokens, TextCells cells)
{
    const QChar s = separatorOf(format);
    // Defusing comes before quoting, so the apostrophe lands inside the quotes: =a,b becomes
    // "'=a,b" in CSV.
    const QString text = cells == TextCells::Defused ? spreadsheetSafeText(phrase) : phrase.toString();
    return decimalText(rank) + s + spreadsheetField(format, text) + s + decimalText(count) + s
        + shareOfTokens(count, tokens);
}

} // namespace lexo
