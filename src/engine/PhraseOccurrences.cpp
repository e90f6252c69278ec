/*
 * Collects a run's phrases row by row and later answers where each distinct phrase occurs.
 * StoredRows::add() gathers text into batches that a Grouper enters into a hash table, giving
 * equal phrases one group number. groups() hands over the last batch and finishes the Grouper just
 * once, so every add() must come before the first lookup. PhraseOccurrences::build() then sorts
 * row numbers by group, and lookups go from phrase to group to a slice of those rows.
 */
#include "engine/PhraseOccurrences.h"

#include "store/WriterThread.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace lexo {

namespace {

// Cancelling is checked this often, so that a new input stops an old build
// quickly without an atomic load per row.
constexpr std::size_t cancelCheckRows = 4096;

std::uint32_t hashOf(QStringView phrase)
{
    return std::uint32_t(qHash(phrase, 0));
}

} // namespace

// ---- StoredRows::Groups ----

QStringView StoredRows::Groups::textOf(const char16_t *data)
{
    std::uint32_t length;
    // The length sits just before the text, at a place aligned only for char16_t, so it is copied
    // rather than read through a pointer.
    std::memcpy(&length, data - lengthUnits, sizeof length);
    return QStringView(data, qsizetype(length));
}

const char16_t *StoredRows::Groups::keep(QStringView phrase)
{
    constexpr std::size_t chunkUnits = std::size_t(1) << 20;
    const auto length = std::uint32_t(phrase.size());
    const std::size_t units = lengthUnits + length;
    // A phrase that does not fit starts a new chunk, and one too long for a normal chunk gets its
    // exact size. Earlier chunks never move, so pointers already handed out stay valid.
    if (units > m_chunkLeft) {
        const std::size_t size = std::max(units, chunkUnits);
        m_chunks.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
        m_chunkFree = m_chunks.back().get();
        m_chunkLeft = size;
    }
    std::memcpy(m_chunkFree, &length, sizeof length);
    char16_t *const kept = m_chunkFree + lengthUnits;
    std::memcpy(kept, phrase.utf16(), length * sizeof(char16_t));
    m_chunkFree += units;
    m_chunkLeft -= units;
    return kept;
}

std::size_t StoredRows::Groups::find(QStringView phrase, std::uint32_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    const auto length = std::size_t(phrase.size());
    // Ends at the phrase's slot or at the free one where it belongs. The mask needs a power-of-two
    // table size, and the loop relies on add() keeping at least half the slots free.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (!slot.data)
            return i;
        if (slot.hash != hash)
            continue;
        const QStringView kept = textOf(slot.data);
        if (std::size_t(kept.size()) == length
            && std::memcmp(kept.utf16(), phrase.utf16(), length * sizeof(char16_t)) == 0)
            return i;
    }
}

void StoredRows::Groups::grow()
{
    std::vector<Slot> bigger(m_slots.size() * 2);
    const std::size_t mask = bigger.size() - 1;
    for (const Slot &slot : m_slots) {
        if (!slot.data)
            continue;
        // Positions depend on the mask: hash 6 sits at 2 among 4 slots and at 6 among 8. The
        // entries are distinct already, so no text is compared.
        std::size_t i = slot.hash & mask;
        while (bigger[i].data)
            i = (i + 1) & mask;
        bigger[i] = slot;
    }
    m_slots.swap(bigger);
}

qint32 StoredRows::Groups::groupOf(QStringView phrase) const
{
    if (phrase.isEmpty())
        return -1; // never stored
    const Slot &slot = m_slots[find(phrase, hashOf(phrase))];
    return slot.data ? slot.group : -1;
}

void StoredRows::Groups::add(QStringView phrase)
{
    const std::uint32_t hash = hashOf(phrase);
    Slot &slot = m_slots[find(phrase, hash)];
    // Copied out because grow() replaces the slots and leaves the reference dangling.
    qint32 group = slot.group;
    if (!slot.data) {
        group = qint32(m_phrases.size());
        m_phrases.push_back(keep(phrase));
        slot = Slot { m_phrases.back(), hash, group };
        if (m_phrases.size() * 2 > m_slots.size())
            grow();
    }
    m_groupOfRow.push_back(group);
}

// ---- StoredRows ----

class StoredRows::Grouper
{
public:
    explicit Grouper(Groups &groups)
        : m_thread(queuedBatches, [&groups](const Batch &batch) {
            // The ends are running totals: "ab" and "cde" give 2 and 5, so the views cover units 0
            // to 2 and 2 to 5.
            std::uint32_t start = 0;
            for (const std::uint32_t end : batch.ends) {
                groups.add(QStringView(batch.units.data() + start, qsizetype(end - start)));
                start = end;
            }
        })
    {
        m_thread.start();
    }

