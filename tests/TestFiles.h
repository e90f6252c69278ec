#pragma once

// Small helpers the tests share: the message of a failure, and a file's bytes
// written or read whole.

#include "Failure.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

namespace testing {

// The message of the lexo::Failure that f throws; empty when it throws none.
inline QString failureOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const lexo::Failure &failure) {
        return failure.message();
    }
    return QString();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace testing
