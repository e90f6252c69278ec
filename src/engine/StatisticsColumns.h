#pragma once

#include "engine/Collocates.h"
#include "engine/Dispersion.h"
#include "engine/Keyness.h"
#include "engine/StatisticsTable.h"

#include <QString>
#include <vector>

namespace lexo {

// The tables of the three statistics, column by column, as the companion
// writes them and the explorer shows them.

// phrase, count, reference_count, keyness, log_ratio, pct_diff, p: the three
// measures with 4 decimals, p as %.3e, pct_diff "inf" when the reference
// lacks the phrase.
StatisticsTable keywordsTable(const std::vector<KeywordRow> &rows);

// A ranked row with its dispersion.
struct DispersionRow
{
    QString phrase;
    qint64 count = 0;
    DispersionMeasures measures;
};

// phrase, count, range, juilland_d, dp (D and DP with 4 decimals); with
// spreadsheetColumns, rank, phrase, count and share of tokens (%) first, as
// the ranked rows' CSV has them.
StatisticsTable dispersionTable(const std::vector<DispersionRow> &rows, bool spreadsheetColumns, qint64 tokens);

// collocate, O, left, right, f, expected, MI, t, logDice (the last four with
// 4 decimals).
StatisticsTable collocatesTable(const std::vector<CollocateRow> &rows);

} // namespace lexo
