#include "lists/platform/SystemText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <climits>
#include <limits>
#include <new>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "lists/CodePage.h"
#include "lists/TemporaryName.h"

#include <cstdio>
#include <io.h>
#include <windows.h>

namespace lexo::platform {

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Folder is not among the results: both callers open without the backup flag, so opening a folder
// fails before there is a handle to ask about.
FileKind kindOf(HANDLE h)
{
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

bool isRunning(DWORD pid)
{
    // Waiting on a process needs only the SYNCHRONIZE right. A failure other than an unknown id,
    // such as access denied, counts as running, so the file is kept when in doubt.
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    // A process object can outlive its process while someone holds a handle to it. A zero wait
    // tells them apart: it times out only while the process still runs.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// A code page number from a name: "CP1256", "WINDOWS-1256", "1256", "UTF-8".
UINT codePageNumber(const QByteArray &name)
{
    const QByteArray upper = name.toUpper();
    if (upper == "UTF-8" || upper == "UTF8")
        return CP_UTF8;
    if (upper == "ANSI_X3.4-1968" || upper == "ASCII" || upper == "US-ASCII")
        return 20127;
    // Walks back over the trailing digits: "CP1256" stops at index 2 and yields 1256. A name
    // without digits leaves an empty string, which fails to parse and gives 0.
    qsizetype digits = upper.size();
    while (digits > 0 && upper.at(digits - 1) >= '0' && upper.at(digits - 1) <= '9')
        --digits;
    bool ok = false;
    const uint number = upper.mid(digits).toUInt(&ok);
    return ok ? UINT(number) : 0;
}

// The system's own conversion with its default settings: undecodable bytes
// become U+FFFD, unrepresentable characters the code page's default ('?').
class WindowsCodePage final : public CodePage
{
public:
    WindowsCodePage(QByteArray name, UINT number)
        : m_name(std::move(name))
        , m_number(number)
    {
    }

    QByteArray name() const override { return m_name; }

    QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes) const override
    {
        if (replacedBytes)
            *replacedBytes = 0;
        if (bytes.isEmpty())
            return {};
        // The system call takes its lengths as int, so longer input is reported as an allocation
        // failure instead of being cut short.
        if (bytes.size() > INT_MAX)
            throw std::bad_alloc();
        // Called twice: without a buffer it returns the number of UTF-16 units needed, then the
        // second call fills a string of just that size.
        const int n = MultiByteToWideChar(m_number, 0, bytes.data(), int(bytes.size()), nullptr, 0);
        QString out(n, Qt::Uninitialized);
        MultiByteToWideChar(m_number, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t *>(out.data()), n);
        // The system does not say how many bytes it replaced: when a strict
        // conversion fails, count the replacement characters it put in
        // beyond those the bytes themselves spell.
        if (replacedBytes
            && MultiByteToWideChar(m_number, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0) == 0
            && GetLastError() == ERROR_NO_UNICODE_TRANSLATION) {
            // The bytes EF BF BD FF in UTF-8 decode to two U+FFFD; the first is spelled by the
            // input, so one replacement is counted. The result is at least 1, since the strict
            // conversion has already failed.
            const QByteArray spelled = fromUnicode(QStringView(u"\uFFFD"));
            // A lone "?" means the code page has no U+FFFD of its own, so the input cannot spell
            // it, and counting question marks would subtract ordinary text.
            const qsizetype genuine = spelled == "?" ? 0 : bytes.count(spelled);
            *replacedBytes = qMax<qsizetype>(1, out.count(QChar(0xFFFD)) - genuine);
        }
        return out;
    }

    QByteArray fromUnicode(QStringView text) const override
    {
        if (text.isEmpty())
            return {};
        if (text.size() > INT_MAX)
            throw std::bad_alloc();
        const auto *src = reinterpret_cast<const wchar_t *>(text.utf16());
        // The last two arguments stay null because UTF-8 conversion fails when either is given.
        const int n = WideCharToMultiByte(m_number, 0, src, int(text.size()), nullptr, 0, nullptr, nullptr);
        QByteArray out(n, Qt::Uninitialized);
        WideCharToMultiByte(m_number, 0, src, int(text.size()), out.data(), n, nullptr, nullptr);
        return out;
    }

private:
    QByteArray m_name;
    UINT m_number;
};

} // namespace

QByteArray systemCodePageName()
{
    const UINT acp = GetACP();
    // Plain ASCII as the system's code page reads as UTF-8, as on POSIX.
    return acp == CP_UTF8 || acp == 20127 ? QByteArray("UTF-8") : "CP" + QByteArray::number(uint(acp));
}

std::unique_ptr<CodePage> makeCodePage(const QByteArray &name)
{
    const UINT number = codePageNumber(name);
    CPINFO info;
    // Zero must be refused here, because Windows would take it as a request for the default code
    // page.
    if (number == 0 || !GetCPInfo(number, &info))
        return nullptr;
    return std::make_unique<WindowsCodePage>(name, number);
}

QString errorDescription(int errorCode)
{
    wchar_t *buffer = nullptr;
    const DWORD n
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, DWORD(errorCode), 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    QString text = n ? QString::fromWCharArray(buffer, int(n))
                     : QCoreApplication::translate("SystemText", "System error %1").arg(errorCode);
    LocalFree(buffer);
    return text;
}

ReplaceCheck checkReplaceable(const QString &path)
{
    const std::wstring target = nativePath(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return { ReplaceCheck::CannotCreate, ERROR_ACCESS_DENIED, FileKind::Folder };
    // A target that could not be emptied in place (read-only, open
    // elsewhere) counts as not creatable; nothing is changed by asking.
    const HANDLE probe
        = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return { ReplaceCheck::CannotCreate, int(GetLastError()) };
    const FileKind kind = kindOf(probe);
    CloseHandle(probe);
    if (kind != FileKind::Regular)
        return { ReplaceCheck::NotRegular, 0, kind };
    return {};
}

void removeStaleTemporaries(const QString &folder)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(
        { QStringLiteral("~*.tmp") }, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::NoSort);
    for (const QString &entry : entries) {
        // '~' marks the program's temporary files here, and the system
        // ignores case in the suffix.
        const DWORD pid = DWORD(temporaryFileWriter(entry, u'~', Qt::CaseInsensitive));
        if (pid != 0 && pid != GetCurrentProcessId() && !isRunning(pid))
            DeleteFileW(nativePath(dir.filePath(entry)).c_str());
    }
}

int copyModeAndOwner(int, const QString &)
{
    // The replacing move keeps the old file's attributes and security.
    return 0;
}

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

} // namespace lexo::platform
