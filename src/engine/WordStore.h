#pragma once

#include "ReportRow.h"

#include <QStringView>

#include <vector>

namespace lexo {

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
    // Makes every inserted row durable and releases the store; never throws.
    virtual void close() noexcept = 0;
};

} // namespace lexo
