/*
 * Writes bytes to a file by checking the target, filling a temporary file and then putting that in
 * place. saveFileReplacing returns the result as a status, and saveFile turns the same result into
 * an exception. A return before commit leaves the temporary file to QSaveFile's destructor, which
 * discards it.
 */
#include "lists/FileSave.h"

#include "lists/TextFile.h"
#include "lists/platform/SystemText.h"
#include "text/Failure.h"

#include <QFileInfo>
#include <QSaveFile>

namespace lexo {

namespace {

SaveOutcome cannotCreate(QString message)
{
    return { SaveOutcome::CannotCreate, std::move(message) };
}

} // namespace

SaveOutcome saveFileReplacing(const QString &path, const QByteArray &bytes)
{
    const platform::ReplaceCheck check = platform::checkReplaceable(path);
    switch (check.status) {
    case platform::ReplaceCheck::Replaceable:
        break;
    case platform::ReplaceCheck::CannotCreate:
        return cannotCreate(cannotCreateFileMessage(path, check.errorCode));
    case platform::ReplaceCheck::NotRegular:
        return cannotCreate(cannotCreateFileMessage(path, notRegularFileReason(check.kind)));
    }

    const QFileInfo info(path);
    // A link is resolved first so that the temporary file, and the clean-up of old ones, belongs
    // to the real file's folder. Messages still name the path the caller gave.
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    platform::removeStaleTemporaries(QFileInfo(target).path());

    // On Linux the temporary file has no name until it takes the target's
    // place, so a save killed mid-write leaves nothing behind at all.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(cannotCreateFileMessage(path, file.errorString()));
    // Mode and owner are copied before any byte is written, and a failure here ends the save with
    // the old file untouched.
    if (QFileInfo::exists(target)) {
        const int error = platform::copyModeAndOwner(file.handle(), target);
        if (error != 0) {
            file.cancelWriting();
            return cannotCreate(cannotCreateFileMessage(path, error));
        }
    }
    // flush brings out errors of buffered bytes here, before commit.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return { SaveOutcome::WriteFailed, systemReason(file.errorString()) };
    if (!file.commit()) {
        // The bytes were all written; only putting the file in place failed.
        if (file.error() == QFileDevice::RenameError)
            return cannotCreate(cannotCreateFileMessage(path, file.errorString()));
        return { SaveOutcome::WriteFailed, systemReason(file.errorString()) };
    }
    return {};
}

void saveFile(const QString &path, const QByteArray &bytes)
{
    const SaveOutcome outcome = saveFileReplacing(path, bytes);
    switch (outcome.status) {
    case SaveOutcome::Saved:
        return;
    case SaveOutcome::CannotCreate:
        throw Failure(outcome.message);
    case SaveOutcome::WriteFailed:
        throw Failure(streamWriteErrorMessage());
    }
}

} // namespace lexo
