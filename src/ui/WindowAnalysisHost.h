#pragma once

#include "AnalysisHost.h"

#include <optional>

class TForm1;

namespace lexo {

// The analysis pass's view of the main window. It lives on the worker; every
// read of a control and every write to the report view or the event log is a
// blocking queued call carried out on the window's thread, so the worker
// never touches a window object itself.
class WindowAnalysisHost final : public AnalysisHost
{
public:
    explicit WindowAnalysisHost(TForm1 &form);

    Content readContent() override;
    bool removeListChecked() override;
    bool ignoreListChecked() override;
    int minimumLength() override;
    QString thresholdText() override;
    void addReportRows(const ReportRows &rows) override;
    void addLog(const QString &message) override;

    // Rows handed to the window per call: large enough to keep the number of
    // thread switches small, small enough that the window stays responsive.
    static constexpr qsizetype rowsPerCall = 4096;

private:
    TForm1 &m_form;
    // The two switches are locked for the whole run, so one read each.
    std::optional<bool> m_removeListChecked;
    std::optional<bool> m_ignoreListChecked;
};

} // namespace lexo
