#pragma once

#include "store/WriterThread.h"

#include <string>

namespace lexo {

class PostgresConnection;

// Sends the data of one COPY ... FROM STDIN to the server on a second thread
// (a WriterThread of text chunks). While the writer lives, the connection
// belongs to its thread: the owner must not use it until finish() has
// returned or the writer is destroyed. A failure to send is kept and thrown
// from the next put() or from finish(); later data is then dropped.
class PostgresCopyWriter
{
public:
    explicit PostgresCopyWriter(PostgresConnection &db);

    // Queues chunk (left empty, with a buffer to fill again); waits while
    // the queue is full, so the writer's memory stays a few chunks.
    void put(std::string &chunk);
    // Sends everything put so far and waits for it; the connection is then
    // the owner's again. Throws the writer's failure.
    void finish() { m_thread.finish(); }

private:
    WriterThread<std::string> m_thread;
};

} // namespace lexo
