#include "store/MemoryWordStore.h"

#include "text/CodePointOrder.h"
#include "text/StringRules.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace lexo {

namespace {

inline std::uint64_t hashUnits(const char16_t *s, std::size_t n)
{
    constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = n * k;
    const char *p = reinterpret_cast<const char *>(s);
    std::size_t bytes = n * 2;
    while (bytes >= 8) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        h = (h ^ v) * k;
        h ^= h >> 29;
        p += 8;
        bytes -= 8;
    }
    if (bytes) {
        std::uint64_t v = 0;
        std::memcpy(&v, p, bytes);
        h = (h ^ v) * k;
    }
    h ^= h >> 32;
    h *= k;
    h ^= h >> 29;
    return h;
}

} // namespace

// Distinct phrases in an open-addressing table; each phrase's text is copied
// once, at its first occurrence, into large chunks, so a repeated phrase costs
// a hash and one compare and nothing is allocated per row.
//
// A slot is 16 bytes: at phrase size 3 nearly every phrase is distinct, and
// the table (kept at most half full, and briefly twice while it grows) is
// then the largest thing in memory. The phrase's length lives in front of
// its text in the chunk, where the compare that needs it looks anyway.
struct MemoryWordStore::Impl
{
    struct Entry
    {
        const char16_t *data = nullptr; // the text, its length in the two units before
        std::uint32_t hash = 0; // the hash's low half: the slot and a quick check
        std::uint32_t count = 0; // 0: free slot

        std::uint32_t length() const
        {
            std::uint32_t n;
            std::memcpy(&n, data - lengthUnits, sizeof n);
            return n;
        }
    };
    static_assert(sizeof(Entry) == 16);
    static constexpr std::size_t lengthUnits = sizeof(std::uint32_t) / sizeof(char16_t);

    std::vector<Entry> table = std::vector<Entry>(1024);
    std::size_t used = 0;
    std::vector<std::unique_ptr<char16_t[]>> chunks;
    char16_t *chunkFree = nullptr;
    std::size_t chunkLeft = 0;
    std::size_t chunkBytes = 0; // every chunk's size
    static constexpr std::size_t chunkUnits = std::size_t(1) << 20;

    const char16_t *keep(const char16_t *s, std::uint32_t n)
    {
        const std::size_t units = lengthUnits + n;
        if (units > chunkLeft) {
            const std::size_t size = std::max(units, chunkUnits);
            chunks.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
            chunkBytes += size * sizeof(char16_t);
            chunkFree = chunks.back().get();
            chunkLeft = size;
        }
        std::memcpy(chunkFree, &n, sizeof n);
        char16_t *const kept = chunkFree + lengthUnits;
        if (n)
            std::memcpy(kept, s, n * sizeof(char16_t));
        chunkFree += units;
        chunkLeft -= units;
        return kept;
    }

    void grow()
    {
        std::vector<Entry> bigger(table.size() * 2);
        const std::size_t mask = bigger.size() - 1;
        for (const Entry &e : table) {
            if (!e.count)
                continue;
            std::size_t i = e.hash & mask;
            while (bigger[i].count)
                i = (i + 1) & mask;
            bigger[i] = e;
        }
        table.swap(bigger);
    }

    void add(QStringView phrase, std::uint32_t count = 1)
    {
        const char16_t *const s = phrase.utf16();
        const auto n = std::size_t(phrase.size());
        const auto h = std::uint32_t(hashUnits(s, n));
        const std::size_t mask = table.size() - 1;
        std::size_t i = h & mask;
        for (;; i = (i + 1) & mask) {
            Entry &e = table[i];
            if (!e.count)
                break;
            if (e.hash == h && e.length() == n && (n == 0 || std::memcmp(e.data, s, n * sizeof(char16_t)) == 0)) {
                e.count += count;
                return;
            }
        }
        table[i] = Entry { keep(s, std::uint32_t(n)), h, count };
        if (++used * 2 > table.size())
            grow();
    }
};

MemoryWordStore::MemoryWordStore() = default;
MemoryWordStore::~MemoryWordStore() = default;

void MemoryWordStore::open()
{
    m_impl = std::make_unique<Impl>();
}

void MemoryWordStore::clear()
{
    m_impl = std::make_unique<Impl>();
}

void MemoryWordStore::insert(qint32, QStringView phrase)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    m_impl->add(phrase);
}

