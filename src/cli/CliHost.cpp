#include "cli/CliHost.h"

#include "cli/InputText.h"
#include "lists/TextFileStream.h"

#include <utility>

namespace lexo::cli {

CliHost::CliHost(const CliOptions &options, QString text, RowWriter &writer, ErrorOutput &err)
    : m_options(options)
    , m_text(std::move(text))
    , m_writer(writer)
    , m_err(err)
{
}

CliHost::CliHost(const CliOptions &options, std::unique_ptr<TextFileStream> stream, RowWriter &writer, ErrorOutput &err)
    : m_options(options)
    , m_stream(std::move(stream))
    , m_writer(writer)
    , m_err(err)
{
}

CliHost::~CliHost() = default;

QString CliHost::readContent()
{
    // Handed over once and not kept: the pass reads this text in pieces.
    return std::exchange(m_text, QString());
}

bool CliHost::nextContentPiece(QString &piece)
{
    if (!m_stream)
        return false;
    if (m_stream->next(piece))
        return true;
    // The end: a bad byte after a UTF-8 mark (the file changed since it was
    // checked) fails the pass; bytes read as U+FFFD are warned about.
    checkDecoding(m_options.input, m_stream->notes(), m_err);
    m_stream.reset();
    return false;
}

qint64 CliHost::contentSizeHint() const
{
    return m_stream ? m_stream->size() : -1; // the file's bytes; -1 for standard input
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
