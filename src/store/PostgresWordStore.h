#pragma once

#include "store/WordStore.h"

#include <QString>
#include <atomic>
#include <memory>

namespace lexo {

// The word store on a PostgreSQL server, for corpora that outgrow one file:
// the same three statements, run by the server. Table words (wf_id text,
// wf_word text) is created when missing. A pass owns the table from open to
// its ranked query: one transaction, serialised with other passes by an
// advisory lock and with every other writer by LOCK TABLE, so a pass that
// does not commit leaves the table as it was and two passes never mix rows.
// Rows go in by COPY ... FROM STDIN, sent on a second thread while the pass
// goes on; the ranked query orders with COLLATE "C", which on a UTF8
// database is code point order, as the SQLite store orders.
class PostgresWordStore final : public WordStore
{
public:
    // How long a pass waits for another pass to end before it gives up.
    static constexpr int lockWaitMilliseconds = 5000;

    // Whether a --db value names a server: postgresql://... or postgres://...
    static bool isUri(QStringView text);

    // uri: postgresql://... or postgres://..., as libpq reads it. While the
    // pass waits for another pass, a set *stop ends the wait.
    explicit PostgresWordStore(QString uri, const std::atomic_bool *stop = nullptr);
    ~PostgresWordStore() override;

    void open() override;
    void clear() override;
    // Fails for a phrase holding an unpaired surrogate or U+0000, neither of
    // which PostgreSQL's UTF8 text can hold; the pass's rows are then rolled
    // back.
    void insert(qint32 id, QStringView phrase) override;
    std::vector<RankedRow> rankedRows(qint32 threshold) override;
    // Ranks through a cursor held over the commit, so the ranked rows come
    // from the server a batch at a time rather than all at once.
    void rankAndCommit(qint32 threshold, const RankedRowSink &row) override;
    // Commits the pass's transaction: its rows stay in the table.
    void commit() override;
    // Without commit(), rolls the pass back: the table is as it was.
    void close() noexcept override;

private:
    struct Impl;
    QString m_uri;
    const std::atomic_bool *m_stop;
    std::unique_ptr<Impl> m_impl;
};

} // namespace lexo
