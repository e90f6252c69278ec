#pragma once

#include "cli/CliOptions.h"
#include "engine/SpellingCounts.h"
#include "engine/SpreadsheetText.h"
#include "store/ReportRow.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdio>

namespace lexo::cli {

// Writes report rows to a stream in one of the output formats, batch by
// batch as the pass hands them over, or row by row. Bytes are gathered into
// large writes: a pass over a book hands over many batches, and a stream
// written in small pieces costs more than the counting.
class RowWriter
{
public:
    // byteOrderMark and cells are for CSV only.
    RowWriter(OutputFormat format, std::FILE *out, bool byteOrderMark = false, TextCells cells = TextCells::Defused);
    // Writes what is still gathered, so a failed run shows the rows it got to.
    ~RowWriter();
    RowWriter(const RowWriter &) = delete;
    RowWriter &operator=(const RowWriter &) = delete;

    // Adds each row's spellings (SpellingCounts::cellOf) as a last column in
    // tsv and csv, and as a "spellings" array in json. Set before begin().
    void setSpellings(const SpellingCounts *spellings) { m_spellings = spellings; }

    void begin();
    void write(const ReportRows &rows);
    // Whether rows may come one at a time through writeRow: every format but
    // CSV (written whole at the end), without spellings.
    bool takesSingleRows() const { return m_format != OutputFormat::Csv && !m_spellings; }
    // The row at rank (from 1), written as write() writes it, straight into
    // the output: a ranking of millions of rows needs no string per row.
    void writeRow(qsizetype rank, QStringView phrase, QStringView count);
    // The number of rows the pass stored: CSV's share of tokens is a count
    // out of it, so CSV is written at finish(), once this is known.
    void setTokens(qint64 tokens) { m_tokens = tokens; }
    // Whether the rows given to write() are held until finish() (CSV), and
    // with them whatever they point to, such as their spellings.
    bool holdsRows() const { return m_format == OutputFormat::Csv; }
    // Ends the output; throws lexo::Failure when the stream failed anywhere.
    void finish();

    // The bytes of one batch; exposed for tests of the formats.
    static QByteArray encode(
        OutputFormat format, const ReportRows &rows, bool firstBatch, const SpellingCounts *spellings = nullptr);
    static QByteArray encodeCsv(const ReportRows &rows, qint64 tokens, bool byteOrderMark, TextCells cells,
        const SpellingCounts *spellings = nullptr);

private:
    void put(const QByteArray &bytes);
    void encodeText();
    void writePending();

    static constexpr qsizetype pendingLimit = 1 << 16;

    OutputFormat m_format;
    std::FILE *m_out;
    QString m_text; // lines and TSV rows formatted, not yet encoded
    QByteArray m_pending;
    bool m_first = true;
    bool m_byteOrderMark = false;
    TextCells m_cells = TextCells::Defused;
    qint64 m_tokens = 0;
    ReportRows m_csvRows; // held until the number of tokens is known
    const SpellingCounts *m_spellings = nullptr;
};

} // namespace lexo::cli
