#pragma once

// The file helpers the tests share: the message of a failure, a file's bytes
// written or read whole, a temporary folder made current, and the files that
// make reading fail for real (one that opens but cannot be read, a pipe, a
// device, a socket).

#include "text/Failure.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

// Writes a file whole, making the folders on its way.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A temporary folder whose files are written and read by name.
class TemporaryFolder : public QTemporaryDir
{
public:
    bool write(const QString &name, const QByteArray &bytes) const { return writeBytes(filePath(name), bytes); }
    QByteArray read(const QString &name) const { return readBytes(filePath(name)); }
};

// Moves into a folder for the life of the guard.
class CurrentDirectory
{
public:
    explicit CurrentDirectory(const QString &path)
        : m_previous(QDir::currentPath())
    {
        m_moved = QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }
    CurrentDirectory(const CurrentDirectory &) = delete;
    CurrentDirectory &operator=(const CurrentDirectory &) = delete;

    bool moved() const { return m_moved; }

private:
    QString m_previous;
    bool m_moved = false;
};

// A temporary folder, current for the life of the object; the folder that
// was current before is current again before the temporary one is removed.
class CurrentTemporaryFolder : public TemporaryFolder
{
public:
    bool isValid() const { return TemporaryFolder::isValid() && m_current.moved(); }

private:
    CurrentDirectory m_current { path() };
};

// A file at path that opens but whose first read fails, holding bytes as far
// as anyone could tell. Returns the system's description of the failure;
// empty when the file could not be made. Root reads past any permission, so
// for root path is a link to the memory file of this process: it opens for
// anyone allowed to see it, but its first page is never mapped, so the first
// read fails the way a bad disk sector would.
inline QString makeUnreadableFile(const QString &path, const QByteArray &bytes)
{
    if (::geteuid() == 0)
        return QFile::link(QStringLiteral("/proc/self/mem"), path) ? QStringLiteral("Input/output error") : QString();
    if (!writeBytes(path, bytes) || !QFile::setPermissions(path, QFileDevice::Permissions()))
        return QString();
    return QStringLiteral("Permission denied");
}

// Files that are not regular files, each of which would make a read wait for
// ever or never end.
enum class SpecialFile {
    NamedPipe,
    EndlessDevice, // /dev/zero, through a link as a user might make one
    EmptyDevice, // /dev/null, the same way
    Socket,
};

// Makes one at path; returns path, or an empty string when it could not.
inline QString makeSpecialFile(SpecialFile kind, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case SpecialFile::NamedPipe:
        return ::mkfifo(native.constData(), 0644) == 0 ? path : QString();
    case SpecialFile::EndlessDevice:
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    case SpecialFile::EmptyDevice:
        return QFile::link(QStringLiteral("/dev/null"), path) ? path : QString();
    case SpecialFile::Socket:
        break;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (fd < 0 || size_t(native.size()) >= sizeof address.sun_path) {
        if (fd >= 0)
            ::close(fd);
        return QString();
    }
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound ? path : QString();
}

// The same kind of file at path + ".target", and at path a symbolic link to
// it; returns path, or an empty string.
inline QString makeLinkToSpecialFile(SpecialFile kind, const QString &path)
{
    const QString target = path + QStringLiteral(".target");
    return !makeSpecialFile(kind, target).isEmpty() && QFile::link(target, path) ? path : QString();
}

// The table every mode of reading is tested with: what each special file
// is and the reason a read refuses it with.
struct SpecialFileCase
{
    const char *name;
    SpecialFile kind;
    bool throughLink;
    const char *reason;
};
inline constexpr SpecialFileCase specialFileCases[] = {
    { "named pipe", SpecialFile::NamedPipe, false, "It is a named pipe, not a regular file" },
    { "link to /dev/zero", SpecialFile::EndlessDevice, false, "It is a device, not a regular file" },
    { "socket", SpecialFile::Socket, false, "It is a socket, not a regular file" },
    { "link to a named pipe", SpecialFile::NamedPipe, true, "It is a named pipe, not a regular file" },
    { "link to a socket", SpecialFile::Socket, true, "It is a socket, not a regular file" },
};

inline QString makeSpecialFileCase(const SpecialFileCase &special, const QString &path)
{
    return special.throughLink ? makeLinkToSpecialFile(special.kind, path) : makeSpecialFile(special.kind, path);
}

} // namespace testing
