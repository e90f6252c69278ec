#include "text/PhraseRemover.h"

#include "text/StringRules.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace lexo {

namespace {

constexpr std::size_t unitCount = 0x10000;

} // namespace

PhraseRemover::PhraseRemover(const QStringList &entries)
{
    // No entry to remove (no list, or only empty lines): nothing to build,
    // and the table of every unit's upper case below is not needed.
    if (std::all_of(entries.cbegin(), entries.cend(), [](const QString &e) { return e.isEmpty(); }))
        return;

    // The upper-case form of every code unit, taken from the rule itself, so
    // the search compares exactly what the removal compares.
    QString allUnits(qsizetype(unitCount), Qt::Uninitialized);
    char16_t *units = reinterpret_cast<char16_t *>(allUnits.data());
    for (std::size_t u = 0; u < unitCount; ++u)
        units[u] = char16_t(u);
    const QString upper = upperCaseUnits(allUnits);
    const char16_t *upperOf = reinterpret_cast<const char16_t *>(upper.constData());

    // Read and upper-case the list in one go, into one buffer.
    qsizetype total = 0;
    for (const QString &e : entries)
        total += e.size();
    m_upper.resize(std::size_t(total));
    m_entryStart.reserve(std::size_t(entries.size()) + 1);
    m_entryStart.push_back(0);
    std::vector<std::uint8_t> used(unitCount, 0);
    char16_t *out = m_upper.data();
    for (const QString &e : entries) {
        if (e.isEmpty())
            continue;
        const char16_t *in = reinterpret_cast<const char16_t *>(e.constData());
        for (const char16_t *const end = in + e.size(); in != end; ++in, ++out) {
            *out = upperOf[*in];
            used[*out] = 1;
        }
        m_entryStart.push_back(std::uint32_t(out - m_upper.data()));
    }
    if (isEmpty()) {
        m_upper.clear();
        m_entryStart.clear();
        return;
    }

    // Symbols number the units that occur in some entry, in unit order, so
    // that symbol order and unit order agree; every other unit (symbol 0)
    // ends every match.
    m_symbolOfUpper.assign(unitCount, 0);
    std::uint32_t symbols = 0;
    for (std::size_t u = 0; u < unitCount; ++u)
        if (used[u])
            m_symbolOfUpper[u] = std::uint16_t(++symbols);
    m_symbolCount = symbols;
    m_symbol.resize(unitCount);
    for (std::size_t u = 0; u < unitCount; ++u)
        m_symbol[u] = m_symbolOfUpper[upperOf[u]];

    // One length for each symbol, and for two units one for each pair when
    // the pairs are few (a list of one script uses a few dozen units); about
    // eight prefix bits per entry for each longer prefix, which keeps most
    // bits clear and the bit sets within the cache's reach.
    m_pairWidth = std::size_t(symbols) + 1;
    m_exactLevels = m_pairWidth * m_pairWidth <= (std::size_t(1) << 16) ? 2 : 1;
    m_hashedStart = m_exactLevels == 2 ? m_pairWidth + m_pairWidth * m_pairWidth : m_pairWidth;
    while ((std::size_t(1) << m_hashedBits) < entryCount() * 8 && m_hashedBits < 24)
        ++m_hashedBits;
    const std::size_t hashedBits = (prefixLength - m_exactLevels) << m_hashedBits;
    m_shortest.assign(m_hashedStart + hashedBits / 4, noEntryLength);
    m_present.assign(hashedBits / 64, 0);

    m_rootChild.assign(symbols + 1, 0);
    sortPatterns();
}

// A pattern's first symbols, packed from the top of two words with as few
// bits per symbol as the symbols need, 0 past its end. Symbols follow unit
// order and 0 is below every symbol, so heads compare as the units do, and
// for a list of one script (a few dozen units, five or six bits a symbol) the
// head holds twenty or more units: sorting and sharing prefixes then seldom
// read an entry's units at all, and the prefix tables never do.
struct PhraseRemover::Head
{
    std::uint64_t word[2] = {};
};

