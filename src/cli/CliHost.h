#pragma once

#include "AnalysisHost.h"
#include "CliOptions.h"
#include "RowWriter.h"

namespace lexo::cli {

// The pass's window, without a window: the settings come from the command
// line, rows go to the writer and log lines to standard error.
class CliHost final : public AnalysisHost
{
public:
    CliHost(const CliOptions &options, QString text, RowWriter &writer);

    Content readContent() override;
    bool removeListChecked() override;
    bool ignoreListChecked() override;
    int minimumLength() override;
    QString thresholdText() override;
    void addReportRows(const ReportRows &rows) override;
    void addLog(const QString &message) override;

private:
    const CliOptions &m_options;
    QString m_text;
    RowWriter &m_writer;
};

} // namespace lexo::cli
