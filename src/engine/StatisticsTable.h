#pragma once

#include "engine/SpreadsheetText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace lexo {

// A table of statistics as every front end shows it: named columns and rows
// of cells already written as text, so the companion's output and the
// explorer's tables hold the same figures. A cell keeps its value too, for
// sorting by it.
struct StatisticsCell
{
    enum class Kind {
        Text, // a phrase: escaped or quoted as the format needs
        Number, // a figure, written as it stands (a JSON number)
        Word, // a figure that is a word ("inf"): a JSON string
    };
    Kind kind = Kind::Number;
    QString text;
    double value = 0; // for sorting; a Text cell has none

    static StatisticsCell phrase(const QString &text) { return { Kind::Text, text, 0 }; }
    static StatisticsCell integer(qint64 value);
    // value written with `decimals` decimals (%.Nf), never as a negative zero.
    static StatisticsCell fixed(double value, int decimals);
    // value in scientific notation with three decimals (%.3e).
    static StatisticsCell scientific(double value);
    // A figure that is infinite, written "inf", sorting above every number.
    static StatisticsCell infinite();
};

struct StatisticsTable
{
    QStringList columns;
    std::vector<std::vector<StatisticsCell>> rows;
};

enum class StatisticsFormat { Tsv, Csv, Json };

// The table's bytes, UTF-8:
// - tsv: a header row of the column names, then one line per row, fields
//   separated by TAB, lines ended by LF, a phrase escaped as the ranked
//   rows' TSV escapes it;
// - csv: the same with commas, after RFC 4180 (CR LF, a field quoted where
//   it holds a comma, quote, CR or LF), with a UTF-8 byte-order mark when
//   byteOrderMark is set;
// - json: an array of objects, one per row, keyed by the column names.
// In CSV and TSV, a phrase that a spreadsheet would run as a formula is
// defused unless cells is Raw (numbers are never changed); TSV for programs
// (the companion's --format tsv) passes Raw.
QByteArray encodeStatisticsTable(const StatisticsTable &table, StatisticsFormat format, bool byteOrderMark = false,
    TextCells cells = TextCells::Defused);

} // namespace lexo
