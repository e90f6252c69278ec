#pragma once

#include "lists/FilePath.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lexo {

// The files of a corpus, from the command line's inputs: a file is taken as
// it is named (whatever its name), "-" stands for standard input, and a
// folder for every regular file under it, at any depth, whose name matches
// glob ("*.txt", "*", "[a-c]*.md": wildcards as in the shell, case-sensitive),
// in path order (byte order of the whole path) so that every run reads the
// same files in the same order.
//
// Names are taken as the file system holds them, so a name that is not valid
// in the locale's character set is read all the same (and shown with those
// bytes as \xHH). Symbolic links to folders are followed; each folder is
// entered once, known by its device and inode, so a link back up cannot make
// the walk endless and a folder reached twice is not counted twice.
struct CorpusFiles
{
    QList<FilePath> files;
    // Folders that cannot be listed, one message each naming the folder:
    // the run fails for them. A named file that cannot be read is reported
    // when it is read.
    QStringList problems;
    // What was left out on purpose, one line each naming the path: a
    // matching name that is not a regular file (a pipe, a device, a socket,
    // a link that leads nowhere), a folder entered before, a folder in which
    // no file matched.
    QStringList notices;
};

CorpusFiles findCorpusFiles(const QStringList &inputs, const QString &glob);

// The corpus's size in bytes, for progress; -1 when it reads standard input.
qint64 corpusByteSize(const QList<FilePath> &files);

// Whether glob is a pattern findCorpusFiles can match ("[" is not).
bool isValidGlob(const QString &glob);

} // namespace lexo
