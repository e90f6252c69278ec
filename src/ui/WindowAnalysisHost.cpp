#include "ui/WindowAnalysisHost.h"

#include "ui/TForm1.h"

#include <QThread>

namespace lexo {

namespace {

// Runs `call` on the window's thread and waits for it. Called from that
// thread itself (a test driving the host directly), it simply runs.
template <typename Call> void onWindowThread(QObject *window, Call &&call)
{
    if (QThread::currentThread() == window->thread())
        call();
    else
        QMetaObject::invokeMethod(window, std::forward<Call>(call), Qt::BlockingQueuedConnection);
}

} // namespace

WindowAnalysisHost::WindowAnalysisHost(TForm1 &form)
    : m_form(form)
{
}

QString WindowAnalysisHost::readContent()
{
    QString text;
    onWindowThread(&m_form, [&] {
        text = m_form.contentTextForRun();
        Q_EMIT m_form.contentRead();
    });
    return text;
}

int WindowAnalysisHost::minimumLength()
{
    // Mirrored by TrackBar2Change; no thread switch per phrase.
    return m_form.minimumLength();
}

QString WindowAnalysisHost::thresholdText()
{
    QString text;
    onWindowThread(&m_form, [&] { text = m_form.thresholdText(); });
    return text;
}

void WindowAnalysisHost::addReportRows(const ReportRows &rows)
{
    if (QThread::currentThread() == m_form.thread()) {
        m_form.appendReportRows(rows);
        return;
    }
    // Not waited for: the pass goes on ranking while the window takes the
    // rows, and batches that arrive while the window is busy are all added
    // before the view lays its rows out again, once. The batch is shared,
    // not copied. Every call of the host goes through the window thread's
    // one queue of posted events, so the rows still come before the log
    // lines and the end of the run that follow them.
    QMetaObject::invokeMethod(
        &m_form, [form = &m_form, rows] { form->appendReportRows(rows); }, Qt::QueuedConnection);
}

void WindowAnalysisHost::addLog(const QString &message)
{
    onWindowThread(&m_form, [&] { m_form.add_log(message); });
}

} // namespace lexo
