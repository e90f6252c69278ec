#pragma once

#include "store/WordStore.h"

#include <QString>
#include <atomic>
#include <memory>

namespace lexo {

class SqliteDatabase;

// The word store on an SQLite database file with table
// words (wf_id TEXT, wf_word TEXT). The file and the table are created when
// missing; nothing else about an existing file is changed.
//
// A pass owns the table from clear() to commit() or close(): it holds the
// file's write lock for that whole time, in one transaction, so two passes on
// one file never mix their rows. A second pass waits for the lock up to a
// few seconds and then fails, naming the file. A pass that is closed without
// commit() (it failed, or the process died) leaves the table as it was before
// the pass.
//
// Rows are encoded and inserted on two threads while the pass goes on. When table
// words is the plain one (see rankedFromMemory), the store also counts the
// phrases as they come and gives the ranked rows from those counts, which is
// what the ranked query would give; otherwise it runs the ranked query.
class SqliteWordStore final : public WordStore
{
public:
    static QString defaultFileName() { return QStringLiteral("Lexomander.mdb"); }
    // How long a pass waits for the file's write lock.
    static constexpr int lockWaitMilliseconds = 5000;

    // The path is opened as given when the store opens, so a relative name
    // resolves against the current directory at that moment. While the store
    // waits for a lock, it gives up as soon as *stop is set.
    explicit SqliteWordStore(QString path = defaultFileName(), const std::atomic_bool *stop = nullptr);
    ~SqliteWordStore() override;

    void open() override;
    void clear() override;
    void insert(qint32 id, QStringView phrase) override;
    std::vector<RankedRow> rankedRows(qint32 threshold) override;
    void rankAndCommit(qint32 threshold, const RankedRowSink &row) override;
    void commit() override;
    void close() noexcept override;

    bool isOpen() const;
    // Whether this pass's ranked rows come from the store's own counts: the
    // table's wf_word has text affinity or none and the BINARY collation, the
    // table is an ordinary one with no triggers, and the database's text is
    // UTF-8. Known after clear().
    bool rankedFromMemory() const;

private:
    struct Impl;
    static void setUp(SqliteDatabase &db);

    QString m_path;
    const std::atomic_bool *m_stop;
    std::unique_ptr<Impl> m_impl;
};

} // namespace lexo
