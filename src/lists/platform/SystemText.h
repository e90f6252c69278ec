#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// What a path names. Only regular files are read (platform/FileReading.h)
// or replaced: reading a pipe or a device can wait for ever or never end,
// and replacing one would put a plain file in its place.
enum class FileKind { Regular, Folder, NamedPipe, CharacterDevice, BlockDevice, Socket, Other };

struct ReplaceCheck
{
    enum Status { Replaceable, CannotCreate, NotRegular };
    Status status = Replaceable;
    int errorCode = 0; // CannotCreate: why
    FileKind kind = FileKind::Regular; // NotRegular: what the path names
};

// Whether a save may put a new file in path's place, asked without changing
// anything: a missing file or a writable regular one may be replaced. A
// folder is CannotCreate with the system's "Is a directory", a file that
// could not be emptied in place is CannotCreate with the system's reason
// (even though a new file could still take its place), anything else that
// exists is NotRegular. A symbolic link is judged by what it names.
ReplaceCheck checkReplaceable(const QString &path);

// A save killed mid-write (kill -9, a crash, a power cut) can leave its
// temporary file behind. This removes, from folder, those of the program's
// own pattern, ".<file>.<process id>.<random>.tmp", whose writer is no
// longer running: a file of a live process (or of one we may not signal) is
// left alone, and so is every name not of that pattern.
void removeStaleTemporaries(const QString &folder);

// Gives the open file `handle` the permissions and, where the system lets
// this process, the owner of the file at `existing`, so that a replaced file
// keeps them. Returns 0, or the code of the call that failed. A different
// owner that only a privileged process may give is no failure: the new file
// is then this process's, as any editor's save would leave it.
int copyModeAndOwner(int handle, const QString &existing);

// Whether standard error is a terminal (a person watches it), for the
// companion's progress line.
bool standardErrorIsTerminal();

} // namespace platform
} // namespace lexo
