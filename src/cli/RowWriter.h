#pragma once

#include "CliOptions.h"
#include "ReportRow.h"

#include <QByteArray>
#include <cstdio>

namespace lexo::cli {

// Writes report rows to a stream in one of the output formats, batch by
// batch as the pass hands them over.
class RowWriter
{
public:
    RowWriter(OutputFormat format, std::FILE *out);

    void begin();
    void write(const ReportRows &rows);
    // Ends the output; throws lexo::Failure when the stream failed anywhere.
    void finish();

    // The bytes of one batch; exposed for tests of the formats.
    static QByteArray encode(OutputFormat format, const ReportRows &rows, bool firstBatch);

private:
    void put(const QByteArray &bytes);

    OutputFormat m_format;
    std::FILE *m_out;
    bool m_first = true;
};

} // namespace lexo::cli
