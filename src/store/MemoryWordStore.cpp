#include "store/MemoryWordStore.h"

#include "text/CodePointOrder.h"
#include "text/StringRules.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace lexo {

namespace {

// A phrase's hash, eight bytes at a time. The last bytes are read with loads
// of fixed size (the last eight bytes, overlapping the ones before, or two
// overlapping halves of a short phrase): a copy of a varying size byte by
// byte into the word the multiply reads stalls the processor on every
// phrase.
inline std::uint64_t hashUnits(const char16_t *s, std::size_t n)
{
    constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = n * k;
    const char *p = reinterpret_cast<const char *>(s);
    std::size_t bytes = n * 2;
    if (bytes >= 8) {
        while (bytes > 8) {
            std::uint64_t v;
            std::memcpy(&v, p, 8);
            h = (h ^ v) * k;
            h ^= h >> 29;
            p += 8;
            bytes -= 8;
        }
        std::uint64_t v;
        std::memcpy(&v, p + bytes - 8, 8);
        h = (h ^ v) * k;
    } else if (bytes >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + bytes - 4, 4);
        h = (h ^ (first | (std::uint64_t(last) << 32))) * k;
    } else if (bytes == 2) {
        std::uint16_t unit;
        std::memcpy(&unit, p, 2);
        h = (h ^ unit) * k;
    }
    h ^= h >> 32;
    h *= k;
    h ^= h >> 29;
    return h;
}

// Whether n units at a and b are the same, with the same loads as the hash:
// phrases are short, and a call to memcmp costs more than the compare.
inline bool sameUnits(const char16_t *a, const char16_t *b, std::size_t n)
{
    const char *p = reinterpret_cast<const char *>(a);
    const char *q = reinterpret_cast<const char *>(b);
    std::size_t bytes = n * 2;
    const auto same8 = [](const char *x, const char *y) {
        std::uint64_t u;
        std::uint64_t v;
        std::memcpy(&u, x, 8);
        std::memcpy(&v, y, 8);
        return u == v;
    };
    if (bytes >= 8) {
        while (bytes > 8) {
            if (!same8(p, q))
                return false;
            p += 8;
            q += 8;
            bytes -= 8;
        }
        return same8(p + bytes - 8, q + bytes - 8);
    }
    if (bytes >= 4) {
        std::uint32_t u[2];
        std::uint32_t v[2];
        std::memcpy(&u[0], p, 4);
        std::memcpy(&u[1], p + bytes - 4, 4);
        std::memcpy(&v[0], q, 4);
        std::memcpy(&v[1], q + bytes - 4, 4);
        return u[0] == v[0] && u[1] == v[1];
    }
    return bytes == 0 || (p[0] == q[0] && p[1] == q[1]);
}

// A hint to the processor that p will be read soon; no effect on results.
inline void prefetch(const void *p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

} // namespace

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

// Phrase descending in code point order.
bool phraseBefore(const SortItem &a, const SortItem &b)
{
    if (a.head != b.head && isPlainHead(a.head) && isPlainHead(b.head))
        return a.head > b.head;
    return compareCodePoints(a.data, a.length, b.data, b.length) > 0;
}

bool ranksBefore(const SortItem &a, const SortItem &b)
{
    if (a.count != b.count)
        return a.count > b.count;
    return phraseBefore(a, b);
}

} // namespace

// Distinct phrases in an open-addressing table; each phrase's text is copied
// once, at its first occurrence, into large chunks, so a repeated phrase costs
// a hash and one compare and nothing is allocated per row.
//
// A slot is 16 bytes: at phrase size 3 nearly every phrase is distinct, and
// the table (kept at most half full, and briefly twice while it grows) is
// then the largest thing in memory. The slot holds the phrase's length and
// where its text is, so a probe that meets another phrase reads nothing
// else.
//
// Once the table outgrows the processor's caches, a phrase costs two misses:
// its slot, then its text for the compare. Phrases therefore wait in a short
// ring before they are counted: when one comes in, its slot is fetched ahead,
// and when it is halfway through the ring the text its slot names is, so
// both are at hand by the time it is counted and the misses of several
// phrases overlap. Counting is commutative, so the delay changes no result;
// every reader of the counts empties the ring first.
struct MemoryWordStore::Impl
{
    struct Entry
    {
        // The top 16 bits: the length (longLength: kept in front of the text);
        // below them the chunk (chunkBits up) and the unit in it.
        std::uint64_t ref = 0;
        std::uint32_t hash = 0; // the hash's low half: the slot and a quick check
        std::uint32_t count = 0; // 0: free slot
    };
    static_assert(sizeof(Entry) == 16);

