#include "store/SqliteWordStore.h"

#include "store/MemoryWordStore.h"
#include "store/SqliteDatabase.h"
#include "store/SqliteRowWriter.h"
#include "text/Failure.h"
#include "text/StringRules.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace lexo {

namespace {

const char clearStatement[] = "delete from words";
const char rankedQuery[] = "select wf_word,count(wf_word) from words group by wf_word "
                           "having count(wf_word) >= :wf_having "
                           "order by count(wf_word) desc,wf_word desc";

QString textOf(SqliteDatabase &db, const char *sql)
{
    SqliteStatement statement = db.prepare(sql);
    return statement.step() ? statement.columnText(0) : QString();
}

// The column affinity SQLite gives a declared type, reduced to the question
// that matters here: does a bound text value stay that very text?
bool keepsTextAsIs(const char *declaredType)
{
    const QString type = QString::fromUtf8(declaredType ? declaredType : "").toUpper();
    if (type.contains(u"INT"))
        return false;
    if (type.contains(u"CHAR") || type.contains(u"CLOB") || type.contains(u"TEXT"))
        return true;
    return type.isEmpty() || type.contains(u"BLOB"); // no affinity
}

// Whether the ranked query over this table is bound to give what the store's
// own counts give: grouping by exact equality of the stored text, ordering by
// code point, nothing else writing the table while the pass holds it.
bool isPlainWordsTable(SqliteDatabase &db)
{
    if (textOf(db, "pragma encoding").compare(u"UTF-8", Qt::CaseInsensitive) != 0)
        return false;
    const QString sql
        = textOf(db, "select sql from main.sqlite_master where type='table' and name='words' collate nocase");
    if (sql.isEmpty() || sql.startsWith(u"create virtual", Qt::CaseInsensitive))
        return false;
    if (textOf(db, "select count(*) from sqlite_master where type='trigger' and tbl_name='words' collate nocase")
        != u"0")
        return false;
    const char *declaredType = nullptr;
    const char *collation = nullptr;
    if (sqlite3_table_column_metadata(
            db.handle(), "main", "words", "wf_word", &declaredType, &collation, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return false;
    return keepsTextAsIs(declaredType) && collation
        && QByteArray(collation).compare("BINARY", Qt::CaseInsensitive) == 0;
}

} // namespace

struct SqliteWordStore::Impl
{
    SqliteDatabase db;
    std::unique_ptr<MemoryWordStore> counts; // set when the ranked rows come from memory
    std::unique_ptr<SqliteRowWriter> writer;

    static Impl &of(const std::unique_ptr<Impl> &impl)
    {
        if (!impl)
            throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
        return *impl;
    }

    // Every row handed over is in the table once this returns.
    void finishWriting()
    {
        if (!writer)
            return;
        std::unique_ptr<SqliteRowWriter> done = std::move(writer);
        done->finish();
    }

    // On whichever thread has the connection's turn.
    void commitTransaction(const QString &path)
    {
        db.namingTheFile(path, [&] {
            if (db.inTransaction())
                db.execute("commit");
        });
    }
};

SqliteWordStore::SqliteWordStore(QString path, const std::atomic_bool *stop)
    : m_path(std::move(path))
    , m_stop(stop)
{
}

SqliteWordStore::~SqliteWordStore()
{
    close();
}

bool SqliteWordStore::isOpen() const
{
    return m_impl && m_impl->db.isOpen();
}

bool SqliteWordStore::rankedFromMemory() const
{
    return m_impl && m_impl->counts;
}

void SqliteWordStore::open()
{
    close();
    m_impl = std::make_unique<Impl>();
    SqliteDatabase &db = m_impl->db;
    try {
        db.open(m_path);
        db.setBusyWait(lockWaitMilliseconds, m_stop);
        db.namingTheFile(m_path, [&] { setUp(db); });
    } catch (...) {
        close();
        throw;
    }
}

void SqliteWordStore::setUp(SqliteDatabase &db)
{
    // The first statement reads the file: a file that is not a database
    // fails here with SQLite's own message.
    if (textOf(db, "pragma page_count") == u"0") {
        // A file of our own making gets 8 KiB pages, measured about 10%
        // faster to fill than the default 4 KiB. Its journal mode stays the
        // default rollback journal: one file, readable from read-only media,
        // and with one commit per pass the flushes of synchronous=FULL cost
        // nothing worth having. An existing file keeps its page size, its
        // journal mode and its synchronous level (each mode's default is
        // sound when the process dies at any moment).
        db.execute("pragma page_size=8192");
    }
    // Rows are only ever appended, so the pages in use are the few along
    // the table's right edge: 8 MiB of cache inserts as fast as 32 MiB did
    // (measured on ten million rows), and a pass's memory stays with the
    // counts.
    db.execute("pragma cache_size=-8192");
    // The only change ever made to an existing file's layout: a file
    // without the table gets it, so a first start on a fresh machine works.
    db.execute("create table if not exists words (wf_id TEXT, wf_word TEXT)");
}

void SqliteWordStore::clear()
{
    Impl &d = Impl::of(m_impl);
    d.finishWriting();
    d.counts.reset();
    d.db.namingTheFile(m_path, [&] {
        // The write lock is taken here and held to the end of the pass.
        if (!d.db.inTransaction())
            d.db.execute("begin immediate");
        d.db.execute(clearStatement);
        if (isPlainWordsTable(d.db)) {
            d.counts = std::make_unique<MemoryWordStore>();
            d.counts->open();
        }
    });
    d.writer = std::make_unique<SqliteRowWriter>(d.db);
}

void SqliteWordStore::insert(qint32 id, QStringView phrase)
{
    Impl &d = Impl::of(m_impl);
    if (!d.writer)
        d.writer = std::make_unique<SqliteRowWriter>(d.db);
    d.writer->add(id, phrase);
    // Counted here, on the pass's thread: counted on a thread of its own, the
    // counts' freed memory stayed with that thread's heap and the ranking's
    // allocations came on top (17 MiB more at phrase size 3 on fa-1M).
    if (d.counts)
        d.counts->insert(id, phrase);
}

std::vector<RankedRow> SqliteWordStore::rankedRows(qint32 threshold)
{
    Impl &d = Impl::of(m_impl);
    // A row the table refuses fails the pass before any row is shown.
    d.finishWriting();
    if (d.counts)
        return d.counts->rankedRows(threshold);
    return d.db.namingTheFile(m_path, [&] {
        SqliteStatement query = d.db.prepare(rankedQuery);
        query.bindInt(":wf_having", threshold);
        std::vector<RankedRow> rows;
        while (query.step())
            rows.push_back(RankedRow { query.columnText(0), decimalText(query.columnInt64(1)) });
        return rows;
    });
}

void SqliteWordStore::rankAndCommit(qint32 threshold, const RankedRowSink &row)
{
    Impl &d = Impl::of(m_impl);
    if (!d.counts) {
        WordStore::rankAndCommit(threshold, row);
        return;
    }
    // The counts are ranked while the writer puts the last rows in and
    // commits on its thread. The first row is shown only once that has
    // succeeded, so a row the table refuses, or a commit that fails, still
    // fails the pass before any row is shown.
    if (d.writer)
        d.writer->flush([&d, path = m_path] { d.commitTransaction(path); });
    bool committed = false;
    auto commitFirst = [&] {
        if (committed)
            return;
        if (d.writer)
            d.finishWriting(); // its last act was the commit
        else
            d.commitTransaction(m_path);
        committed = true;
    };
    d.counts->rankAndCommit(threshold, [&](QString phrase, QString count) {
        commitFirst();
        row(std::move(phrase), std::move(count));
    });
    commitFirst();
}

void SqliteWordStore::commit()
{
    Impl &d = Impl::of(m_impl);
    d.finishWriting();
    d.commitTransaction(m_path);
}

void SqliteWordStore::close() noexcept
{
    if (!m_impl)
        return;
    Impl &d = *m_impl;
    d.writer.reset(); // drops the rows not yet written
    d.counts.reset();
    // Without a commit the pass leaves the table as it found it.
    if (d.db.inTransaction())
        d.db.tryExecute("rollback");
    d.db.close();
    m_impl.reset();
}

} // namespace lexo
