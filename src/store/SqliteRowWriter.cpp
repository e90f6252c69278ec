#include "store/SqliteRowWriter.h"

#include "store/SqliteDatabase.h"

#include <charconv>
#include <utility>

namespace lexo {

namespace {

// Rows per statement: about twice the single-row rate, and well under
// SQLite's limit on parameters.
constexpr std::size_t rowsPerStatement = 64;
// With the queues' bound this caps the writer's batches at a few MiB.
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
    , m_inserter(
          queuedBatches, [this](const Encoded &batch) { insertBatch(batch); },
          [this] {
              // The statements belong to the thread's turn with the connection.
              m_many.finalize();
              m_one.finalize();
          })
    , m_encoder(queuedBatches, [this](const Phrases &batch) { encodeBatch(batch); })
{
}

void SqliteRowWriter::add(qint32 id, QStringView phrase)
{
    if (!m_inserter.started()) {
        // Prepared here, on the owner's thread, so that a table that cannot
        // take the rows fails the first insert; the thread started after
        // this owns the statements from then on.
        m_one = m_db.prepare(insertStatement(1).c_str());
        m_many = m_db.prepare(insertStatement(rowsPerStatement).c_str());
        m_inserter.start();
        m_encoder.start();
    }
    const auto *const units = reinterpret_cast<const char16_t *>(phrase.utf16());
    m_filling.units.insert(m_filling.units.end(), units, units + phrase.size());
    m_filling.ends.push_back(std::uint32_t(m_filling.units.size()));
    m_filling.ids.push_back(id);
    if (m_filling.units.size() >= batchUnits || m_filling.rows() >= batchRows)
        m_encoder.put(m_filling);
}

void SqliteRowWriter::flush(std::function<void()> then)
{
    m_flushed = true;
    if (!m_inserter.started()) {
        m_then = std::move(then); // nothing was added: finish() runs it
        return;
    }
    m_filling.then = std::move(then);
    m_encoder.put(m_filling);
}

void SqliteRowWriter::finish()
{
    if (!m_flushed)
        flush(nullptr);
    if (!m_inserter.started()) {
        if (m_then)
            std::exchange(m_then, nullptr)();
        return;
    }
    m_encoder.finish(); // every batch queued for the inserting thread
    m_inserter.finish();
}

void SqliteRowWriter::encodeBatch(const Phrases &batch)
{
    for (std::size_t row = 0; row < batch.rows(); ++row) {
        const QStringView phrase = batch.phrase(row);
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, batch.ids[row]).ptr;
        m_encoding.bytes.append(digits, end);
        m_encoding.ends.push_back(std::uint32_t(m_encoding.bytes.size()));
        appendStoredUtf8(phrase, m_encoding.bytes);
        m_encoding.ends.push_back(std::uint32_t(m_encoding.bytes.size()));
    }
    m_encoding.then = batch.then;
    // Throws the inserting thread's failure, which this thread then keeps
    // for the owner.
    m_inserter.put(m_encoding);
}

void SqliteRowWriter::insertBatch(const Encoded &batch)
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
    if (batch.then)
        batch.then();
}

} // namespace lexo