    static constexpr unsigned positionBits = 20;
    static constexpr std::size_t chunkUnits = std::size_t(1) << positionBits;
    static constexpr unsigned lengthShift = 48;
    static constexpr std::uint32_t longLength = 0xFFFF;
    static constexpr std::size_t prefixUnits = sizeof(std::uint32_t) / sizeof(char16_t);

    std::vector<Entry> table = std::vector<Entry>(1024);
    std::size_t used = 0;
    std::vector<std::unique_ptr<char16_t[]>> chunks;
    std::size_t chunkUsed = 0; // units taken in the last chunk
    std::size_t chunkLeft = 0; // and free in it
    std::size_t chunkBytes = 0; // every chunk's size

    // Phrases on their way in, oldest at ringHead; longer phrases than
    // ringUnits are counted at once.
    static constexpr std::size_t ringSize = 16;
    static constexpr std::size_t ringUnits = 64;
    struct Waiting
    {
        std::uint32_t hash;
        std::uint32_t count;
        std::uint32_t length;
        char16_t text[ringUnits];
    };
    std::unique_ptr<Waiting[]> ring = std::make_unique_for_overwrite<Waiting[]>(ringSize);
    std::size_t ringHead = 0;
    std::size_t ringCount = 0;

    const char16_t *textOf(std::uint64_t ref) const
    {
        const std::size_t chunk = std::size_t((ref & ((std::uint64_t(1) << lengthShift) - 1)) >> positionBits);
        return chunks[chunk].get() + (ref & (chunkUnits - 1));
    }

    static std::uint32_t lengthOf(const Entry &e, const char16_t *text)
    {
        auto n = std::uint32_t(e.ref >> lengthShift);
        if (n == longLength)
            std::memcpy(&n, text - prefixUnits, sizeof n);
        return n;
    }

    std::uint32_t lengthOf(const Entry &e) const
    {
        const auto n = std::uint32_t(e.ref >> lengthShift);
        return n == longLength ? lengthOf(e, textOf(e.ref)) : n;
    }

