#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

namespace lexo {

class CodePage;

// What the text-file rules need from the operating system, kept in one place
// so that each platform has one small file: the system's 8-bit code page and
// its converter, the system's error descriptions, and the file calls whose
// error codes those descriptions explain. Error codes are errno on POSIX and
// GetLastError() on Windows.
namespace platform {

// Name of the system's 8-bit code page: the user's locale charset on POSIX,
// "CP<n>" from GetACP() on Windows. A locale whose charset is plain ASCII
// (the C and POSIX locales) gives "UTF-8": scripts, services and containers
// run in it, and reading their UTF-8 text as ASCII would turn every
// non-ASCII letter into the same U+FFFD.
QByteArray systemCodePageName();

// The platform converter for `name`; nullptr when there is none. Only code
// pages the program has no table of come here (lexo::makeCodePage decides).
// Unrepresentable characters become '?'; undecodable bytes become U+FFFD,
// and toUnicode counts those bytes.
std::unique_ptr<CodePage> makeCodePage(const QByteArray &name);

// The system's description of errorCode, as the system words it.
QString errorDescription(int errorCode);

// What a path names. Only regular files are read or replaced: reading a pipe
// or a device can wait for ever or never end, and replacing one would put a
// plain file in its place.
enum class FileKind { Regular, Folder, NamedPipe, CharacterDevice, BlockDevice, Socket, Other };

struct ReadOutcome
{
    enum Status { Read, CannotOpen, NotRegular, TooLarge };
    Status status = Read;
    int errorCode = 0; // CannotOpen: the code of the call that failed
    FileKind kind = FileKind::Regular; // NotRegular: what the path names
};

// The most bytes a file may hold, given its first bytes (at most three).
using ByteLimit = std::function<qint64(QByteArrayView head)>;

// Reads a whole regular file, allowing others to read it meanwhile. Anything
// else is refused before a byte is read, without waiting: a folder as
// CannotOpen with the system's own error, the rest as NotRegular. With a
// limit, a file larger than it is refused from its size, before reading,
// and one that grows past it while being read is refused as well.
ReadOutcome readRegularFile(const QString &path, QByteArray &bytes, const ByteLimit &limit = {});

struct WriteOutcome
{
    enum Status { Written, CannotCreate, WriteFailed, NotRegular };
    Status status = Written;
    int errorCode = 0;
    FileKind kind = FileKind::Regular; // NotRegular: what the path names
};

// Replaces the file's content with bytes, or creates it. The bytes go to a
// temporary file in the same folder that takes the target's place only once
// all of them are on disk, so a failure leaves an existing file as it was.
// The temporary file's name carries the writer's process id; those of
// earlier writers of the same target that are no longer running (killed
// mid-write) are removed first. A target that exists and is neither a
// regular file nor a folder is refused as NotRegular.
WriteOutcome writeFileReplacing(const QString &path, const QByteArray &bytes);

// Whether standard error is a terminal (a person watches it), for the
// companion's progress line.
bool standardErrorIsTerminal();

} // namespace platform
} // namespace lexo
