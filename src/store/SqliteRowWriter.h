#pragma once

#include "store/SqliteDatabase.h"
#include "store/WriterThread.h"

#include <QStringView>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lexo {

class MemoryWordStore;

// Inserts the rows of one pass into table words while the pass goes on, in
// threads behind the pass's own: one encodes each row to the bytes SQLite
// stores (id digits, phrase as appendStoredUtf8 gives it), the next inserts
// the encoded rows, in order, many rows per statement, and, when given the
// store's counts, a third counts the rows into them. The pass's thread only
// copies each phrase, and SQLite's thread does nothing but SQLite's work.
//
// Rows are gathered into batches of their UTF-16 text and handed over at
// batchRows rows or batchUnits code units, whichever comes first. While the
// writer lives, the connection belongs to its threads and the counts to
// theirs: the owner must not use either until flush() (the counts) or
// finish() (both) has returned, or the writer is destroyed. A failure of an
// insert is kept and thrown from the next add() or from finish(); later rows
// are then dropped.
class SqliteRowWriter
{
public:
    static constexpr std::size_t batchRows = 16384;
    static constexpr std::size_t batchUnits = std::size_t(1) << 19; // 1 MiB of UTF-16

    // counts may be null: the rows are then only inserted.
    SqliteRowWriter(SqliteDatabase &db, MemoryWordStore *counts);

    void add(qint32 id, QStringView phrase);
    // Hands over every row added so far and waits until they are counted,
    // but not until they are written: the counts are the owner's again, and
    // `then` runs on the inserting thread, on its turn with the connection,
    // after the last row is in (the store's commit, say), while the owner
    // ranks the counts. Nothing may be added afterwards; finish() waits for
    // the rest. Throws a failure of either thread.
    void flush(std::function<void()> then);
    // Inserts (and counts) every row added so far, runs flush()'s `then`
    // (on the owner's thread when no row was ever added), and waits for it
    // all; the threads then end and the connection and the counts are the
    // owner's again. Throws the writer's failure as it was thrown there. The
    // threads start at the first add(), which prepares the statements on the
    // owner's thread.
    void finish();

private:
    // Rows as the pass hands them over.
    struct Phrases
    {
        std::vector<char16_t> units; // every row's phrase, one after another
        std::vector<std::uint32_t> ends; // per row: end of its phrase in units
        std::vector<qint32> ids;
        std::function<void()> then; // run after the batch's rows are in
        std::size_t rows() const { return ids.size(); }
        QStringView phrase(std::size_t row) const
        {
            const std::uint32_t start = row == 0 ? 0 : ends[row - 1];
            return QStringView(units.data() + start, qsizetype(ends[row] - start));
        }
        void clear()
        {
            units.clear();
            ends.clear();
            ids.clear();
            then = nullptr;
        }
    };
    // The same rows as SQLite stores them.
    struct Encoded
    {
        std::string bytes;
        std::vector<std::uint32_t> ends; // per row: end of its id, end of its phrase
        std::function<void()> then;
        std::size_t rows() const { return ends.size() / 2; }
        void clear()
        {
            bytes.clear();
            ends.clear();
            then = nullptr;
        }
    };

    void handOver();
    void countBatch(const Phrases &batch);
    void encodeBatch(const Phrases &batch);
    void insertBatch(const Encoded &batch);

    SqliteDatabase &m_db;
    MemoryWordStore *const m_counts;
    Phrases m_filling;
    Phrases m_countFilling; // m_filling's copy for the counting thread
    std::function<void()> m_then; // flush()'s, while no thread runs
    bool m_flushed = false;
    Encoded m_encoding; // the encoding thread's
    SqliteStatement m_one; // the inserting thread's
    SqliteStatement m_many;

    // Last, so that the threads end before anything they use goes; the
    // encoding thread, which feeds the inserting one, before that one.
    WriterThread<Encoded> m_inserter;
    WriterThread<Phrases> m_encoder;
    WriterThread<Phrases> m_counter;
};

} // namespace lexo
