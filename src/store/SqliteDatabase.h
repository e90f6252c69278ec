#pragma once

#include "text/Failure.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lexo {

class SqliteDatabase;

// One prepared statement. Finalized when destroyed; movable, not copyable.
// Every failure throws lexo::Failure with SQLite's own message after the
// database file's name.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;
    ~SqliteStatement();

    bool isValid() const { return m_stmt != nullptr; }

    // Index of a named parameter written with its colon (":w"); throws when
    // the statement has no such parameter.
    int parameterIndex(const char *name) const;

    // Text values. SQLite's own UTF-16 conversion merges an unpaired surrogate
    // with the code unit after it, so two different phrases could become one
    // stored text; text is therefore handed over as UTF-8 of our own making in
    // which an unpaired surrogate keeps its own three-byte form (see
    // appendStoredUtf8). The bytes go to a buffer that the statement keeps per
    // parameter, so binding costs no allocation once the buffers have grown.
    void bindText(int index, QStringView text);
    void bindText(const char *name, QStringView text) { bindText(parameterIndex(name), text); }
    // Bytes already in the stored form (ASCII digits, say), copied by SQLite.
    void bindUtf8(int index, const char *bytes, int size);
    // Bytes in the stored form that stay where they are until the statement
    // has run with them (SQLite does not copy them).
    void bindStaticUtf8(int index, const char *bytes, int size);
    void bindInt(int index, int value);
    void bindInt(const char *name, int value) { bindInt(parameterIndex(name), value); }

    // One step: true while a row is ready, false when done.
    bool step();
    // Runs a statement without result to its end and resets it.
    void execute();
    void reset() noexcept;

    QString columnText(int column) const;
    qint64 columnInt64(int column) const;

    void finalize() noexcept;

private:
    friend class SqliteDatabase;
    SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt, QString name);
    [[noreturn]] void fail() const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    std::vector<std::string> m_buffers; // text bytes, one per parameter
    QString m_name; // the database file's, for messages
};

// One connection. Closed when destroyed.
class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;
    ~SqliteDatabase();

    // Opens (and, when missing, creates) the file at path, resolved against
    // the current directory now. SQLite reads the file lazily, so a file that
    // is not a database fails at its first statement.
    void open(const QString &path);
    bool isOpen() const { return m_db != nullptr; }

    // How long a statement waits for a lock that another connection holds
    // before it fails with SQLITE_BUSY. While it waits, the wait gives up as
    // soon as *stop is set (when stop is given), so a stop request is never
    // held up by someone else's lock.
    void setBusyWait(int milliseconds, const std::atomic_bool *stop);
    // Whether the last wait for a lock ended because of the stop flag.
    bool gaveUpForStop() const { return m_gaveUpForStop; }

    // Runs f. A failure because another connection holds the file is told
    // naming the file at path, or as the stop it was when the stop flag ended
    // the wait (StoppedWhileWaiting); any other failure goes on as it was.
    template <typename F> auto namingTheFile(const QString &path, F &&f) -> decltype(f())
    {
        try {
            return f();
        } catch (const Failure &) {
            rethrowNamingTheFile(path);
        }
    }

    // Runs one or more statements without parameters.
    void execute(const char *sql);
    // Same, giving SQLite's result code instead of throwing.
    int executeForCode(const char *sql) noexcept;
    QString lastMessage() const;
    // Same, for the way out: reports failure instead of throwing.
    bool tryExecute(const char *sql) noexcept;
    SqliteStatement prepare(const char *sql);
    bool inTransaction() const;

    // Closes the connection; statements must be finalized first.
    void close() noexcept;

    sqlite3 *handle() const { return m_db; }

private:
    [[noreturn]] void fail() const;
    // From within a catch of Failure: see namingTheFile.
    [[noreturn]] void rethrowNamingTheFile(const QString &path) const;
    static int onBusy(void *self, int count) noexcept;

    sqlite3 *m_db = nullptr;
    int m_busyMilliseconds = 5000;
    const std::atomic_bool *m_stop = nullptr;
    std::chrono::steady_clock::time_point m_waitStarted;
    bool m_gaveUpForStop = false;
    QString m_name; // the file's name as opened, for messages
};

// UTF-8 of text as the store keeps it: well-formed text is plain UTF-8, and
// an unpaired surrogate is written as the three bytes of its own code point.
// The mapping is one-to-one and keeps code point order under a byte compare,
// which is what SQLite's BINARY collation does.
void appendStoredUtf8(QStringView text, std::string &out);
// The inverse; any byte sequence outside that form becomes U+FFFD per byte.
QString fromStoredUtf8(const char *bytes, qsizetype size);

} // namespace lexo
