#pragma once

#include "engine/PassResult.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <vector>

class QThread;

namespace lexo {

class FailureHandler;

// The background-thread component of the main window: runs one body at a time
// on a worker thread and reports its end on the owner's thread.
//
// - start(): does nothing while a worker is held; otherwise creates a worker
//   with a clear stop flag and its own copy of the execute body, keeps it and
//   lets it run. Returns at once.
// - The worker calls the execute body once, unless its stop flag is already set
//   when it begins (the result then says stopped). A failure leaving the body
//   is caught on the worker and becomes the result's failure.
// - However the body ended, the worker makes one blocking call onto the owner's
//   thread, which drops the worker reference and then calls the terminate
//   handler with the body's result.
// - A failure leaving the terminate handler goes to the failure handler lent
//   with setFailureHandler() (the warning log without one).
// - stop(): sets the held worker's stop flag (clear to set only). Returns at once.
// - shutdown() (also run by the destructor): the end call only drops the
//   reference, the stop flag is set and the owner's thread waits, still serving
//   the worker's blocking calls, until the reference is dropped.
class BackgroundThread : public QObject
{
    Q_OBJECT

public:
    using Execute = std::function<PassResult(const std::atomic_bool &terminated)>;
    using Terminate = std::function<void(const PassResult &result)>;

    explicit BackgroundThread(QObject *parent = nullptr);
    ~BackgroundThread() override;

    void setOnExecute(Execute execute);
    void setOnTerminate(Terminate terminate);
    // Lent by the owner, who keeps it alive as long as this object.
    void setFailureHandler(const FailureHandler *failureHandler);

    void start();
    void stop();
    void shutdown();

    bool isRunning() const { return m_worker != nullptr; }

private:
    class Worker;

    void endCall(Worker *worker, const PassResult &result);
    void release(Worker *worker);

    Execute m_execute;
    Terminate m_terminate;
    const FailureHandler *m_failureHandler = nullptr;
    Worker *m_worker = nullptr; // the worker reference
    std::vector<Worker *> m_ended; // dropped but maybe not yet returned
    bool m_ending = false; // program end: the end call only drops the reference
};

} // namespace lexo
