/*
 * Formats report rows as lines, TSV, JSON or CSV and gathers the bytes into large writes. Line and
 * TSV rows written singly collect in m_text, are encoded into m_pending and go from there to the
 * stream, while JSON rows and whole batches go to m_pending directly. CSV rows are held until
 * finish(), because their shares need the token count. The calls must come as begin, then rows,
 * then finish, with setTokens before finish for CSV.
 */
#include "cli/RowWriter.h"

#include "cli/CliText.h"
#include "engine/ExportLine.h"
#include "engine/FieldText.h"
#include "engine/SpreadsheetText.h"
#include "lists/CodePage.h"
#include "text/Failure.h"

namespace lexo::cli {

namespace {

// One row of the line format, without its caption (appended to out before).
void appendLineAfterCaption(QString &out, QStringView phrase, QStringView count)
{
    // The caption is passed as empty because out already ends with it.
    appendExportLine(out, QStringView(), phrase, count);
    out += QLatin1StringView("\r\n");
}

void appendTsvRow(QString &out, QStringView phrase, QStringView count)
{
    appendTsvField(out, phrase);
    out += u'\t';
    out += count;
    out += u'\n';
}

// Leaves the object open, so that the caller can add spellings before the closing brace. The
// separator stands in front of the row: the first gets only a line break, later ones a comma as
// well, and no comma is left over at the end.
void appendJsonRow(QByteArray &out, QStringView phrase, QStringView count, bool first)
{
    out += first ? "\n  {\"phrase\": " : ",\n  {\"phrase\": ";
    appendJsonString(out, phrase);
    out += ", \"count\": ";
    out += count.toLatin1();
}

// The line and TSV formats' text, a row boundary at its end: its ASCII line
// end pairs with nothing, so text encoded in parts gives the bytes of the
// whole.
QByteArray encodedText(OutputFormat format, QStringView text)
{
    return format == OutputFormat::Lines ? ansiCodePage().fromUnicode(text) : text.toUtf8();
}

} // namespace

RowWriter::RowWriter(OutputFormat format, std::FILE *out, bool byteOrderMark, TextCells cells)
    : m_format(format)
    , m_out(out)
    , m_byteOrderMark(byteOrderMark)
    , m_cells(cells)
{
    m_pending.reserve(pendingLimit);
}

// After finish() both buffers are empty and this does nothing. Without it, gathered rows still go
// out, but CSV rows in m_csvRows do not, a JSON array stays unclosed and a failed write is not
// reported.
RowWriter::~RowWriter()
{
    encodeText();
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
            text += row.caption;
            appendLineAfterCaption(text, row.phrase, row.count);
        }
        return encodedText(format, text);
    }
    case OutputFormat::Tsv: {
        QString text;
        for (const ReportRow &row : rows) {
            if (spellings) {
                appendTsvField(text, row.phrase);
                text += u'\t';
                text += row.count;
                text += u'\t';
                appendTsvField(text, spellings->cellOf(row.phrase));
                text += u'\n';
            } else {
                appendTsvRow(text, row.phrase, row.count);
            }
        }
        return encodedText(format, text);
    }
    case OutputFormat::Json: {
        QByteArray out;
        bool first = firstBatch;
        for (const ReportRow &row : rows) {
            appendJsonRow(out, row.phrase, row.count, first);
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
    // write() holds CSV rows back and does not come here. A direct call gets a complete CSV text,
    // header included, for its batch, with a token count of 0.
    case OutputFormat::Csv:
        return encodeCsv(rows, 0, false, TextCells::Defused, spellings);
    }
    return QByteArray();
}

QByteArray RowWriter::encodeCsv(
    const ReportRows &rows, qint64 tokens, bool byteOrderMark, TextCells cells, const SpellingCounts *spellings)
{
    QString text = spreadsheetHeader(SpreadsheetFormat::Csv);
    // The extra heading has to go in before the line end that closes the header.
    if (spellings)
        text += QLatin1StringView(",spellings");
    text += spreadsheetLineEnd();
    qint64 rank = 0;
    for (const ReportRow &row : rows) {
        // Ranks are counted afresh from 1 and the rows' captions are not used, so rows must hold
        // the whole ranking in order. The count is turned back into a number here for the share of
        // tokens.
        text += spreadsheetLine(SpreadsheetFormat::Csv, ++rank, row.phrase, row.count.toLongLong(), tokens, cells);
        if (spellings) {
            const QString cell = spellings->cellOf(row.phrase);
            text += u',';
            // Spellings come from the corpus just as phrases do, so they follow the same choice of
            // cells.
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
    // Without this, rows still waiting in m_text would come out after the batch, since put() goes
    // straight to m_pending.
    encodeText(); // rows written one by one before these
    put(encode(m_format, rows, m_first, m_spellings));
    m_first = false;
}

void RowWriter::writeRow(qsizetype rank, QStringView phrase, QStringView count)
{
    switch (m_format) {
    case OutputFormat::Lines:
        // Caption, phrase and count are appended in place, which spares a string for each row.
        appendRankCaption(m_text, rank);
        appendLineAfterCaption(m_text, phrase, count);
        break;
    case OutputFormat::Tsv:
        appendTsvRow(m_text, phrase, count);
        break;
    case OutputFormat::Json:
        // JSON is built as bytes and bypasses m_text, so the size check is made here rather than
        // below.
        appendJsonRow(m_pending, phrase, count, m_first);
        m_pending += '}';
        if (m_pending.size() >= pendingLimit)
            writePending();
        break;
    case OutputFormat::Csv: {
        // Not taken one by one (takesSingleRows), but kept right if it is.
        ReportRows rows;
        rows.append(ReportRow { rankCaption(rank), phrase.toString(), count.toString() });
        write(rows);
        break;
    }
    }
    m_first = false;
    // m_text holds two bytes per character, so half the limit, 32768 characters, takes the same
    // 65536 bytes as a full m_pending.
    if (m_text.size() >= pendingLimit / 2)
        encodeText();
}

void RowWriter::finish()
{
    encodeText();
    // begin() wrote "[" alone. With no rows the result is "[]", otherwise the bracket closes on a
    // line of its own after the last row.
    if (m_format == OutputFormat::Json)
        put(m_first ? "]\n" : "\n]\n");
    if (m_format == OutputFormat::Csv) {
        put(encodeCsv(m_csvRows, m_tokens, m_byteOrderMark, m_cells, m_spellings));
        m_csvRows.clear();
    }
    writePending();
    // The results of the earlier writes are not looked at one by one. The stream's error mark
    // stays set after a failure, so this single check catches one from any of them, and the flush
    // brings out those still buffered.
    if (std::fflush(m_out) != 0 || std::ferror(m_out))
        throw Failure(CliText::tr("Cannot write the result to standard output"));
}

void RowWriter::encodeText()
{
    if (m_text.isEmpty())
        return;
    put(encodedText(m_format, m_text));
    m_text.resize(0); // keeps the room for the next rows
}

void RowWriter::put(const QByteArray &bytes)
{
    m_pending += bytes;
    // The limit is a trigger and not a maximum: a batch of 200000 bytes is added whole and then
    // written in one go.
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
