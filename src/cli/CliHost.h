#pragma once

#include "cli/CliOptions.h"
#include "cli/ErrorOutput.h"
#include "cli/RowWriter.h"
#include "engine/AnalysisHost.h"

namespace lexo::cli {

// The pass's window, without a window: the live settings come from the
// command line, rows go to the writer and log lines to err.
class CliHost final : public AnalysisHost
{
public:
    CliHost(const CliOptions &options, QString text, RowWriter &writer, ErrorOutput &err);

    QString readContent() override;
    int minimumLength() override;
    QString thresholdText() override;
    void addReportRows(const ReportRows &rows) override;
    void addLog(const QString &message) override;

private:
    const CliOptions &m_options;
    QString m_text;
    RowWriter &m_writer;
    ErrorOutput &m_err;
};

} // namespace lexo::cli
