#include "SystemText.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <climits>
#include <new>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "CodePage.h"

#include <cstdio>
#include <io.h>
#include <windows.h>

namespace lexo::platform {

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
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

    QString toUnicode(QByteArrayView bytes) const override
    {
        if (bytes.isEmpty())
            return {};
        if (bytes.size() > INT_MAX)
            throw std::bad_alloc();
        const int n = MultiByteToWideChar(m_number, 0, bytes.data(), int(bytes.size()), nullptr, 0);
        QString out(n, Qt::Uninitialized);
        MultiByteToWideChar(m_number, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t *>(out.data()), n);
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
    return acp == CP_UTF8 ? QByteArray("UTF-8") : "CP" + QByteArray::number(uint(acp));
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

bool readFile(const QString &path, QByteArray &bytes, int &errorCode)
{
    // Others may read the file meanwhile, nobody may write it.
    const HANDLE h = CreateFileW(nativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        errorCode = int(GetLastError()); // a folder gives ERROR_ACCESS_DENIED
        return false;
    }
    QByteArray data;
    errorCode = 0;
    try {
        LARGE_INTEGER size;
        if (GetFileSizeEx(h, &size) && size.QuadPart > 0)
            data.reserve(qsizetype(size.QuadPart));
        for (;;) {
            if (data.capacity() - data.size() < 65536)
                data.reserve(data.size() + qMax<qsizetype>(data.size() / 2, 65536));
            const qsizetype at = data.size();
            data.resize(data.capacity());
            DWORD got = 0;
            const DWORD want = DWORD(qMin<qsizetype>(data.size() - at, 1 << 30));
            const BOOL ok = ReadFile(h, data.data() + at, want, &got, nullptr);
            data.truncate(at + qsizetype(got));
            if (!ok) {
                errorCode = int(GetLastError());
                break;
            }
            if (got == 0)
                break;
        }
    } catch (const std::bad_alloc &) {
        errorCode = ERROR_NOT_ENOUGH_MEMORY;
    }
    CloseHandle(h);
    if (errorCode != 0)
        return false;
    bytes = std::move(data);
    return true;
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
        CloseHandle(probe);
    }

    const QFileInfo info(path);
    std::wstring temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; h == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temp = nativePath(info.path() + QStringLiteral("/~") + info.fileName() + u'.'
            + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp"));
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
