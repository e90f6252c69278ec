/*
 * Finds the words that stand near a node word and scores how strongly they go with it. Both public
 * functions walk the corpus through visitWindows, one tallying what it meets and the other noting
 * which occurrences hold a given word. Sharing that walk keeps their window rules the same.
 */
#include "engine/Collocates.h"

#include "engine/CorpusTokens.h"
#include "text/CodePointOrder.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace lexo {

namespace {

// Calls visit(occurrence, phrase, before) for every token in the window of
// every occurrence of node, occurrences numbered from 0 in corpus order.
template <typename Visit>
void visitWindows(const CorpusTokens &tokens, qint32 node, CollocateWindow window, Visit &&visit)
{
    // Runs on across texts and goes up even when a window holds no other token, so the numbers
    // match the node's order in the corpus.
    qsizetype occurrence = 0;
    for (const CorpusTokens::Text &text : tokens.texts()) {
        const std::vector<qint32> &positions = text.positions;
        for (std::size_t at = 0; at < text.phrases.size(); ++at) {
            if (text.phrases[at] != node)
                continue;
            // 64-bit, so adding or subtracting the window cannot overflow a 32-bit position.
            const qint64 centre = positions[at];
            // Tokens are in position order: the window's tokens are a run
            // of them around this one.
            const auto first = std::lower_bound(positions.begin(), positions.end(), centre - window.left);
            // With positions 0, 1, 3, 4, centre 3 and a window of 2 left and 1 right, this visits
            // 1 and 4; the gap at 2 still uses up a place.
            for (auto it = first; it != positions.end() && *it <= centre + window.right; ++it) {
                // Only this occurrence's own position is skipped: the node word elsewhere in the
                // window counts as its own collocate.
                if (*it != centre)
                    visit(occurrence, text.phrases[std::size_t(it - positions.begin())], *it < centre);
            }
            ++occurrence;
        }
    }
}

} // namespace

std::vector<CollocateRow> collocateRows(
    const CorpusTokens &tokens, qint32 node, CollocateWindow window, qint64 threshold)
{
    struct Tally
    {
        qint64 left = 0;
        qint64 right = 0;
    };
    QHash<qint32, Tally> tallies;
    // A negative number means the node is not in the corpus; it must not reach count(), which
    // indexes with it.
    if (node < 0)
        return {};
    visitWindows(tokens, node, window, [&](qsizetype, qint32 phrase, bool before) {
        Tally &tally = tallies[phrase];
        if (before)
            ++tally.left;
        else
            ++tally.right;
    });

    const double n = double(tokens.tokens());
    const double nodeFrequency = double(tokens.count(node));
    const double span = double(window.left + window.right);
    std::vector<CollocateRow> rows;
    for (auto it = tallies.constBegin(); it != tallies.constEnd(); ++it) {
        CollocateRow row;
        row.left = it.value().left;
        row.right = it.value().right;
        row.observed = row.left + row.right;
        if (row.observed < threshold)
            continue;
        row.collocate = tokens.phrase(it.key());
        row.frequency = tokens.count(it.key());
        const double o = double(row.observed);
        // With f(node) 10, f(w) 20, a span of 10 and N 10000, E is 0.2; an O of 4 then gives a
        // mutual information of about 4.32, a t-score of 1.9 and a logDice of about 12.09.
        row.expected = nodeFrequency * double(row.frequency) * span / n;
        row.mutualInformation = std::log2(o / row.expected);
        row.tScore = (o - row.expected) / std::sqrt(o);
        row.logDice = 14.0 + std::log2(2.0 * o / (nodeFrequency + double(row.frequency)));
        rows.push_back(std::move(row));
    }
    // QHash has no fixed order, so ties need the second key to come out the same each time.
    std::sort(rows.begin(), rows.end(), [](const CollocateRow &x, const CollocateRow &y) {
        if (x.observed != y.observed)
            return x.observed > y.observed;
        return compareCodePoints(x.collocate, y.collocate) < 0;
    });
    return rows;
}

std::vector<qsizetype> occurrencesNear(
    const CorpusTokens &tokens, qint32 node, qint32 collocate, CollocateWindow window)
{
    std::vector<qsizetype> found;
    if (node < 0 || collocate < 0)
        return found;
    visitWindows(tokens, node, window, [&](qsizetype occurrence, qint32 phrase, bool) {
        // Occurrences arrive in ascending order, so comparing with the last one is enough to list
        // a window once when it holds the collocate twice.
        if (phrase == collocate && (found.empty() || found.back() != occurrence))
            found.push_back(occurrence);
    });
    return found;
}

} // namespace lexo
