#pragma once

#include <QString>
#include <QStringView>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace lexo {

// A phrase's place in the content text as it was given (before the text
// options' maps): from its first word's first code unit to its last word's
// end (quotation marks around a quoted word, and punctuation the strip cut
// off, stay outside).
struct TextSpan
{
    qint32 start = 0;
    qint32 end = 0;
};

// Every row a pass stored, noted by the pass as it stores it: the row's
// phrase, as the number of its distinct phrase (exact equality, as the
// ranked query groups), its text span and its first word. Distinct phrases
// are kept once.
//
// The window notes every row it stores, and finding a row's distinct phrase
// is a hash probe that nearly always misses the caches; so add() only copies
// the phrase and a thread of the object's own groups the rows meanwhile. Every
// reading call first waits until every row added so far is grouped; no row
// may be added after the first reading call. Reading calls may come from
// several threads at once.
class StoredRows
{
public:
    StoredRows();
    ~StoredRows();
    StoredRows(const StoredRows &) = delete;
    StoredRows &operator=(const StoredRows &) = delete;

    // firstWord: the number of the row's first word in the text, from 0.
    void add(QStringView phrase, TextSpan span, qint32 firstWord);
    qsizetype size() const { return qsizetype(m_spans.size()); }
    // Every row's first word, in store order.
    const std::vector<qint32> &firstWords() const { return m_firstWords; }
    // Row row's phrase (row from 0, in store order).
    QString phraseOf(qsizetype row) const;

    // The number of phrase's distinct phrase, -1 when no row has it.
    qint32 groupOf(QStringView phrase) const;

    // Rows go to the grouping thread in batches of this many rows or code
    // units, whichever comes first.
    static constexpr std::size_t batchRows = 16384;
    static constexpr std::size_t batchUnits = std::size_t(1) << 18;

private:
    friend class PhraseOccurrences;

    // The distinct phrases and each row's number among them.
    class Groups
    {
    public:
        void add(QStringView phrase);
        qint32 groupOf(QStringView phrase) const;
        QStringView phrase(qint32 group) const { return textOf(m_phrases[std::size_t(group)]); }
        std::size_t distinct() const { return m_phrases.size(); }
        const std::vector<qint32> &groupOfRow() const { return m_groupOfRow; }

    private:
        // One slot of the open-addressing index of the distinct phrases: a
        // probe compares the hash, then finds the phrase's length right in
        // front of its text.
        struct Slot
        {
            const char16_t *data = nullptr; // null: free
            std::uint32_t hash = 0;
            qint32 group = -1;
        };
        // A kept text's length sits in the two units before it.
        static constexpr std::size_t lengthUnits = sizeof(std::uint32_t) / sizeof(char16_t);
        static QStringView textOf(const char16_t *data);
        const char16_t *keep(QStringView phrase);
        std::size_t find(QStringView phrase, std::uint32_t hash) const;
        void grow();

        // The distinct phrases' texts, in order of first row, copied into
        // large chunks that never move.
        std::vector<const char16_t *> m_phrases;
        std::vector<std::unique_ptr<char16_t[]>> m_chunks;
        char16_t *m_chunkFree = nullptr;
        std::size_t m_chunkLeft = 0;
        std::vector<Slot> m_slots = std::vector<Slot>(1024);
        std::vector<qint32> m_groupOfRow;
    };

    // Rows' phrases on their way to the grouping thread.
    struct Batch
    {
        std::vector<char16_t> units;
        std::vector<std::uint32_t> ends; // per row: end of its phrase in units
        void clear()
        {
            units.clear();
            ends.clear();
        }
    };
    class Grouper;

    // Waits until every row added so far is grouped; from then on m_groups
    // is only read.
    const Groups &groups() const;

    std::vector<TextSpan> m_spans;
    std::vector<qint32> m_firstWords;
    mutable Groups m_groups; // the grouping thread's until groups() has returned
    mutable Batch m_filling;
    mutable std::once_flag m_settled;
    // Last, so that its thread ends before anything it uses goes.
    mutable std::unique_ptr<Grouper> m_grouper;
};

// Where every phrase that a pass stored came from, grouped by phrase: the
// rows the pass noted (StoredRows), so a phrase's number of occurrences here
// is its count in the ranking, also after a Stop, and the totals cover every
// stored row, before the minimum-frequency cut.
class PhraseOccurrences
{
public:
    using TextSpan = lexo::TextSpan;

    PhraseOccurrences() = default;

    // Groups the rows. Returns early, incomplete, when cancel is set.
    static PhraseOccurrences build(std::shared_ptr<const StoredRows> rows, const std::atomic_bool &cancel);

    qsizetype tokens() const { return qsizetype(m_members.size()); }
    qsizetype distinctPhrases() const { return qsizetype(m_offsets.empty() ? 0 : m_offsets.size() - 1); }
    qsizetype hapaxLegomena() const { return m_hapax; }

    // Stored rows of phrase, as their text spans, in text order; empty for
    // a phrase the pass did not store.
    std::vector<TextSpan> occurrencesOf(const QString &phrase) const;
    qsizetype countOf(const QString &phrase) const;

private:
    std::span<const qint32> membersOf(const QString &phrase) const;

    std::shared_ptr<const StoredRows> m_rows;
    std::vector<qint32> m_offsets; // group g's rows: m_members[m_offsets[g] .. m_offsets[g + 1])
    std::vector<qint32> m_members; // stored rows, grouped
    qsizetype m_hapax = 0;
};

} // namespace lexo
