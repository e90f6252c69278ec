/*
 * Checks a worker that runs one function on its own thread and then hands the result to a second
 * function on the owner's thread. That second step needs the owner's event loop, so the tests wait
 * with the QTRY macros, which handle events while they poll. Semaphores and atomics hold the body
 * at known points, which makes starting twice, stopping, and ending the program in the middle of a
 * call repeatable. Exceptions are followed along two ways: from the body into the result, and from
 * the end call to the failure handler.
 */
#include "run/BackgroundThread.h"
#include "run/FailureHandler.h"
#include "text/Failure.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <stdexcept>

using lexo::BackgroundThread;
using lexo::PassResult;

namespace {
// A blocking call onto the test's (user-interface) thread, the way the window's
// bridge makes its calls.
void callOnMainThread(QObject *context, const std::function<void()> &call)
{
    // The caller sleeps until the context's thread has run the call. That thread must therefore be
    // handling events, and calling this from that same thread would deadlock.
    QMetaObject::invokeMethod(context, call, Qt::BlockingQueuedConnection);
}
} // namespace

class TestBackgroundThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsBodyOnWorkerThenEndCallOnOwnerThread();
    void startWhileRunningStartsNoSecondWorker();
    void stopSetsFlagOnceAndOnlyWithWorker();
    void failureLeavingBodyIsCaughtAndKept_data();
    void failureLeavingBodyIsCaughtAndKept();
    void referenceDroppedBeforeTerminateSoStartThereRuns();
    void programEndServesBlockingCallsAndSkipsTerminate();
    void failureInTerminateGoesToFailureHandler();
};

void TestBackgroundThread::runsBodyOnWorkerThenEndCallOnOwnerThread()
{
    BackgroundThread thread;
    // Written by the worker without a lock. It is read only after the end call has been seen, when
    // the body is over.
    QThread *bodyThread = nullptr;
    QThread *terminateThread = nullptr;
    int terminations = 0;
    PassResult ended;
    // Set beforehand so that the later check proves the result was really replaced.
    ended.failure = QStringLiteral("unset");
    thread.setOnExecute([&](const std::atomic_bool &terminated) {
        bodyThread = QThread::currentThread();
        PassResult result;
        // A flag already set at the start would show up as -1 in place of 7.
        result.rowsStored = terminated.load() ? -1 : 7;
        result.rowsShown = 3;
        return result;
    });
    thread.setOnTerminate([&](const PassResult &result) {
        terminateThread = QThread::currentThread();
        ended = result;
        ++terminations;
    });

    thread.start();
    QVERIFY(thread.isRunning());
    // Events must be handled here, or the end call would never reach this thread and the count
    // would stay 0.
    QTRY_COMPARE(terminations, 1);
    QVERIFY(bodyThread && bodyThread != QThread::currentThread());
    QCOMPARE(terminateThread, QThread::currentThread());
    // The body's own result reaches the owner's thread.
    QVERIFY(!ended.failure.has_value());
    QCOMPARE(ended.rowsStored, 7);
    QCOMPARE(ended.rowsShown, 3);
    QVERIFY(!ended.stopped);
    QVERIFY(!thread.isRunning());
}

void TestBackgroundThread::startWhileRunningStartsNoSecondWorker()
{
    BackgroundThread thread;
    // Holds the body, so the worker is surely still at work during the second and third start.
    QSemaphore release;
    std::atomic_int bodies { 0 };
    int terminations = 0;
    thread.setOnExecute([&](const std::atomic_bool &) {
        ++bodies;
        release.acquire();
        return PassResult {};
    });
    thread.setOnTerminate([&](const PassResult &) { ++terminations; });

    thread.start(); // returns at once although the body blocks
    thread.start();
    thread.start();
    QTRY_COMPARE(bodies.load(), 1);
    QVERIFY(thread.isRunning());
    // Three permits, one for each start, let any surplus worker run through and be counted instead
    // of hanging.
    release.release(3);
    QTRY_COMPARE(terminations, 1);
    QTest::qWait(50); // give a wrongly started second worker the chance to show
    QCOMPARE(bodies.load(), 1);
    QCOMPARE(terminations, 1);
}

void TestBackgroundThread::stopSetsFlagOnceAndOnlyWithWorker()
{
    BackgroundThread thread;
    thread.stop(); // without a worker: nothing, and the next worker starts clear
    QVERIFY(!thread.isRunning());

    QSemaphore entered;
    QSemaphore stopSeen;
    std::atomic_int polls { 0 };
    std::atomic_bool setAtStart { false };
    bool sawClearAfterSet = false;
    int terminations = 0;
    thread.setOnExecute([&](const std::atomic_bool &terminated) {
        // Once true it stays true, so a flag found set at the start of either worker is not
        // forgotten.
        setAtStart = setAtStart || terminated.load();
        entered.release();
        bool seenSet = false;
        while (true) {
            ++polls;
            if (terminated.load()) {
                if (!seenSet)
                    stopSeen.release();
                seenSet = true;
            } else if (seenSet)
                sawClearAfterSet = true;
            // After seeing the stop the body keeps polling until the count has passed 1000, which
            // gives a flag that falls back to clear time to be noticed. The count is not reset, so
            // the second worker leaves as soon as it sees its stop.
            if (seenSet && polls > 1000)
                break;
            QThread::yieldCurrentThread();
        }
        return PassResult {};
    });
    thread.setOnTerminate([&](const PassResult &) { ++terminations; });

    thread.start();
    // The time limit of ten seconds turns a worker that never starts into a failed test instead of
    // a hang. The body has written setAtStart before it releases this semaphore.
    QVERIFY(entered.tryAcquire(1, 10000));
    QVERIFY(!setAtStart);
    thread.stop();
    QVERIFY(stopSeen.tryAcquire(1, 10000)); // the worker's own flag is set
    thread.stop(); // a second stop changes nothing
    QTRY_COMPARE(terminations, 1);
    QVERIFY(!sawClearAfterSet);

    // The next worker starts clear.
    thread.start();
    QVERIFY(entered.tryAcquire(1, 10000));
    QVERIFY(!setAtStart);
    thread.stop();
    QTRY_COMPARE(terminations, 2);
}

