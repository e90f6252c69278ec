#pragma once

#include <QLocale>
#include <QString>
#include <Qt>
#include <atomic>
#include <optional>
#include <vector>

namespace lexo {

// One ranked row as the explorer's table holds it.
struct ExplorerRow
{
    qint64 rank = 0; // 1, 2, ...
    QString phrase;
    qint64 count = 0;
};

enum class ExplorerColumn { Rank = 0, Phrase = 1, Count = 2, Length = 3 };

// Which rows the table shows, and in which order.
struct ExplorerRowQuery
{
    QString filter; // empty: every row
    bool regularExpression = false; // otherwise plain text; both ignore case
    ExplorerColumn sortColumn = ExplorerColumn::Rank;
    Qt::SortOrder order = Qt::AscendingOrder;
    // The alphabet phrases are sorted in when sorted by phrase.
    QLocale collation = QLocale::system();

    // The filter's error when it is a regular expression that does not
    // compile; empty otherwise.
    QString filterError() const;

    // Indices into rows of the rows that pass the filter, in the sort order
    // (ties in rank order). Nothing when cancel was set meanwhile.
    std::optional<std::vector<qint32>> run(const std::vector<ExplorerRow> &rows, const std::atomic_bool &cancel) const;
};

} // namespace lexo
