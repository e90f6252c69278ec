#pragma once

#include "store/SqliteDatabase.h"
#include "store/WriterThread.h"

#include <QStringView>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lexo {

// Inserts the rows of one pass into table words while the pass goes on, in
// two threads behind the pass's own: one encodes each row to the bytes
// SQLite stores (id digits, phrase as appendStoredUtf8 gives it), the other
// inserts the encoded rows, in order, many rows per statement. The pass's
// thread only copies each phrase, and SQLite's thread does nothing but
// SQLite's work.
//
// Rows are gathered into batches of their UTF-16 text and handed over at
// batchRows rows or batchUnits code units, whichever comes first. While the
// writer lives, the connection belongs to its threads: the owner must not use
// it until finish() has returned or the writer is destroyed. A failure of an
// insert is kept and thrown from the next add(), flush() or finish(); later
// rows are then dropped.
class SqliteRowWriter
{
public:
    static constexpr std::size_t batchRows = 4096;
    static constexpr std::size_t batchUnits = std::size_t(1) << 16; // 128 KiB of UTF-16

    explicit SqliteRowWriter(SqliteDatabase &db);

    void add(qint32 id, QStringView phrase);
    // Hands over every row added so far without waiting for them: `then`
    // runs on the inserting thread, on its turn with the connection, after
    // the last row is in (the store's commit, say), while the owner goes on
    // (ranking its counts, say). Nothing may be added afterwards; finish()
    // waits for the rest.
    void flush(std::function<void()> then);
    // Inserts every row added so far, runs flush()'s `then`
    // (on the owner's thread when no row was ever added), and waits for it
    // all; the threads then end and the connection is the owner's again. Throws the writer's failure as it was thrown
    // there. The threads start at the first add(), which prepares the statements on the owner's thread.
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

    void encodeBatch(const Phrases &batch);
    void insertBatch(const Encoded &batch);

    SqliteDatabase &m_db;
    Phrases m_filling;
    std::function<void()> m_then; // flush()'s, while no thread runs
    bool m_flushed = false;
    Encoded m_encoding; // the encoding thread's
    SqliteStatement m_one; // the inserting thread's
    SqliteStatement m_many;

    // Last, so that the threads end before anything they use goes; the
    // encoding thread, which feeds the inserting one, before that one.
    WriterThread<Encoded> m_inserter;
    WriterThread<Phrases> m_encoder;
};

} // namespace lexo
