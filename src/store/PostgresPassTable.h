#pragma once

#include "store/PostgresConnection.h"
#include "store/ReportRow.h"
#include "text/Failure.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lexo {

class PostgresCopyWriter;

// The table a pass fills on a PostgreSQL server and how it is ranked:
// words (one row per occurrence) or word_counts (one row per distinct
// phrase with its count).
struct PostgresTableShape
{
    const char *name; // "words"
    const char *createStatement; // create table if not exists ...
    const char *clearStatement; // delete from ...
    const char *copyStatement; // copy name(columns) from stdin
    const char *stageStatement; // a temporary table of the same columns, for a sharded table
    const char *stagedCopyStatement; // copy into the stage
    const char *fromStage; // insert into name(columns) select ... from the stage
    const char *clearStage; // truncate the stage
    const char *rankedQuery; // phrase, count; $1 the least count
    const char *passLock; // pg_try_advisory_xact_lock(...) for this table
};

// One pass's hold on a table of a PostgreSQL server, from open to commit or
// close: one transaction, serialised with other passes by an advisory lock
// and with every other writer by LOCK TABLE, so a pass that does not commit
// leaves the table as it was and two passes never mix rows. Rows go in by
// COPY ... FROM STDIN in text format, sent on a second thread
// (PostgresCopyWriter); the caller writes each row's fields with
// appendCopyField.
//
// On a coordinator that --init-shards prepared, the table is partitioned by
// hash of wf_word over foreign tables on the shards (postgres_fdw). The pass
// is the same on it, with two differences: rows are copied into a temporary
// table and moved from there with one insert, which postgres_fdw sends to
// the shards in batches (PostgreSQL 15 routes COPY into foreign partitions a
// row at a time, about 30 times slower), and the ranked query runs with
// partitionwise aggregation, so every shard groups its own rows. A failure
// names the shard it came from, when one did not answer.
class PostgresPassTable
{
public:
    PostgresPassTable(const PostgresTableShape &shape, const QString &uri, const std::atomic_bool *stop);
    ~PostgresPassTable();
    PostgresPassTable(const PostgresPassTable &) = delete;
    PostgresPassTable &operator=(const PostgresPassTable &) = delete;

    static constexpr int lockWaitMilliseconds = 5000;

    // Connects, begins the pass's transaction and takes the table.
    void open();
    bool isSharded() const { return m_sharded; }
    void clear();
    // Room for one row's fields, in COPY's text format, ended by '\n'.
    std::string &rowBuffer();
    // Sends the rows written so far once they are a megabyte.
    void rowWritten();
    // Drops the row being written and fails the pass with what.
    [[noreturn]] void refuseRow(std::size_t rowStart, const QString &what);
    std::vector<RankedRow> rankedRows(qint32 threshold);
    // The ranked query held in a cursor over the commit, then its rows a
    // batch at a time: none is shown before the pass's rows are kept.
    void rankAndCommit(qint32 threshold, const std::function<void(QString phrase, QString count)> &row);
    void commit();
    void close() noexcept;

    // Writes one field of COPY's text format: UTF-8, with the backslash, the
    // column and row separators and CR written as escapes. Returns the first
    // unit that PostgreSQL's UTF-8 text cannot hold (an unpaired surrogate,
    // or U+0000), or -1 when there is none.
    static int appendCopyField(QStringView text, std::string &out);

private:
    void takeTheTable();
    void endCopy();
    // Gives up a COPY: the data not yet sent is dropped, the statement fails.
    void abortCopy(const char *reason) noexcept;
    void findShards();
    // A failure of the table's statements, with the shard named that did
    // not answer (the coordinator's transaction is rolled back first).
    [[noreturn]] void failNamingTheShard(const Failure &failure);
    template <typename F> auto namingTheShard(F &&f) -> decltype(f());

    struct Shard
    {
        QString partition; // the foreign table on the coordinator
        QString server; // its foreign server
        QString place; // host, port and database
    };

    PostgresTableShape m_shape;
    QString m_uri;
    const std::atomic_bool *m_stop;
    PostgresConnection m_db;
    std::string m_copyBuffer;
    std::unique_ptr<PostgresCopyWriter> m_writer; // while a COPY is open
    bool m_committed = false;
    bool m_sharded = false;
    std::vector<Shard> m_shards;
};

} // namespace lexo
