#pragma once

#include "store/ReportRow.h"
#include "text/Failure.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

namespace lexo {

// Thrown by a store that was waiting for another pass to let go of it when
// the stop flag was set: the pass ends as stopped, not as failed.
class StoppedWhileWaiting : public Failure
{
public:
    using Failure::Failure;
};

// Where a pass counts its phrases. Opened anew for every pass on the worker
// thread and closed on every way out. Failures throw lexo::Failure carrying
// the store's own message.
class WordStore
{
public:
    virtual ~WordStore() = default;

    virtual void open() = 0;
    // "delete from words": afterwards the store holds no rows.
    virtual void clear() = 0;
    // One row: id as its decimal text, phrase exactly as given.
    virtual void insert(qint32 id, QStringView phrase) = 0;
    // Distinct phrases (exact equality) with their counts, count >= threshold,
    // count descending, then phrase descending in code point order (what
    // SQLite's BINARY collation gives on a UTF-8 database).
    virtual std::vector<RankedRow> rankedRows(qint32 threshold) = 0;
    // Ends the pass's work with the store: what it stored is kept. A store
    // that keeps rows in a file makes them durable here.
    virtual void commit() { }
    // rankedRows(threshold), then commit(), then every ranked row handed to
    // row in order: no row is shown before the pass's rows are kept. A store
    // that counts in memory hands the rows out one at a time instead of
    // making them all into strings first.
    using RankedRowSink = std::function<void(QString phrase, QString count)>;
    virtual void rankAndCommit(qint32 threshold, const RankedRowSink &row)
    {
        std::vector<RankedRow> rows = rankedRows(threshold);
        commit();
        for (RankedRow &ranked : rows)
            row(std::move(ranked.phrase), std::move(ranked.count));
    }
    // Releases the store; never throws. Without a commit() before it, a store
    // that keeps rows in a file leaves them as they were before the pass.
    virtual void close() noexcept = 0;
};

} // namespace lexo
