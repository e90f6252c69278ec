/*
 * Wraps an SQLite connection and its prepared statements, turning SQLite's result codes into
 * exceptions that carry the file's name. Text is bound as UTF-8 held in buffers of the statement
 * and decoded again when a column is read. A lock held elsewhere leads SQLite into the busy
 * handler, which naps and retries until the time limit or the stop flag ends the wait. The failure
 * then travels up to the code that tells a stop from a busy file.
 */
#include "store/SqliteDatabase.h"

#include "store/WordStore.h"
#include "text/Failure.h"
#include "text/Utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <utility>

namespace lexo {

namespace {

// SQLite's own message after the database file's name as it was opened
// ("Lexomander.mdb: database is locked"), so that the message says where.
// Why SQLite could not open (or create the journal of) the database file,
// which its own "unable to open database file" never says; empty when
// nothing on the path explains it.
QString cannotOpenCause(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    // The order matters, since each test assumes the ones before it: a missing folder would also
    // count as not writable, and would then be reported as read-only.
    if (file.isDir())
        return QCoreApplication::translate("SqliteDatabase", "it is a folder, not a database file");
    if (!folder.exists())
        return QCoreApplication::translate("SqliteDatabase", "its folder \"%1\" does not exist").arg(folderName);
    if (!folder.isDir())
        return QCoreApplication::translate("SqliteDatabase", "\"%1\" is not a folder").arg(folderName);
    if (!folder.isWritable())
        return QCoreApplication::translate(
            "SqliteDatabase", "its folder \"%1\" is read-only, and the database keeps its journal there")
            .arg(folderName);
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("SqliteDatabase", "the file is read-only");
    if (file.exists() && !file.isReadable())
        return QCoreApplication::translate("SqliteDatabase", "the file cannot be read");
    return QString();
}

QString sqliteMessage(const QString &name, sqlite3 *db)
{
    // SQLite leaves the handle null only when it could not allocate one, hence the out-of-memory
    // text.
    QString message
        = name + QStringLiteral(": ") + QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(SQLITE_NOMEM));
    // The low byte of an extended code is the primary code: SQLITE_CANTOPEN_ISDIR is 526, and 526
    // & 0xFF gives 14, SQLITE_CANTOPEN.
    if (db && (sqlite3_extended_errcode(db) & 0xFF) == SQLITE_CANTOPEN) {
        if (const QString cause = cannotOpenCause(name); !cause.isEmpty())
            message += QStringLiteral(": ") + cause;
    }
    return message;
}

} // namespace

void appendStoredUtf8(QStringView text, std::string &out)
{
    appendUtf8(text, out, LoneSurrogate::AsCodePoint);
}

