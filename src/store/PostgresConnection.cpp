/*
 * Wraps one libpq connection: open parses the address, connects and checks the encoding, and the
 * other methods run commands, stream a copy in or read query rows one at a time. Errors become
 * Failure exceptions that start with the server's name, and text from libpq passes through
 * redacted first, using the secrets open collected. A copy runs as beginCopy, putCopyData, then
 * endCopy or abortCopy, with m_copying recording whether one is under way. A query runs as
 * sendQuery, then nextRow until it returns false.
 */
#include "store/PostgresConnection.h"

#include "store/PostgresAddress.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <libpq-fe.h>

namespace lexo {

namespace {

// libpq's messages end with a line break and may run over several lines
// (the connection's "Is the server running...?" hint): one line here.
QString oneLine(const char *message)
{
    QString text = QString::fromUtf8(message).trimmed();
    text.replace(u"\r\n"_qs, u" "_qs);
    text.replace(u'\n', u' ').replace(u'\t', u' ').replace(u'\r', u' ');
    return text.simplified();
}

// PostgreSQL's own message for a failed result: its primary text, or the
// connection's message when the failure happened before the server answered.
QString errorText(PGconn *conn, const PGresult *result)
{
    // The result is null when libpq could not even allocate one, and the primary field is null for
    // errors without a server report; both cases fall back to the connection's message.
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return oneLine(primary ? primary : PQerrorMessage(conn));
}

} // namespace

bool PostgresConnection::isUri(QStringView text)
{
    return PostgresAddress::isUri(text);
}

PostgresConnection::~PostgresConnection()
{
    close();
}

QString PostgresConnection::redacted(const QString &message) const
{
    return withoutSecrets(message, m_secrets);
}

void PostgresConnection::open(const QString &uri)
{
    close();
    // This plain name replaces that of an earlier connection until libpq tells which host, port
    // and database it uses.
    m_serverName = QStringLiteral("PostgreSQL");
    // Assigning drops the secrets of an earlier connection; the address's password and the one
    // libpq used are appended below.
    m_secrets = environmentSecrets();
    const PostgresAddress address = PostgresAddress::parse(uri);
    if (address.hasPassword())
        m_secrets.append(address.password());

    // libpq's own reading of the URI, handed back setting by setting: the
    // URI's settings override the first two, the last one overrides the URI.
    std::vector<QByteArray> keys { "connect_timeout", "application_name" };
    // Runs parallel to keys: entry i here is the value of keyword i, so both lists must grow
    // together.
    std::vector<QByteArray> texts { "10", "lexomander" };
    for (const auto &[key, value] : address.settings()) {
        keys.push_back(key);
        texts.push_back(value);
    }
    keys.push_back("client_encoding");
    texts.push_back("UTF8");
    // The pointers borrow from keys and texts, so they are gathered once both lists are complete,
    // and both must outlive the connect call.
    std::vector<const char *> keywords;
    std::vector<const char *> values;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keywords.push_back(keys[i].constData());
        values.push_back(texts[i].constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    // A refused connection still returns an object, which holds the error message; null means only
    // that memory ran out. The final 0 keeps dbname a plain name instead of having it expanded as
    // a connection string.
    m_conn = PQconnectdbParams(keywords.data(), values.data(), 0);
    if (!m_conn)
        throw Failure(QCoreApplication::translate("PostgresConnection", "PostgreSQL: out of memory"));
    // The password libpq found in PGPASSFILE (or ~/.pgpass) is a secret too.
    if (const char *used = PQpass(m_conn); used && *used && !m_secrets.contains(QString::fromUtf8(used)))
        m_secrets.append(QString::fromUtf8(used));

    auto text = [](const char *s) { return QString::fromUtf8(s && *s ? s : "?"); };
    const char *host = PQhost(m_conn);
    // A port from the environment (PGPORT) is checked as the URI's is.
    QString port = text(PQport(m_conn));
    for (const QChar c : port)
        if (c < u'0' || c > u'9')
            port = QCoreApplication::translate("PostgresConnection", "(not a number)");
    m_serverName = QCoreApplication::translate("PostgresConnection", "PostgreSQL on %1 port %2, database %3")
                       .arg(text(host), port, text(PQdb(m_conn)));

    // Notices ("relation words already exists, skipping") are no news to
    // the program; libpq would print them on standard error.
    PQsetNoticeProcessor(
        m_conn, [](void *, const char *) {}, nullptr);

    if (PQstatus(m_conn) != CONNECTION_OK) {
        // Copied before close, since libpq's message is freed with the connection.
        QString message = redacted(oneLine(PQerrorMessage(m_conn)));
        if (PQconnectionNeedsPassword(m_conn))
            message = QStringLiteral("the server asks for a password and none was given (give it in PGPASSFILE, "
                                     "PGPASSWORD or the address)");
        // Closing keeps m_serverName, so fail can still say which server it was.
        close();
        fail(message);
    }
    const char *encoding = PQparameterStatus(m_conn, "server_encoding");
    if (!encoding || qstrcmp(encoding, "UTF8") != 0) {
        const QString name = text(encoding);
        close();
        fail(QStringLiteral("the database's encoding is %1, the word store needs UTF8 "
                            "(create the database with ENCODING 'UTF8')")
                 .arg(name));
    }
}

// Does no redaction itself: pass libpq's text through redacted first.
void PostgresConnection::fail(const QString &what) const
{
    throw Failure(m_serverName + QStringLiteral(": ") + what);
}

// The result includes its double quotes and goes into SQL as it is: a"b becomes "a""b". Without a
// connection it throws.
QByteArray PostgresConnection::identifier(const QString &name) const
{
    const QByteArray text = name.toUtf8();
    char *quoted = m_conn ? PQescapeIdentifier(m_conn, text.constData(), std::size_t(text.size())) : nullptr;
    if (!quoted)
        fail(QCoreApplication::translate("PostgresConnection", "a name cannot be quoted: %1")
                 .arg(redacted(oneLine(PQerrorMessage(m_conn)))));
    QByteArray result(quoted);
    PQfreemem(quoted);
    return result;
}

// The result includes its single quotes: it's becomes 'it''s'. The failure message leaves the
// value out.
QByteArray PostgresConnection::literal(const QString &value) const
{
    const QByteArray text = value.toUtf8();
    char *quoted = m_conn ? PQescapeLiteral(m_conn, text.constData(), std::size_t(text.size())) : nullptr;
    if (!quoted)
        fail(QCoreApplication::translate("PostgresConnection", "a value cannot be quoted"));
    QByteArray result(quoted);
    PQfreemem(quoted);
    return result;
}

QString PostgresConnection::passwordUsed() const
{
    // Empty unless the server asked for a password and one was used, even if the address holds
    // one.
    if (!m_conn || !PQconnectionUsedPassword(m_conn))
        return QString();
    const char *used = PQpass(m_conn);
    return QString::fromUtf8(used ? used : "");
}

void PostgresConnection::execute(const char *sql)
{
    if (!m_conn)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    PGresult *result = PQexec(m_conn, sql);
    // A null result reads as a fatal error here, so it takes the failure path too. Rows are
    // accepted and discarded.
    if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK) {
        const QString message = redacted(errorText(m_conn, result));
        PQclear(result);
        fail(message);
    }
    PQclear(result);
}

// For commands whose failure may be ignored: no exception and no message. A statement that returns
// rows counts as failed.
bool PostgresConnection::tryExecute(const char *sql) noexcept
{
    if (!m_conn)
        return false;
    PGresult *result = PQexec(m_conn, sql);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    return ok;
}

QByteArray PostgresConnection::queryValue(const char *sql)
{
    if (!m_conn)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    PGresult *result = PQexec(m_conn, sql);
    if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) < 1 || PQnfields(result) < 1) {
        const QString message = redacted(errorText(m_conn, result));
        PQclear(result);
        // A query that succeeds with no rows leaves libpq's message empty, hence the text of its
        // own.
        fail(message.isEmpty() ? QCoreApplication::translate("PostgresConnection", "no result") : message);
    }
    // The length is passed explicitly, and the bytes are copied before the result is cleared. An
    // SQL NULL comes out as an empty array.
    QByteArray value(PQgetvalue(result, 0, 0), PQgetlength(result, 0, 0));
    PQclear(result);
    return value;
}

