#include "engine/SpellingCounts.h"

#include <algorithm>

namespace lexo {

namespace {

// Code point order: a surrogate pair (U+10000 and up) sorts after U+E000 to
// U+FFFF, unlike code-unit order.
bool codePointLess(const QString &a, const QString &b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

} // namespace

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
    m_counts[phrase.toString()][spelling.toString()] += count;
}

void SpellingCounts::mergeFrom(const SpellingCounts &other)
{
    for (auto phrase = other.m_counts.cbegin(); phrase != other.m_counts.cend(); ++phrase) {
        QHash<QString, qint64> &mine = m_counts[phrase.key()];
        for (auto spelling = phrase->cbegin(); spelling != phrase->cend(); ++spelling)
            mine[spelling.key()] += spelling.value();
    }
}

std::vector<SpellingCounts::Spelling> SpellingCounts::of(QStringView phrase) const
{
    std::vector<Spelling> out;
    const auto found = m_counts.constFind(phrase.toString());
    if (found == m_counts.cend())
        return out;
    for (auto spelling = found->cbegin(); spelling != found->cend(); ++spelling)
        out.push_back(Spelling { spelling.key(), spelling.value() });
    std::sort(out.begin(), out.end(), [](const Spelling &a, const Spelling &b) {
        return a.count != b.count ? a.count > b.count : codePointLess(a.text, b.text);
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