class PhraseRemover::HeadPacking
{
public:
    explicit HeadPacking(std::uint32_t symbols)
        : m_bits(std::bit_width(symbols))
        , m_perWord(std::size_t(64 / m_bits))
    {
    }

    std::size_t symbols() const { return 2 * m_perWord; }

    std::uint16_t at(const std::uint64_t (&word)[2], std::size_t i) const
    {
        const std::size_t w = i < m_perWord ? 0 : 1;
        const std::size_t shift = 64 - (i - w * m_perWord + 1) * std::size_t(m_bits);
        return std::uint16_t((word[w] >> shift) & ((std::uint64_t(1) << m_bits) - 1));
    }

    // Packs the first symbols of units (of the given upper-case units).
    void pack(std::uint64_t (&word)[2], QStringView units, const std::vector<std::uint16_t> &symbolOf) const
    {
        const char16_t *const in = units.utf16();
        const auto size = std::size_t(units.size());
        for (std::size_t w = 0; w < 2; ++w) {
            const std::size_t from = w * m_perWord;
            const std::size_t count = from < size ? std::min(m_perWord, size - from) : 0;
            std::uint64_t packed = 0;
            for (std::size_t j = 0; j < count; ++j)
                packed = (packed << m_bits) | symbolOf[in[from + j]];
            word[w] = count ? packed << (64 - count * std::size_t(m_bits)) : 0;
        }
    }

    // How many symbols two heads share from the start, for heads that differ.
    std::size_t shared(const std::uint64_t (&a)[2], const std::uint64_t (&b)[2]) const
    {
        const std::size_t w = a[0] != b[0] ? 0 : 1;
        return w * m_perWord + std::size_t(std::countl_zero(a[w] ^ b[w]) / m_bits);
    }

private:
    int m_bits;
    std::size_t m_perWord;
};

inline std::uint16_t PhraseRemover::headSymbol(
    const HeadPacking &packing, const Head &head, std::uint32_t pattern, std::size_t at) const
{
    return at < packing.symbols() ? packing.at(head.word, at) : patternSymbol(pattern, at);
}

namespace {

// Sorts items, whose head.word[0] orders them first, by a counting pass over
// its top sixteen bits and then a sort of each bucket by before.
template <typename Item, typename Before> void sortByBuckets(std::vector<Item> &items, const Before &before)
{
    constexpr std::size_t buckets = std::size_t(1) << 16;
    std::vector<std::uint32_t> bucketStart(buckets + 1, 0);
    for (const Item &item : items)
        ++bucketStart[(item.head.word[0] >> 48) + 1];
    for (std::size_t b = 1; b <= buckets; ++b)
        bucketStart[b] += bucketStart[b - 1];
    {
        std::vector<Item> spread(items.size());
        std::vector<std::uint32_t> next(bucketStart.begin(), bucketStart.end() - 1);
        for (const Item &item : items)
            spread[next[item.head.word[0] >> 48]++] = item;
        items = std::move(spread);
    }
    for (std::size_t b = 0; b < buckets; ++b)
        if (bucketStart[b + 1] - bucketStart[b] > 1)
            std::sort(items.begin() + bucketStart[b], items.begin() + bucketStart[b + 1], before);
}

} // namespace

