#include "run/BackgroundThread.h"

#include "run/FailureHandler.h"

#include <QEventLoop>
#include <QThread>
#include <algorithm>
#include <exception>
#include <utility>

namespace lexo {

class BackgroundThread::Worker : public QThread
{
public:
    Worker(BackgroundThread *owner, Execute execute)
        : m_owner(owner)
        , m_execute(std::move(execute))
    {
    }

    std::atomic_bool terminated { false };

protected:
    void run() override
    {
        PassResult result;
        // The flag may have been set between start() and the thread beginning.
        if (terminated.load()) {
            result.stopped = true;
        } else {
            try {
                if (m_execute)
                    result = m_execute(terminated);
            } catch (...) {
                // Kept for the completion handler; it never reaches the
                // application-wide failure handler.
                result.failure = FailureHandler::currentExceptionMessage();
            }
        }
        // The owner lives on the user-interface thread: this blocks until the
        // end call (and the completion handler) has returned there.
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, self = this, &result] { owner->endCall(self, result); },
            Qt::BlockingQueuedConnection);
    }

private:
    BackgroundThread *m_owner;
    const Execute m_execute; // this run's own copy
};

BackgroundThread::BackgroundThread(QObject *parent)
    : QObject(parent)
{
}

BackgroundThread::~BackgroundThread()
{
    shutdown();
}

void BackgroundThread::setOnExecute(Execute execute)
{
    m_execute = std::move(execute);
}

void BackgroundThread::setOnTerminate(Terminate terminate)
{
    m_terminate = std::move(terminate);
}

void BackgroundThread::setFailureHandler(const FailureHandler *failureHandler)
{
    m_failureHandler = failureHandler;
}

void BackgroundThread::start()
{
    if (m_worker || m_ending)
        return;
    auto *worker = new Worker(this, m_execute);
    connect(worker, &QThread::finished, this, [this, worker] { release(worker); });
    m_worker = worker;
    worker->start(QThread::NormalPriority);
}

void BackgroundThread::stop()
{
    if (m_worker)
        m_worker->terminated.store(true);
}

void BackgroundThread::endCall(Worker *worker, const PassResult &result)
{
    if (m_worker == worker)
        m_worker = nullptr;
    m_ended.push_back(worker);
    if (!m_ending && m_terminate)
        (m_failureHandler ? *m_failureHandler : FailureHandler()).runGuarded([&] { m_terminate(result); });
}

void BackgroundThread::release(Worker *worker)
{
    auto it = std::find(m_ended.begin(), m_ended.end(), worker);
    if (it == m_ended.end())
        return;
    m_ended.erase(it);
    worker->wait();
    delete worker;
}

void BackgroundThread::shutdown()
{
    m_ending = true;
    if (m_worker) {
        m_worker->terminated.store(true);
        // Never a plain wait here: the worker may be inside a blocking call
        // onto this thread. Serve events until its end call has run.
        QEventLoop loop;
        while (m_worker)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Past their end call the workers only return, so joining them is safe.
    for (Worker *worker : std::exchange(m_ended, {})) {
        worker->wait();
        delete worker;
    }
}

} // namespace lexo
