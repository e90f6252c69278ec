#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

namespace lexo {

// A PostgreSQL connection URI as libpq itself reads it (PQconninfoParse),
// never taken apart by hand. parse() checks what messages will name (host,
// port, database), so that a password that libpq misread as one of them,
// because it holds an unencoded / or @, is refused instead of shown.
class PostgresAddress
{
public:
    // postgresql://... or postgres://...
    static bool isUri(QStringView text);

    // Throws lexo::Failure with a message that repeats nothing of the URI
    // except a host, port and database that passed their checks.
    static PostgresAddress parse(const QString &uri);

    // The settings the URI gives, as libpq read them: keyword and value.
    const std::vector<std::pair<QByteArray, QByteArray>> &settings() const { return m_settings; }
    QByteArray value(const char *keyword) const;

    bool hasPassword() const { return !m_password.isEmpty(); }
    const QString &password() const { return m_password; }

    // "host H port P, database D", from the checked settings (libpq's
    // defaults where the URI leaves one out).
    QString place() const;

private:
    std::vector<std::pair<QByteArray, QByteArray>> m_settings;
    QString m_password;
};

// libpq's or the server's message, unless it holds the text of one of the
// secrets, however short: then a fixed sentence in its place, since a
// password cut out of a message can be read back from what is left.
QString withoutSecrets(const QString &message, const QStringList &secrets);

// The password-related environment libpq reads, for withoutSecrets.
QStringList environmentSecrets();

} // namespace lexo
