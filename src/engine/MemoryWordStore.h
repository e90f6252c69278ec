#pragma once

#include "WordStore.h"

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
    void close() noexcept override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace lexo
