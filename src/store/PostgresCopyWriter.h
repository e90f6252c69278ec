#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace lexo {

class PostgresConnection;

// Sends the data of one COPY ... FROM STDIN to the server on a second thread,
// so that splitting, filtering and encoding go on while the rows travel.
// While the writer lives, the connection belongs to its thread: the owner
// must not use it until finish() has returned or the writer is destroyed. A
// failure to send is kept and thrown from the next put() or from finish();
// later data is then dropped.
class PostgresCopyWriter
{
public:
    explicit PostgresCopyWriter(PostgresConnection &db);
    // Drops the data not yet sent and stops the thread.
    ~PostgresCopyWriter();
    PostgresCopyWriter(const PostgresCopyWriter &) = delete;
    PostgresCopyWriter &operator=(const PostgresCopyWriter &) = delete;

    // Queues chunk (left empty, with a buffer to fill again); waits while
    // the queue is full, so the writer's memory stays a few chunks.
    void put(std::string &chunk);
    // Sends everything put so far and waits for it; the connection is then
    // the owner's again. Throws the writer's failure.
    void finish();

private:
    void run();

    PostgresConnection &m_db;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_queue;
    std::deque<std::string> m_spare; // sent chunks, kept for their buffers
    bool m_closing = false; // no more chunks will come
    bool m_drop = false; // the owner gave up: drop what is queued
    bool m_busy = false; // the thread is sending a chunk
    std::optional<QString> m_failure;
    std::thread m_thread;
};

} // namespace lexo
