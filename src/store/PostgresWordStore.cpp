#include "store/PostgresWordStore.h"

#include "store/PostgresConnection.h"
#include "store/PostgresCopyWriter.h"
#include "text/Failure.h"
#include "text/StringRules.h"
#include "text/Utf8.h"

#include <QThread>
#include <charconv>
#include <chrono>
#include <memory>
#include <string>

namespace lexo {

namespace {

const char clearStatement[] = "delete from words";
// The bulk form of "insert into words(wf_id,wf_word) values($1,$2)": the same
// rows in the same order, one message per megabyte instead of one per row.
const char copyStatement[] = "copy words(wf_id,wf_word) from stdin";
// Grouping and ordering under the C collation: byte order of UTF-8, which is
// code point order, whatever collation the column or the database has.
const char rankedQuery[] = "select wf_word collate \"C\",count(wf_word) from words group by wf_word collate \"C\" "
                           "having count(wf_word) >= $1 "
                           "order by count(wf_word) desc,wf_word collate \"C\" desc";
const char createTable[] = "create table if not exists words (wf_id text, wf_word text)";
// Held until the pass's transaction ends; keyed by the schema the table
// lives in, so passes on other schemas do not wait for each other.
const char tryPassLock[]
    = "select pg_try_advisory_xact_lock(hashtext('lexomander words'), hashtext(coalesce(current_schema(), '')))";

constexpr std::size_t copyChunkBytes = std::size_t(1) << 20;

QString unitName(char16_t c)
{
    return QStringLiteral("U+") + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// One field of COPY's text format: UTF-8, with the backslash, the column and
// row separators and CR written as escapes. Returns the first unit that
// PostgreSQL's UTF-8 text cannot hold (an unpaired surrogate, or U+0000), or
// -1 when there is none.
int appendCopyField(QStringView text, std::string &out)
{
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    const char16_t *run = begin; // not yet written, none of it to escape
    auto flush = [&](const char16_t *upTo) {
        const qsizetype refused = appendUtf8(QStringView(run, upTo), out, LoneSurrogate::Refuse);
        return refused < 0 ? -1 : int(run[refused]);
    };
    for (const char16_t *p = begin; p != end; ++p) {
        const char *escape = nullptr;
        switch (*p) {
        case u'\\':
            escape = "\\\\";
            break;
        case u'\t':
            escape = "\\t";
            break;
        case u'\n':
            escape = "\\n";
            break;
        case u'\r':
            escape = "\\r";
            break;
        case 0:
            break;
        default:
            continue;
        }
        if (const int refused = flush(p); refused >= 0)
            return refused;
        if (!escape)
            return 0;
        out += escape;
        run = p + 1;
    }
    return flush(end);
}

} // namespace

struct PostgresWordStore::Impl
{
    PostgresConnection db;
    std::string copyBuffer;
    std::unique_ptr<PostgresCopyWriter> writer; // while a COPY is open
    bool committed = false;

    static Impl &of(const std::unique_ptr<Impl> &impl)
    {
        if (!impl)
            throw Failure(QStringLiteral("The word store is not open"));
        return *impl;
    }

    void endCopy()
    {
        if (!db.isCopying())
            return;
        if (writer) {
            writer->put(copyBuffer);
            std::unique_ptr<PostgresCopyWriter> done = std::move(writer);
            done->finish();
        }
        copyBuffer.clear();
        db.endCopy();
    }

    // Gives up a COPY: the data not yet sent is dropped, the statement fails.
    void abortCopy(const char *reason) noexcept
    {
        writer.reset();
        copyBuffer.clear();
        db.abortCopy(reason);
    }

