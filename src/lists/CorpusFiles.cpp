#include "lists/CorpusFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace lexo {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Every matching file under folder, at any depth. A sub-folder reached by a
// symbolic link is not entered, so a link back up cannot make the walk
// endless; a file reached by one is read.
void walk(const QString &folder, const QRegularExpression &name, QStringList &files, QStringList &problems)
{
    const QDir dir(folder);
    if (!dir.isReadable()) {
        problems.append(QStringLiteral("Cannot read folder \"%1\"").arg(shown(folder)));
        return;
    }
    const QFileInfoList entries
        = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (!entry.isSymLink())
                walk(entry.filePath(), name, files, problems);
        } else if (name.match(entry.fileName()).hasMatch()) {
            files.append(entry.filePath());
        }
    }
}

} // namespace

CorpusFiles findCorpusFiles(const QStringList &inputs, const QString &glob)
{
    const QRegularExpression name(QRegularExpression::wildcardToRegularExpression(glob));

    CorpusFiles corpus;
    for (const QString &input : inputs) {
        if (input == u"-") {
            corpus.files.append(input);
            continue;
        }
        const QFileInfo info(input);
        if (!info.isDir()) {
            // A named file is read as named; one that cannot be opened is
            // reported when it is read, with the system's reason.
            corpus.files.append(input);
            continue;
        }
        QStringList found;
        walk(input, name, found, corpus.problems);
        std::sort(found.begin(), found.end());
        corpus.files += found;
    }
    return corpus;
}

} // namespace lexo
