#pragma once

#include "engine/AnalysisHost.h"

class TForm1;

namespace lexo {

// The analysis pass's view of the main window. It lives on the worker; every
// read of a control and every write to the report view or the event log is a
// queued call carried out on the window's thread, so the worker never
// touches a window object itself. Reads and log lines wait for the window;
// report rows, which the pass hands over in batches, one call each, do not.
class WindowAnalysisHost final : public AnalysisHost
{
public:
    explicit WindowAnalysisHost(TForm1 &form);

    QString readContent() override;
    int minimumLength() override;
    QString thresholdText() override;
    void addReportRows(const ReportRows &rows) override;
    void addLog(const QString &message) override;

private:
    TForm1 &m_form;
};

} // namespace lexo
