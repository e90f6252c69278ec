#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace lexo {

class CodePage;

// What the text-file rules need from the operating system, kept in one place
// so that each platform has one small file: the system's 8-bit code page and
// its converter, the system's error descriptions, and the file calls whose
// error codes those descriptions explain. Error codes are errno on POSIX and
// GetLastError() on Windows.
namespace platform {

// Name of the system's 8-bit code page: the user's locale charset on POSIX
// ("UTF-8", "ANSI_X3.4-1968" in the C locale), "CP<n>" from GetACP() on
// Windows.
QByteArray systemCodePageName();

// The platform converter for `name`; nullptr when there is none.
// Unrepresentable characters become '?'; undecodable bytes become U+FFFD.
std::unique_ptr<CodePage> makeCodePage(const QByteArray &name);

// The system's description of errorCode, as the system words it.
QString errorDescription(int errorCode);

// Reads the whole file, allowing others to read it meanwhile. On failure
// returns false and sets errorCode to the code of the call that failed.
bool readFile(const QString &path, QByteArray &bytes, int &errorCode);

struct WriteOutcome
{
    enum Status { Written, CannotCreate, WriteFailed };
    Status status = Written;
    int errorCode = 0;
};

// Replaces the file's content with bytes, or creates it. The bytes go to a
// temporary file in the same folder that takes the target's place only once
// all of them are on disk, so a failure leaves an existing file as it was.
WriteOutcome writeFileReplacing(const QString &path, const QByteArray &bytes);

// Whether standard error is a terminal (a person watches it), for the
// companion's progress line.
bool standardErrorIsTerminal();

} // namespace platform
} // namespace lexo
