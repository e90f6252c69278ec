/*
 * Lets libpq parse a connection URI, copies the settings it found into a PostgresAddress, and
 * refuses the address when host, port or database looks like a misread piece of the password.
 * Callers test with isUri, build with parse, then read the settings or a printable place. Two
 * helpers serve messages made later: one collects the password from the environment, the other
 * withholds a message that contains a secret.
 */
#include "store/PostgresAddress.h"

#include "text/Failure.h"

#include <QCoreApplication>
#include <libpq-fe.h>

namespace lexo {

namespace {

const char encodingHint[] = "a password or name that holds / @ : ? # or % must be percent-encoded "
                            "(%2F %40 %3A %3F %23 %25), or kept out of the address in PGPASSFILE or PGPASSWORD";

// Throws past the caller, so memory from libpq must be freed before calling this.
[[noreturn]] void refuse(const QString &what)
{
    throw Failure(QCoreApplication::translate("PostgresAddress", "PostgreSQL: the address cannot be read: ") + what);
}

bool allDigits(const QByteArray &text)
{
    // An empty piece counts as not a number, so the port list "5432," is refused for its second
    // entry.
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// libpq's reason for a URI it cannot read, without the quoted piece of the
// URI it names ("invalid percent-encoded token: \"...\""): that piece may be
// a password.
QString parseReason(const char *message)
{
    QString text = QString::fromUtf8(message ? message : "out of memory").trimmed();
    const qsizetype quote = text.indexOf(u'"');
    if (quote >= 0)
        text = text.left(quote);
    // Trailing space goes before the colon test: `invalid token: "x"` is cut to `invalid token: `
    // and ends as `invalid token`.
    text = text.simplified();
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

} // namespace

bool PostgresAddress::isUri(QStringView text)
{
    return text.startsWith(u"postgresql://") || text.startsWith(u"postgres://");
}

PostgresAddress PostgresAddress::parse(const QString &uri)
{
    const QByteArray conninfo = uri.toUtf8();
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(conninfo.constData(), &error);
    if (!options) {
        const QString reason = parseReason(error);
        PQfreemem(error);
        // Both texts go in through one arg call, which replaces markers in a single pass, so the
        // %40 and %23 inside the hint stay as written.
        refuse(QStringLiteral("%1; %2").arg(reason, QString::fromLatin1(encodingHint)));
    }
    PostgresAddress address;
    for (const PQconninfoOption *o = options; o->keyword; ++o) {
        if (!o->val)
            continue;
        address.m_settings.emplace_back(QByteArray(o->keyword), QByteArray(o->val));
        if (qstrcmp(o->keyword, "password") == 0)
            address.m_password = QString::fromUtf8(o->val);
    }
    // The settings are copies by now, and freeing here means the refusals below leak nothing.
    PQconninfoFree(options);

    // What libpq makes of user:pass/word@host is host "user", port "pass"
    // and a database "word@host/..."; of user:pa@ss@host, a host "ss@host".
    const QByteArray port = address.value("port");
    if (!port.isNull()) {
        for (const QByteArray &one : port.split(','))
            if (!allDigits(one))
                refuse(QStringLiteral("its port is not a number; ") + QString::fromLatin1(encodingHint));
    }
    if (address.value("host").contains('@') || address.value("hostaddr").contains('@'))
        refuse(QStringLiteral("its host holds an @; ") + QString::fromLatin1(encodingHint));
    // Catches what the port check lets through: user:12/x@host gives the valid port 12 and the
    // database "x@host".
    if (address.value("dbname").contains('@'))
        refuse(QStringLiteral("its database name holds an @; ") + QString::fromLatin1(encodingHint));
    return address;
}

QByteArray PostgresAddress::value(const char *keyword) const
{
    for (const auto &[key, value] : m_settings)
        if (key == keyword)
            return value;
    // A null array means the URI did not give the keyword; parse relies on this to skip the port
    // check.
    return QByteArray();
}

QString PostgresAddress::place() const
{
    auto shown = [](const QByteArray &value, const char *otherwise) {
        return value.isEmpty() ? QString::fromLatin1(otherwise) : QString::fromUtf8(value);
    };
    QByteArray host = value("host");
    if (host.isEmpty())
        host = value("hostaddr");
    return QStringLiteral("host %1 port %2, database %3")
        .arg(shown(host, "(default)"), shown(value("port"), "(default)"), shown(value("dbname"), "(default)"));
}

QString withoutSecrets(const QString &message, const QStringList &secrets)
{
    // An empty secret is skipped because every message contains the empty string and would be
    // withheld.
    for (const QString &secret : secrets)
        if (!secret.isEmpty() && message.contains(secret))
            return QStringLiteral("(PostgreSQL's message is not shown: it holds the text of the password)");
    return message;
}

QStringList environmentSecrets()
{
    QStringList secrets;
    const QString password = qEnvironmentVariable("PGPASSWORD");
    if (!password.isEmpty())
        secrets.append(password);
    return secrets;
}

} // namespace lexo
