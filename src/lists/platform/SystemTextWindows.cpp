#include "lists/platform/SystemText.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <climits>
#include <limits>
#include <new>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "lists/CodePage.h"

#include <cstdio>
#include <io.h>
#include <windows.h>

namespace lexo::platform {

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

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

// Temporary files are named "~<target>.<pid>.<random>.tmp".
QString temporaryPrefix(const QString &targetName)
{
    return QStringLiteral("~") + targetName + u'.';
}

// The process id in one of our temporary file names for targetName, or 0.
DWORD writerOf(const QString &entry, const QString &targetName)
{
    const QString prefix = temporaryPrefix(targetName);
    const QLatin1StringView suffix(".tmp");
    if (!entry.startsWith(prefix, Qt::CaseInsensitive) || !entry.endsWith(suffix, Qt::CaseInsensitive))
        return 0;
    const QStringView middle = QStringView(entry).sliced(prefix.size(), entry.size() - prefix.size() - suffix.size());
    const qsizetype dot = middle.indexOf(u'.');
    if (dot <= 0 || dot > 9 || dot + 1 == middle.size() || middle.front() == u'0')
        return 0;
    for (qsizetype i = 0; i < middle.size(); ++i) {
        const char16_t c = middle[i].unicode();
        const bool digit = c >= u'0' && c <= u'9';
        if (i != dot && (i < dot ? !digit : !(digit || (c >= u'a' && c <= u'z'))))
            return 0;
    }
    return DWORD(middle.first(dot).toULong());
}

bool isRunning(DWORD pid)
{
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// Temporary files of earlier saves of this target whose writer has gone.
void removeStaleTemporaries(const QString &folder, const QString &targetName)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList({ temporaryPrefix(targetName) + u'*' },
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::NoSort);
    for (const QString &entry : entries) {
        const DWORD pid = writerOf(entry, targetName);
        if (pid != 0 && pid != GetCurrentProcessId() && !isRunning(pid))
            DeleteFileW(nativePath(dir.filePath(entry)).c_str());
    }
}

// A code page number from a name: "CP1256", "WINDOWS-1256", "1256", "UTF-8".
UINT codePageNumber(const QByteArray &name)
{
    const QByteArray upper = name.toUpper();
    if (upper == "UTF-8" || upper == "UTF8")
        return CP_UTF8;
    if (upper == "ANSI_X3.4-1968" || upper == "ASCII" || upper == "US-ASCII")
        return 20127;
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
        if (bytes.size() > INT_MAX)
            throw std::bad_alloc();
        const int n = MultiByteToWideChar(m_number, 0, bytes.data(), int(bytes.size()), nullptr, 0);
        QString out(n, Qt::Uninitialized);
        MultiByteToWideChar(m_number, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t *>(out.data()), n);
        // The system does not say how many bytes it replaced: when a strict
        // conversion fails, count the replacement characters it put in
        // beyond those the bytes themselves spell.
        if (replacedBytes
            && MultiByteToWideChar(m_number, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0) == 0
            && GetLastError() == ERROR_NO_UNICODE_TRANSLATION) {
            const QByteArray spelled = fromUnicode(QStringView(u"\uFFFD"));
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
    QString text = n ? QString::fromWCharArray(buffer, int(n)) : QStringLiteral("System error %1").arg(errorCode);
    LocalFree(buffer);
    return text;
}

WriteOutcome writeFileReplacing(const QString &path, const QByteArray &bytes)
{
    const std::wstring target = nativePath(path);

    // A target that could not be emptied in place (read-only, a folder, open
    // elsewhere) counts as not creatable; nothing is changed by asking.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        const HANDLE probe
            = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE)
            return { WriteOutcome::CannotCreate, int(GetLastError()) };
        const FileKind kind = kindOf(probe);
        CloseHandle(probe);
        if (kind != FileKind::Regular)
            return { WriteOutcome::NotRegular, 0, kind };
    }

    const QFileInfo info(path);
    removeStaleTemporaries(info.path(), info.fileName());
    const QString tempStart
        = info.path() + u'/' + temporaryPrefix(info.fileName()) + QString::number(GetCurrentProcessId()) + u'.';
    std::wstring temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; h == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temp = nativePath(
            tempStart + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp"));
        // Nobody may open the file while it is being written.
        h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (h == INVALID_HANDLE_VALUE)
        return { WriteOutcome::CannotCreate, int(GetLastError()) };

    int error = 0;
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0 && error == 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 30));
        if (!WriteFile(h, p, chunk, &written, nullptr))
            error = int(GetLastError());
        else if (written == 0)
            error = ERROR_DISK_FULL;
        p += written;
        left -= written;
    }
    if (error == 0 && !FlushFileBuffers(h))
        error = int(GetLastError());
    CloseHandle(h);
    if (error != 0) {
        DeleteFileW(temp.c_str());
        return { WriteOutcome::WriteFailed, error };
    }
    SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);
    // ReplaceFileW keeps the old file's attributes and security; a new file
    // is simply moved into place.
    const BOOL moved = exists
        ? ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
        : MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!moved) {
        error = int(GetLastError());
        DeleteFileW(temp.c_str());
        return { WriteOutcome::CannotCreate, error };
    }
    return {};
}

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

} // namespace lexo::platform
