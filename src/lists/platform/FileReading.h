#pragma once

#include "lists/platform/SystemText.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace lexo::platform {

// The file calls of the one text reader and of the corpus walk: open a
// regular file (or standard input) and read it a block at a time, and list a
// folder with its entries' names as the file system holds them. Paths are
// native: the bytes the file system knows on POSIX, UTF-8 on Windows, so
// that a name that is not valid in the locale's character set still opens.

// Where a file lives, to tell whether a walk has been in a folder before.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity &) const = default;
};

struct OpenOutcome
{
    enum Status { Opened, CannotOpen, NotRegular };
    Status status = Opened;
    int errorCode = 0; // CannotOpen: the code of the call that failed
    FileKind kind = FileKind::Regular; // NotRegular: what the path names
};

// An open file read from its start. Closed when destroyed.
class FileReader
{
public:
    FileReader() = default;
    ~FileReader();
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;

    // Opens a regular file, allowing others to read it meanwhile. Anything
    // else is refused before a byte is read and without waiting: a folder
    // as CannotOpen with the system's own error, a pipe, a device or a
    // socket as NotRegular (reading one can wait for ever or never end).
    OpenOutcome openRegular(const QByteArray &nativePath);
    // Standard input, whatever it is connected to.
    void openStandardInput();

    // Up to maxBytes into buffer: the count read, 0 at the end, -1 on a
    // failure (errorCode set).
    qint64 read(char *buffer, qint64 maxBytes, int &errorCode);
    // The regular file's size when it was opened, and now; -1 for standard
    // input.
    qint64 sizeAtOpen() const { return m_sizeAtOpen; }
    qint64 currentSize() const;

private:
    void close();

    qintptr m_handle = -1; // a file descriptor, or a Windows HANDLE
    bool m_ownsHandle = false;
    qint64 m_sizeAtOpen = -1;
};

// One entry of a folder. kind is what the entry names once symbolic links
// are followed (Other for a link that leads nowhere); identity is of that
// target.
struct FolderEntry
{
    QByteArray name; // native
    FileKind kind = FileKind::Other;
    bool isLink = false;
    FileIdentity identity;
};

// The entries of a folder, "." and ".." left out, in no order. False, with
// errorCode set, when the folder cannot be listed.
bool listFolder(const QByteArray &nativePath, std::vector<FolderEntry> &entries, int &errorCode);

// What a path names, symbolic links followed. False, with errorCode set,
// when there is nothing there.
bool examine(const QByteArray &nativePath, FileKind &kind, FileIdentity &identity, int &errorCode);

} // namespace lexo::platform
