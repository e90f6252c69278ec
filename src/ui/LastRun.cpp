/*
 * Collects a run in m_running and m_runningBatches and swaps it into m_input only when end() sees
 * that it did not fail. The calls come in the order begin(), then noteContent() and addRows(),
 * then end(); outside a run the last three do nothing. input() later joins the batches into a
 * single list.
 */
#include "ui/LastRun.h"

namespace lexo {

void LastRun::begin(const PassSettings &settings, int minimumLength)
{
    m_running = ExplorerInput();
    m_runningBatches.clear();
    m_running.splitNumber = settings.splitNumber;
    m_running.removeListChecked = settings.useRemoveList;
    m_running.removeList = settings.removeList;
    m_running.ignoreListChecked = settings.useIgnoreList;
    m_running.ignoreList = settings.ignoreList;
    m_running.minimumLength = minimumLength;
    m_running.textOptions = settings.textOptions;
    m_running.stopWords = settings.stopWords;
    m_isRunning = true;
}

void LastRun::noteContent(const QString &text)
{
    if (m_isRunning)
        m_running.contentText = text;
}

void LastRun::addRows(const ReportRows &rows)
{
    if (m_isRunning && !rows.isEmpty())
        m_runningBatches.push_back(rows);
}

void LastRun::end(PassResult result)
{
    if (!m_isRunning)
        return;
    m_isRunning = false;
    // The serial stays as it was too; begin() clears what the failed run had collected.
    if (result.failure)
        return;
    m_running.storedRows = std::move(result.storedRows);
    m_running.stopped = result.stopped;
    m_input = std::move(m_running);
    m_inputBatches = std::move(m_runningBatches);
    m_running = ExplorerInput();
    m_runningBatches.clear();
    ++m_serial;
}

const ExplorerInput &LastRun::input()
{
    // The batches are cleared once joined, so later calls return the same list without adding the
    // rows twice.
    if (!m_inputBatches.empty()) {
        qsizetype rows = 0;
        for (const ReportRows &batch : m_inputBatches)
            rows += batch.size();
        m_input.rows.reserve(rows);
        for (const ReportRows &batch : m_inputBatches)
            m_input.rows += batch;
        m_inputBatches.clear();
    }
    return m_input;
}

} // namespace lexo
