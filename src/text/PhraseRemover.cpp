#include "text/PhraseRemover.h"

#include "text/StringRules.h"

#include <algorithm>
#include <numeric>

namespace lexo {

namespace {

constexpr std::size_t unitCount = 0x10000;

} // namespace

PhraseRemover::PhraseRemover(const QStringList &entries)
{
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
    m_upper.reserve(std::size_t(total));
    m_entryStart.reserve(std::size_t(entries.size()) + 1);
    m_entryStart.push_back(0);
    std::vector<bool> used(unitCount, false);
    for (const QString &e : entries) {
        if (e.isEmpty())
            continue;
        for (const QChar c : e) {
            const char16_t u = upperOf[c.unicode()];
            used[u] = true;
            m_upper.push_back(u);
        }
        m_entryStart.push_back(std::uint32_t(m_upper.size()));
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
    m_symbol.resize(unitCount);
    for (std::size_t u = 0; u < unitCount; ++u)
        m_symbol[u] = m_symbolOfUpper[upperOf[u]];

    // About 32 bits per entry keeps a false alarm to a few in a hundred
    // tests; a one-unit prefix has a bit per possible unit.
    std::size_t bits = 4096;
    while (bits < entryCount() * 32 && bits < (std::size_t(1) << 24))
        bits *= 2;
    m_prefixMask = bits - 1;
    m_prefixSlots[0].assign(unitCount / 32, 0);
    for (std::size_t k = 1; k < prefixLength; ++k)
        m_prefixSlots[k].assign(bits / 32, 0);

    m_rootChild.assign(symbols + 1, 0);
    sortPatterns();
}

std::uint32_t PhraseRemover::patternLength(std::uint32_t pattern) const
{
    return m_patternLength[pattern];
}

std::uint16_t PhraseRemover::patternSymbol(std::uint32_t pattern, std::size_t at) const
{
    return m_symbolOfUpper[m_upper[m_patternStart[pattern] + at]];
}

// Sorts the entries by their units (which is symbol order), equal entries
// by list position, and makes each run of equal entries one pattern that
// keeps its entries' list positions. The patterns' shared prefixes then go
// to the trie, and their first units to the prefix tables.
void PhraseRemover::sortPatterns()
{
    struct Item
    {
        std::uint64_t head; // the first four symbols, 0 past the end: orders like the units
        std::uint32_t entry;
    };
    std::vector<Item> items(entryCount());
    for (std::uint32_t e = 0; e < items.size(); ++e) {
        const QStringView text = entry(e);
        std::uint64_t head = 0;
        for (qsizetype i = 0; i < 4; ++i)
            head = (head << 16) | (i < text.size() ? m_symbolOfUpper[text[i].unicode()] : 0u);
        items[e] = Item { head, e };
    }
    // Equal heads with an entry of at most four units mean equal entries.
    std::sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const QStringView x = entry(a.entry), y = entry(b.entry);
        const qsizetype most = std::min(x.size(), y.size());
        for (qsizetype i = 4; i < most; ++i)
            if (x[i] != y[i])
                return x[i] < y[i];
        if (x.size() != y.size())
            return x.size() < y.size();
        return a.entry < b.entry;
    });

    std::vector<std::uint32_t> sharedPrefix; // with the pattern before, in units
    sharedPrefix.reserve(items.size());
    m_patternFirst.reserve(items.size() + 1);
    m_patternEntries.reserve(items.size());
    QStringView previous;
    for (const Item &item : items) {
        const QStringView text = entry(item.entry);
        qsizetype shared = 0;
        const qsizetype most = std::min(text.size(), previous.size());
        while (shared < most && text[shared] == previous[shared])
            ++shared;
        if (!m_patternFirst.empty() && shared == text.size() && shared == previous.size()) {
            m_patternEntries.push_back(item.entry); // the same entry again, later in the list
            continue;
        }
        m_patternFirst.push_back(std::uint32_t(m_patternEntries.size()));
        m_patternEntries.push_back(item.entry);
        sharedPrefix.push_back(std::uint32_t(shared));
        previous = text;
    }
    m_patternFirst.push_back(std::uint32_t(m_patternEntries.size()));

