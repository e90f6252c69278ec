#include "WindowAnalysisHost.h"

#include "ProcessState.h"
#include "TForm1.h"

#include <QCheckBox>
#include <QLineEdit>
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

AnalysisHost::Content WindowAnalysisHost::readContent()
{
    Content content {};
    onWindowThread(&m_form, [&] {
        content.text = m_form.contentText();
        content.splitNumber = SplitNumber;
        Q_EMIT m_form.contentRead();
    });
    return content;
}

bool WindowAnalysisHost::removeListChecked()
{
    if (!m_removeListChecked)
        onWindowThread(&m_form, [&] { m_removeListChecked = m_form.chk1->isChecked(); });
    return *m_removeListChecked;
}

bool WindowAnalysisHost::ignoreListChecked()
{
    if (!m_ignoreListChecked)
        onWindowThread(&m_form, [&] { m_ignoreListChecked = m_form.chk2->isChecked(); });
    return *m_ignoreListChecked;
}

int WindowAnalysisHost::minimumLength()
{
    // Mirrored by TrackBar2Change; no thread switch per phrase.
    return m_form.minimumLength();
}

QString WindowAnalysisHost::thresholdText()
{
    QString text;
    onWindowThread(&m_form, [&] { text = m_form.Edit1->text(); });
    return text;
}

void WindowAnalysisHost::addReportRows(const ReportRows &rows)
{
    for (qsizetype from = 0; from < rows.size(); from += rowsPerCall) {
        const ReportRows batch = rows.mid(from, rowsPerCall);
        onWindowThread(&m_form, [&] { m_form.appendReportRows(batch); });
    }
}

void WindowAnalysisHost::addLog(const QString &message)
{
    onWindowThread(&m_form, [&] { m_form.add_log(message); });
}

} // namespace lexo
