#pragma once

#include <QByteArray>
#include <QString>

namespace lexo {

// The one way the program writes a file: the word lists, Export Result, the
// text box, the explorer's exports and its charts all save through here.

struct SaveOutcome
{
    enum Status { Saved, CannotCreate, WriteFailed };
    Status status = Saved;
    // CannotCreate: the whole "Cannot create file ..." line. WriteFailed:
    // the system's words for what went wrong, without a closing full stop.
    QString message;
};

// Replaces the content of the regular file at path with bytes, or creates
// it. The bytes go to a temporary file in the same folder that takes the
// target's place only once all of them are on disk (QSaveFile), so a failure
// or a crash leaves an existing file as it was. A symbolic link is written
// through to the file it names; a replaced file keeps its permissions and,
// where the system allows, its owner. A folder, a pipe, a device or a socket
// in path's place is refused untouched. Every save first removes the stale
// temporary files of earlier, killed saves in the same folder.
SaveOutcome saveFileReplacing(const QString &path, const QByteArray &bytes);

// saveFileReplacing for callers that report by exception: throws Failure
// with the "Cannot create file ..." line or "Stream write error".
void saveFile(const QString &path, const QByteArray &bytes);

} // namespace lexo
