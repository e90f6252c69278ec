#include "ui/ExplorerRowQuery.h"

#include <QCollator>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace lexo {

namespace {

constexpr std::size_t cancelCheckRows = 8192;

// \w, \b, \d and the POSIX classes take every script's letters and digits,
// not ASCII alone: the phrases are as often Persian or Arabic as English.
QRegularExpression compiled(const QString &pattern)
{
    return QRegularExpression(
        pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

QString ExplorerRowQuery::filterError() const
{
    if (!regularExpression || filter.isEmpty())
        return QString();
    const QRegularExpression expression = compiled(filter);
    return expression.isValid() ? QString() : expression.errorString();
}

std::optional<std::vector<qint32>> ExplorerRowQuery::run(
    const std::vector<ExplorerRow> &rows, const std::atomic_bool &cancel) const
{
    std::vector<qint32> shown;
    if (filter.isEmpty()) {
        shown.resize(rows.size());
        std::iota(shown.begin(), shown.end(), 0);
    } else {
        const QRegularExpression expression = compiled(regularExpression ? filter : QString());
        if (regularExpression && !expression.isValid())
            return shown; // nothing matches an expression that does not compile
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i % cancelCheckRows == 0 && cancel.load(std::memory_order_relaxed))
                return std::nullopt;
            const QString &phrase = rows[i].phrase;
            const bool match = regularExpression ? expression.match(phrase).hasMatch()
                                                 : phrase.contains(filter, Qt::CaseInsensitive);
            if (match)
                shown.push_back(qint32(i));
        }
    }
    if (cancel.load())
        return std::nullopt;

    // Rows come in rank order, so a stable sort keeps ties in rank order.
    const auto byKey = [&](auto key) {
        if (order == Qt::AscendingOrder)
            std::stable_sort(shown.begin(), shown.end(), [&](qint32 a, qint32 b) { return key(a) < key(b); });
        else
            std::stable_sort(shown.begin(), shown.end(), [&](qint32 a, qint32 b) { return key(b) < key(a); });
    };
    switch (sortColumn) {
    case ExplorerColumn::Rank:
        if (order == Qt::DescendingOrder)
            std::reverse(shown.begin(), shown.end());
        break;
    case ExplorerColumn::Phrase: {
        // The language's alphabetical order (Persian puts پ after ب, not
        // after ی as code points do). One key per row, made once, keeps the
        // sort fast on half a million rows.
        QCollator collator(collation);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(shown.size());
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (k % cancelCheckRows == 0 && cancel.load(std::memory_order_relaxed))
                return std::nullopt;
            keys.push_back(collator.sortKey(rows[std::size_t(shown[k])].phrase));
        }
        std::vector<qint32> byPosition(shown.size());
        std::iota(byPosition.begin(), byPosition.end(), 0);
        const auto before = [&](qint32 a, qint32 b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0; };
        if (order == Qt::AscendingOrder)
            std::stable_sort(byPosition.begin(), byPosition.end(), before);
        else
            std::stable_sort(byPosition.begin(), byPosition.end(), [&](qint32 a, qint32 b) { return before(b, a); });
        std::vector<qint32> sorted;
        sorted.reserve(shown.size());
        for (const qint32 position : byPosition)
            sorted.push_back(shown[std::size_t(position)]);
        shown = std::move(sorted);
        break;
    }
    case ExplorerColumn::Count:
        byKey([&](qint32 i) { return rows[std::size_t(i)].count; });
        break;
    case ExplorerColumn::Length:
        byKey([&](qint32 i) { return rows[std::size_t(i)].phrase.size(); });
        break;
    }
    if (cancel.load())
        return std::nullopt;
    return shown;
}

} // namespace lexo
