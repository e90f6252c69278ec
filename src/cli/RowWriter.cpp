#include "cli/RowWriter.h"

#include "cli/CliText.h"
#include "engine/ExportLine.h"
#include "engine/FieldText.h"
#include "engine/SpreadsheetText.h"
#include "lists/CodePage.h"
#include "text/Failure.h"

namespace lexo::cli {

RowWriter::RowWriter(OutputFormat format, std::FILE *out, bool byteOrderMark, TextCells cells)
    : m_format(format)
    , m_out(out)
    , m_byteOrderMark(byteOrderMark)
    , m_cells(cells)
{
    m_pending.reserve(pendingLimit);
}

RowWriter::~RowWriter()
{
    writePending();
}

QByteArray RowWriter::encode(
    OutputFormat format, const ReportRows &rows, bool firstBatch, const SpellingCounts *spellings)
{
    switch (format) {
    case OutputFormat::Lines: {
        // The export file's bytes: every line followed by CR LF, in the code page.
        QString text;
        for (const ReportRow &row : rows) {
            text += exportLine(row);
            text += QLatin1StringView("\r\n");
        }
        return ansiCodePage().fromUnicode(text);
    }
    case OutputFormat::Tsv: {
        QString text;
        for (const ReportRow &row : rows) {
            appendTsvField(text, row.phrase);
            text += u'\t';
            text += row.count;
            if (spellings) {
                text += u'\t';
                appendTsvField(text, spellings->cellOf(row.phrase));
            }
            text += u'\n';
        }
        return text.toUtf8();
    }
    case OutputFormat::Json: {
        QByteArray out;
        bool first = firstBatch;
        for (const ReportRow &row : rows) {
            out += first ? "\n  {\"phrase\": " : ",\n  {\"phrase\": ";
            appendJsonString(out, row.phrase);
            out += ", \"count\": ";
            out += row.count.toLatin1();
            if (spellings) {
                out += ", \"spellings\": [";
                bool firstSpelling = true;
                for (const SpellingCounts::Spelling &spelling : spellings->of(row.phrase)) {
                    out += firstSpelling ? "{\"spelling\": " : ", {\"spelling\": ";
                    appendJsonString(out, spelling.text);
                    out += ", \"count\": ";
                    out += QByteArray::number(spelling.count);
                    out += '}';
                    firstSpelling = false;
                }
                out += ']';
            }
            out += '}';
            first = false;
        }
        return out;
    }
    case OutputFormat::Csv:
        return encodeCsv(rows, 0, false, TextCells::Defused, spellings);
    }
    return QByteArray();
}

QByteArray RowWriter::encodeCsv(
    const ReportRows &rows, qint64 tokens, bool byteOrderMark, TextCells cells, const SpellingCounts *spellings)
{
    QString text = spreadsheetHeader(SpreadsheetFormat::Csv);
    if (spellings)
        text += QLatin1StringView(",spellings");
    text += spreadsheetLineEnd();
    qint64 rank = 0;
    for (const ReportRow &row : rows) {
        text += spreadsheetLine(SpreadsheetFormat::Csv, ++rank, row.phrase, row.count.toLongLong(), tokens, cells);
        if (spellings) {
            const QString cell = spellings->cellOf(row.phrase);
            text += u',';
            text += spreadsheetField(
                SpreadsheetFormat::Csv, cells == TextCells::Defused ? spreadsheetSafeText(cell) : cell);
        }
        text += spreadsheetLineEnd();
    }
    return (byteOrderMark ? utf8ByteOrderMark() : QByteArray()) + text.toUtf8();
}

void RowWriter::begin()
{
    if (m_format == OutputFormat::Json)
        put("[");
}

void RowWriter::write(const ReportRows &rows)
{
    if (rows.isEmpty())
        return;
    if (m_format == OutputFormat::Csv) {
        m_csvRows += rows;
        return;
    }
    put(encode(m_format, rows, m_first, m_spellings));
    m_first = false;
}

void RowWriter::finish()
{
    if (m_format == OutputFormat::Json)
        put(m_first ? "]\n" : "\n]\n");
    if (m_format == OutputFormat::Csv) {
        put(encodeCsv(m_csvRows, m_tokens, m_byteOrderMark, m_cells, m_spellings));
        m_csvRows.clear();
    }
    writePending();
    if (std::fflush(m_out) != 0 || std::ferror(m_out))
        throw Failure(CliText::tr("Cannot write the result to standard output"));
}

void RowWriter::put(const QByteArray &bytes)
{
    m_pending += bytes;
    if (m_pending.size() >= pendingLimit)
        writePending();
}

void RowWriter::writePending()
{
    if (!m_pending.isEmpty())
        std::fwrite(m_pending.constData(), 1, std::size_t(m_pending.size()), m_out);
    m_pending.truncate(0); // keeps the room for the next writes
}

} // namespace lexo::cli
