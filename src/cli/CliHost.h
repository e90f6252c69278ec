#pragma once

#include "cli/CliOptions.h"
#include "cli/ErrorOutput.h"
#include "cli/RowWriter.h"
#include "engine/AnalysisHost.h"

#include <memory>

namespace lexo {
class TextFileStream;
} // namespace lexo

namespace lexo::cli {

// The pass's window, without a window: the live settings come from the
// command line, rows go to the writer and log lines to err.
class CliHost final : public AnalysisHost
{
public:
    CliHost(const CliOptions &options, QString text, RowWriter &writer, ErrorOutput &err);
    // The content read from stream a piece at a time; at its end, bytes the
    // code page could not read are warned about on err.
    CliHost(const CliOptions &options, std::unique_ptr<TextFileStream> stream, RowWriter &writer, ErrorOutput &err);
    ~CliHost() override;

    QString readContent() override;
    bool streamsContent() const override { return m_stream != nullptr; }
    bool nextContentPiece(QString &piece) override;
    qint64 contentSizeHint() const override;
    int minimumLength() override;
    QString thresholdText() override;
    void addReportRows(const ReportRows &rows) override;
    void addLog(const QString &message) override;

private:
    const CliOptions &m_options;
    QString m_text;
    std::unique_ptr<TextFileStream> m_stream;
    RowWriter &m_writer;
    ErrorOutput &m_err;
};

} // namespace lexo::cli