namespace {

// One kept phrase as the sort sees it. The first four code units, packed with
// the first in the top bits, settle most comparisons without touching the
// text; where all four lie below U+D800 their order is code point order.
struct SortItem
{
    std::uint64_t head;
    const char16_t *data;
    std::uint32_t length;
    std::uint32_t count;
};
static_assert(sizeof(SortItem) == 24); // one per kept row: millions at phrase size 3

// All of the first four units below U+D800: their order is code point order.
inline bool isPlainHead(std::uint64_t head)
{
    for (int shift = 0; shift < 64; shift += 16)
        if (((head >> shift) & 0xFFFF) >= 0xD800)
            return false;
    return true;
}

SortItem sortItem(const char16_t *data, std::uint32_t length, std::uint32_t count)
{
    std::uint64_t head = 0;
    for (std::uint32_t i = 0; i < 4; ++i)
        head = (head << 16) | (i < length ? data[i] : 0);
    return SortItem { head, data, length, count };
}

bool ranksBefore(const SortItem &a, const SortItem &b)
{
    if (a.count != b.count)
        return a.count > b.count;
    if (a.head != b.head && isPlainHead(a.head) && isPlainHead(b.head))
        return a.head > b.head;
    return compareCodePoints(a.data, a.length, b.data, b.length) > 0;
}

} // namespace

namespace {

template <typename Table> std::vector<SortItem> rankedItems(const Table &table, std::size_t used, qint32 threshold)
{
    std::vector<SortItem> kept;
    kept.reserve(used);
    for (const auto &e : table)
        if (e.count && qint64(e.count) >= threshold)
            kept.push_back(sortItem(e.data, e.length(), e.count));
    std::sort(kept.begin(), kept.end(), ranksBefore);
    return kept;
}

} // namespace

void MemoryWordStore::add(QStringView phrase, quint32 count)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    if (count > 0)
        m_impl->add(phrase, count);
}

void MemoryWordStore::mergeFrom(MemoryWordStore &other)
{
    if (!other.m_impl)
        return;
    if (!m_impl || m_impl->used == 0) {
        m_impl.swap(other.m_impl);
    } else {
        for (const Impl::Entry &e : other.m_impl->table)
            if (e.count)
                m_impl->add(QStringView(e.data, qsizetype(e.length())), e.count);
    }
    other.m_impl.reset();
}

void MemoryWordStore::forEachRankedRow(
    qint32 threshold, const std::function<void(QStringView phrase, quint32 count)> &row) const
{
    if (!m_impl)
        return;
    for (const SortItem &item : rankedItems(m_impl->table, m_impl->used, threshold))
        row(QStringView(item.data, qsizetype(item.length)), item.count);
}

std::size_t MemoryWordStore::distinctPhrases() const
{
    return m_impl ? m_impl->used : 0;
}

void MemoryWordStore::forEachPhrase(const std::function<void(QStringView phrase, quint32 count)> &phrase) const
{
    if (!m_impl)
        return;
    for (const Impl::Entry &e : m_impl->table)
        if (e.count)
            phrase(QStringView(e.data, qsizetype(e.length())), e.count);
}

std::size_t MemoryWordStore::memoryBound() const
{
    if (!m_impl)
        return 0;
    const std::size_t tableBytes = m_impl->table.size() * sizeof(Impl::Entry);
    return m_impl->chunkBytes + 3 * tableBytes;
}

std::vector<RankedRow> MemoryWordStore::rankedRows(qint32 threshold)
{
    std::vector<RankedRow> rows;
    if (!m_impl)
        return rows;
    const std::vector<SortItem> kept = rankedItems(m_impl->table, m_impl->used, threshold);

    rows.reserve(kept.size());
    QString countText; // rows of one count share one text
    std::uint32_t countOfText = 0;
    for (const SortItem &item : kept) {
        if (item.count != countOfText) {
            countText = decimalText(item.count);
            countOfText = item.count;
        }
        rows.push_back(
            RankedRow { QString(reinterpret_cast<const QChar *>(item.data), qsizetype(item.length)), countText });
    }
    return rows;
}

void MemoryWordStore::rankAndCommit(qint32 threshold, const RankedRowSink &row)
{
    if (!m_impl)
        return;
    QString countText; // rows of one count share one text
    std::uint32_t countOfText = 0;
    for (const SortItem &item : rankedItems(m_impl->table, m_impl->used, threshold)) {
        if (item.count != countOfText) {
            countText = decimalText(item.count);
            countOfText = item.count;
        }
        row(QString(reinterpret_cast<const QChar *>(item.data), qsizetype(item.length)), countText);
    }
}

void MemoryWordStore::close() noexcept
{
    m_impl.reset();
}

} // namespace lexo
