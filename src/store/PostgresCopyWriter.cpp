/*
 * Queues COPY chunks on a WriterThread whose callback passes each to putCopyData, so the caller
 * can fill the next while one is sent.
 */
#include "store/PostgresCopyWriter.h"

#include "store/PostgresConnection.h"

namespace lexo {

namespace {

constexpr std::size_t queuedChunks = 4;

} // namespace

PostgresCopyWriter::PostgresCopyWriter(PostgresConnection &db)
    : m_thread(queuedChunks, [&db](const std::string &chunk) { db.putCopyData(chunk); })
{
    m_thread.start();
}

void PostgresCopyWriter::put(std::string &chunk)
{
    if (chunk.empty())
        return;
    m_thread.put(chunk);
}

} // namespace lexo