// Sorts the entries by their units (which is symbol order), equal entries
// by list position, and makes each run of equal entries one pattern that
// keeps its entries' list positions. The patterns' shared prefixes then go
// to the trie, and their first units to the prefix tables.
void PhraseRemover::sortPatterns()
{
    const HeadPacking packing(m_symbolCount);
    struct Item
    {
        Head head;
        std::uint32_t entry;
    };
    std::vector<Item> items(entryCount());
    for (std::uint32_t e = 0; e < items.size(); ++e) {
        items[e].entry = e;
        packing.pack(items[e].head.word, entry(e), m_symbolOfUpper);
    }
    const auto headsTell = qsizetype(packing.symbols());
    // Units past the head only decide between entries whose heads are equal.
    const auto compareTails = [&](QStringView x, QStringView y) {
        const qsizetype most = std::min(x.size(), y.size());
        for (qsizetype i = headsTell; i < most; ++i)
            if (x[i] != y[i])
                return x[i] < y[i] ? -1 : 1;
        return x.size() == y.size() ? 0 : x.size() < y.size() ? -1 : 1;
    };
    const auto before = [&](const Item &a, const Item &b) {
        if (a.head.word[0] != b.head.word[0])
            return a.head.word[0] < b.head.word[0];
        if (a.head.word[1] != b.head.word[1])
            return a.head.word[1] < b.head.word[1];
        const int tails = compareTails(entry(a.entry), entry(b.entry));
        return tails != 0 ? tails < 0 : a.entry < b.entry;
    };
    // A long list is spread by the top sixteen bits of the head first (the
    // first three or so units), and then each bucket sorted: most buckets
    // hold a few entries.
    if (items.size() < 4096)
        std::sort(items.begin(), items.end(), before);
    else
        sortByBuckets(items, before);

    std::vector<std::uint32_t> sharedPrefix; // with the pattern before, in units
    std::vector<Head> heads;
    sharedPrefix.reserve(items.size());
    heads.reserve(items.size());
    m_patternFirst.reserve(items.size() + 1);
    m_patternEntries.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        std::size_t shared = 0;
        if (i > 0) {
            const Item &before = items[i - 1];
            const QStringView text = entry(item.entry), previous = entry(before.entry);
            if (item.head.word[0] != before.head.word[0] || item.head.word[1] != before.head.word[1]) {
                shared = packing.shared(item.head.word, before.head.word);
            } else {
                const std::size_t most = std::size_t(std::min(text.size(), previous.size()));
                shared = std::min(packing.symbols(), most);
                while (shared < most && text[qsizetype(shared)] == previous[qsizetype(shared)])
                    ++shared;
                if (shared == std::size_t(text.size()) && text.size() == previous.size()) {
                    m_patternEntries.push_back(item.entry); // the same entry again, later in the list
                    continue;
                }
            }
        }
        m_patternFirst.push_back(std::uint32_t(m_patternEntries.size()));
        m_patternEntries.push_back(item.entry);
        sharedPrefix.push_back(std::uint32_t(shared));
        heads.push_back(item.head);
    }
    m_patternFirst.push_back(std::uint32_t(m_patternEntries.size()));
    items = {};

    // Where each pattern's units are, without going through its entries.
    const auto patterns = std::uint32_t(sharedPrefix.size());
    m_patternStart.resize(patterns);
    m_patternLength.resize(patterns);
    for (std::uint32_t p = 0; p < patterns; ++p) {
        const std::uint32_t e = m_patternEntries[m_patternFirst[p]];
        m_patternStart[p] = m_entryStart[e];
        m_patternLength[p] = m_entryStart[e + 1] - m_entryStart[e];
    }

    markPrefixes(sharedPrefix, packing, heads);
    buildTrie(sharedPrefix, packing, heads);
}

