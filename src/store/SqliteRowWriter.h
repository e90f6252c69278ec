#pragma once

#include "store/SqliteDatabase.h"
#include "store/WriterThread.h"

#include <QStringView>
#include <cstdint>
#include <string>
#include <vector>

namespace lexo {

// Inserts the rows of one pass into table words on a second thread (a
// WriterThread of batches), so that splitting, filtering and counting go on
// while SQLite writes.
//
// Rows are gathered into batches of their stored bytes (id digits and phrase
// as appendStoredUtf8 gives them) and inserted in order, many rows per
// statement. While the writer lives, the connection belongs to its thread:
// the owner must not use it until finish() has returned or the writer is
// destroyed. A failure of an insert is kept and thrown from the next add()
// or from finish(); later rows are then dropped.
class SqliteRowWriter
{
public:
    explicit SqliteRowWriter(SqliteDatabase &db);

    void add(qint32 id, QStringView phrase);
    // Inserts every row added so far and waits for it; the thread then ends
    // and the connection is the owner's again. Throws the writer's failure.
    // The thread starts at the first add(), which prepares the statements on
    // the owner's thread.
    void finish();

private:
    struct Batch
    {
        std::string bytes;
        std::vector<std::uint32_t> ends; // per row: end of its id, end of its phrase
        std::size_t rows() const { return ends.size() / 2; }
        void clear()
        {
            bytes.clear();
            ends.clear();
        }
    };

    void insertBatch(const Batch &batch);

    SqliteDatabase &m_db;
    Batch m_filling;
    SqliteStatement m_one; // used on the writer's thread only
    SqliteStatement m_many;

    WriterThread<Batch> m_thread;
};

} // namespace lexo
