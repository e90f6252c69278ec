#include "cli/RowWriter.h"

#include "engine/ExportLine.h"
#include "engine/SpreadsheetText.h"
#include "lists/CodePage.h"
#include "text/Failure.h"

namespace lexo::cli {

namespace {

void appendHexEscape(QByteArray &out, char16_t c)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(c >> shift) & 0xF];
}

// A JSON string: UTF-8, with an unpaired surrogate kept as its \u escape so
// that the phrase comes back exactly as the store counted it.
void appendJsonString(QByteArray &out, QStringView text)
{
    out += '"';
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end) {
        const char16_t c = *p;
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            switch (c) {
            case u'\n':
                out += "\\n";
                break;
            case u'\r':
                out += "\\r";
                break;
            case u'\t':
                out += "\\t";
                break;
            case u'\b':
                out += "\\b";
                break;
            case u'\f':
                out += "\\f";
                break;
            default:
                appendHexEscape(out, c);
            }
        } else if (c < 0x80) {
            out += char(c);
        } else if (QChar::isHighSurrogate(c) && p + 1 != end && QChar::isLowSurrogate(p[1])) {
            out += QStringView(p, 2).toUtf8();
            ++p;
        } else if (QChar::isSurrogate(c)) {
            appendHexEscape(out, c);
        } else {
            out += QStringView(p, 1).toUtf8();
        }
        ++p;
    }
    out += '"';
}

// A TSV field: the separators that would break the layout are escaped, and
// so is the escape character itself.
void appendTsvField(QString &out, QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'\t':
            out += u"\\t";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        default:
            out += c;
        }
    }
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

RowWriter::~RowWriter()
{
    writePending();
}

QByteArray RowWriter::encode(OutputFormat format, const ReportRows &rows, bool firstBatch)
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
            out += '}';
            first = false;
        }
        return out;
    }
    case OutputFormat::Csv:
        return encodeCsv(rows, 0, false, TextCells::Defused);
    }
    return QByteArray();
}

QByteArray RowWriter::encodeCsv(const ReportRows &rows, qint64 tokens, bool byteOrderMark, TextCells cells)
{
    QString text = spreadsheetHeader(SpreadsheetFormat::Csv) + spreadsheetLineEnd();
    qint64 rank = 0;
    for (const ReportRow &row : rows) {
        text += spreadsheetLine(SpreadsheetFormat::Csv, ++rank, row.phrase, row.count.toLongLong(), tokens, cells);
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
    put(encode(m_format, rows, m_first));
    m_first = false;
}

void RowWriter::finish()
{
    if (m_format == OutputFormat::Json)
        put(m_first ? "]\n" : "\n]\n");
    if (m_format == OutputFormat::Csv) {
        put(encodeCsv(m_csvRows, m_tokens, m_byteOrderMark, m_cells));
        m_csvRows.clear();
    }
    writePending();
    if (std::fflush(m_out) != 0 || std::ferror(m_out))
        throw Failure(QStringLiteral("Cannot write the result to standard output"));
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
