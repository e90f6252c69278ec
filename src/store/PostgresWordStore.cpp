#include "store/PostgresWordStore.h"

#include "store/PostgresPassTable.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <charconv>

namespace lexo {

namespace {

// Grouping and ordering under the C collation: byte order of UTF-8, which is
// code point order, whatever collation the column or the database has. The
// bulk form of "insert into words(wf_id,wf_word) values($1,$2)" is COPY: the
// same rows in the same order, one message per megabyte instead of one per
// row. The pass lock is keyed by the schema the table lives in, so passes on
// other schemas do not wait for each other.
const PostgresTableShape wordsTable {
    "words",
    "create table if not exists words (wf_id text, wf_word text)",
    "delete from words",
    "copy words(wf_id,wf_word) from stdin",
    "create temp table words_stage (wf_id text, wf_word text collate \"C\") on commit drop",
    "copy words_stage(wf_id,wf_word) from stdin",
    "insert into words(wf_id,wf_word) select wf_id,wf_word from words_stage",
    "truncate words_stage",
    "select wf_word collate \"C\",count(wf_word) from words group by wf_word collate \"C\" "
    "having count(wf_word) >= $1 "
    "order by count(wf_word) desc,wf_word collate \"C\" desc",
    "select pg_try_advisory_xact_lock(hashtext('lexomander words'), hashtext(coalesce(current_schema(), '')))",
};

QString unitName(char16_t c)
{
    return QStringLiteral("U+") + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

struct PostgresWordStore::Impl
{
    Impl(const QString &uri, const std::atomic_bool *stop)
        : table(wordsTable, uri, stop)
    {
    }
    PostgresPassTable table;

    static Impl &of(const std::unique_ptr<Impl> &impl)
    {
        if (!impl)
            throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
        return *impl;
    }
};

bool PostgresWordStore::isUri(QStringView text)
{
    return PostgresConnection::isUri(text);
}

PostgresWordStore::PostgresWordStore(QString uri, const std::atomic_bool *stop)
    : m_uri(std::move(uri))
    , m_stop(stop)
{
}

PostgresWordStore::~PostgresWordStore()
{
    close();
}

void PostgresWordStore::open()
{
    close();
    m_impl = std::make_unique<Impl>(m_uri, m_stop);
    try {
        m_impl->table.open();
    } catch (...) {
        close();
        throw;
    }
}

void PostgresWordStore::clear()
{
    Impl::of(m_impl).table.clear();
}

void PostgresWordStore::insert(qint32 id, QStringView phrase)
{
    PostgresPassTable &table = Impl::of(m_impl).table;
    std::string &row = table.rowBuffer();
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    const std::size_t rowStart = row.size();
    row.append(digits, end);
    row += '\t';
    const int refused = PostgresPassTable::appendCopyField(phrase, row);
    if (refused == 0)
        table.refuseRow(rowStart,
            QCoreApplication::translate(
                "PostgresCountTable", "a phrase holds U+0000, which PostgreSQL cannot store in text"));
    if (refused > 0)
        table.refuseRow(rowStart,
            QStringLiteral("a phrase holds an unpaired surrogate (%1), which UTF-8 and so PostgreSQL "
                           "cannot store; row %2")
                .arg(unitName(char16_t(refused)))
                .arg(id));
    row += '\n';
    table.rowWritten();
}

std::vector<RankedRow> PostgresWordStore::rankedRows(qint32 threshold)
{
    return Impl::of(m_impl).table.rankedRows(threshold);
}

void PostgresWordStore::rankAndCommit(qint32 threshold, const RankedRowSink &row)
{
    Impl::of(m_impl).table.rankAndCommit(threshold, row);
}

void PostgresWordStore::commit()
{
    Impl::of(m_impl).table.commit();
}

void PostgresWordStore::close() noexcept
{
    if (!m_impl)
        return;
    m_impl->table.close();
    m_impl.reset();
}

} // namespace lexo
