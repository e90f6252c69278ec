/*
 * Reads regular files or standard input through file descriptors, and lists folders with what
 * their entries lead to. openRegular and openStandardInput set the reader's handle, ownership flag
 * and opening size, which read, currentSize and close then work from, so one of them has to
 * succeed before read is called. Modes from stat become kinds in posixFileKind, and device and
 * inode numbers become identities in identityOf, for folder entries and single paths alike.
 */
#include "lists/platform/FileReading.h"
#include "lists/platform/PosixFileKind.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexo::platform {

// The type is one field of the mode, so at most one test matches. A symbolic link's own mode would
// end as Other, so callers pass modes taken with links followed.
FileKind posixFileKind(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::NamedPipe;
    if (S_ISCHR(mode))
        return FileKind::CharacterDevice;
    if (S_ISBLK(mode))
        return FileKind::BlockDevice;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

namespace {

// A folder is reported with the system's own "Is a directory", as opening
// one for reading fails on most systems; anything else that is not a
// regular file with a kind of our own.
OpenOutcome refusal(FileKind kind)
{
    if (kind == FileKind::Folder)
        return { OpenOutcome::CannotOpen, EISDIR, kind };
    return { OpenOutcome::NotRegular, 0, kind };
}

FileIdentity identityOf(const struct stat &st)
{
    return { quint64(st.st_dev), quint64(st.st_ino) };
}

} // namespace

FileReader::~FileReader()
{
    close();
}

void FileReader::close()
{
    // Standard input is only borrowed and stays open. Resetting the fields lets close() run again,
    // on a reopen or in the destructor, without closing a descriptor twice.
    if (m_ownsHandle && m_handle >= 0)
        ::close(int(m_handle));
    m_handle = -1;
    m_ownsHandle = false;
    m_sizeAtOpen = -1;
}

OpenOutcome FileReader::openRegular(const QByteArray &nativePath)
{
    close();
    // Look before opening: opening some devices has effects of its own.
    struct stat st;
    // A stat that fails is passed over, as the open below reports its own error.
    if (::stat(nativePath.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return refusal(posixFileKind(st.st_mode));
    int fd;
    // Non-blocking, so that a pipe put in the file's place meanwhile cannot
    // hold the open; the type is checked again on what was opened.
    do
        fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return { OpenOutcome::CannotOpen, errno };
    if (::fstat(fd, &st) != 0) {
        // Kept before ::close, which may change errno.
        const int error = errno;
        ::close(fd);
        return { OpenOutcome::CannotOpen, error };
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refusal(posixFileKind(st.st_mode));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_handle = fd;
    m_ownsHandle = true;
    m_sizeAtOpen = qint64(st.st_size);
    return {};
}

void FileReader::openStandardInput()
{
    // Leaves m_sizeAtOpen at -1, which is how currentSize knows there is no size to ask for.
    close();
    m_handle = STDIN_FILENO;
    m_ownsHandle = false;
}

qint64 FileReader::read(char *buffer, qint64 maxBytes, int &errorCode)
{
    for (;;) {
        const ssize_t n = ::read(int(m_handle), buffer, size_t(maxBytes));
        // A short count is handed on as it is, so a caller goes on until 0; only a read
        // interrupted by a signal is retried here.
        if (n >= 0)
            return qint64(n);
        if (errno != EINTR) {
            errorCode = errno;
            return -1;
        }
    }
}

qint64 FileReader::currentSize() const
{
    struct stat st;
    if (m_sizeAtOpen < 0 || ::fstat(int(m_handle), &st) != 0)
        return -1;
    return qint64(st.st_size);
}

bool listFolder(const QByteArray &nativePath, std::vector<FolderEntry> &entries, int &errorCode)
{
    DIR *dir = ::opendir(nativePath.constData());
    if (!dir) {
        errorCode = errno;
        return false;
    }
    // "/tmp" becomes "/tmp/" while "/" stays as it is, so an entry "a" gives "/tmp/a" or "/a".
    const QByteArray prefix = nativePath.endsWith('/') ? nativePath : nativePath + '/';
    for (;;) {
        // readdir returns null both at the end and on a failure; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0) {
                errorCode = errno;
                ::closedir(dir);
                return false;
            }
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        FolderEntry found;
        found.name = name;
        const QByteArray path = prefix + name;
        struct stat st;
        // lstat sees the link itself; the stat that follows overwrites st with the target, which
        // kind and identity are then taken from.
        if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            found.isLink = true;
            if (::stat(path.constData(), &st) != 0) {
                entries.push_back(found); // a link that leads nowhere
                continue;
            }
        } else if (::stat(path.constData(), &st) != 0) {
            continue; // gone since it was listed
        }
        found.kind = posixFileKind(st.st_mode);
        found.identity = identityOf(st);
        entries.push_back(found);
    }
    ::closedir(dir);
    return true;
}

bool examine(const QByteArray &nativePath, FileKind &kind, FileIdentity &identity, int &errorCode)
{
    struct stat st;
    if (::stat(nativePath.constData(), &st) != 0) {
        errorCode = errno;
        return false;
    }
    kind = posixFileKind(st.st_mode);
    identity = identityOf(st);
    return true;
}

} // namespace lexo::platform