void PostgresConnection::beginCopy(const char *sql)
{
    if (!m_conn)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    PGresult *result = PQexec(m_conn, sql);
    if (PQresultStatus(result) != PGRES_COPY_IN) {
        const QString message = redacted(errorText(m_conn, result));
        PQclear(result);
        fail(message);
    }
    PQclear(result);
    // Set only once the server has accepted the copy, so abortCopy does nothing after a failed
    // start.
    m_copying = true;
}

void PostgresConnection::putCopyData(const std::string &data)
{
    if (data.empty())
        return;
    // On failure m_copying stays true, so the caller can still end the copy with abortCopy.
    if (PQputCopyData(m_conn, data.data(), int(data.size())) != 1)
        fail(redacted(oneLine(PQerrorMessage(m_conn))));
}

void PostgresConnection::endCopy()
{
    // Cleared first: whatever fails below, a later abortCopy must not end the copy a second time.
    m_copying = false;
    if (PQputCopyEnd(m_conn, nullptr) != 1)
        fail(redacted(oneLine(PQerrorMessage(m_conn))));
    // The copy's own result, then the end of the command.
    PGresult *result = PQgetResult(m_conn);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const QString message = ok ? QString() : redacted(errorText(m_conn, result));
    PQclear(result);
    // Reading up to the null result, before any throw, leaves the connection free for its next
    // command.
    while (PGresult *rest = PQgetResult(m_conn))
        PQclear(rest);
    if (!ok)
        fail(message);
}

