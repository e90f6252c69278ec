/*
 * Turns the command line's inputs into the ordered list of files to read. One Walk serves all
 * inputs of a call: named files and standard input go straight into the result, while folders are
 * walked depth first with matches gathered in a list of their own, sorted and then appended. The
 * walk writes its problems and notices into the same CorpusFiles, and its record of entered
 * folders spans the inputs, so a folder reachable from two of them is listed once.
 */
#include "lists/CorpusFiles.h"

#include "lists/TextFile.h"
#include "lists/platform/FileReading.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace lexo {

namespace {

QRegularExpression namePattern(const QString &glob)
{
    // The converted expression is anchored, so the whole name has to match: "*.txt" takes "a.txt"
    // but not "a.txt.bak".
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob));
}

class Walk
{
public:
    Walk(const QString &glob, CorpusFiles &corpus)
        : m_glob(glob)
        , m_name(namePattern(glob))
        , m_corpus(corpus)
    {
    }

    // Every matching file under folder, into found.
    void folder(const FilePath &path, const platform::FileIdentity &identity, QList<FilePath> &found)
    {
        if (std::find(m_entered.begin(), m_entered.end(), identity) != m_entered.end()) {
            m_corpus.notices.append(QCoreApplication::translate("CorpusFiles",
                "Skipped folder \"%1\": it was read already, a link leads back "
                "to it")
                                        .arg(path.shown()));
            return;
        }
        // Recorded before the entries are read, because the recursion below may meet a link back
        // to this very folder and must already find it here.
        m_entered.push_back(identity);
        std::vector<platform::FolderEntry> entries;
        int error = 0;
        if (!platform::listFolder(path.native(), entries, error)) {
            m_corpus.problems.append(QCoreApplication::translate("CorpusFiles", "Cannot read folder \"%1\". %2")
                                         .arg(path.shown(), systemErrorText(error)));
            return;
        }
        for (const platform::FolderEntry &entry : entries) {
            const FilePath child = path.child(entry.name);
            if (entry.kind == platform::FileKind::Folder) {
                // Folders are entered before the name test: with "*.txt" a subfolder called
                // "notes" is still searched.
                folder(child, entry.identity, found);
                continue;
            }
            // Tested ahead of the file kind, so a pipe or dead link whose name does not match is
            // passed over without a notice.
            if (!m_name.match(FilePath::fromNative(entry.name).text()).hasMatch())
                continue;
            if (entry.kind == platform::FileKind::Regular)
                found.append(child);
            else if (entry.isLink && entry.kind == platform::FileKind::Other)
                m_corpus.notices.append(
                    QCoreApplication::translate("CorpusFiles", "Skipped \"%1\": it is a link that leads nowhere")
                        .arg(child.shown()));
            else
                m_corpus.notices.append(QCoreApplication::translate("CorpusFiles", "Skipped \"%1\": %2")
                                            .arg(child.shown(), notRegularFileReason(entry.kind)));
        }
    }

    void top(const FilePath &path, const platform::FileIdentity &identity)
    {
        QList<FilePath> found;
        folder(path, identity, found);
        if (found.isEmpty())
            m_corpus.notices.append(QCoreApplication::translate("CorpusFiles", "Folder \"%1\": no file matched \"%2\"")
                                        .arg(path.shown(), m_glob));
        // Sorting covers one input folder at a time; inputs "b" and "a" give the files of b first,
        // then those of a.
        std::sort(found.begin(), found.end());
        m_corpus.files += found;
    }

private:
    QString m_glob;
    QRegularExpression m_name;
    // Held by reference, so the corpus has to outlive the walk.
    CorpusFiles &m_corpus;
    std::vector<platform::FileIdentity> m_entered;
};

} // namespace

qint64 corpusByteSize(const QList<FilePath> &files)
{
    qint64 total = 0;
    for (const FilePath &file : files) {
        if (file.isStandardInput())
            return -1;
        // An estimate for the progress line: a name that does not decode
        // counts as empty here.
        total += QFileInfo(file.text()).size();
    }
    return total;
}

bool isValidGlob(const QString &glob)
{
    return namePattern(glob).isValid();
}

CorpusFiles findCorpusFiles(const QStringList &inputs, const QString &glob)
{
    CorpusFiles corpus;
    Walk walk(glob, corpus);
    for (const QString &input : inputs) {
        const FilePath path(input);
        platform::FileKind kind = platform::FileKind::Other;
        platform::FileIdentity identity;
        int error = 0;
        // Standard input is tested first and so never examined as a path. Named files get no
        // identity check: one given twice is listed twice.
        if (path.isStandardInput() || !platform::examine(path.native(), kind, identity, error)
            || kind != platform::FileKind::Folder) {
            // A named file is read as named; one that cannot be opened is
            // reported when it is read, with the system's reason.
            corpus.files.append(path);
            continue;
        }
        walk.top(path, identity);
    }
    return corpus;
}

} // namespace lexo
