#pragma once

#include "ExplorerInput.h"
#include "PassResult.h"
#include "PassSettings.h"

namespace lexo {

// The last finished or stopped run, as the result explorer works on it: its
// settings and content text as the run took them, its report rows and where
// every stored row came from. Collected while a run goes on; a failed run
// leaves the previous one in place.
class LastRun
{
public:
    void begin(const PassSettings &settings);
    void noteContent(const QString &text);
    void addRows(const ReportRows &rows);
    void end(PassResult result);

    const ExplorerInput &input() const { return m_input; }
    // Rises with every run that replaces the input.
    quint64 serial() const { return m_serial; }

private:
    ExplorerInput m_input;
    ExplorerInput m_running;
    bool m_isRunning = false;
    quint64 m_serial = 0;
};

} // namespace lexo