    void takeTheTable(const std::atomic_bool *stop)
    {
        db.execute("begin");
        // Another pass holds the lock until its transaction ends; poll for it
        // rather than block, so the wait has a bound of our own.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(lockWaitMilliseconds);
        while (db.queryValue(tryPassLock) != "t") {
            if (stop && stop->load())
                throw StoppedWhileWaiting(
                    db.serverName() + QStringLiteral(": stopped while another pass held the table"));
            if (std::chrono::steady_clock::now() >= deadline)
                db.fail(QStringLiteral("database is in use by another pass"));
            QThread::msleep(50);
        }
        db.execute(createTable);
        // Writers other than this program's passes: wait for them as long,
        // then fail with the server's message. Readers still see the rows of
        // the last whole pass meanwhile.
        db.execute(QStringLiteral("set local lock_timeout = %1").arg(lockWaitMilliseconds).toLatin1().constData());
        db.execute("lock table words in exclusive mode");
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
    m_impl = std::make_unique<Impl>();
    try {
        m_impl->db.open(m_uri);
        m_impl->takeTheTable(m_stop);
    } catch (...) {
        close();
        throw;
    }
}

void PostgresWordStore::clear()
{
    Impl &d = Impl::of(m_impl);
    d.endCopy();
    d.db.execute(clearStatement);
}

void PostgresWordStore::insert(qint32 id, QStringView phrase)
{
    Impl &d = Impl::of(m_impl);
    if (!d.db.isCopying()) {
        d.db.beginCopy(copyStatement);
        d.writer = std::make_unique<PostgresCopyWriter>(d.db);
    }
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    d.copyBuffer.append(digits, end);
    d.copyBuffer += '\t';
    const int refused = appendCopyField(phrase, d.copyBuffer);
    if (refused >= 0) {
        d.abortCopy("a phrase PostgreSQL cannot store");
        if (refused == 0)
            d.db.fail(QStringLiteral("a phrase holds U+0000, which PostgreSQL cannot store in text"));
        d.db.fail(QStringLiteral("a phrase holds an unpaired surrogate (%1), which UTF-8 and so PostgreSQL "
                                 "cannot store; row %2")
                      .arg(unitName(char16_t(refused)))
                      .arg(id));
    }
    d.copyBuffer += '\n';
    if (d.copyBuffer.size() >= copyChunkBytes)
        d.writer->put(d.copyBuffer); // sent on the writer's thread
}

std::vector<RankedRow> PostgresWordStore::rankedRows(qint32 threshold)
{
    Impl &d = Impl::of(m_impl);
    d.endCopy();
    const QByteArray thresholdText = QByteArray::number(threshold);
    const char *const values[] = { thresholdText.constData() };
    std::vector<RankedRow> rows;
    d.db.queryRows(rankedQuery, 1, values, [&](const char *const *value, const int *length) {
        rows.push_back(RankedRow { QString::fromUtf8(value[0], length[0]), QString::fromLatin1(value[1], length[1]) });
    });
    return rows;
}

void PostgresWordStore::rankAndCommit(qint32 threshold, const RankedRowSink &row)
{
    Impl &d = Impl::of(m_impl);
    d.endCopy();
    // A cursor that outlives the commit: the server keeps the ranked rows,
    // and they come over a batch at a time once the pass's rows are kept.
    // The threshold is our own integer, written as its digits.
    const QByteArray declare = QByteArrayLiteral("declare lexo_ranked no scroll cursor with hold for ")
        + QByteArray(rankedQuery).replace("$1", QByteArray::number(threshold));
    d.db.execute(declare.constData());
    commit();
    for (;;) {
        qsizetype rows = 0;
        d.db.queryRows(
            "fetch forward 8192 from lexo_ranked", 0, nullptr, [&](const char *const *value, const int *length) {
                ++rows;
                row(QString::fromUtf8(value[0], length[0]), QString::fromLatin1(value[1], length[1]));
            });
        if (rows == 0)
            break;
    }
    d.db.execute("close lexo_ranked");
}

void PostgresWordStore::commit()
{
    Impl &d = Impl::of(m_impl);
    d.endCopy();
    d.db.execute("commit");
    d.committed = true;
}

void PostgresWordStore::close() noexcept
{
    if (!m_impl)
        return;
    Impl &d = *m_impl;
    if (d.db.isOpen() && !d.committed) {
        d.abortCopy("the pass did not end");
        d.db.tryExecute("rollback");
    }
    d.db.close();
    m_impl.reset();
}

} // namespace lexo
