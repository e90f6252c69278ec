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
    onWindowThread(&m_form, [&] { m_form.appendReportRows(rows); });
}

void WindowAnalysisHost::addLog(const QString &message)
{
    onWindowThread(&m_form, [&] { m_form.add_log(message); });
}

} // namespace lexo
