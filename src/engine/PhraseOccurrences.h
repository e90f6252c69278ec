#pragma once

#include "text/TextOptions.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <span>
#include <vector>

namespace lexo {

// Where every phrase that a pass stored came from, grouped by phrase.
//
// The pass records the first word of every stored row; from those words,
// the content text and the pass's own settings, every stored phrase is built
// again with the pass's rules (the text options' maps on the text and on the
// remove list, the split, the punctuation strip, the group or sliding window
// that starts at that word joined into a phrase, then the remove list) and
// the rows are grouped by exact equality, as the ranked query groups them. So
// a phrase's number of occurrences here is its count in the ranking, also
// after a Stop, and the totals cover every stored row, before the
// minimum-frequency cut.
class PhraseOccurrences
{
public:
    struct Settings
    {
        qint32 splitNumber = 1;
        QStringList removeList; // empty when the remove list was off; as typed
        TextOptions textOptions; // the pass's: maps, punctuation strip, sliding
    };

    // A phrase's place in the content text as it was given (before the text
    // options' maps): from its first word's first code unit to its last
    // word's end (quotation marks around a quoted word, and punctuation the
    // strip cut off, stay outside).
    struct TextSpan
    {
        qint32 start = 0;
        qint32 end = 0;
    };

    PhraseOccurrences() = default;

    // Builds the groups. sources holds the first word of every stored row in
    // store order; an index outside the text's words is left out (and counted
    // in invalidSources()). Returns early, incomplete, when cancel is set.
    static PhraseOccurrences build(const QString &text, const Settings &settings, const std::vector<qint32> &sources,
        const std::atomic_bool &cancel);

    qsizetype tokens() const { return qsizetype(m_members.size()); }
    qsizetype distinctPhrases() const { return qsizetype(m_offsets.empty() ? 0 : m_offsets.size() - 1); }
    qsizetype hapaxLegomena() const { return m_hapax; }
    qsizetype invalidSources() const { return m_invalid; }

    // Stored rows of phrase, as their text spans, in text order; empty for
    // a phrase the pass did not store.
    std::vector<TextSpan> occurrencesOf(const QString &phrase) const;
    qsizetype countOf(const QString &phrase) const;

private:
    std::span<const qint32> membersOf(const QString &phrase) const;

    QHash<QString, qint32> m_groupOf; // phrase -> group
    std::vector<qint32> m_offsets; // group g's rows: m_members[m_offsets[g] .. m_offsets[g + 1])
    std::vector<qint32> m_members; // stored rows' first words, grouped
    std::vector<qint32> m_wordStart; // per word: its first code unit in the text
    std::vector<qint32> m_wordEnd;
    qint32 m_groupSize = 1;
    qsizetype m_hapax = 0;
    qsizetype m_invalid = 0;
};

} // namespace lexo
