#pragma once

#include "cli/CorpusProgress.h"
#include "engine/TextPipeline.h"
#include "lists/FilePath.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace lexo {
class BoundedCounts;
class WordStore;
} // namespace lexo

namespace lexo::cli {

// One line for standard error about one file ("cannot be read", "read as
// empty"). Called from any counting thread, one call at a time.
using CorpusReport = std::function<void(const QString &message)>;

// What a corpus run applies to every file: the pipeline's rules and the
// shortest phrase kept.
struct CorpusRules
{
    PipelineRules pipeline;
    int minimumLength = 1;
};

struct CorpusOutcome
{
    qint64 words = 0; // words of the files that count
    qint64 phrasesStored = 0;
    int unreadableFiles = 0; // files that could not be read or decoded
    bool stopped = false; // the stop flag ended the counting early
};

// Documents (DOCX, ODT, EPUB, HTML, PDF, by name and signature) are read
// whole, their body text counted like a text file's; opened gets the line
// that names the format read ("Open File : <name> (PDF, 12 pages)").
//
// Counts a corpus in memory: every file read by the text-file rules a piece
// at a time (so memory follows the distinct phrases, not the text), its
// phrases made on their own (a phrase never spans two files) and counted in
// a store of its own, which joins total only once the whole file has been
// read by the rules: a file that the rules read as empty adds nothing. A file
// whose own store outgrows its share of total's budget is spilled to disk as
// it is read and joins the same way. Files
// are counted on `threads` threads at once; counts only add up, so the total
// is the same as one file after another. A file that cannot be read is
// reported and skipped, and so is one that reads as empty because its bytes
// after a UTF-8 mark are not UTF-8: both count as unreadable, so the run's
// exit status says a file failed. Bytes replaced by U+FFFD and a file that
// changed while it was read are warned about. When stop is set, files not
// read whole are left out.
// With countSpellings, every phrase counted also counts the spelling it had
// in its file, in total beside the phrase (BoundedCounts::spellingKey), with
// the same rules about which files count.
CorpusOutcome countCorpus(const QList<FilePath> &files, const CorpusRules &rules, int threads,
    const std::atomic_bool &stop, CorpusCounters &counters, BoundedCounts &total, const CorpusReport &report,
    const CorpusReport &opened, bool countSpellings = false);

// The same phrases, one file after another, inserted into a database store
// with ids from 0 as the analysis pass inserts them. A file with a UTF-8 mark
// is checked whole before any of its rows go in (standard input is first
// kept in a file in spoolFolder, the database's folder, for that), so that a
// file the rules read as empty stores nothing. Each file is one text with its own "too few words" test,
// so the rows of a folder are the sum of its files counted alone. When stop
// is set, the phrases stored so far stay, as in the pass.
CorpusOutcome storeCorpus(const QList<FilePath> &files, const CorpusRules &rules, const std::atomic_bool &stop,
    CorpusCounters &counters, WordStore &store, const CorpusReport &report, const CorpusReport &opened,
    const QString &spoolFolder);

} // namespace lexo::cli
