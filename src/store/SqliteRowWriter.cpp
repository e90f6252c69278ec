#include "store/SqliteRowWriter.h"

#include "store/SqliteDatabase.h"

#include <charconv>

namespace lexo {

namespace {

// Rows per statement: about twice the single-row rate, and well under
// SQLite's limit on parameters.
constexpr std::size_t rowsPerStatement = 64;
// A batch is handed over at this many bytes or rows, whichever comes first;
// with the queue's bound this caps the writer's memory at a few MiB.
constexpr std::size_t batchBytes = std::size_t(1) << 20;
constexpr std::size_t batchRows = 16384;
constexpr std::size_t queuedBatches = 4;

std::string insertStatement(std::size_t rows)
{
    std::string sql = "insert into words(wf_id,wf_word) values(?,?)";
    for (std::size_t i = 1; i < rows; ++i)
        sql += ",(?,?)";
    return sql;
}

} // namespace

SqliteRowWriter::SqliteRowWriter(SqliteDatabase &db)
    : m_db(db)
    , m_thread(
          queuedBatches, [this](const Batch &batch) { insertBatch(batch); },
          [this] {
              // The statements belong to the thread's turn with the connection.
              m_many.finalize();
              m_one.finalize();
          })
{
}

void SqliteRowWriter::add(qint32 id, QStringView phrase)
{
    if (!m_thread.started()) {
        // Prepared here, on the owner's thread, so that a table that cannot
        // take the rows fails the first insert; the thread started after
        // this owns the statements from then on.
        m_one = m_db.prepare(insertStatement(1).c_str());
        m_many = m_db.prepare(insertStatement(rowsPerStatement).c_str());
        m_thread.start();
    }
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    m_filling.bytes.append(digits, end);
    m_filling.ends.push_back(std::uint32_t(m_filling.bytes.size()));
    appendStoredUtf8(phrase, m_filling.bytes);
    m_filling.ends.push_back(std::uint32_t(m_filling.bytes.size()));
    if (m_filling.bytes.size() >= batchBytes || m_filling.rows() >= batchRows)
        m_thread.put(m_filling);
}

void SqliteRowWriter::finish()
{
    if (!m_thread.started())
        return; // nothing was added
    if (m_filling.rows())
        m_thread.put(m_filling);
    m_thread.finish();
}

void SqliteRowWriter::insertBatch(const Batch &batch)
{
    const char *const bytes = batch.bytes.data();
    const std::size_t rows = batch.rows();
    std::size_t row = 0;
    std::uint32_t start = 0;
    auto bindRow = [&](SqliteStatement &statement, int firstIndex) {
        const std::uint32_t idEnd = batch.ends[2 * row];
        const std::uint32_t phraseEnd = batch.ends[2 * row + 1];
        statement.bindStaticUtf8(firstIndex, bytes + start, int(idEnd - start));
        statement.bindStaticUtf8(firstIndex + 1, bytes + idEnd, int(phraseEnd - idEnd));
        start = phraseEnd;
        ++row;
    };
    while (rows - row >= rowsPerStatement) {
        for (std::size_t i = 0; i < rowsPerStatement; ++i)
            bindRow(m_many, int(2 * i + 1));
        m_many.execute();
    }
    while (row < rows) {
        bindRow(m_one, 1);
        m_one.execute();
    }
}

} // namespace lexo
