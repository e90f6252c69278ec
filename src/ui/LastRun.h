#pragma once

#include "engine/PassResult.h"
#include "engine/PassSettings.h"
#include "ui/ExplorerInput.h"

#include <vector>

namespace lexo {

// The last finished or stopped run, as the result explorer works on it: its
// settings and content text as the run took them, its report rows and where
// every stored row came from. Collected while a run goes on; a failed run
// leaves the previous one in place.
class LastRun
{
public:
    void begin(const PassSettings &settings, int minimumLength);
    void noteContent(const QString &text);
    void addRows(const ReportRows &rows);
    void end(PassResult result);

    // The rows are joined into one list here, the first time they are asked
    // for after a run, not at the run's end, which would hold the window.
    const ExplorerInput &input();
    // Rises with every run that replaces the input.
    quint64 serial() const { return m_serial; }

private:
    ExplorerInput m_input;
    std::vector<ReportRows> m_inputBatches; // m_input's rows until input() joins them
    ExplorerInput m_running;
    std::vector<ReportRows> m_runningBatches; // shared with the report, not copied
    bool m_isRunning = false;
    quint64 m_serial = 0;
};

} // namespace lexo
