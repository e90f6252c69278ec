/*
 * Turns the result rows of the three statistics into tables of named columns and ready-printed
 * cells, keeping the rows in the order given. A cell belongs to a column by position alone, and
 * encodeStatisticsTable() takes its JSON keys that way, so a column added, dropped or moved must
 * change in both the name list and the row code.
 */
#include "engine/StatisticsColumns.h"

#include "engine/SpreadsheetText.h"

namespace lexo {

StatisticsTable keywordsTable(const std::vector<KeywordRow> &rows)
{
    StatisticsTable table;
    table.columns = QStringList { QStringLiteral("phrase"), QStringLiteral("count"), QStringLiteral("reference_count"),
        QStringLiteral("keyness"), QStringLiteral("log_ratio"), QStringLiteral("pct_diff"), QStringLiteral("p") };
    table.rows.reserve(rows.size());
    for (const KeywordRow &row : rows) {
        const KeynessMeasures &m = row.measures;
        // The infinite case is a word cell, because JSON has no number for infinity; the encoder
        // then writes it there as the string "inf".
        table.rows.push_back({ StatisticsCell::phrase(row.phrase), StatisticsCell::integer(row.count),
            StatisticsCell::integer(row.referenceCount), StatisticsCell::fixed(m.keyness, 4),
            StatisticsCell::fixed(m.logRatio, 4),
            m.percentDiffInfinite ? StatisticsCell::infinite() : StatisticsCell::fixed(m.percentDiff, 4),
            StatisticsCell::scientific(m.p) });
    }
    return table;
}

// tokens is used only with spreadsheetColumns, as the base of the share column.
StatisticsTable dispersionTable(const std::vector<DispersionRow> &rows, bool spreadsheetColumns, qint64 tokens)
{
    StatisticsTable table;
    // Splitting the header gives back rank, phrase, count and share, so these names cannot drift
    // from the ranked export's. Either set then gets the three measures: 7 columns here, 5
    // otherwise.
    if (spreadsheetColumns)
        table.columns = spreadsheetHeader(SpreadsheetFormat::Tsv).split(u'\t');
    else
        table.columns = QStringList { QStringLiteral("phrase"), QStringLiteral("count") };
    table.columns += QStringList { QStringLiteral("range"), QStringLiteral("juilland_d"), QStringLiteral("dp") };
    table.rows.reserve(rows.size());
    qint64 rank = 0;
    for (const DispersionRow &row : rows) {
        std::vector<StatisticsCell> cells;
        // The rank is simply the row's place, from 1, so the rows must arrive in ranked order;
        // equal counts still get different ranks.
        if (spreadsheetColumns)
            cells.push_back(StatisticsCell::integer(++rank));
        cells.push_back(StatisticsCell::phrase(row.phrase));
        cells.push_back(StatisticsCell::integer(row.count));
        if (spreadsheetColumns) {
            const QString share = shareOfTokens(row.count, tokens);
            // Built by hand because the text must be the one the ranked export prints. The number
            // is read back from it, so 10 of 81 tokens is 12.35 in both, not 12.3456...
            cells.push_back(StatisticsCell { StatisticsCell::Kind::Number, share, share.toDouble() });
        }
        cells.push_back(StatisticsCell::integer(row.measures.range));
        cells.push_back(StatisticsCell::fixed(row.measures.juillandD, 4));
        cells.push_back(StatisticsCell::fixed(row.measures.dp, 4));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

StatisticsTable collocatesTable(const std::vector<CollocateRow> &rows)
{
    StatisticsTable table;
    // Some names are short forms of the row's fields: O is observed, f is frequency, MI is
    // mutualInformation and t is tScore.
    table.columns = QStringList { QStringLiteral("collocate"), QStringLiteral("O"), QStringLiteral("left"),
        QStringLiteral("right"), QStringLiteral("f"), QStringLiteral("expected"), QStringLiteral("MI"),
        QStringLiteral("t"), QStringLiteral("logDice") };
    table.rows.reserve(rows.size());
    for (const CollocateRow &row : rows)
        table.rows.push_back({ StatisticsCell::phrase(row.collocate), StatisticsCell::integer(row.observed),
            StatisticsCell::integer(row.left), StatisticsCell::integer(row.right),
            StatisticsCell::integer(row.frequency), StatisticsCell::fixed(row.expected, 4),
            StatisticsCell::fixed(row.mutualInformation, 4), StatisticsCell::fixed(row.tScore, 4),
            StatisticsCell::fixed(row.logDice, 4) });
    return table;
}

} // namespace lexo
