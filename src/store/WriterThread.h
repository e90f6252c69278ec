#pragma once

#include "text/Failure.h"

#include <QString>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace lexo {

// Hands chunks of a pass's rows to a second thread that writes them to the
// database in order, so that splitting, filtering and encoding go on while
// the rows travel. At most a few chunks wait at once: put() waits while the
// queue is full, so the writer's memory stays bounded. Written chunks come
// back to the owner through put(), emptied but with their buffers, so a pass
// allocates only a few chunks in all.
//
// A failure to write is kept and thrown from the next put() or from
// finish(), as the very exception it was (a Failure, or a subclass such as
// StoppedWhileWaiting); any other std::exception becomes a Failure with its
// text. Later chunks are then dropped. Destroying the writer drops
// what is queued and stops the thread. Chunk is a buffer with clear().
template <typename Chunk> class WriterThread
{
public:
    // write runs on the writer's thread, once per chunk; atEnd runs there
    // too, as the thread ends, to let go of what belongs to the thread.
    WriterThread(std::size_t queuedChunks, std::function<void(const Chunk &)> write, std::function<void()> atEnd = {})
        : m_queuedChunks(queuedChunks)
        , m_write(std::move(write))
        , m_atEnd(std::move(atEnd))
    {
    }

    ~WriterThread()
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

    WriterThread(const WriterThread &) = delete;
    WriterThread &operator=(const WriterThread &) = delete;

    bool started() const { return m_thread.joinable(); }
    void start()
    {
        m_thread = std::thread([this] { run(); });
    }

    // Queues chunk and leaves it empty, with a written chunk's buffer to fill
    // again when there is one.
    void put(Chunk &chunk)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_queue.size() < m_queuedChunks || m_failure; });
        if (m_failure)
            std::rethrow_exception(m_failure);
        m_queue.push_back(std::move(chunk));
        if (!m_spare.empty()) {
            chunk = std::move(m_spare.back());
            m_spare.pop_back();
        } else {
            chunk = Chunk();
        }
        chunk.clear();
        lock.unlock();
        m_changed.notify_all();
    }

    // Writes everything put so far and waits for it; the thread then ends.
    // Throws the writer's failure.
    void finish()
    {
        {
            std::unique_lock lock(m_mutex);
            m_closing = true;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return (m_queue.empty() && !m_busy) || m_failure; });
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return !m_queue.empty() || m_closing; });
            if (m_drop || m_failure || m_queue.empty())
                break;
            Chunk chunk = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            m_changed.notify_all(); // room in the queue
            std::exception_ptr failure;
            try {
                m_write(chunk);
            } catch (const Failure &) {
                failure = std::current_exception();
            } catch (const std::exception &e) {
                failure = std::make_exception_ptr(Failure(QString::fromUtf8(e.what())));
            }
            lock.lock();
            m_busy = false;
            if (failure)
                m_failure = std::move(failure);
            chunk.clear();
            m_spare.push_back(std::move(chunk));
            m_changed.notify_all();
        }
        lock.unlock();
        if (m_atEnd)
            m_atEnd();
    }

    const std::size_t m_queuedChunks;
    const std::function<void(const Chunk &)> m_write;
    const std::function<void()> m_atEnd;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Chunk> m_queue;
    std::vector<Chunk> m_spare; // written chunks, kept for their buffers
    bool m_closing = false; // no more chunks will come
    bool m_drop = false; // the owner gave up: drop what is queued
    bool m_busy = false; // the thread is writing a chunk
    std::exception_ptr m_failure;
    std::thread m_thread;
};

} // namespace lexo
