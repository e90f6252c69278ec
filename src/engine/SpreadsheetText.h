#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace lexo {

// Ranked rows as a spreadsheet reads them: a header row, then rank, phrase,
// count and share of tokens, one row per line. CSV follows RFC 4180 (comma,
// CR LF, a field in double quotes with inner quotes doubled when it holds a
// comma, quote, CR or LF); TSV is the same with a tab in the comma's place.
enum class SpreadsheetFormat { Csv, Tsv };

// A text cell that begins with =, +, -, @, a tab or a CR is a formula to a
// spreadsheet, which runs it when the file is opened ("CSV injection"); in a
// corpus such words are ordinary ("-", "=====", "@name", "+1"). Defused, such
// a cell is written with a leading apostrophe, which makes the spreadsheet
// show it as text (and hide the apostrophe). Numbers are never changed.
// Raw is for programs that read the file.
enum class TextCells { Defused, Raw };

// text, with a leading apostrophe when a spreadsheet would take it for a
// formula.
QString spreadsheetSafeText(QStringView text);

// The bytes a spreadsheet takes for UTF-8 only with this mark at the start.
inline QByteArray utf8ByteOrderMark()
{
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

// One field, quoted only where the format needs it.
QString spreadsheetField(SpreadsheetFormat format, QStringView text);

// "rank", "phrase", "count", "share of tokens (%)", without a line end.
QString spreadsheetHeader(SpreadsheetFormat format);

// count out of tokens in percent with two decimals, rounded half up: "12.35".
// No tokens give "0.00".
QString shareOfTokens(qint64 count, qint64 tokens);

// One row, without a line end. rank counts from 1.
QString spreadsheetLine(SpreadsheetFormat format, qint64 rank, QStringView phrase, qint64 count, qint64 tokens,
    TextCells cells = TextCells::Defused);

// Every line of a spreadsheet ends with this.
inline QLatin1StringView spreadsheetLineEnd()
{
    return QLatin1StringView("\r\n");
}

} // namespace lexo
