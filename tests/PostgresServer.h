#pragma once

// The throwaway PostgreSQL server that tests/postgres-server starts for the
// tests that need one, and a plain libpq session on it, so tests see what a
// store left in the database and not what it says it did.

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <libpq-fe.h>

namespace testing {

// What the fixture wrote: uri=..., latin1_uri=... or unavailable=REASON.
class PostgresServer
{
public:
    PostgresServer()
    {
        const QString path = qEnvironmentVariable("LEXO_PG_STATE");
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            m_reason = QStringLiteral("no PostgreSQL server: the fixture left no state file (%1)").arg(path);
            return;
        }
        for (const QByteArray &line : file.readAll().split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0)
                m_values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        if (m_values.contains(u"unavailable"_qs))
            m_reason = QStringLiteral("no PostgreSQL server: ") + m_values.value(u"unavailable"_qs);
        else if (!m_values.contains(u"uri"_qs))
            m_reason = QStringLiteral("no PostgreSQL server: the fixture wrote no address");
    }

    bool isAvailable() const { return m_reason.isEmpty(); }
    const QString &unavailableReason() const { return m_reason; }
    QString uri() const { return m_values.value(u"uri"_qs); }
    QString latin1Uri() const { return m_values.value(u"latin1_uri"_qs); }
    QString folder() const { return m_values.value(u"folder"_qs); }
    QString value(const QString &name) const { return m_values.value(name); }

private:
    QMap<QString, QString> m_values;
    QString m_reason;
};

#define SKIP_WITHOUT_POSTGRES(server)                                                                                  \
    do {                                                                                                               \
        if (!(server).isAvailable())                                                                                   \
            QSKIP(qPrintable((server).unavailableReason()));                                                           \
    } while (false)

// One connection; every call returns what the server said, errors as text.
class PostgresSession
{
public:
    explicit PostgresSession(const QString &uri)
        : m_conn(PQconnectdb(uri.toUtf8().constData()))
    {
        PQsetNoticeProcessor(
            m_conn, [](void *, const char *) {}, nullptr);
    }
    ~PostgresSession() { PQfinish(m_conn); }
    PostgresSession(const PostgresSession &) = delete;
    PostgresSession &operator=(const PostgresSession &) = delete;

    bool isOpen() const { return PQstatus(m_conn) == CONNECTION_OK; }

    // Empty on success, the server's message otherwise.
    QString run(const char *sql)
    {
        PGresult *result = PQexec(m_conn, sql);
        const ExecStatusType status = PQresultStatus(result);
        QString error;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
        return error;
    }

    // Every row, its columns joined by '|'; one entry "<error> ..." on failure.
    QStringList rows(const char *sql)
    {
        PGresult *result = PQexec(m_conn, sql);
        QStringList out;
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
            out.append(QStringLiteral("<error> ") + QString::fromUtf8(PQresultErrorMessage(result)).trimmed());
        } else {
            for (int r = 0; r < PQntuples(result); ++r) {
                QStringList columns;
                for (int c = 0; c < PQnfields(result); ++c)
                    columns.append(QString::fromUtf8(PQgetvalue(result, r, c), PQgetlength(result, r, c)));
                out.append(columns.join(u'|'));
            }
        }
        PQclear(result);
        return out;
    }

private:
    PGconn *m_conn;
};

} // namespace testing
