#include "store/PostgresCopyWriter.h"

#include "store/PostgresConnection.h"
#include "text/Failure.h"

namespace lexo {

namespace {

constexpr std::size_t queuedChunks = 4;

} // namespace

PostgresCopyWriter::PostgresCopyWriter(PostgresConnection &db)
    : m_db(db)
    , m_thread([this] { run(); })
{
}

PostgresCopyWriter::~PostgresCopyWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        m_drop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void PostgresCopyWriter::put(std::string &chunk)
{
    if (chunk.empty())
        return;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_queue.size() < queuedChunks || m_failure; });
    if (m_failure)
        throw Failure(*m_failure);
    m_queue.push_back(std::move(chunk));
    chunk.clear();
    if (!m_spare.empty()) {
        chunk = std::move(m_spare.back());
        m_spare.pop_back();
        chunk.clear();
    }
    lock.unlock();
    m_changed.notify_all();
}

void PostgresCopyWriter::finish()
{
    {
        std::unique_lock lock(m_mutex);
        m_closing = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return (m_queue.empty() && !m_busy) || m_failure; });
        m_drop = true; // after a failure, nothing more is sent
    }
    m_changed.notify_all();
    m_thread.join();
    if (m_failure)
        throw Failure(*m_failure);
}

void PostgresCopyWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return !m_queue.empty() || m_closing; });
        if (m_drop || m_failure || m_queue.empty())
            return;
        std::string chunk = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        m_changed.notify_all(); // room in the queue
        std::optional<QString> failure;
        try {
            m_db.putCopyData(chunk);
        } catch (const Failure &f) {
            failure = f.message();
        }
        lock.lock();
        m_busy = false;
        if (failure)
            m_failure = std::move(failure);
        m_spare.push_back(std::move(chunk));
        m_changed.notify_all();
    }
}

} // namespace lexo
