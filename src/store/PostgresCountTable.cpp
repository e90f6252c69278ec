/*
 * Keeps phrase counts in word_counts by writing each insert as one line of COPY text into the
 * buffer of a PostgresPassTable, which holds the connection, the transaction and the shard
 * handling. open has to come first: it makes the pass table and deletes the old rows, and without
 * it insert, rankedRows and commit throw. Until commit succeeds, close rolls back the new rows and
 * the deletion together.
 */
#include "store/PostgresCountTable.h"

#include "store/PostgresPassTable.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <charconv>

namespace lexo {

namespace {

// The entries stand in the order of PostgresTableShape's fields. The ranked query sums because a
// phrase may have several rows: inserted with 2 and then 3, it comes back once with 5, and the
// threshold applies to that sum.
const PostgresTableShape countsTable {
    "word_counts",
    "create table if not exists word_counts (wf_word text, wf_count bigint)",
    "delete from word_counts",
    "copy word_counts(wf_word,wf_count) from stdin",
    "create temp table word_counts_stage (wf_word text collate \"C\", wf_count bigint) on commit drop",
    "copy word_counts_stage(wf_word,wf_count) from stdin",
    "insert into word_counts(wf_word,wf_count) select wf_word,wf_count from word_counts_stage",
    "truncate word_counts_stage",
    "select wf_word collate \"C\",sum(wf_count) from word_counts group by wf_word collate \"C\" "
    "having sum(wf_count) >= $1 "
    "order by sum(wf_count) desc,wf_word collate \"C\" desc",
    "select pg_try_advisory_xact_lock(hashtext('lexomander word_counts'), hashtext(coalesce(current_schema(), '')))",
};

} // namespace

PostgresCountTable::PostgresCountTable(QString uri, const std::atomic_bool *stop)
    : m_uri(std::move(uri))
    , m_stop(stop)
{
}

PostgresCountTable::~PostgresCountTable()
{
    close();
}

void PostgresCountTable::open()
{
    close();
    m_table = std::make_unique<PostgresPassTable>(countsTable, m_uri, m_stop);
    try {
        m_table->open();
        m_table->clear();
    } catch (...) {
        close();
        throw;
    }
}

void PostgresCountTable::insert(QStringView phrase, quint64 count)
{
    if (!m_table)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    std::string &row = m_table->rowBuffer();
    const std::size_t rowStart = row.size();
    // Zero means U+0000, a positive value is the surrogate itself, and -1 lets the row go on.
    // refuseRow does not return, so a half-written row never gets its count.
    const int refused = PostgresPassTable::appendCopyField(phrase, row);
    if (refused == 0)
        m_table->refuseRow(rowStart,
            QCoreApplication::translate(
                "PostgresCountTable", "a phrase holds U+0000, which PostgreSQL cannot store in text"));
    if (refused > 0)
        m_table->refuseRow(rowStart,
            QCoreApplication::translate("PostgresCountTable",
                "a phrase holds an unpaired surrogate, which UTF-8 and so PostgreSQL cannot store"));
    // The largest quint64 has 20 digits, so to_chars always has room here.
    char digits[24];
    row += '\t';
    row.append(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
    row += '\n';
    m_table->rowWritten();
}

std::vector<RankedRow> PostgresCountTable::rankedRows(qint32 threshold)
{
    if (!m_table)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    return m_table->rankedRows(threshold);
}

void PostgresCountTable::commit()
{
    if (!m_table)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    m_table->commit();
}

void PostgresCountTable::close() noexcept
{
    if (!m_table)
        return;
    m_table->close();
    m_table.reset();
}

} // namespace lexo
