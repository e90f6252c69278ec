#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace lexo {

// The one exception type of the program: a failure that carries the message
// shown to the user ("Cannot open file ...", SQLite's own text, ...).
class Failure : public std::exception
{
public:
    explicit Failure(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace lexo
