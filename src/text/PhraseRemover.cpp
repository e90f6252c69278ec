#include "text/PhraseRemover.h"

#include "text/StringRules.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace lexo {

namespace {

constexpr std::size_t unitCount = 0x10000;

} // namespace

PhraseRemover::PhraseRemover(const QStringList &entries)
{
    for (const QString &entry : entries)
        if (!entry.isEmpty())
            m_entries.push_back(upperCaseUnits(entry));
    if (m_entries.empty())
        return;

    // The upper-case form of every code unit, taken from the rule itself, so
    // the search compares exactly what removeIgnoringCase compares.
    QString allUnits(qsizetype(unitCount), Qt::Uninitialized);
    char16_t *units = reinterpret_cast<char16_t *>(allUnits.data());
    for (std::size_t u = 0; u < unitCount; ++u)
        units[u] = char16_t(u);
    const QString upper = upperCaseUnits(allUnits);
    const char16_t *upperOf = reinterpret_cast<const char16_t *>(upper.constData());

    // Symbols number the units that occur in some entry; every other unit
    // (symbol 0) ends every match.
    std::vector<std::uint16_t> symbolOfUpper(unitCount, 0);
    std::uint32_t symbols = 0;
    for (const QString &entry : m_entries)
        for (const QChar c : entry)
            if (!symbolOfUpper[c.unicode()])
                symbolOfUpper[c.unicode()] = std::uint16_t(++symbols);
    m_symbol.resize(unitCount);
    for (std::size_t u = 0; u < unitCount; ++u)
        m_symbol[u] = symbolOfUpper[upperOf[u]];

    // About 32 bits per entry keeps a false alarm to a few in a hundred
    // tests; a one-unit prefix has a bit per possible unit.
    std::size_t bits = 4096;
    while (bits < m_entries.size() * 32 && bits < (std::size_t(1) << 24))
        bits *= 2;
    m_prefixMask = bits - 1;
    m_prefixSlots[0].assign(unitCount / 32, 0);
    for (std::size_t k = 1; k < prefixLength; ++k)
        m_prefixSlots[k].assign(bits / 32, 0);

    // Equal entries share one pattern, which keeps their list positions.
    QHash<QStringView, std::uint32_t> patternOf;
    std::vector<std::vector<std::uint32_t>> entriesOf;
    std::vector<std::u16string> patterns;
    for (std::uint32_t index = 0; index < m_entries.size(); ++index) {
        const QString &entry = m_entries[index];
        const auto known = patternOf.constFind(entry);
        if (known != patternOf.constEnd()) {
            entriesOf[*known].push_back(index);
            continue;
        }
        std::u16string symbolsOfEntry(std::size_t(entry.size()), u'\0');
        for (qsizetype i = 0; i < entry.size(); ++i)
            symbolsOfEntry[std::size_t(i)] = char16_t(symbolOfUpper[entry.at(i).unicode()]);
        markPrefix(symbolsOfEntry);
        patternOf.insert(entry, std::uint32_t(patterns.size()));
        entriesOf.push_back({ index });
        patterns.push_back(std::move(symbolsOfEntry));
    }

    m_patternFirst.reserve(entriesOf.size() + 1);
    for (const std::vector<std::uint32_t> &list : entriesOf) {
        m_patternFirst.push_back(std::uint32_t(m_patternEntries.size()));
        m_patternEntries.insert(m_patternEntries.end(), list.begin(), list.end());
    }
    m_patternFirst.push_back(std::uint32_t(m_patternEntries.size()));

    m_rootChild.assign(symbols + 1, 0);
    buildTrie(patterns);
}

