#pragma once

#include "engine/AnalysisHost.h"

class TForm1;

namespace lexo {

// The analysis pass's view of the main window. It lives on the worker; every
// read of a control and every write to the report view or the event log is a
// blocking queued call carried out on the window's thread, so the worker
// never touches a window object itself. The pass hands report rows over in
// batches already; each batch is one call.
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
