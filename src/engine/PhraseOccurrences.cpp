#include "engine/PhraseOccurrences.h"

namespace lexo {

namespace {

// Cancelling is checked this often, so that a new input stops an old build
// quickly without an atomic load per row.
constexpr std::size_t cancelCheckRows = 4096;

std::u16string_view keyOf(QStringView phrase)
{
    return std::u16string_view(phrase.utf16(), std::size_t(phrase.size()));
}

} // namespace

void StoredRows::add(QStringView phrase, TextSpan span, qint32 firstWord)
{
    const auto found = m_index.find(keyOf(phrase));
    qint32 group;
    if (found != m_index.end()) {
        group = found->second;
    } else {
        group = qint32(m_phrases.size());
        m_phrases.push_back(phrase.toString());
        m_index.emplace(keyOf(m_phrases.back()), group);
    }
    m_groupOfRow.push_back(group);
    m_spans.push_back(span);
    m_firstWords.push_back(firstWord);
}

PhraseOccurrences PhraseOccurrences::build(std::shared_ptr<const StoredRows> rows, const std::atomic_bool &cancel)
{
    PhraseOccurrences result;
    if (!rows)
        return result;
    const StoredRows &stored = *rows;
    result.m_rows = std::move(rows);

    // Rows grouped by phrase, each group in store order (which is text order).
    std::vector<qint32> groupSizes(stored.m_phrases.size(), 0);
    for (std::size_t row = 0; row < stored.m_groupOfRow.size(); ++row) {
        if (row % cancelCheckRows == 0 && cancel.load(std::memory_order_relaxed))
            return PhraseOccurrences();
        ++groupSizes[std::size_t(stored.m_groupOfRow[row])];
    }
    result.m_offsets.assign(groupSizes.size() + 1, 0);
    for (std::size_t g = 0; g < groupSizes.size(); ++g) {
        result.m_offsets[g + 1] = result.m_offsets[g] + groupSizes[g];
        if (groupSizes[g] == 1)
            ++result.m_hapax;
    }
    result.m_members.resize(stored.m_groupOfRow.size());
    std::vector<qint32> next(result.m_offsets.begin(), result.m_offsets.end() - 1);
    for (std::size_t row = 0; row < stored.m_groupOfRow.size(); ++row)
        result.m_members[std::size_t(next[std::size_t(stored.m_groupOfRow[row])]++)] = qint32(row);
    return result;
}

std::span<const qint32> PhraseOccurrences::membersOf(const QString &phrase) const
{
    if (!m_rows)
        return {};
    const auto found = m_rows->m_index.find(keyOf(phrase));
    if (found == m_rows->m_index.end())
        return {};
    const std::size_t g = std::size_t(found->second);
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
    for (const qint32 row : members)
        spans.push_back(m_rows->m_spans[std::size_t(row)]);
    return spans;
}

} // namespace lexo