// The trie is built in one walk over the sorted patterns. A pattern shares
// its first sharedPrefix units with the one before; it adds nodes below that,
// down to the first depth that no neighbour shares, where it ends in a leaf.
// Nodes are numbered breadth first and, within a depth, in pattern order, so
// the children of a node get consecutive numbers in symbol order, which keeps
// a step down the trie within a cache line or two.
void PhraseRemover::buildTrie(
    const std::vector<std::uint32_t> &sharedPrefix, const HeadPacking &packing, const std::vector<Head> &heads)
{
    const auto patterns = std::uint32_t(sharedPrefix.size());
    const auto deepest = [&](std::uint32_t p) {
        const std::uint32_t next = p + 1 < patterns ? sharedPrefix[p + 1] : 0;
        return std::min(patternLength(p), std::max(sharedPrefix[p], next) + 1);
    };

    // Nodes per depth first, so that each depth's numbers can be handed out
    // in pattern order in the second walk.
    std::vector<std::uint32_t> depthStart(1, 0);
    for (std::uint32_t p = 0; p < patterns; ++p) {
        const std::uint32_t last = deepest(p);
        if (depthStart.size() <= last + 1)
            depthStart.resize(last + 2, 0);
        for (std::uint32_t d = sharedPrefix[p] + 1; d <= last; ++d)
            ++depthStart[d + 1];
    }
    depthStart[0] = 0;
    depthStart[1] = 1; // the root alone is at depth 0
    for (std::size_t d = 2; d < depthStart.size(); ++d)
        depthStart[d] += depthStart[d - 1];
    const std::uint32_t nodes = depthStart.back();

    m_nodeSymbol.assign(nodes, 0);
    m_nodePattern.assign(nodes, noEntry);
    std::vector<std::uint32_t> childCount(nodes, 0);
    std::vector<std::uint32_t> next(depthStart.begin(), depthStart.end() - 1);
    std::vector<std::uint32_t> path(depthStart.size(), root); // the nodes above the current pattern
    for (std::uint32_t p = 0; p < patterns; ++p) {
        const std::uint32_t last = deepest(p);
        for (std::uint32_t d = sharedPrefix[p] + 1; d <= last; ++d) {
            const std::uint32_t node = next[d]++;
            const std::uint16_t symbol = headSymbol(packing, heads[p], p, d - 1);
            m_nodeSymbol[node] = symbol;
            ++childCount[path[d - 1]];
            if (d == 1)
                m_rootChild[symbol] = node;
            path[d] = node;
        }
        m_nodePattern[path[last]] = p;
    }

    m_firstChild.resize(std::size_t(nodes) + 1);
    std::uint32_t first = 1;
    for (std::uint32_t n = 0; n < nodes; ++n) {
        m_firstChild[n] = first;
        first += childCount[n];
    }
    m_firstChild[nodes] = first;
}

inline std::uint32_t PhraseRemover::child(std::uint32_t node, std::uint16_t symbol) const
{
    if (node == root)
        return m_rootChild[symbol];
    const std::uint32_t firstChild = m_firstChild[node];
    const std::uint32_t childCount = m_firstChild[node + 1] - firstChild;
    const std::uint16_t *const first = m_nodeSymbol.data() + firstChild;
    const std::uint16_t *const last = first + childCount;
    const std::uint16_t *const at = childCount > 8
        ? std::lower_bound(first, last, symbol)
        : std::find_if(first, last, [&](std::uint16_t s) { return s >= symbol; });
    return at != last && *at == symbol ? firstChild + std::uint32_t(at - first) : 0;
}

namespace {

// A position's first units as one key: exact for the first four units; beyond
// them a hash, which only the prefix tables (never the trie) look at.
std::uint64_t extendKey(std::uint64_t key, std::uint16_t symbol)
{
    return key < (std::uint64_t(1) << 48) ? (key << 16) | symbol : (key * 0x100000001B3ull) ^ symbol;
}

} // namespace

// Defined inline, as are the other steps of the search below, so that the
// search loop has them inlined even where the library is built as position
// independent code.
inline std::size_t PhraseRemover::exactSlot(std::size_t k, std::uint64_t key) const
{
    return k == 0 ? std::size_t(key) : m_pairWidth + std::size_t(key >> 16) * m_pairWidth + std::size_t(key & 0xFFFF);
}

inline std::size_t PhraseRemover::hashedBit(std::size_t k, std::uint64_t key) const
{
    const auto bit = std::size_t(((key + k) * 0x9E3779B97F4A7C15ull) >> (64 - m_hashedBits));
    return ((k - m_exactLevels) << m_hashedBits) + bit;
}