QString fromStoredUtf8(const char *bytes, qsizetype size)
{
    QString result(size, Qt::Uninitialized); // never more units than bytes
    char16_t *o = reinterpret_cast<char16_t *>(result.data());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    const auto *const end = p + size;
    auto continuation = [&](int n) {
        // p stands on the lead byte, so n more bytes exist only when more than n remain; a
        // sequence cut off at the end is refused before it is read.
        if (end - p <= n)
            return false;
        for (int i = 1; i <= n; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        return true;
    };
    // Each branch takes one whole sequence. The bounds on the first and second bytes shut out
    // overlong forms and values past U+10FFFF. Surrogates pass the three-byte branch on purpose:
    // ED A0 80 gives D000 | 800 = D800, which brings an unpaired surrogate back unchanged.
    while (p != end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *o++ = b;
            ++p;
        } else if (b >= 0xC2 && b < 0xE0 && continuation(1)) {
            *o++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (b >= 0xE0 && b < 0xF0 && continuation(2) && (b != 0xE0 || p[1] >= 0xA0)) {
            *o++ = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        } else if (b >= 0xF0 && b < 0xF5 && continuation(3) && (b != 0xF0 || p[1] >= 0x90)
            && (b != 0xF4 || p[1] < 0x90)) {
            // A code point above U+FFFF takes two units: F0 9F 98 80 gives U+1F600, stored as D83D
            // DE00.
            const char32_t cp = (char32_t(b & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12)
                | (char32_t(p[2] & 0x3F) << 6) | char32_t(p[3] & 0x3F);
            *o++ = QChar::highSurrogate(cp);
            *o++ = QChar::lowSurrogate(cp);
            p += 4;
        } else {
            *o++ = 0xFFFD;
            // Only one byte is skipped, so decoding picks up again at the next valid lead byte.
            ++p;
        }
    }
    result.truncate(qsizetype(o - reinterpret_cast<char16_t *>(result.data())));
    return result;
}

// ---- SqliteStatement ----

SqliteStatement::SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt, QString name)
    : m_db(db)
    , m_stmt(stmt)
    , m_buffers(std::size_t(sqlite3_bind_parameter_count(stmt)))
    , m_name(std::move(name))
{
}

// Moving the vector keeps its strings at their addresses, so bytes that SQLite was told not to
// copy stay valid. The source is left without a statement, and its destructor finalizes nothing.
SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_stmt(std::exchange(other.m_stmt, nullptr))
    , m_buffers(std::move(other.m_buffers))
    , m_name(std::move(other.m_name))
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        // The old statement must go before its buffers are replaced, since it may still point into
        // them.
        finalize();
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_buffers = std::move(other.m_buffers);
        m_name = std::move(other.m_name);
    }
    return *this;
}

SqliteStatement::~SqliteStatement()
{
    finalize();
}

// Clearing the pointers makes a second call harmless.
void SqliteStatement::finalize() noexcept
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_db = nullptr;
}

void SqliteStatement::fail() const
{
    throw Failure(sqliteMessage(m_name, m_db));
}

int SqliteStatement::parameterIndex(const char *name) const
{
    const int index = sqlite3_bind_parameter_index(m_stmt, name);
    // SQLite numbers parameters from 1 and answers 0 for an unknown name.
    if (index <= 0)
        throw Failure(QStringLiteral("no such parameter: %1").arg(QString::fromUtf8(name)));
    return index;
}

