#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <string>
#include <vector>

namespace lexo {

// A remove list applied to phrases: every entry in list order, each on the
// result of the one before, with removeIgnoringCase; empty entries remove
// nothing. The result is the same as applying the entries one by one.
//
// Most entries occur in no phrase. The entries are kept in one trie, and
// for each of their first few prefixes the length of the shortest entry that
// begins with it, in small tables. A position of the phrase where no entry
// can start (almost every position) is ruled out by its first unit or two,
// 64 positions at a time: either no entry begins with those units, or every
// entry that does is longer than what is left of the phrase, which is what a
// long list of long words gives against the short words of a text. Only where
// one may start is the trie walked down from there. That finds the first entry in list order that
// occurs; only that entry is cut, and the phrase left after the cut is
// searched again for the entries that follow it, since a cut can join units
// into an occurrence of a later entry. The cost per phrase therefore follows
// the phrase's length and the cuts made, not the length of the list.
//
// Built once; apply is const and keeps no state, so one remover can serve
// several threads.
class PhraseRemover
{
public:
    PhraseRemover() = default;
    explicit PhraseRemover(const QStringList &entries);

    bool isEmpty() const { return m_entryStart.size() <= 1; }

    // Applies every entry to phrase. Returns false, leaving out untouched,
    // when no entry occurs; otherwise out holds the phrase after removal.
    bool apply(QStringView phrase, QString &out) const;

private:
    static constexpr std::uint32_t noEntry = 0xFFFFFFFFu;
    static constexpr std::uint32_t root = 0;

    // For each prefix length k (1 to prefixLength), a table found by a
    // position's first k units: the length of the shortest entry that begins
    // with units hashing there, noEntryLength when none does. A position is a
    // candidate as soon as that length is k itself (an entry is exactly those
    // units, or for k = prefixLength begins with them), and is ruled out as
    // soon as it is longer than what is left of the phrase. No entry shorter
    // than that length begins there either, so the search goes straight on to
    // the prefix of that length. Ordinary text leaves the chain within a
    // lookup or two, even where a real word shares its start with entries.
    //
    // One unit, and two when the entries use few distinct units, index their
    // table directly. Longer prefixes are hashed: a bit set of the prefixes
    // (several bits per entry) answers most lookups from the cache, and only a
    // prefix found there has its length read, from a slot that four bits
    // share. Colliding prefixes keep the smaller length, which can only let a
    // position through, never rule out one that holds an entry.
    static constexpr std::size_t prefixLength = 8;
    static constexpr std::uint8_t noEntryLength = 0xFF;
    std::size_t exactSlot(std::size_t k, std::uint64_t key) const;
    std::size_t hashedBit(std::size_t k, std::uint64_t key) const;
    struct Head;
    class HeadPacking;
    void markPrefixes(
        const std::vector<std::uint32_t> &sharedPrefix, const HeadPacking &packing, const std::vector<Head> &heads);
    // The positions of units[block .. block + blockUnits) at which an entry
    // may start, as bits, by the one- and two-unit tables alone; symbols is
    // room for blockUnits + 1 symbols.
    static constexpr std::size_t blockUnits = 64;
    std::uint64_t blockCandidates(
        const char16_t *units, std::size_t size, std::size_t block, std::uint16_t *symbols) const;
    // Every table from the first unit on: false only when no entry starts at
    // units[0]; true when one may.
    bool mayStartAt(const char16_t *units, std::size_t size) const;

    void sortPatterns();
    void buildTrie(
        const std::vector<std::uint32_t> &sharedPrefix, const HeadPacking &packing, const std::vector<Head> &heads);
    std::uint16_t headSymbol(const HeadPacking &packing, const Head &head, std::uint32_t pattern, std::size_t at) const;
    std::uint32_t child(std::uint32_t node, std::uint16_t symbol) const;
    // The smallest entry index >= from whose pattern occurs in text, or noEntry.
    std::uint32_t firstOccurring(QStringView text, std::uint32_t from) const;

    std::size_t entryCount() const { return m_entryStart.size() - 1; }
    QStringView entry(std::uint32_t index) const
    {
        return QStringView(
            m_upper.data() + m_entryStart[index], qsizetype(m_entryStart[index + 1] - m_entryStart[index]));
    }
    // A distinct entry, by its first entry index in list order.
    std::uint32_t patternLength(std::uint32_t pattern) const { return m_patternLength[pattern]; }
    std::uint16_t patternSymbol(std::uint32_t pattern, std::size_t at) const
    {
        return m_symbolOfUpper[m_upper[m_patternStart[pattern] + at]];
    }

    // The non-empty entries, upper-cased, back to back in list order: one
    // buffer rather than a string each, so building costs no allocation per
    // entry and a long list stays compact.
    std::vector<char16_t> m_upper;
    std::vector<std::uint32_t> m_entryStart; // entry i is m_upper[m_entryStart[i] .. m_entryStart[i + 1])
    std::vector<std::uint16_t> m_symbol; // code unit -> symbol of its upper-case form; 0: in no entry
    std::vector<std::uint16_t> m_symbolOfUpper; // upper-case unit -> its symbol
    // Distinct entries in symbol order. Entry indices of pattern p, ascending:
    // m_patternEntries[m_patternFirst[p] .. m_patternFirst[p + 1]).
    std::vector<std::uint32_t> m_patternFirst;
    std::vector<std::uint32_t> m_patternEntries;
    std::vector<std::uint32_t> m_patternStart; // where in m_upper each pattern's units are
    std::vector<std::uint32_t> m_patternLength;
    // The trie, breadth first; the children of node n are the nodes
    // m_firstChild[n] .. m_firstChild[n + 1] - 1, in symbol order. A node
    // below which only one pattern lies is a leaf: the rest of that pattern
    // is compared against the text directly, which saves a node per unit of
    // every entry's unshared end.
    std::vector<std::uint32_t> m_rootChild; // symbol -> child of the root (0: none)
    std::vector<std::uint32_t> m_firstChild;
    std::vector<std::uint16_t> m_nodeSymbol; // the symbol on the edge into each node
    std::vector<std::uint32_t> m_nodePattern; // the pattern that ends at the node, or goes on from its leaf
    std::vector<std::uint8_t> m_shortest; // the exact tables, then the hashed ones
    std::vector<std::uint64_t> m_present; // every hashed table's prefix bits, back to back
    std::uint32_t m_symbolCount = 0; // distinct upper-case units in the entries
    std::size_t m_exactLevels = 1; // prefix lengths 1 .. m_exactLevels have exact tables
    std::size_t m_pairWidth = 0; // symbols + 1: the row of the two-unit table
    std::size_t m_hashedStart = 0; // where in m_shortest the hashed tables start
    int m_hashedBits = 12; // a hashed table has 2^m_hashedBits prefix bits
};

} // namespace lexo