    std::uint64_t keep(const char16_t *s, std::uint32_t n)
    {
        const bool isLong = n >= longLength;
        const std::size_t units = (isLong ? prefixUnits : 0) + n;
        if (units > chunkLeft || chunks.empty()) { // an empty phrase needs a chunk to point into
            // A phrase longer than a chunk gets one of its own, at its start.
            const std::size_t size = std::max(units, chunkUnits);
            chunks.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
            chunkBytes += size * sizeof(char16_t);
            chunkUsed = 0;
            chunkLeft = size;
        }
        char16_t *at = chunks.back().get() + chunkUsed;
        const std::uint64_t position = chunkUsed;
        if (isLong) {
            std::memcpy(at, &n, sizeof n);
            at += prefixUnits;
        }
        if (n)
            std::memcpy(at, s, n * sizeof(char16_t));
        const std::uint64_t ref = (std::uint64_t(isLong ? longLength : n) << lengthShift)
            | (std::uint64_t(chunks.size() - 1) << positionBits) | (position + (isLong ? prefixUnits : 0));
        chunkUsed += units;
        chunkLeft -= units;
        return ref;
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

    // Counts count more of s at once.
    void place(const char16_t *s, std::uint32_t n, std::uint32_t h, std::uint32_t count)
    {
        const std::size_t mask = table.size() - 1;
        std::size_t i = h & mask;
        for (;; i = (i + 1) & mask) {
            Entry &e = table[i];
            if (!e.count)
                break;
            if (e.hash != h)
                continue;
            const char16_t *const text = textOf(e.ref);
            if (lengthOf(e, text) == n && sameUnits(text, s, n)) {
                e.count += count;
                return;
            }
        }
        table[i] = Entry { keep(s, n), h, count };
        if (++used * 2 > table.size())
            grow();
    }

    void add(QStringView phrase, std::uint32_t count = 1)
    {
        const char16_t *const s = phrase.utf16();
        const auto n = std::uint32_t(phrase.size());
        const auto h = std::uint32_t(hashUnits(s, n));
        if (n > ringUnits) {
            place(s, n, h, count);
            return;
        }
        constexpr std::size_t ringMask = ringSize - 1;
        if (ringCount == ringSize) {
            const Waiting &oldest = ring[ringHead];
            place(oldest.text, oldest.length, oldest.hash, oldest.count);
            ringHead = (ringHead + 1) & ringMask;
            --ringCount;
        }
        Waiting &w = ring[(ringHead + ringCount++) & ringMask];
        w.hash = h;
        w.count = count;
        w.length = n;
        if (n) // an empty phrase's view may have no data at all
            std::memcpy(w.text, s, n * sizeof(char16_t));
        const std::size_t mask = table.size() - 1;
        prefetch(&table[h & mask]);
        if (ringCount > ringSize / 2) {
            // Halfway through: its slot has come, so fetch the text it names.
            const Waiting &half = ring[(ringHead + ringCount - 1 - ringSize / 2) & ringMask];
            const Entry &e = table[half.hash & mask];
            if (e.count && e.hash == half.hash)
                prefetch(textOf(e.ref));
        }
    }

    // Counts every phrase still in the ring.
    void settle()
    {
        for (; ringCount > 0; --ringCount) {
            const Waiting &oldest = ring[ringHead];
            place(oldest.text, oldest.length, oldest.hash, oldest.count);
            ringHead = (ringHead + 1) & (ringSize - 1);
        }
    }

    // The rows with count >= threshold in rank order. Nearly every row has a
    // small count (at phrase size 3 most have 1), so the rows are first laid out
    // by count, each small count a bucket of its own, and only the rows within a
    // bucket are compared, by phrase; the few rows of large counts are sorted
    // whole.
    std::vector<SortItem> ranked(qint32 threshold)
    {
        settle();
        constexpr std::uint32_t large = 4096; // this count and more: one bucket, sorted whole
        const std::uint32_t least = std::uint32_t(std::max<qint32>(threshold, 1));
        std::vector<std::size_t> start(large + 1, 0); // rows per bucket, then where each begins
        std::size_t kept = 0;
        for (const Entry &e : table) {
            if (e.count >= least) {
                ++start[std::min(e.count, large)];
                ++kept;
            }
        }
        // Larger counts first: the large bucket, then large - 1 down to 1.
        std::size_t at = 0;
        for (std::uint32_t c = large; c > 0; --c)
            at += std::exchange(start[c], at);
        std::vector<SortItem> items(kept);
        std::vector<std::size_t> next(start);
        // The texts are read in table order, which is no order in memory:
        // each is fetched a few slots ahead.
        constexpr std::size_t ahead = 16;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (i + ahead < table.size() && table[i + ahead].count >= least)
                prefetch(textOf(table[i + ahead].ref));
            const Entry &e = table[i];
            if (e.count >= least) {
                const char16_t *const text = textOf(e.ref);
                items[next[std::min(e.count, large)]++] = sortItem(text, lengthOf(e, text), e.count);
            }
        }
        const auto begin = items.begin();
        std::sort(begin, begin + std::ptrdiff_t(next[large]), ranksBefore);
        for (std::uint32_t c = large - 1; c > 0; --c)
            if (next[c] - start[c] > 1)
                std::sort(begin + std::ptrdiff_t(start[c]), begin + std::ptrdiff_t(next[c]), phraseBefore);
        return items;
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
    other.m_impl->settle();
    if (m_impl)
        m_impl->settle();
    if (!m_impl || m_impl->used == 0) {
        m_impl.swap(other.m_impl);
    } else {
        const Impl &from = *other.m_impl;
        for (const Impl::Entry &e : from.table) {
            if (e.count) {
                const char16_t *const text = from.textOf(e.ref);
                m_impl->add(QStringView(text, qsizetype(Impl::lengthOf(e, text))), e.count);
            }
        }
    }
    other.m_impl.reset();
}

void MemoryWordStore::forEachRankedRow(
    qint32 threshold, const std::function<void(QStringView phrase, quint32 count)> &row) const
{
    if (!m_impl)
        return;
    const std::vector<SortItem> items = m_impl->ranked(threshold);
    // In rank order the texts lie anywhere in memory: each is fetched a few
    // rows ahead of its row.
    constexpr std::size_t ahead = 8;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + ahead < items.size())
            prefetch(items[i + ahead].data);
        row(QStringView(items[i].data, qsizetype(items[i].length)), items[i].count);
    }
}

std::size_t MemoryWordStore::distinctPhrases() const
{
    if (!m_impl)
        return 0;
    m_impl->settle();
    return m_impl->used;
}

void MemoryWordStore::forEachPhrase(const std::function<void(QStringView phrase, quint32 count)> &phrase) const
{
    if (!m_impl)
        return;
    m_impl->settle();
    for (const Impl::Entry &e : m_impl->table) {
        if (e.count) {
            const char16_t *const text = m_impl->textOf(e.ref);
            phrase(QStringView(text, qsizetype(Impl::lengthOf(e, text))), e.count);
        }
    }
}

std::size_t MemoryWordStore::memoryBound() const
{
    if (!m_impl)
        return 0;
    m_impl->settle();
    const std::size_t tableBytes = m_impl->table.size() * sizeof(Impl::Entry);
    return m_impl->chunkBytes + 3 * tableBytes;
}

std::vector<RankedRow> MemoryWordStore::rankedRows(qint32 threshold)
{
    std::vector<RankedRow> rows;
    if (!m_impl)
        return rows;
    const std::vector<SortItem> kept = m_impl->ranked(threshold);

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
    for (const SortItem &item : m_impl->ranked(threshold)) {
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
