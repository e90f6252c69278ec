/*
 * Makes table cells and writes whole tables as JSON, CSV or TSV bytes. A cell's text is fixed when
 * the cell is made, and the encoder copies that text and never prints the number again, so the
 * formats show the same digits. The cell's kind decides its treatment: numbers go out bare, words
 * are quoted in JSON only, and text cells are escaped in every format and can be defused in CSV
 * and TSV.
 */
#include "engine/StatisticsTable.h"

#include "engine/FieldText.h"
#include "engine/SpreadsheetText.h"
#include "text/StringRules.h"

#include <cmath>
#include <limits>

namespace lexo {

namespace {

// "%.4f" and the like, without a minus sign before a value that shows as
// zero: -0.00001 is "0.0000", not "-0.0000".
QString printed(const char *format, double value)
{
    QString text = QString::asprintf(format, value);
    if (text.startsWith(u'-')) {
        bool allZero = true;
        for (const QChar c : QStringView(text).sliced(1))
            allZero = allZero && (c == u'0' || c == u'.' || !c.isDigit());
        // One digit other than zero keeps the sign: -0.00006 prints as "-0.0001". Text with an
        // exponent is left as printed.
        if (allZero && !text.contains(u'e'))
            text.remove(0, 1);
    }
    return text;
}

} // namespace

// The text holds every digit, while the double is exact only up to 2^53.
StatisticsCell StatisticsCell::integer(qint64 value)
{
    return { Kind::Number, decimalText(value), double(value) };
}

StatisticsCell StatisticsCell::fixed(double value, int decimals)
{
    // With decimals 4 this builds "%.4f". Only the text is rounded; the cell keeps the full value.
    const QByteArray format = "%." + QByteArray::number(decimals) + 'f';
    return { Kind::Number, printed(format.constData(), value), value };
}

StatisticsCell StatisticsCell::scientific(double value)
{
    return { Kind::Number, printed("%.3e", value), value };
}

StatisticsCell StatisticsCell::infinite()
{
    return { Kind::Word, QStringLiteral("inf"), std::numeric_limits<double>::infinity() };
}

QByteArray encodeStatisticsTable(
    const StatisticsTable &table, StatisticsFormat format, bool byteOrderMark, TextCells cells)
{
    // byteOrderMark and cells play no part in JSON: phrases are escaped but never given an
    // apostrophe.
    if (format == StatisticsFormat::Json) {
        QByteArray out = "[";
        bool firstRow = true;
        for (const std::vector<StatisticsCell> &row : table.rows) {
            out += firstRow ? "\n  {" : ",\n  {";
            firstRow = false;
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i > 0)
                    out += ", ";
                // The key is looked up by the cell's position, so a row must not have more cells
                // than the table has columns.
                appendJsonString(out, table.columns[qsizetype(i)]);
                out += ": ";
                const StatisticsCell &cell = row[i];
                if (cell.kind == StatisticsCell::Kind::Number)
                    out += cell.text.toLatin1();
                else
                    appendJsonString(out, cell.text);
            }
            out += '}';
        }
        // A table without rows gives "[]"; otherwise the bracket closes on a line of its own.
        out += firstRow ? "]\n" : "\n]\n";
        return out;
    }

    const bool csv = format == StatisticsFormat::Csv;
    const QChar separator = csv ? QChar(u',') : QChar(u'\t');
    const QLatin1StringView lineEnd = csv ? spreadsheetLineEnd() : QLatin1StringView("\n");
    QString text;
    auto field = [&](const QString &value, bool isText) {
        // Numbers and words skip defusing, which would turn a negative value such as -1.2000 into
        // text with an apostrophe.
        if (!isText)
            text += value;
        else if (csv)
            text += spreadsheetField(
                SpreadsheetFormat::Csv, cells == TextCells::Defused ? spreadsheetSafeText(value) : value);
        else
            appendTsvField(text, cells == TextCells::Defused ? spreadsheetSafeText(value) : value);
    };
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        if (i > 0)
            text += separator;
        // Column names are the program's own: never defused.
        if (csv)
            text += spreadsheetField(SpreadsheetFormat::Csv, table.columns[i]);
        else
            appendTsvField(text, table.columns[i]);
    }
    text += lineEnd;
    for (const std::vector<StatisticsCell> &row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += separator;
            field(row[i].text, row[i].kind == StatisticsCell::Kind::Text);
        }
        // The last row gets a line end too.
        text += lineEnd;
    }
    // The mark goes in front of the finished UTF-8 bytes, for CSV only; TSV ignores the request.
    return (csv && byteOrderMark ? utf8ByteOrderMark() : QByteArray()) + text.toUtf8();
}

} // namespace lexo
