#pragma once

#include <QString>
#include <QStringList>

namespace lexo {

// The files of a corpus, from the command line's inputs: a file is taken as
// it is named (whatever its name), "-" stands for standard input, and a
// folder for every file under it, at any depth, whose name matches glob
// ("*.txt", "*", "[a-c]*.md": wildcards as in the shell, case-sensitive),
// in path order (code unit order of the whole path) so that every run reads
// the same files in the same order.
struct CorpusFiles
{
    QStringList files;
    // Folders that cannot be listed, one message each naming the folder. A
    // named file that cannot be read is reported when it is read.
    QStringList problems;
};

CorpusFiles findCorpusFiles(const QStringList &inputs, const QString &glob);

} // namespace lexo