// Makes the server discard the copy, and drops the error it reports in return. The reason must not
// be null, because libpq takes null as the normal end that endCopy sends.
void PostgresConnection::abortCopy(const char *reason) noexcept
{
    if (!m_copying || !m_conn)
        return;
    m_copying = false;
    if (PQputCopyEnd(m_conn, reason) == 1)
        while (PGresult *rest = PQgetResult(m_conn))
            PQclear(rest);
}

void PostgresConnection::sendQuery(const char *sql, int count, const char *const *values)
{
    if (!m_conn)
        throw Failure(QCoreApplication::translate("WordStore", "The word store is not open"));
    // Parameters and results are text, with parameter types left to the server. Single-row mode
    // has to be requested right after sending, before the first result is fetched; otherwise the
    // whole result would be collected in memory.
    if (!PQsendQueryParams(m_conn, sql, count, nullptr, values, nullptr, nullptr, 0) || !PQsetSingleRowMode(m_conn))
        fail(redacted(oneLine(PQerrorMessage(m_conn))));
}

// On true the caller owns row and must release it with clear; on false row is left untouched. A
// query with two rows yields two single-row results, an empty closing one and null, so the calls
// return true, true, false.
bool PostgresConnection::nextRow(pg_result *&row)
{
    for (;;) {
        PGresult *result = PQgetResult(m_conn);
        if (!result)
            return false;
        switch (PQresultStatus(result)) {
        case PGRES_SINGLE_TUPLE:
            row = result;
            return true;
        case PGRES_TUPLES_OK:
        case PGRES_COMMAND_OK:
            PQclear(result);
            continue; // the end of the rows; the next result is null
        default: {
            const QString message = redacted(errorText(m_conn, result));
            PQclear(result);
            // Drained before throwing, as in endCopy, so that the connection can be used again.
            while (PGresult *rest = PQgetResult(m_conn))
                PQclear(rest);
            fail(message);
        }
        }
    }
}

int PostgresConnection::columnCount(const pg_result *row)
{
    return PQnfields(row);
}

const char *PostgresConnection::value(const pg_result *row, int column)
{
    // Row 0 is the only one in a single-row result. The pointer belongs to the result and ends
    // with clear; an SQL NULL reads as an empty string.
    return PQgetvalue(row, 0, column);
}

int PostgresConnection::length(const pg_result *row, int column)
{
    return PQgetlength(row, 0, column);
}

void PostgresConnection::clear(pg_result *row)
{
    PQclear(row);
}

void PostgresConnection::close() noexcept
{
    if (!m_conn)
        return;
    PQfinish(m_conn);
    // Null makes a repeated close harmless, such as the destructor's after a failed open. The
    // server name and secrets stay for messages made afterwards.
    m_conn = nullptr;
    m_copying = false;
}

} // namespace lexo
