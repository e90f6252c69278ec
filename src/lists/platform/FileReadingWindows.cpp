/*
 * Opens, reads and lists files through Win32 handles, with UTF-8 paths turned into UTF-16 for the
 * system calls. identify opens a path just to query it and takes kind and identity from the
 * handle; listFolder uses it for its entries and examine for a single path. openRegular and
 * openStandardInput set up the handle, ownership flag and opening size that read, currentSize and
 * close work from.
 */
#include "lists/platform/FileReading.h"

#include <QDir>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace lexo::platform {

namespace {

// Native paths are UTF-8 here; Windows names are UTF-16.
std::wstring widePath(const QByteArray &nativePath)
{
    return QDir::toNativeSeparators(QString::fromUtf8(nativePath)).toStdWString();
}

FileKind kindOf(HANDLE h)
{
    // Folders are on disk too and would come out as Regular here, so identify tests the directory
    // attribute first.
    switch (GetFileType(h)) {
    case FILE_TYPE_DISK:
        return FileKind::Regular;
    case FILE_TYPE_PIPE:
        return FileKind::NamedPipe;
    case FILE_TYPE_CHAR:
        return FileKind::CharacterDevice;
    default:
        return FileKind::Other;
    }
}

HANDLE handleOf(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// The identity and kind of what path names, links followed.
bool identify(const std::wstring &path, FileKind &kind, FileIdentity &identity, int &errorCode)
{
    // No access rights are needed to query a file, and sharing everything avoids conflicts with
    // those who have it open. Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened.
    const HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        errorCode = int(GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(h, &info);
    if (!ok)
        errorCode = int(GetLastError());
    else {
        kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : kindOf(h);
        // The index comes in two 32-bit halves: high 1 and low 2 give 4294967298.
        identity = { quint64(info.dwVolumeSerialNumber),
            (quint64(info.nFileIndexHigh) << 32) | quint64(info.nFileIndexLow) };
    }
    CloseHandle(h);
    return ok;
}

} // namespace

FileReader::~FileReader()
{
    close();
}

void FileReader::close()
{
    // -1 is INVALID_HANDLE_VALUE. The standard input handle is not owned and stays open.
    if (m_ownsHandle && m_handle != -1)
        CloseHandle(handleOf(m_handle));
    m_handle = -1;
    m_ownsHandle = false;
    m_sizeAtOpen = -1;
}

OpenOutcome FileReader::openRegular(const QByteArray &nativePath)
{
    close();
    // Others may read the file meanwhile, nobody may write it.
    const HANDLE h = CreateFileW(widePath(nativePath).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return { OpenOutcome::CannotOpen, int(GetLastError()) }; // a folder gives ERROR_ACCESS_DENIED
    // A pipe or a device (CON, NUL, COM1) can wait for ever or never end.
    const FileKind kind = kindOf(h);
    if (kind != FileKind::Regular) {
        CloseHandle(h);
        return { OpenOutcome::NotRegular, 0, kind };
    }
    LARGE_INTEGER size;
    // 0 rather than -1 when the size cannot be had, since a negative one makes currentSize return
    // -1 without asking the system.
    m_sizeAtOpen = GetFileSizeEx(h, &size) ? qint64(size.QuadPart) : 0;
    m_handle = reinterpret_cast<qintptr>(h);
    m_ownsHandle = true;
    return {};
}

void FileReader::openStandardInput()
{
    close();
    m_handle = reinterpret_cast<qintptr>(GetStdHandle(STD_INPUT_HANDLE));
    m_ownsHandle = false;
}

qint64 FileReader::read(char *buffer, qint64 maxBytes, int &errorCode)
{
    DWORD got = 0;
    // ReadFile takes a 32-bit count: 4 GiB cast directly would become 0 and look like the end.
    // Larger requests are cut to 1 GiB, so a caller goes on until 0.
    const DWORD want = DWORD(qMin<qint64>(maxBytes, 1 << 30));
    if (!ReadFile(handleOf(m_handle), buffer, want, &got, nullptr)) {
        const DWORD error = GetLastError();
        if (error == ERROR_BROKEN_PIPE)
            return 0; // the writing end of standard input closed: its end
        errorCode = int(error);
        return -1;
    }
    return qint64(got);
}

qint64 FileReader::currentSize() const
{
    LARGE_INTEGER size;
    if (m_sizeAtOpen < 0 || !GetFileSizeEx(handleOf(m_handle), &size))
        return -1;
    return qint64(size.QuadPart);
}

bool listFolder(const QByteArray &nativePath, std::vector<FolderEntry> &entries, int &errorCode)
{
    const QByteArray prefix = nativePath.endsWith('/') || nativePath.endsWith('\\') ? nativePath : nativePath + '/';
    WIN32_FIND_DATAW data;
    // The '*' asks for the folder's contents. This call already delivers the first entry, hence
    // the loop that tests at its end; a continue in it still moves on to the next entry.
    const HANDLE find = FindFirstFileW(widePath(prefix + '*').c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        errorCode = int(GetLastError());
        return false;
    }
    do {
        const QByteArray name = QString::fromWCharArray(data.cFileName).toUtf8();
        if (name == "." || name == "..")
            continue;
        FolderEntry found;
        found.name = name;
        found.isLink = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        int ignored = 0;
        // An entry that cannot be examined stays in the list as Other, with its error dropped, so
        // one such entry does not fail the whole listing.
        if (!identify(widePath(prefix + name), found.kind, found.identity, ignored))
            found.kind = FileKind::Other;
        entries.push_back(found);
    } while (FindNextFileW(find, &data));
    // FindNextFileW returns false at the end and on a failure alike; the code tells which, and is
    // taken before FindClose can change it. Entries added before a failure stay in the vector.
    const DWORD error = GetLastError();
    FindClose(find);
    if (error != ERROR_NO_MORE_FILES) {
        errorCode = int(error);
        return false;
    }
    return true;
}

bool examine(const QByteArray &nativePath, FileKind &kind, FileIdentity &identity, int &errorCode)
{
    return identify(widePath(nativePath), kind, identity, errorCode);
}

} // namespace lexo::platform
