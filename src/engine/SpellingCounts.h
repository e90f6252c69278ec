#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace lexo {

// The spellings counted into each stored phrase: how the phrase stood in the
// text, each with its own count. When a text option or a stemmer makes
// several spellings one phrase, this says which ones and how often; the
// counts of a phrase's spellings add up to the phrase's count.
class SpellingCounts
{
public:
    struct Spelling
    {
        QString text;
        qint64 count = 0;
    };

    // How a stretch of text reads as a spelling: each run of separators
    // (U+0000 to U+0020) inside it shown as one space.
    static QString spellingOf(QStringView source);

    void add(QStringView phrase, QStringView spelling, qint64 count = 1);
    void mergeFrom(const SpellingCounts &other);
    bool isEmpty() const { return m_counts.isEmpty(); }
    void clear() { m_counts.clear(); }

    // The spellings of phrase, most frequent first, equal counts in code
    // point order; none for a phrase never added.
    std::vector<Spelling> of(QStringView phrase) const;
    // The same as one text cell: "spelling:count|spelling:count".
    QString cellOf(QStringView phrase) const;

private:
    // A phrase has few spellings, mostly one: a short list each, not a hash
    // of its own (an empty QHash's first allocation is over a kilobyte,
    // which a million rows held for csv would pay a million times).
    QHash<QString, std::vector<Spelling>> m_counts;
};

} // namespace lexo
