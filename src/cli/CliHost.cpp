#include "cli/CliHost.h"

#include <cstdio>

namespace lexo::cli {

CliHost::CliHost(const CliOptions &options, QString text, RowWriter &writer)
    : m_options(options)
    , m_text(std::move(text))
    , m_writer(writer)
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
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace lexo::cli
