#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <string>

struct pg_conn;
struct pg_result;

namespace lexo {

// One libpq connection, for the PostgreSQL word store. Every failure throws
// lexo::Failure with the server's name first (host, port and database, never
// the password) and PostgreSQL's own message after it.
class PostgresConnection
{
public:
    // A connection URI: postgresql://... or postgres://...
    static bool isUri(QStringView text);

    PostgresConnection() = default;
    PostgresConnection(const PostgresConnection &) = delete;
    PostgresConnection &operator=(const PostgresConnection &) = delete;
    ~PostgresConnection();

    // Connects with client encoding UTF8 and checks that the server's
    // encoding is UTF8 too, so that stored text is code points and the C
    // collation orders it by code point.
    void open(const QString &uri);
    bool isOpen() const { return m_conn != nullptr; }

    // "PostgreSQL on HOST port PORT, database DB": what every message names.
    const QString &serverName() const { return m_serverName; }

    // Runs statements without parameters and without result rows.
    void execute(const char *sql);
    // Same, for the way out: reports failure instead of throwing.
    bool tryExecute(const char *sql) noexcept;
    // The first column of the one row of a query without parameters.
    QByteArray queryValue(const char *sql);

    // COPY ... FROM STDIN in text format: start it, hand over its data in
    // pieces, end it. abortCopy ends it with an error, which rolls back the
    // statement and fails the transaction.
    void beginCopy(const char *sql);
    void putCopyData(const std::string &data);
    void endCopy();
    void abortCopy(const char *reason) noexcept;
    bool isCopying() const { return m_copying; }

    // A query with $1-style text parameters, its rows handed to rowSink one
    // at a time as they arrive (libpq's single-row mode), so no whole result
    // is held in memory. rowSink(const char *const *values, const int *lengths).
    template <typename RowSink>
    void queryRows(const char *sql, int count, const char *const *values, RowSink &&rowSink);

    // A name or a value quoted for SQL text by libpq (PQescapeIdentifier,
    // PQescapeLiteral), for the statements that cannot take parameters.
    QByteArray identifier(const QString &name) const;
    QByteArray literal(const QString &value) const;

    // The password libpq used, from the address, PGPASSWORD or PGPASSFILE;
    // empty when it used none.
    QString passwordUsed() const;

    // Throws with the server's name first; what must hold no password.
    [[noreturn]] void fail(const QString &what) const;

    void close() noexcept;

private:
    void sendQuery(const char *sql, int count, const char *const *values);
    // Next single row or the end; returns false at the end.
    bool nextRow(pg_result *&row);
    static int columnCount(const pg_result *row);
    static const char *value(const pg_result *row, int column);
    static int length(const pg_result *row, int column);
    static void clear(pg_result *row);
    // A message of libpq's or the server's, or a fixed sentence in its
    // place when it holds the text of a password.
    QString redacted(const QString &message) const;

    pg_conn *m_conn = nullptr;
    QString m_serverName = QStringLiteral("PostgreSQL");
    QStringList m_secrets; // passwords, only to keep them out of messages
    bool m_copying = false;
};

template <typename RowSink>
void PostgresConnection::queryRows(const char *sql, int count, const char *const *values, RowSink &&rowSink)
{
    sendQuery(sql, count, values);
    pg_result *row = nullptr;
    while (nextRow(row)) {
        constexpr int maxColumns = 8;
        const char *columnValues[maxColumns];
        int columnLengths[maxColumns];
        const int columns = std::min(columnCount(row), maxColumns);
        for (int c = 0; c < columns; ++c) {
            columnValues[c] = value(row, c);
            columnLengths[c] = length(row, c);
        }
        try {
            rowSink(columnValues, columnLengths);
        } catch (...) {
            clear(row);
            throw;
        }
        clear(row);
    }
}

} // namespace lexo
