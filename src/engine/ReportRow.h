#pragma once

#include <QString>
#include <QVector>

namespace lexo {

// One row of the ranked result as the word store returns it.
struct RankedRow
{
    QString phrase;
    QString count; // decimal digits
};

// One row of the report view: rank caption ("- 1 -"), phrase, count.
struct ReportRow
{
    QString caption;
    QString phrase;
    QString count;

    friend bool operator==(const ReportRow &, const ReportRow &) = default;
};

using ReportRows = QVector<ReportRow>;

} // namespace lexo