    void put(Batch &batch) { m_thread.put(batch); }
    void finish() { m_thread.finish(); }

private:
    static constexpr std::size_t queuedBatches = 4;
    WriterThread<Batch> m_thread;
};

StoredRows::StoredRows() = default;
StoredRows::~StoredRows() = default;

void StoredRows::add(QStringView phrase, TextSpan span, qint32 firstWord)
{
    Q_ASSERT(!phrase.isEmpty()); // the pass stores no empty phrase
    if (!m_grouper)
        m_grouper = std::make_unique<Grouper>(m_groups);
    const auto *const units = reinterpret_cast<const char16_t *>(phrase.utf16());
    m_filling.units.insert(m_filling.units.end(), units, units + phrase.size());
    m_filling.ends.push_back(std::uint32_t(m_filling.units.size()));
    // Spans and first words are kept at once under the row's index; the batches must be grouped in
    // the same order for the indexes to agree.
    m_spans.push_back(span);
    m_firstWords.push_back(firstWord);
    if (m_filling.ends.size() >= batchRows || m_filling.units.size() >= batchUnits)
        m_grouper->put(m_filling);
}

const StoredRows::Groups &StoredRows::groups() const
{
    // Concurrent first callers wait here until one has settled the rows. Without a grouper no row
    // was added, and the groups are empty.
    std::call_once(m_settled, [this] {
        if (!m_grouper)
            return;
        // Rows short of a full batch are still in m_filling and would be lost without this.
        if (!m_filling.ends.empty())
            m_grouper->put(m_filling);
        m_grouper->finish();
        m_grouper.reset();
    });
    return m_groups;
}

QString StoredRows::phraseOf(qsizetype row) const
{
    const Groups &all = groups();
    return all.phrase(all.groupOfRow()[std::size_t(row)]).toString();
}

qint32 StoredRows::groupOf(QStringView phrase) const
{
    return groups().groupOf(phrase);
}

PhraseOccurrences PhraseOccurrences::build(std::shared_ptr<const StoredRows> rows, const std::atomic_bool &cancel)
{
    PhraseOccurrences result;
    if (!rows)
        return result;
    const StoredRows::Groups &groups = rows->groups();
    const std::vector<qint32> &groupOfRow = groups.groupOfRow();
    result.m_rows = std::move(rows);

    // Rows grouped by phrase, each group in store order (which is text order).
    std::vector<qint32> groupSizes(groups.distinct(), 0);
    for (std::size_t row = 0; row < groupOfRow.size(); ++row) {
        // A cancelled build returns an empty index, which finds no phrase.
        if (row % cancelCheckRows == 0 && cancel.load(std::memory_order_relaxed))
            return PhraseOccurrences();
        ++groupSizes[std::size_t(groupOfRow[row])];
    }
    // Rows of groups 0, 1, 0 give sizes 2 and 1, offsets 0, 2, 3 and members 0, 2, 1; the extra
    // last offset closes the final group.
    result.m_offsets.assign(groupSizes.size() + 1, 0);
    for (std::size_t g = 0; g < groupSizes.size(); ++g) {
        result.m_offsets[g + 1] = result.m_offsets[g] + groupSizes[g];
        if (groupSizes[g] == 1)
            ++result.m_hapax;
    }
    result.m_members.resize(groupOfRow.size());
    // Each group's next free place in m_members. Taking rows in ascending order keeps every group
    // in store order.
    std::vector<qint32> next(result.m_offsets.begin(), result.m_offsets.end() - 1);
    for (std::size_t row = 0; row < groupOfRow.size(); ++row)
        result.m_members[std::size_t(next[std::size_t(groupOfRow[row])]++)] = qint32(row);
    return result;
}

// The result is a view into m_members and must not outlive it; a phrase never stored gives an
// empty one.
std::span<const qint32> PhraseOccurrences::membersOf(const QString &phrase) const
{
    if (!m_rows)
        return {};
    const qint32 group = m_rows->groupOf(phrase);
    if (group < 0 || std::size_t(group) + 1 >= m_offsets.size())
        return {};
    const std::size_t g = std::size_t(group);
    return std::span<const qint32>(m_members).subspan(
        std::size_t(m_offsets[g]), std::size_t(m_offsets[g + 1] - m_offsets[g]));
}

qsizetype PhraseOccurrences::countOf(const QString &phrase) const
{
    return qsizetype(membersOf(phrase).size());
}

std::vector<TextSpan> PhraseOccurrences::occurrencesOf(const QString &phrase) const
{
    const std::span<const qint32> members = membersOf(phrase);
    std::vector<TextSpan> spans;
    spans.reserve(members.size());
    // Row numbers index m_spans directly, so the places come out in store order.
    for (const qint32 row : members)
        spans.push_back(m_rows->m_spans[std::size_t(row)]);
    return spans;
}

} // namespace lexo
