#include "store/PostgresConnection.h"

#include "text/Failure.h"

#include <QUrl>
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

// The password as the URI writes it, between the user's name and the host:
// postgresql://user:password@host/db. Its query form (?password=...) comes
// from libpq's own reading of the URI.
QString uriPassword(const QString &uri)
{
    const qsizetype scheme = uri.indexOf(u"://"_qs);
    if (scheme < 0)
        return QString();
    const qsizetype start = scheme + 3;
    qsizetype hostEnd = uri.indexOf(u'/', start);
    if (hostEnd < 0)
        hostEnd = uri.size();
    const qsizetype at = uri.lastIndexOf(u'@', hostEnd - 1);
    if (at < start)
        return QString();
    const qsizetype colon = uri.indexOf(u':', start);
    if (colon < 0 || colon > at)
        return QString();
    return uri.mid(colon + 1, at - colon - 1);
}

// PostgreSQL's own message for a failed result: its primary text, or the
// connection's message when the failure happened before the server answered.
QString errorText(PGconn *conn, const PGresult *result)
{
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return oneLine(primary ? primary : PQerrorMessage(conn));
}

} // namespace

bool PostgresConnection::isUri(QStringView text)
{
    return text.startsWith(u"postgresql://") || text.startsWith(u"postgres://");
}

PostgresConnection::~PostgresConnection()
{
    close();
}

QString PostgresConnection::redacted(QString message) const
{
    if (!m_password.isEmpty()) {
        message.replace(m_password, u"***"_qs);
        const QString decoded = QUrl::fromPercentEncoding(m_password.toUtf8());
        if (!decoded.isEmpty())
            message.replace(decoded, u"***"_qs);
    }
    return message;
}

void PostgresConnection::open(const QString &uri)
{
    close();
    m_password = uriPassword(uri);
    m_serverName = QStringLiteral("PostgreSQL");

    const QByteArray conninfo = uri.toUtf8();
    char *parseError = nullptr;
    if (PQconninfoOption *options = PQconninfoParse(conninfo.constData(), &parseError)) {
        for (PQconninfoOption *o = options; o->keyword; ++o)
            if (o->val && qstrcmp(o->keyword, "password") == 0 && m_password.isEmpty())
                m_password = QString::fromUtf8(o->val);
        PQconninfoFree(options);
    } else {
        const QString message = parseError ? oneLine(parseError) : QStringLiteral("out of memory");
        PQfreemem(parseError);
        throw Failure(redacted(QStringLiteral("PostgreSQL: the address cannot be read: %1").arg(message)));
    }

    // The URI is expanded in place of dbname; the settings after it override
    // its own, those before it give way to it.
    const char *const keywords[] = { "connect_timeout", "application_name", "dbname", "client_encoding", nullptr };
    const char *const values[] = { "10", "lexomander", conninfo.constData(), "UTF8", nullptr };
    m_conn = PQconnectdbParams(keywords, values, 1);
    if (!m_conn)
        throw Failure(QStringLiteral("PostgreSQL: out of memory"));

    auto text = [](const char *s) { return QString::fromUtf8(s && *s ? s : "?"); };
    const char *host = PQhost(m_conn);
    m_serverName = QStringLiteral("PostgreSQL on %1 port %2, database %3")
                       .arg(text(host), text(PQport(m_conn)), text(PQdb(m_conn)));
    m_serverName = redacted(m_serverName);

    // Notices ("relation words already exists, skipping") are no news to
    // the program; libpq would print them on standard error.
    PQsetNoticeProcessor(
        m_conn, [](void *, const char *) {}, nullptr);

    if (PQstatus(m_conn) != CONNECTION_OK) {
        const QString message = oneLine(PQerrorMessage(m_conn));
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

void PostgresConnection::fail(const QString &what) const
{
    throw Failure(redacted(m_serverName + QStringLiteral(": ") + what));
}

void PostgresConnection::execute(const char *sql)
{
    if (!m_conn)
        throw Failure(QStringLiteral("The word store is not open"));
    PGresult *result = PQexec(m_conn, sql);
    if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK) {
        const QString message = errorText(m_conn, result);
        PQclear(result);
        fail(message);
    }
    PQclear(result);
}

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
        throw Failure(QStringLiteral("The word store is not open"));
    PGresult *result = PQexec(m_conn, sql);
    if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) < 1 || PQnfields(result) < 1) {
        const QString message = errorText(m_conn, result);
        PQclear(result);
        fail(message.isEmpty() ? QStringLiteral("no result") : message);
    }
    QByteArray value(PQgetvalue(result, 0, 0), PQgetlength(result, 0, 0));
    PQclear(result);
    return value;
}

void PostgresConnection::beginCopy(const char *sql)
{
    if (!m_conn)
        throw Failure(QStringLiteral("The word store is not open"));
    PGresult *result = PQexec(m_conn, sql);
    if (PQresultStatus(result) != PGRES_COPY_IN) {
        const QString message = errorText(m_conn, result);
        PQclear(result);
        fail(message);
    }
    PQclear(result);
    m_copying = true;
}

void PostgresConnection::putCopyData(const std::string &data)
{
    if (data.empty())
        return;
    if (PQputCopyData(m_conn, data.data(), int(data.size())) != 1)
        fail(oneLine(PQerrorMessage(m_conn)));
}

void PostgresConnection::endCopy()
{
    m_copying = false;
    if (PQputCopyEnd(m_conn, nullptr) != 1)
        fail(oneLine(PQerrorMessage(m_conn)));
    // The copy's own result, then the end of the command.
    PGresult *result = PQgetResult(m_conn);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const QString message = ok ? QString() : errorText(m_conn, result);
    PQclear(result);
    while (PGresult *rest = PQgetResult(m_conn))
        PQclear(rest);
    if (!ok)
        fail(message);
}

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
        throw Failure(QStringLiteral("The word store is not open"));
    if (!PQsendQueryParams(m_conn, sql, count, nullptr, values, nullptr, nullptr, 0) || !PQsetSingleRowMode(m_conn))
        fail(oneLine(PQerrorMessage(m_conn)));
}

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
            const QString message = errorText(m_conn, result);
            PQclear(result);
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
    m_conn = nullptr;
    m_copying = false;
}

} // namespace lexo
