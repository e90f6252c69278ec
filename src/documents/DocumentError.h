#pragma once

#include <QString>
#include <exception>

namespace lexo::documents {

// Why a document could not be read, in words that finish the sentence
// "Cannot read file "<path>". ": readDocument adds the file's name.
class DocumentError : public std::exception
{
public:
    explicit DocumentError(QString reason)
        : m_reason(std::move(reason))
    {
    }
    const QString &reason() const noexcept { return m_reason; }
    const char *what() const noexcept override { return "document error"; }

private:
    QString m_reason;
};

} // namespace lexo::documents
