/*
 * Keeps a short list of spellings with counts for each phrase. Counting and merging both go
 * through add(), which holds each spelling at most once per phrase, so a merge sums the counts
 * instead of repeating entries. Reading goes through of(), which sorts a copy, and cellOf() prints
 * that sorted list.
 */
#include "engine/SpellingCounts.h"

#include "text/CodePointOrder.h"

#include <algorithm>

namespace lexo {

// A separator is only remembered, and its space is written when the next other character arrives.
// Runs at either end therefore leave nothing: "\t a \r\n b " gives "a b".
QString SpellingCounts::spellingOf(QStringView source)
{
    QString out;
    out.reserve(source.size());
    bool separator = false;
    for (const QChar c : source) {
        if (c.unicode() <= 0x20) {
            separator = true;
            continue;
        }
        if (separator && !out.isEmpty())
            out += u' ';
        separator = false;
        out += c;
    }
    return out;
}

void SpellingCounts::add(QStringView phrase, QStringView spelling, qint64 count)
{
    const QString key = phrase.toString();
    auto found = m_counts.find(key);
    if (found == m_counts.end())
        found = m_counts.insert(key, {});
    std::vector<Spelling> &spellings = found.value();
    // A linear search is enough for so short a list; returning on a hit keeps each text in it
    // once.
    for (Spelling &known : spellings)
        if (known.text == spelling) {
            known.count += count;
            return;
        }
    // A spelling that is the phrase itself shares the key's text.
    spellings.push_back(Spelling { spelling == phrase ? found.key() : spelling.toString(), count });
}

void SpellingCounts::mergeFrom(const SpellingCounts &other)
{
    for (auto phrase = other.m_counts.cbegin(); phrase != other.m_counts.cend(); ++phrase)
        for (const Spelling &spelling : phrase.value())
            add(phrase.key(), spelling.text, spelling.count);
}

std::vector<SpellingCounts::Spelling> SpellingCounts::of(QStringView phrase) const
{
    const auto found = m_counts.constFind(phrase.toString());
    if (found == m_counts.cend())
        return {};
    // A copy is sorted, so the stored list keeps the order in which spellings were first added.
    std::vector<Spelling> out = found.value();
    std::sort(out.begin(), out.end(), [](const Spelling &a, const Spelling &b) {
        if (a.count != b.count)
            return a.count > b.count;
        // Code point order, as the stores rank: a surrogate pair after U+E000..U+FFFF.
        const QStringView x = a.text, y = b.text;
        // Plain UTF-16 order would put U+1F600 (first unit D83D) before U+FFFD; here it comes
        // after.
        return compareCodePoints(x.utf16(), std::size_t(x.size()), y.utf16(), std::size_t(y.size())) < 0;
    });
    return out;
}

QString SpellingCounts::cellOf(QStringView phrase) const
{
    QString cell;
    for (const Spelling &spelling : of(phrase)) {
        if (!cell.isEmpty())
            cell += u'|';
        cell += spelling.text;
        cell += u':';
        cell += QString::number(spelling.count);
    }
    return cell;
}

} // namespace lexo
