#pragma once

#include "store/MemoryWordStore.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QLockFile;
class QTemporaryDir;

namespace lexo {

// The counts of a corpus kept within a memory budget, ranked exactly however
// many distinct phrases there are.
//
// Counting threads count each file in a store of their own and hand it over
// here as the file ends, so every phrase is held once, in one table. When the
// table would outgrow the budget it is written out to disk, each phrase to one
// of a fixed number of partition files chosen by a hash of the phrase, and
// emptied. At the end each partition, a small part of the vocabulary, is
// counted whole in memory and ranked into a run of its own, and the runs are
// merged in rank order: count descending, then phrase descending in code point
// order, as MemoryWordStore ranks.
//
// A file too big to count in its part of the budget is written out the same
// way while it is read, as a spill that joins the counts only when the file
// turns out to count (commit) and is deleted otherwise (discard).
//
// The files live in a private folder made in spillParent at the first spill
// and removed with this object, on every way out of the run. A run that is
// killed cannot remove it, so the folder holds a lock file for the run's
// life, and each new BoundedCounts first removes the folders of this kind in
// spillParent whose lock's owner is gone (see removeLeftFolders).
class BoundedCounts
{
public:
    BoundedCounts(std::size_t memoryLimit, QString spillParent);
    ~BoundedCounts();
    BoundedCounts(const BoundedCounts &) = delete;
    BoundedCounts &operator=(const BoundedCounts &) = delete;

    // The budget of the store one of `threads` counting threads fills before
    // it is spilled, when each thread also holds readingBytes for its reading
    // (that much over the budget where the budget cannot cover it).
    std::size_t partLimit(int threads, std::size_t readingBytes) const;

    // Adds every phrase of part, which is left empty. Any thread, at any time.
    void mergeFrom(MemoryWordStore &part);

    // A file's phrases written out while the file is still being read.
    using SpillId = int;
    SpillId spill(MemoryWordStore &part);
    void commit(SpillId id);
    void discard(SpillId id);

    // Whether anything went to disk (the counts are then on disk until the
    // ranking).
    bool hasSpilled() const;

    // Once the counting is over: the rows with count >= threshold in rank
    // order, each once. The view is valid during the call only.
    void forEachRankedRow(qint32 threshold, const std::function<void(QStringView phrase, quint32 count)> &row);

    // Spellings are counted with the phrases, in the same tables and the
    // same budget, spilled and merged with them: the spelling of one
    // occurrence of phrase is counted as the key spellingKey(phrase,
    // spelling), which goes to phrase's partition. No phrase holds U+0001
    // (control characters split words), so the keys never meet a phrase.
    static QString spellingKey(QStringView phrase, QStringView spelling);
    struct Spelling
    {
        QStringView text;
        quint32 count = 0;
    };
    // As forEachRankedRow, each row with the spellings counted into it (in
    // key order), and no spelling key as a row. Past the budget a phrase
    // meets its spellings in its partition, one partition in memory at a
    // time. The views are valid during the call only.
    using SpelledRow = std::function<void(QStringView phrase, quint32 count, const std::vector<Spelling> &spellings)>;
    void forEachRankedRowWithSpellings(qint32 threshold, const SpelledRow &row);

    // Removes from parent the spill folders that runs which ended without
    // cleaning up (killed, crashed, power lost) left there: only folders
    // named as this class names them, holding a lock file whose owner is no
    // longer running, and holding nothing but the files this class writes.
    // A folder another live run holds, a folder being made this moment
    // (no lock yet) and anything else are left alone. Returns how many went.
    static int removeLeftFolders(const QString &parent);

private:
    struct Partitions;
    SpillId writeOut(MemoryWordStore &part);
    std::vector<QString> rankPartitions(qint32 threshold, bool withSpellings);
    static void mergeRankedRuns(const std::vector<QString> &ranked, bool withSpellings, const SpelledRow &row);
    static void forEachRowWithSpellings(const MemoryWordStore &counts, qint32 threshold, const SpelledRow &row);
    void mergeLocked(MemoryWordStore &part);

    const std::size_t m_memoryLimit;
    const QString m_spillParent;
    std::mutex m_lock;
    MemoryWordStore m_total;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QLockFile> m_folderLock; // released before the folder goes
    int m_nextSpill = 0;
    std::vector<SpillId> m_committed;
};

} // namespace lexo