// Fills the prefix tables in one walk over the sorted patterns. The patterns
// that begin with one prefix are a run of neighbours: each prefix's key is
// worked out once, from the one a unit shorter, and its slot written once,
// when its run ends, with the shortest length in the run.
void PhraseRemover::markPrefixes(
    const std::vector<std::uint32_t> &sharedPrefix, const HeadPacking &packing, const std::vector<Head> &heads)
{
    std::uint64_t keys[prefixLength] = {}; // of the current run at each prefix length
    std::uint8_t shortest[prefixLength] = {};
    const auto mark = [&](std::size_t k) {
        std::size_t slot = 0;
        if (k < m_exactLevels) {
            slot = exactSlot(k, keys[k]);
        } else {
            const std::size_t bit = hashedBit(k, keys[k]);
            m_present[bit >> 6] |= std::uint64_t(1) << (bit & 63);
            slot = m_hashedStart + bit / 4;
        }
        m_shortest[slot] = std::min(m_shortest[slot], shortest[k]);
    };
    std::size_t levels = 0; // prefix lengths with a run open
    for (std::uint32_t p = 0; p < sharedPrefix.size(); ++p) {
        const std::uint32_t length = patternLength(p);
        const auto capped = std::uint8_t(std::min<std::uint32_t>(length, noEntryLength - 1));
        const std::size_t shared = std::min<std::size_t>(sharedPrefix[p], prefixLength);
        for (std::size_t k = shared; k < levels; ++k)
            mark(k); // the runs of the pattern before end here
        for (std::size_t k = 0; k < shared; ++k)
            shortest[k] = std::min(shortest[k], capped);
        levels = std::min<std::size_t>(length, prefixLength);
        std::uint64_t key = shared > 0 ? keys[shared - 1] : 0;
        for (std::size_t k = shared; k < levels; ++k) {
            key = extendKey(key, headSymbol(packing, heads[p], p, k));
            keys[k] = key;
            shortest[k] = capped;
        }
    }
    for (std::size_t k = 0; k < levels; ++k)
        mark(k);
}

inline bool PhraseRemover::mayStartAt(const char16_t *units, std::size_t size) const
{
    // Lengths past what a slot holds compare as the longest it holds.
    const std::size_t left = std::min<std::size_t>(size, noEntryLength - 1);
    std::uint64_t key = 0;
    std::size_t keyed = 0; // units in key
    for (std::size_t k = 0;;) {
        for (; keyed <= k; ++keyed) {
            const std::uint16_t symbol = m_symbol[units[keyed]];
            if (!symbol)
                return false; // no entry holds this unit
            key = extendKey(key, symbol);
        }
        std::size_t shortest = 0;
        if (k < m_exactLevels) {
            shortest = m_shortest[exactSlot(k, key)];
        } else {
            const std::size_t bit = hashedBit(k, key);
            if (!((m_present[bit >> 6] >> (bit & 63)) & 1))
                return false; // no entry begins with these units
            shortest = m_shortest[m_hashedStart + bit / 4];
        }
        if (shortest > left)
            return false; // no entry begins with these units, or none fits in what is left
        if (shortest == k + 1 || k + 1 == prefixLength)
            return true;
        // No entry shorter than shortest begins here, so the hashed prefixes
        // in between can end none: go straight to the one that may. The exact
        // tables cost next to nothing and rule out the most.
        k = k + 1 < m_exactLevels ? k + 1 : std::min(shortest, prefixLength) - 1;
    }
}