    // Where each pattern's units are, without going through its entries.
    const auto patterns = std::uint32_t(sharedPrefix.size());
    m_patternStart.resize(patterns);
    m_patternLength.resize(patterns);
    for (std::uint32_t p = 0; p < patterns; ++p) {
        const std::uint32_t e = m_patternEntries[m_patternFirst[p]];
        m_patternStart[p] = m_entryStart[e];
        m_patternLength[p] = m_entryStart[e + 1] - m_entryStart[e];
    }

    for (std::uint32_t p = 0; p < sharedPrefix.size(); ++p)
        markPrefix(p, sharedPrefix[p] > 0 ? sharedPrefix[p] - 1 : 0);
    buildTrie(sharedPrefix);
}

// The trie is built in one walk over the sorted patterns. A pattern shares
// its first sharedPrefix units with the one before; it adds nodes below that,
// down to the first depth that no neighbour shares, where it ends in a leaf.
// Nodes are numbered breadth first and, within a depth, in pattern order, so
// the children of a node get consecutive numbers in symbol order, which keeps
// a step down the trie within a cache line or two.
void PhraseRemover::buildTrie(const std::vector<std::uint32_t> &sharedPrefix)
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
            const std::uint16_t symbol = patternSymbol(p, d - 1);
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

std::uint32_t PhraseRemover::child(std::uint32_t node, std::uint16_t symbol) const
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

std::uint64_t PhraseRemover::extendKey(std::uint64_t key, std::uint16_t symbol)
{
    // Exact for the first four units; beyond them a hash, which only the
    // bit sets (never the trie) look at.
    return key < (std::uint64_t(1) << 48) ? (key << 16) | symbol : (key * 0x100000001B3ull) ^ symbol;
}

std::size_t PhraseRemover::prefixSlot(std::size_t k, std::uint64_t key) const
{
    return k == 0 ? std::size_t(key) : std::size_t(((key + k) * 0x9E3779B97F4A7C15ull) >> 36) & m_prefixMask;
}

namespace {

constexpr std::uint64_t endsHere = 1;
constexpr std::uint64_t goesOn = 2;

} // namespace

// Marks the pattern's first units from prefix length from + 1 on; the
// shorter prefixes are the pattern before's, which marked them already.
void PhraseRemover::markPrefix(std::uint32_t pattern, std::size_t from)
{
    const std::size_t last = std::min<std::size_t>(patternLength(pattern), prefixLength) - 1;
    std::uint64_t key = 0;
    for (std::size_t k = 0; k <= last; ++k) {
        key = extendKey(key, patternSymbol(pattern, k));
        if (k < from)
            continue;
        const std::size_t slot = prefixSlot(k, key);
        m_prefixSlots[k][slot >> 5] |= (k == last ? endsHere : goesOn) << ((slot & 31) * 2);
    }
}

bool PhraseRemover::mayStartAt(const char16_t *units, std::size_t size) const
{
    std::uint64_t key = 0;
    for (std::size_t k = 0; k < prefixLength && k < size; ++k) {
        const std::uint16_t symbol = m_symbol[units[k]];
        if (!symbol)
            return false; // no entry holds this unit
        key = extendKey(key, symbol);
        const std::size_t slot = prefixSlot(k, key);
        const std::uint64_t bits = m_prefixSlots[k][slot >> 5] >> ((slot & 31) * 2);
        if (bits & endsHere)
            return true;
        if (!(bits & goesOn))
            return false; // these units begin no longer entry
    }
    return false;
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
    for (std::size_t i = 0; i < size; ++i) {
        // An entry that occurs here has its first units marked; where none
        // is, no entry starts, which is the answer at almost every position.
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
        QString next = removeIgnoringCase(text, upperCaseUnits(text), entry(index));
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
