#include "SqliteWordStore.h"

#include "Failure.h"
#include "SqliteDatabase.h"
#include "StringRules.h"

#include <charconv>

namespace lexo {

namespace {

const char clearStatement[] = "delete from words";
const char insertStatement[] = "insert into words(wf_id,wf_word) values(:c,:w)";
const char rankedQuery[] = "select wf_word,count(wf_word) from words group by wf_word "
                           "having count(wf_word) >= :wf_having "
                           "order by count(wf_word) desc,wf_word desc";

// Rows per commit. One commit per row would make the disk's flush, not the
// database, the cost of a pass; one commit per pass would let a crash lose a
// whole pass. Every way out commits what is pending, so after a pass the table
// holds exactly the rows that were inserted, as if each had been committed on
// its own.
constexpr int rowsPerCommit = 10000;

} // namespace

struct SqliteWordStore::Impl
{
    SqliteDatabase db;
    SqliteStatement insert;
    int cIndex = 0;
    int wIndex = 0;
    int pending = 0;
    bool restoreJournal = false;

    static Impl &of(const std::unique_ptr<Impl> &impl)
    {
        if (!impl)
            throw Failure(QStringLiteral("The word store is not open"));
        return *impl;
    }

    void commitPending()
    {
        if (db.inTransaction())
            db.execute("commit");
        pending = 0;
    }
};

SqliteWordStore::SqliteWordStore(QString path)
    : m_path(std::move(path))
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

void SqliteWordStore::open()
{
    close();
    m_impl = std::make_unique<Impl>();
    try {
        m_impl->db.open(m_path);
        // The first statement reads the file: a file that is not a database
        // fails here with SQLite's own message. WAL with synchronous=NORMAL
        // keeps the file sound across a crash without a flush per commit.
        // A new file gets 8 KiB pages, measured about 10% faster to fill
        // than the default 4 KiB; an existing file keeps its own.
        m_impl->db.execute("pragma page_size=8192");
        // Of the journal modes only WAL is kept in the file; a file that was
        // not in WAL is put back in the default mode when the store closes.
        SqliteStatement mode = m_impl->db.prepare("pragma journal_mode");
        m_impl->restoreJournal = mode.step() && mode.columnText(0).compare(u"wal", Qt::CaseInsensitive) != 0;
        mode.finalize();
        m_impl->db.execute("pragma journal_mode=WAL");
        m_impl->db.execute("pragma synchronous=NORMAL");
        // The only change ever made to an existing file's layout: a file
        // without the table gets it, so a first start on a fresh machine works.
        m_impl->db.execute("create table if not exists words (wf_id TEXT, wf_word TEXT)");
    } catch (...) {
        close();
        throw;
    }
}

void SqliteWordStore::clear()
{
    Impl &d = Impl::of(m_impl);
    d.commitPending();
    d.db.execute(clearStatement);
}

void SqliteWordStore::insert(qint32 id, QStringView phrase)
{
    Impl &d = Impl::of(m_impl);
    if (!d.insert.isValid()) {
        // Prepared once per pass and re-bound for every phrase.
        d.insert = d.db.prepare(insertStatement);
        d.cIndex = d.insert.parameterIndex(":c");
        d.wIndex = d.insert.parameterIndex(":w");
    }
    if (!d.db.inTransaction())
        d.db.execute("begin");

    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    d.insert.bindUtf8(d.cIndex, digits, int(end - digits));
    d.insert.bindText(d.wIndex, phrase);
    d.insert.execute();

    if (++d.pending >= rowsPerCommit)
        d.commitPending();
}

std::vector<RankedRow> SqliteWordStore::rankedRows(qint32 threshold)
{
    Impl &d = Impl::of(m_impl);
    // The query must see every row inserted before it.
    d.commitPending();
    SqliteStatement query = d.db.prepare(rankedQuery);
    query.bindInt(":wf_having", threshold);
    std::vector<RankedRow> rows;
    while (query.step())
        rows.push_back(RankedRow { query.columnText(0), decimalText(query.columnInt64(1)) });
    return rows;
}

void SqliteWordStore::close() noexcept
{
    if (!m_impl)
        return;
    Impl &d = *m_impl;
    d.insert.finalize();
    if (d.db.inTransaction()) {
        // Rows inserted before a stop or a failure stay in the table.
        if (!d.db.tryExecute("commit"))
            d.db.tryExecute("rollback");
    }
    if (d.restoreJournal)
        d.db.tryExecute("pragma journal_mode=DELETE");
    d.db.close();
    m_impl.reset();
}

} // namespace lexo
