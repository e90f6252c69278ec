#include "store/PostgresPassTable.h"

#include "store/PostgresCopyWriter.h"
#include "store/WordStore.h"
#include "text/Failure.h"
#include "text/Utf8.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>

namespace lexo {

namespace {

constexpr std::size_t copyChunkBytes = std::size_t(1) << 20;

// The foreign partitions of a table and where their servers are.
const char shardQuery[] = "select c.relname, s.srvname, array_to_string(s.srvoptions, e'\\n') "
                          "from pg_inherits i join pg_class c on c.oid = i.inhrelid "
                          "join pg_foreign_table f on f.ftrelid = c.oid "
                          "join pg_foreign_server s on s.oid = f.ftserver "
                          "where i.inhparent = to_regclass($1) order by c.relname";

// "host H port P, database D" from a foreign server's options (name=value
// lines), which --init-shards wrote from checked addresses.
QString placeOf(const QString &options)
{
    QString host = QStringLiteral("(default)");
    QString port = host;
    QString database = host;
    for (const QString &line : options.split(u'\n')) {
        const QString value = line.section(u'=', 1);
        if (line.startsWith(u"host="))
            host = value;
        else if (line.startsWith(u"port="))
            port = value;
        else if (line.startsWith(u"dbname="))
            database = value;
    }
    return QStringLiteral("host %1 port %2, database %3").arg(host, port, database);
}

} // namespace

PostgresPassTable::PostgresPassTable(const PostgresTableShape &shape, const QString &uri, const std::atomic_bool *stop)
    : m_shape(shape)
    , m_uri(uri)
    , m_stop(stop)
{
}

PostgresPassTable::~PostgresPassTable()
{
    close();
}

int PostgresPassTable::appendCopyField(QStringView text, std::string &out)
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

template <typename F> auto PostgresPassTable::namingTheShard(F &&f) -> decltype(f())
{
    if (!m_sharded)
        return f();
    try {
        return f();
    } catch (const StoppedWhileWaiting &) {
        throw;
    } catch (const Failure &failure) {
        failNamingTheShard(failure);
    }
}

void PostgresPassTable::open()
{
    close();
    m_committed = false;
    m_db.open(m_uri);
    takeTheTable();
}

void PostgresPassTable::takeTheTable()
{
    m_db.execute("begin");
    // Another pass holds the lock until its transaction ends; poll for it
    // rather than block, so the wait has a bound of our own.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(lockWaitMilliseconds);
    while (m_db.queryValue(m_shape.passLock) != "t") {
        if (m_stop && m_stop->load())
            throw StoppedWhileWaiting(
                m_db.serverName() + QStringLiteral(": stopped while another pass held the table"));
        if (std::chrono::steady_clock::now() >= deadline)
            m_db.fail(QStringLiteral("database is in use by another pass"));
        QThread::msleep(50);
    }
    m_db.execute(m_shape.createStatement);
    // Writers other than this program's passes: wait for them as long,
    // then fail with the server's message. Readers still see the rows of
    // the last whole pass meanwhile.
    m_db.execute(QStringLiteral("set local lock_timeout = %1").arg(lockWaitMilliseconds).toLatin1().constData());
    m_db.execute((QByteArray("lock table ") + m_shape.name + " in exclusive mode").constData());
    findShards();
    if (m_sharded) {
        // Each shard groups and filters its own rows; only the groups come
        // back. The partition key is wf_word under the C collation, the
        // grouping's, so the planner may group partition by partition.
        m_db.execute("set local enable_partitionwise_aggregate = on");
        m_db.execute(m_shape.stageStatement);
    }
}

void PostgresPassTable::findShards()
{
    m_shards.clear();
    const char *const values[] = { m_shape.name };
    m_db.queryRows(shardQuery, 1, values, [&](const char *const *value, const int *length) {
        m_shards.push_back(Shard { QString::fromUtf8(value[0], length[0]), QString::fromUtf8(value[1], length[1]),
            placeOf(QString::fromUtf8(value[2], length[2])) });
    });
    m_sharded = !m_shards.empty();
}

void PostgresPassTable::failNamingTheShard(const Failure &failure)
{
    abortCopy("the pass failed");
    m_db.tryExecute("rollback");
    const Shard *failed = nullptr;
    for (const Shard &shard : m_shards)
        if (failure.message().contains(u'"' + shard.server + u'"'))
            failed = &shard;
    // A shard that went away in the middle of a statement is not always
    // named by postgres_fdw's message: ask each one whether it answers.
    for (std::size_t i = 0; !failed && i < m_shards.size(); ++i) {
        try {
            m_db.queryValue((QByteArray("select count(*) from (select from only ")
                + m_db.identifier(m_shards[i].partition) + " limit 1) s")
                                .constData());
        } catch (const Failure &) {
            failed = &m_shards[i];
        }
    }
    m_db.tryExecute("rollback");
    if (!failed)
        throw failure;
    throw Failure(failure.message()
        + QCoreApplication::translate("PostgresPassTable", " (shard %1 on %2; the pass was rolled back)")
              .arg(failed->server, failed->place));
}

void PostgresPassTable::endCopy()
{
    if (!m_db.isCopying())
        return;
    namingTheShard([&] {
        if (m_writer) {
            m_writer->put(m_copyBuffer);
            std::unique_ptr<PostgresCopyWriter> done = std::move(m_writer);
            done->finish();
        }
        m_copyBuffer.clear();
        m_db.endCopy();
        if (m_sharded) {
            m_db.execute(m_shape.fromStage);
            m_db.execute(m_shape.clearStage);
        }
    });
}

void PostgresPassTable::abortCopy(const char *reason) noexcept
{
    m_writer.reset();
    m_copyBuffer.clear();
    m_db.abortCopy(reason);
}

void PostgresPassTable::clear()
{
    endCopy();
    namingTheShard([&] { m_db.execute(m_shape.clearStatement); });
}

std::string &PostgresPassTable::rowBuffer()
{
    if (!m_db.isCopying()) {
        m_db.beginCopy(m_sharded ? m_shape.stagedCopyStatement : m_shape.copyStatement);
        m_writer = std::make_unique<PostgresCopyWriter>(m_db);
    }
    return m_copyBuffer;
}

void PostgresPassTable::rowWritten()
{
    if (m_copyBuffer.size() >= copyChunkBytes)
        m_writer->put(m_copyBuffer); // sent on the writer's thread
}

void PostgresPassTable::refuseRow(std::size_t, const QString &what)
{
    abortCopy("a phrase PostgreSQL cannot store");
    m_db.fail(what);
}

std::vector<RankedRow> PostgresPassTable::rankedRows(qint32 threshold)
{
    endCopy();
    const QByteArray thresholdText = QByteArray::number(threshold);
    const char *const values[] = { thresholdText.constData() };
    std::vector<RankedRow> rows;
    namingTheShard([&] {
        m_db.queryRows(m_shape.rankedQuery, 1, values, [&](const char *const *value, const int *length) {
            rows.push_back(
                RankedRow { QString::fromUtf8(value[0], length[0]), QString::fromLatin1(value[1], length[1]) });
        });
    });
    return rows;
}

void PostgresPassTable::rankAndCommit(qint32 threshold, const std::function<void(QString, QString)> &row)
{
    endCopy();
    // A cursor that outlives the commit: the server keeps the ranked rows
    // (a coordinator has them from its shards before it commits them), and
    // they come over a batch at a time once the pass's rows are kept. The
    // threshold is our own integer, written as its digits.
    const QByteArray declare = QByteArrayLiteral("declare lexo_ranked no scroll cursor with hold for ")
        + QByteArray(m_shape.rankedQuery).replace("$1", QByteArray::number(threshold));
    namingTheShard([&] { m_db.execute(declare.constData()); });
    commit();
    for (;;) {
        qsizetype rows = 0;
        m_db.queryRows(
            "fetch forward 8192 from lexo_ranked", 0, nullptr, [&](const char *const *value, const int *length) {
                ++rows;
                row(QString::fromUtf8(value[0], length[0]), QString::fromLatin1(value[1], length[1]));
            });
        if (rows == 0)
            break;
    }
    m_db.execute("close lexo_ranked");
}

void PostgresPassTable::commit()
{
    endCopy();
    // postgres_fdw commits the shards one after another as the coordinator
    // commits: a failure there names the shard too.
    namingTheShard([&] { m_db.execute("commit"); });
    m_committed = true;
}

void PostgresPassTable::close() noexcept
{
    if (m_db.isOpen() && !m_committed) {
        abortCopy("the pass did not end");
        m_db.tryExecute("rollback");
    }
    m_writer.reset();
    m_db.close();
    m_copyBuffer.clear();
    m_shards.clear();
    m_sharded = false;
}

} // namespace lexo