void TestBackgroundThread::failureLeavingBodyIsCaughtAndKept_data()
{
    // Picks what the body throws: 0 a Failure, 1 a std::runtime_error, 2 a plain int. The int
    // carries no text, so a fixed message is expected for it.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("lexo failure") << 0 << QStringLiteral("file is not a database");
    QTest::newRow("std exception") << 1 << QStringLiteral("bad thing");
    QTest::newRow("anything else") << 2 << QStringLiteral("Unknown failure");
}

void TestBackgroundThread::failureLeavingBodyIsCaughtAndKept()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QStringList reported;
    // Declared before the thread, which gets its address, so it is destroyed after the thread.
    const lexo::FailureHandler failureHandler([&](const QString &m) { reported << m; });

    BackgroundThread thread;
    thread.setFailureHandler(&failureHandler);
    std::optional<QString> failure;
    int terminations = 0;
    // The return type must be written out, as the body only throws and would otherwise be taken to
    // return nothing.
    thread.setOnExecute([&](const std::atomic_bool &) -> PassResult {
        if (kind == 0)
            throw lexo::Failure(message);
        if (kind == 1)
            throw std::runtime_error(message.toStdString());
        throw 42;
    });
    thread.setOnTerminate([&](const PassResult &result) {
        failure = result.failure;
        ++terminations;
    });
    thread.start();
    QTRY_COMPARE(terminations, 1);
    // The message arrives as part of the result, so the end call runs after a failed body too.
    QCOMPARE(failure, std::optional<QString>(message));
    // The pass's failure never reaches the application-wide handler.
    QVERIFY(reported.isEmpty());
}

void TestBackgroundThread::referenceDroppedBeforeTerminateSoStartThereRuns()
{
    BackgroundThread thread;
    std::atomic_int bodies { 0 };
    QList<bool> runningInTerminate;
    thread.setOnExecute([&](const std::atomic_bool &) {
        ++bodies;
        return PassResult {};
    });
    // The first end call records false and starts a second worker; its end call records false
    // again and starts nothing. Were the first worker still counted as running here, start() would
    // do nothing and the list would stay at one entry.
    thread.setOnTerminate([&](const PassResult &) {
        runningInTerminate << thread.isRunning();
        if (runningInTerminate.size() == 1)
            thread.start(); // like Tools > Start chosen right after the end
    });
    thread.start();
    QTRY_COMPARE(runningInTerminate.size(), 2);
    QCOMPARE(runningInTerminate, (QList<bool> { false, false }));
    QCOMPARE(bodies.load(), 2);
}

void TestBackgroundThread::programEndServesBlockingCallsAndSkipsTerminate()
{
    // Lives on the test's thread, so the worker's calls are run there, and outside the block, so
    // it outlasts the worker.
    QObject uiContext;
    std::atomic_int servedCalls { 0 };
    int terminations = 0;
    {
        BackgroundThread thread;
        thread.setOnExecute([&](const std::atomic_bool &terminated) {
            // Keep making blocking calls until told to stop, so that the
            // program-end wait meets the worker inside one of them.
            while (!terminated.load()) {
                callOnMainThread(&uiContext, [&] { ++servedCalls; });
            }
            // One more after the stop, as the pass's "Thread Terminated." log.
            callOnMainThread(&uiContext, [&] { ++servedCalls; });
            return PassResult {};
        });
        thread.setOnTerminate([&](const PassResult &) { ++terminations; });
        thread.start();
        QTRY_VERIFY(servedCalls.load() > 0);
        const int servedBefore = servedCalls.load();
        // The wait has to keep serving the worker's calls. If it only waited, the worker would
        // sleep in its call while this thread slept waiting for the worker.
        thread.shutdown(); // must not deadlock
        QVERIFY(!thread.isRunning());
        // No events are handled between taking servedBefore and shutdown(), so any further call
        // was served within shutdown(), at least the one made after the stop.
        QVERIFY(servedCalls.load() > servedBefore);
        thread.start(); // ending: no new worker
        QVERIFY(!thread.isRunning());
    } // the destructor finds nothing more to wait for
    // The worker did finish, but after shutdown() its end call is left out.
    QCOMPARE(terminations, 0);
}

void TestBackgroundThread::failureInTerminateGoesToFailureHandler()
{
    QStringList reported;
    const lexo::FailureHandler failureHandler([&](const QString &m) { reported << m; });
    BackgroundThread thread;
    thread.setFailureHandler(&failureHandler);
    thread.setOnExecute([](const std::atomic_bool &) { return PassResult {}; });
    // This throws on the owner's thread, inside the handling of an event, where no code of the
    // test could catch it. The handler gets the message instead.
    thread.setOnTerminate([](const PassResult &) { throw lexo::Failure(QStringLiteral("late")); });
    thread.start();
    QTRY_COMPARE(reported, QStringList { QStringLiteral("late") });
    // The worker is let go even though its end call threw.
    QVERIFY(!thread.isRunning());
}

QTEST_GUILESS_MAIN(TestBackgroundThread)
#include "tst_backgroundthread.moc"
