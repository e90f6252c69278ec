#pragma once

#include "store/WordStore.h"

#include <functional>
#include <memory>

namespace lexo {

// A word store that counts in memory with exactly the ranked query's rules
// (exact equality, count >= threshold, count descending, then phrase
// descending in code point order) and writes no database. For the command-line
// companion's --store memory.
class MemoryWordStore final : public WordStore
{
public:
    MemoryWordStore();
    ~MemoryWordStore() override;

    void open() override;
    void clear() override;
    void insert(qint32 id, QStringView phrase) override;
    std::vector<RankedRow> rankedRows(qint32 threshold) override;
    void rankAndCommit(qint32 threshold, const RankedRowSink &row) override;
    void close() noexcept override;

    // For counting a corpus in parts, one store per part, merged at the end:
    // count more occurrences of phrase at once (count >= 1),
    void add(QStringView phrase, quint32 count);
    // take every phrase of other with its count (other is left empty),
    void mergeFrom(MemoryWordStore &other);
    // and hand out the ranked rows one at a time, in rankedRows' order,
    // without making them all into strings first. The view is valid during
    // the call only.
    void forEachRankedRow(qint32 threshold, const std::function<void(QStringView phrase, quint32 count)> &row) const;
    // Distinct phrases counted so far.
    std::size_t distinctPhrases() const;
    // Every phrase with its count, in no order; the view is valid during the
    // call only.
    void forEachPhrase(const std::function<void(QStringView phrase, quint32 count)> &phrase) const;
    // The most memory the store can take up before its next phrase is in:
    // the texts kept, and the table with the bigger one it grows into, held
    // both at once while the phrases move over. Ranking takes less than the
    // table's growth, so this also bounds a ranking done now.
    std::size_t memoryBound() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace lexo
