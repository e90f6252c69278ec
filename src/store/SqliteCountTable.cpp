/*
 * Keeps one pass's phrase counts in an SQLite table, replacing the counts of the pass before, and
 * ranks them. Opening starts a write transaction and empties the table, inserts go through one
 * prepared statement, and ranking reads the rows not yet committed over the same connection. Only
 * commit makes the new counts last; closing earlier rolls back to the old ones.
 */
#include "store/SqliteCountTable.h"

#include "store/SqliteDatabase.h"
#include "store/SqliteWordStore.h"
#include "text/Failure.h"
#include "text/StringRules.h"

#include <QCoreApplication>
#include <charconv>

namespace lexo {

namespace {

// A phrase may have several rows, so the threshold applies to their sum: rows of 2 and 3 pass a
// threshold of 4 together.
const char rankedQuery[] = "select wf_word,sum(wf_count) from word_counts group by wf_word "
                           "having sum(wf_count) >= :wf_having "
                           "order by sum(wf_count) desc,wf_word desc";

} // namespace

// The statement is declared after the connection, so it is destroyed, and finalized, first.
struct SqliteCountTable::Impl
{
    SqliteDatabase db;
    SqliteStatement insert;
};

SqliteCountTable::SqliteCountTable(QString path, const std::atomic_bool *stop)
    : m_path(std::move(path))
    , m_stop(stop)
{
}

SqliteCountTable::~SqliteCountTable()
{
    close();
}

void SqliteCountTable::open()
{
    close();
    m_impl = std::make_unique<Impl>();
    Impl &d = *m_impl;
    try {
        d.db.open(m_path);
        d.db.setBusyWait(SqliteWordStore::lockWaitMilliseconds, m_stop);
        d.db.namingTheFile(m_path, [&] {
            // Takes the write lock at once, so a rival pass is met here and not at a later insert.
            d.db.execute("begin immediate");
            d.db.execute("create table if not exists word_counts (wf_word TEXT, wf_count INTEGER)");
            d.db.execute("delete from word_counts");
        });
        // Prepared last, because SQLite resolves the table's name while compiling the statement.
        d.insert = d.db.prepare("insert into word_counts(wf_word,wf_count) values(?1,?2)");
    } catch (...) {
        close();
        throw;
    }
}

void SqliteCountTable::insert(QStringView phrase, quint64 count)
{
    if (!m_impl)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    SqliteStatement &insert = m_impl->insert;
    insert.bindText(1, phrase);
    // Digits into an INTEGER column are stored as the number.
    insert.bindUtf8(2, digits, int(end - digits));
    insert.execute();
}

std::vector<RankedRow> SqliteCountTable::rankedRows(qint32 threshold)
{
    if (!m_impl)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    SqliteStatement query = m_impl->db.prepare(rankedQuery);
    query.bindInt(":wf_having", threshold);
    std::vector<RankedRow> rows;
    while (query.step())
        rows.push_back(RankedRow { query.columnText(0), decimalText(query.columnInt64(1)) });
    return rows;
}

void SqliteCountTable::commit()
{
    if (!m_impl)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    // The insert statement ends with the pass; inserting again needs a new open.
    m_impl->insert.finalize();
    m_impl->db.namingTheFile(m_path, [&] { m_impl->db.execute("commit"); });
}

void SqliteCountTable::close() noexcept
{
    if (!m_impl)
        return;
    m_impl->insert.finalize();
    if (m_impl->db.inTransaction())
        m_impl->db.tryExecute("rollback");
    m_impl->db.close();
    m_impl.reset();
}

} // namespace lexo