// The positions of units[block .. block + blockUnits) at which an entry may
// start, as bits, by the one- and two-unit tables alone: one pass without a
// branch per unit, so that the positions a word of ordinary text offers cost
// two table reads each and no mispredicted jump. symbols is scratch space.
inline std::uint64_t PhraseRemover::blockCandidates(
    const char16_t *units, std::size_t size, std::size_t block, std::uint16_t *symbols) const
{
    const std::size_t count = std::min(blockUnits, size - block);
    for (std::size_t j = 0; j < count; ++j)
        symbols[j] = m_symbol[units[block + j]];
    symbols[count] = block + count < size ? m_symbol[units[block + count]] : 0;
    const std::uint8_t *const shortest = m_shortest.data();
    std::uint64_t candidates = 0;
    for (std::size_t j = 0; j < count; ++j) {
        const std::size_t left = std::min<std::size_t>(size - block - j, noEntryLength - 1);
        const std::size_t one = shortest[symbols[j]];
        bool may = one <= left;
        if (m_exactLevels == 2) {
            const std::size_t two = shortest[m_pairWidth + std::size_t(symbols[j]) * m_pairWidth + symbols[j + 1]];
            may = may & ((one == 1) | (two <= left));
        }
        candidates |= std::uint64_t(may) << j;
    }
    return candidates;
}

std::uint32_t PhraseRemover::firstOccurring(QStringView text, std::uint32_t from) const
{
    std::uint32_t best = noEntry;
    const char16_t *const units = text.utf16();
    const std::size_t size = std::size_t(text.size());
    // Records pattern as occurring; true when nothing earlier in the list can.
    const auto found = [&](std::uint32_t pattern) {
        const std::uint32_t *const first = m_patternEntries.data() + m_patternFirst[pattern];
        const std::uint32_t *const last = m_patternEntries.data() + m_patternFirst[pattern + 1];
        const std::uint32_t *const at = std::lower_bound(first, last, from);
        if (at != last && *at < best)
            best = *at;
        return best == from;
    };
    std::uint16_t symbols[blockUnits + 1];
    for (std::size_t block = 0; block < size; block += blockUnits) {
        const std::uint64_t candidates = blockCandidates(units, size, block, symbols);
        for (std::uint64_t pending = candidates; pending; pending &= pending - 1) {
            const std::size_t i = block + std::size_t(std::countr_zero(pending));
            if (!mayStartAt(units + i, size - i))
                continue;
            // Every pattern that starts here lies on one path down the trie.
            std::uint32_t node = root;
            for (std::size_t j = i; j < size; ++j) {
                const std::uint16_t symbol = m_symbol[units[j]];
                node = symbol ? child(node, symbol) : root;
                if (node == root)
                    break;
                const std::uint32_t pattern = m_nodePattern[node];
                if (pattern == noEntry)
                    continue;
                const std::size_t depth = j - i + 1;
                const std::size_t length = patternLength(pattern);
                if (length > depth) {
                    // A leaf: the rest of its one pattern, unit by unit.
                    if (length > size - i)
                        break;
                    std::size_t k = depth;
                    while (k < length && m_symbol[units[i + k]] == patternSymbol(pattern, k))
                        ++k;
                    if (k == length && found(pattern))
                        return best;
                    break;
                }
                if (found(pattern))
                    return best; // nothing can come earlier in the list
            }
        }
    }
    return best;
}

bool PhraseRemover::apply(QStringView phrase, QString &out) const
{
    if (isEmpty() || phrase.isEmpty())
        return false;
    QString current;
    QStringView text = phrase;
    bool changed = false;
    for (std::uint32_t from = 0; from < entryCount();) {
        const std::uint32_t index = firstOccurring(text, from);
        if (index == noEntry)
            break;
        const QStringView pattern = entry(index);
        if (pattern.size() == text.size()) {
            // The phrase is the entry (a punctuation mark on its own, most
            // often): nothing is left, and no entry occurs in nothing.
            current = QString();
            changed = true;
            break;
        }
        QString next = removeIgnoringCase(text, upperCaseUnits(text), pattern);
        current = std::move(next);
        text = current;
        changed = true;
        from = index + 1;
    }
    if (changed)
        out = std::move(current);
    return changed;
}

} // namespace lexo
