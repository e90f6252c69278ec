#pragma once

#include "store/ReportRow.h"

#include <QStringView>
#include <vector>

namespace lexo {

// Where a pass over a counted corpus keeps its result: table word_counts
// (wf_word, wf_count), one row per distinct phrase with its count, instead
// of one row per occurrence in words. The ranked rows come from
// "select wf_word, sum(wf_count) ... group by wf_word having sum(wf_count)
// >= threshold order by sum(wf_count) desc, wf_word desc", which gives what
// the ranked query of words gives for the same phrases. Table words is not
// touched.
//
// A pass owns the table from open to commit or close, as a word store's pass
// owns words: a pass closed without commit leaves the table as it was.
// Failures throw lexo::Failure with the store's own message.
class CountTable
{
public:
    virtual ~CountTable() = default;

    // Takes the table (created when missing) and empties it of the last
    // pass's rows.
    virtual void open() = 0;
    virtual void insert(QStringView phrase, quint64 count) = 0;
    virtual std::vector<RankedRow> rankedRows(qint32 threshold) = 0;
    virtual void commit() = 0;
    virtual void close() noexcept = 0;
};

} // namespace lexo
