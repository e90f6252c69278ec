#include "cli/CliHost.h"

#include <utility>

namespace lexo::cli {

CliHost::CliHost(const CliOptions &options, QString text, RowWriter &writer, ErrorOutput &err)
    : m_options(options)
    , m_text(std::move(text))
    , m_writer(writer)
    , m_err(err)
{
}

QString CliHost::readContent()
{
    // Handed over once and not kept: the pass's word list shares this text.
    return std::exchange(m_text, QString());
}

int CliHost::minimumLength()
{
    return m_options.minLength;
}

QString CliHost::thresholdText()
{
    return m_options.minCount;
}

void CliHost::addReportRows(const ReportRows &rows)
{
    m_writer.write(rows);
}

void CliHost::addLog(const QString &message)
{
    m_err.line(message);
}

} // namespace lexo::cli