// The trie is built level by level from the patterns in sorted order: the
// patterns below a node form one run of that order, and its children split
// the run by their next symbol. Nodes are so numbered breadth first, and the
// children of a node get consecutive numbers in symbol order, which keeps a
// step down the trie within a cache line or two.
void PhraseRemover::buildTrie(const std::vector<std::u16string> &patterns)
{
    std::vector<std::uint32_t> order(patterns.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return patterns[a] < patterns[b]; });
    // The sorted patterns side by side in one buffer: each level below reads
    // them front to back.
    std::vector<std::uint32_t> start(order.size() + 1, 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        start[i + 1] = start[i] + std::uint32_t(patterns[order[i]].size());
    std::vector<char16_t> sorted(start.back());
    for (std::size_t i = 0; i < order.size(); ++i)
        std::copy(patterns[order[i]].begin(), patterns[order[i]].end(), sorted.begin() + start[i]);
    const auto length = [&](std::uint32_t i) { return start[i + 1] - start[i]; };
    const auto symbolAt = [&](std::uint32_t i, std::size_t depth) { return sorted[start[i] + depth]; };
    m_nodes.reserve(sorted.size() + 1);
    m_nodeSymbol.reserve(sorted.size() + 1);

    struct Run
    {
        std::uint32_t node;
        std::uint32_t first;
        std::uint32_t last;
    };
    std::vector<Run> level { Run { root, 0, std::uint32_t(order.size()) } };
    std::vector<Run> next;
    m_nodes.assign(1, Node());
    m_nodeSymbol.assign(1, 0);
    for (std::size_t depth = 0; !level.empty(); ++depth) {
        next.clear();
        for (const Run &run : level) {
            std::uint32_t i = run.first;
            // A pattern as long as the path ends here; it sorts before its
            // extensions, and patterns are distinct, so there is one at most.
            if (i < run.last && length(i) == depth)
                m_nodes[run.node].pattern = order[i++];
            m_nodes[run.node].firstChild = std::uint32_t(m_nodes.size());
            while (i < run.last) {
                const char16_t symbol = symbolAt(i, depth);
                std::uint32_t j = i + 1;
                while (j < run.last && symbolAt(j, depth) == symbol)
                    ++j;
                const auto child = std::uint32_t(m_nodes.size());
                m_nodes.emplace_back();
                m_nodeSymbol.push_back(std::uint16_t(symbol));
                if (run.node == root)
                    m_rootChild[symbol] = child;
                next.push_back(Run { child, i, j });
                i = j;
            }
            m_nodes[run.node].childCount = std::uint32_t(m_nodes.size()) - m_nodes[run.node].firstChild;
        }
        level.swap(next);
    }
}

std::uint32_t PhraseRemover::child(std::uint32_t node, std::uint16_t symbol) const
{
    if (node == root)
        return m_rootChild[symbol];
    const Node &n = m_nodes[node];
    const std::uint16_t *const first = m_nodeSymbol.data() + n.firstChild;
    const std::uint16_t *const last = first + n.childCount;
    const std::uint16_t *const at = n.childCount > 8
        ? std::lower_bound(first, last, symbol)
        : std::find_if(first, last, [&](std::uint16_t s) { return s >= symbol; });
    return at != last && *at == symbol ? n.firstChild + std::uint32_t(at - first) : 0;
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

void PhraseRemover::markPrefix(const std::u16string &symbols)
{
    const std::size_t last = std::min(symbols.size(), prefixLength) - 1;
    std::uint64_t key = 0;
    for (std::size_t k = 0; k <= last; ++k) {
        key = extendKey(key, symbols[k]);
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
            const std::uint32_t pattern = m_nodes[node].pattern;
            if (pattern == noEntry)
                continue;
            const std::uint32_t *const first = m_patternEntries.data() + m_patternFirst[pattern];
            const std::uint32_t *const last = m_patternEntries.data() + m_patternFirst[pattern + 1];
            const std::uint32_t *const at = std::lower_bound(first, last, from);
            if (at != last && *at < best) {
                best = *at;
                if (best == from)
                    return best; // nothing can come earlier in the list
            }
        }
    }
    return best;
}

bool PhraseRemover::apply(QStringView phrase, QString &out) const
{
    if (m_entries.empty() || phrase.isEmpty())
        return false;
    QString current;
    QStringView text = phrase;
    bool changed = false;
    for (std::uint32_t from = 0; from < m_entries.size();) {
        const std::uint32_t index = firstOccurring(text, from);
        if (index == noEntry)
            break;
        QString next = removeIgnoringCase(text, upperCaseUnits(text), m_entries[index]);
        current = std::move(next);
        text = current;
        changed = true;
        from = index + 1;
    }
    if (changed)
        out = std::move(current);
    return changed;
}

QString PhraseRemover::removedFrom(QStringView phrase) const
{
    QString out;
    return apply(phrase, out) ? out : phrase.toString();
}

} // namespace lexo
