#include "engine/PhraseOccurrences.h"

#include "text/PhraseRemover.h"
#include "text/PunctuationStrip.h"
#include "text/TextNormalizer.h"
#include "text/WordList.h"

#include <algorithm>

namespace lexo {

namespace {

// Cancelling is checked this often, so that a new input stops an old build
// quickly without an atomic load per row.
constexpr std::size_t cancelCheckRows = 4096;

} // namespace

PhraseOccurrences PhraseOccurrences::build(
    const QString &text, const Settings &settings, const std::vector<qint32> &sources, const std::atomic_bool &cancel)
{
    PhraseOccurrences result;
    result.m_groupSize = settings.splitNumber < 2 ? 1 : settings.splitNumber;

    // The words as the pass made them: the text options' maps on the text,
    // the split, then the punctuation strip. Spans are kept in the text as
    // it was given, through the map's origins.
    const TextNormalizer normalizer(settings.textOptions);
    std::vector<qint32> origins;
    const QString normalized = normalizer.apply(text, origins);
    WordList words(normalized);
    if (settings.textOptions.stripPunctuation)
        words.stripOuterPunctuation();
    const qsizetype n = words.size();
    result.m_wordStart.reserve(std::size_t(n));
    result.m_wordEnd.reserve(std::size_t(n));
    QString reduced;
    scanWords(normalized, [&](qsizetype start, qsizetype length, bool doubled) {
        qsizetype end = start + length;
        if (settings.textOptions.stripPunctuation) {
            QStringView word = QStringView(normalized).sliced(start, length);
            if (doubled) {
                reduced.clear();
                reduceDoubledMarks(word, reduced);
                word = reduced;
            }
            const QStringView stripped = stripOuterPunctuation(word);
            if (stripped.isEmpty() && !word.isEmpty())
                return; // dropped by the strip, as the pass drops it
            // A word with doubled marks keeps its whole span: its reduced
            // form is not in the text.
            if (!doubled) {
                start += stripped.utf16() - word.utf16();
                end = start + stripped.size();
            }
        }
        result.m_wordStart.push_back(origins[std::size_t(start)]);
        result.m_wordEnd.push_back(origins[std::size_t(end)]);
    });
    Q_ASSERT(qsizetype(result.m_wordStart.size()) == n);

    const PhraseRemover remover(normalizer.apply(settings.removeList));
    QString removed;
    QString joined; // reused by the phrase joining

    // Every stored row's group, in store order.
    std::vector<qint32> groupOfRow;
    groupOfRow.reserve(sources.size());
    std::vector<qint32> groupSizes;
    std::vector<qint32> validSources;
    validSources.reserve(sources.size());
    for (std::size_t row = 0; row < sources.size(); ++row) {
        if (row % cancelCheckRows == 0 && cancel.load(std::memory_order_relaxed))
            return result;
        const qint32 first = sources[row];
        if (first < 0 || first >= n) {
            ++result.m_invalid;
            continue;
        }
        const qsizetype count = std::min<qsizetype>(result.m_groupSize, n - first);
        QString phrase = words.phrase(first, count, joined).toString();
        if (!remover.isEmpty() && remover.apply(phrase, removed))
            phrase = removed;

        const auto found = result.m_groupOf.constFind(phrase);
        qint32 group;
        if (found != result.m_groupOf.constEnd()) {
            group = found.value();
        } else {
            group = qint32(groupSizes.size());
            result.m_groupOf.insert(phrase, group);
            groupSizes.push_back(0);
        }
        ++groupSizes[std::size_t(group)];
        groupOfRow.push_back(group);
        validSources.push_back(first);
    }

    // Rows grouped by phrase, each group in store order (which is text order).
    result.m_offsets.assign(groupSizes.size() + 1, 0);
    for (std::size_t g = 0; g < groupSizes.size(); ++g) {
        result.m_offsets[g + 1] = result.m_offsets[g] + groupSizes[g];
        if (groupSizes[g] == 1)
            ++result.m_hapax;
    }
    result.m_members.resize(validSources.size());
    std::vector<qint32> next(result.m_offsets.begin(), result.m_offsets.end() - 1);
    for (std::size_t row = 0; row < validSources.size(); ++row)
        result.m_members[std::size_t(next[std::size_t(groupOfRow[row])]++)] = validSources[row];
    return result;
}

std::span<const qint32> PhraseOccurrences::membersOf(const QString &phrase) const
{
    const auto found = m_groupOf.constFind(phrase);
    if (found == m_groupOf.constEnd())
        return {};
    const std::size_t g = std::size_t(found.value());
    return std::span<const qint32>(m_members).subspan(
        std::size_t(m_offsets[g]), std::size_t(m_offsets[g + 1] - m_offsets[g]));
}

qsizetype PhraseOccurrences::countOf(const QString &phrase) const
{
    return qsizetype(membersOf(phrase).size());
}

std::vector<PhraseOccurrences::TextSpan> PhraseOccurrences::occurrencesOf(const QString &phrase) const
{
    const std::span<const qint32> members = membersOf(phrase);
    std::vector<TextSpan> spans;
    spans.reserve(members.size());
    const qint32 words = qint32(m_wordStart.size());
    for (const qint32 first : members) {
        const qint32 last = std::min(first + m_groupSize, words) - 1;
        spans.push_back(TextSpan { m_wordStart[std::size_t(first)], m_wordEnd[std::size_t(last)] });
    }
    return spans;
}

} // namespace lexo
