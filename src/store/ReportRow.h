#pragma once

#include "text/StringRules.h"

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

// Appends the caption of the row at rank (from 1), "- 1 -", to out: the
// companion writes hundreds of thousands of rows without a string each.
inline void appendRankCaption(QString &out, qsizetype rank)
{
    out += u"- ";
    if (rank >= 0) {
        char16_t digits[20];
        int n = 0;
        for (auto value = quint64(rank); n == 0 || value > 0; value /= 10)
            digits[n++] = char16_t(u'0' + value % 10);
        while (n > 0)
            out += QChar(digits[--n]);
    } else {
        out += decimalText(rank);
    }
    out += u" -";
}

// The caption of the row at rank (from 1): "- 1 -".
inline QString rankCaption(qsizetype rank)
{
    QString caption;
    appendRankCaption(caption, rank);
    return caption;
}

} // namespace lexo

// Strings only, so a growing list may move rows as bytes: the report view's
// list reaches hundreds of thousands of rows, and copying each one while it
// grows held the window for tens of milliseconds.
Q_DECLARE_TYPEINFO(lexo::RankedRow, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(lexo::ReportRow, Q_RELOCATABLE_TYPE);