void SqliteStatement::bindText(int index, QStringView text)
{
    // Parameter 1 uses buffer 0. An index out of range throws std::out_of_range here, not Failure.
    std::string &buffer = m_buffers.at(std::size_t(index - 1));
    buffer.clear();
    appendStoredUtf8(text, buffer);
    // SQLITE_STATIC means SQLite reads the buffer in place, so it must stay untouched until the
    // parameter is bound again or the statement is finalized.
    if (sqlite3_bind_text64(m_stmt, index, buffer.data(), buffer.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
        fail();
}

void SqliteStatement::bindUtf8(int index, const char *bytes, int size)
{
    if (sqlite3_bind_text(m_stmt, index, bytes, size, SQLITE_TRANSIENT) != SQLITE_OK)
        fail();
}

void SqliteStatement::bindStaticUtf8(int index, const char *bytes, int size)
{
    if (sqlite3_bind_text(m_stmt, index, bytes, size, SQLITE_STATIC) != SQLITE_OK)
        fail();
}

void SqliteStatement::bindInt(int index, int value)
{
    if (sqlite3_bind_int(m_stmt, index, value) != SQLITE_OK)
        fail();
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is taken before the reset, while the error is still the connection's latest. The
    // reset then ends the failed run, so that the statement can be used again.
    const QString message = sqliteMessage(m_name, m_db);
    sqlite3_reset(m_stmt);
    throw Failure(message);
}

void SqliteStatement::execute()
{
    // Rows, if there are any, are dropped. The reset keeps the bound values.
    while (step()) { }
    reset();
}

void SqliteStatement::reset() noexcept
{
    if (m_stmt)
        sqlite3_reset(m_stmt);
}

QString SqliteStatement::columnText(int column) const
{
    // The text is fetched before its size, because this call may convert the value and the size
    // must be that of the UTF-8 form. An SQL NULL becomes a null QString.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    if (!text)
        return QString();
    return fromStoredUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

qint64 SqliteStatement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

// ---- SqliteDatabase ----

SqliteDatabase::~SqliteDatabase()
{
    close();
}

void SqliteDatabase::fail() const
{
    throw Failure(sqliteMessage(m_name, m_db));
}

void SqliteDatabase::open(const QString &path)
{
    close();
    sqlite3 *db = nullptr;
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use it at the
    // same time.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle. It holds the reason, so it is read first
        // and then closed; m_db stays null.
        const QString message = sqliteMessage(path, db);
        sqlite3_close_v2(db);
        throw Failure(message);
    }
    m_db = db;
    m_name = path;
    // Another program holding the file briefly should delay a pass, not fail it.
    sqlite3_busy_handler(m_db, &SqliteDatabase::onBusy, this);
}

void SqliteDatabase::setBusyWait(int milliseconds, const std::atomic_bool *stop)
{
    // The values are only stored; the busy handler reads them at each call, so they can be set
    // before or after opening. The flag must outlive its use here.
    m_busyMilliseconds = milliseconds;
    m_stop = stop;
}

void SqliteDatabase::rethrowNamingTheFile(const QString &path) const
{
    // The connection's last error code tells a lock conflict from other failures, so no other call
    // may run on it between the failure and this test. The bare throw passes the caught exception
    // on unchanged.
    if (!isOpen() || (sqlite3_errcode(m_db) & 0xFF) != SQLITE_BUSY)
        throw;
    if (m_gaveUpForStop)
        throw StoppedWhileWaiting(
            QCoreApplication::translate("SqliteDatabase", "Stopped while waiting for %1, which another pass is using")
                .arg(path));
    throw Failure(QCoreApplication::translate("SqliteDatabase", "%1: database is in use by another pass").arg(path));
}

// SQLite passes the number of earlier calls for the same lock, so 0 starts a new wait and its
// clock. Returning 0 gives up with SQLITE_BUSY, and 1 tries again. The first ten naps last 1 ms,
// later ones 5 ms.
int SqliteDatabase::onBusy(void *self, int count) noexcept
{
    auto *const d = static_cast<SqliteDatabase *>(self);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) {
        d->m_waitStarted = now;
        d->m_gaveUpForStop = false;
    }
    // Tested before the time limit, so a stop that coincides with the timeout is still reported as
    // a stop.
    if (d->m_stop && d->m_stop->load()) {
        d->m_gaveUpForStop = true;
        return 0;
    }
    if (now - d->m_waitStarted >= std::chrono::milliseconds(d->m_busyMilliseconds))
        return 0;
    // Short naps: the lock is taken soon after it is let go, and a stop
    // request is seen within a few milliseconds.
    sqlite3_sleep(count < 10 ? 1 : 5);
    return 1;
}

int SqliteDatabase::executeForCode(const char *sql) noexcept
{
    return m_db ? sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

QString SqliteDatabase::lastMessage() const
{
    return sqliteMessage(m_name, m_db);
}

void SqliteDatabase::execute(const char *sql)
{
    // Execution ends at the first statement that fails; the ones before it have already run.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

bool SqliteDatabase::tryExecute(const char *sql) noexcept
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDatabase::prepare(const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    // The length of -1 reads up to the terminating zero. Only the first statement in the text is
    // compiled.
    if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        fail();
    return SqliteStatement(m_db, stmt, m_name);
}

bool SqliteDatabase::inTransaction() const
{
    // SQLite leaves autocommit mode at begin and returns to it at commit or rollback, including a
    // rollback it makes itself after some errors, so asking it is more reliable than keeping a
    // flag.
    return m_db && !sqlite3_get_autocommit(m_db);
}

void SqliteDatabase::close() noexcept
{
    if (m_db)
        sqlite3_close_v2(m_db);
    // Makes closing twice harmless and isOpen false.
    m_db = nullptr;
}

} // namespace lexo
