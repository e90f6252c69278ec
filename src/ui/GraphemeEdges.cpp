#include "ui/GraphemeEdges.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace lexo {

namespace {

// Grapheme clusters are short; a window this wide around a position decides
// it without scanning the whole text (the content may be megabytes long).
constexpr qsizetype clusterReach = 32;

const QString ellipsis = QStringLiteral("…");

// Every grapheme boundary of text, 0 and text.size() included.
std::vector<qsizetype> boundaries(const QString &text)
{
    std::vector<qsizetype> out { 0 };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        out.push_back(finder.position());
    if (out.back() != text.size())
        out.push_back(text.size());
    return out;
}

enum class Towards { Start, End };

// pos when it is a grapheme boundary, else the nearest boundary on the given
// side of it, looked for among the clusters around pos only.
qsizetype graphemeBoundaryNear(QStringView text, qsizetype pos, Towards side)
{
    if (pos <= 0)
        return 0;
    if (pos >= text.size())
        return text.size();
    const qsizetype from = std::max<qsizetype>(0, pos - clusterReach);
    const QString window = text.sliced(from, std::min(text.size(), pos + clusterReach) - from).toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(int(pos - from));
    if (finder.isAtBoundary())
        return pos;
    if (side == Towards::End) {
        const qsizetype next = finder.toNextBoundary();
        return next < 0 ? text.size() : from + next;
    }
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? from : from + previous;
}

} // namespace

qsizetype graphemeBoundaryAtOrAfter(QStringView text, qsizetype pos)
{
    return graphemeBoundaryNear(text, pos, Towards::End);
}

qsizetype graphemeBoundaryAtOrBefore(QStringView text, qsizetype pos)
{
    return graphemeBoundaryNear(text, pos, Towards::Start);
}

QString elideAtGraphemes(const QString &text, const QFontMetrics &metrics, int width, KeptEnd kept)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const std::vector<qsizetype> cuts = boundaries(text);
    const auto piece = [&](qsizetype cut) {
        return kept == KeptEnd::End ? ellipsis + text.sliced(cut) : text.first(cut) + ellipsis;
    };
    // Keeping more never makes the piece narrower: search for the longest
    // piece that fits. Keeping the end, a later cut keeps less.
    std::size_t low = 0;
    std::size_t high = cuts.size() - 1;
    if (kept == KeptEnd::End) {
        // The earliest cut whose piece fits; the last cut keeps nothing.
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (metrics.horizontalAdvance(piece(cuts[middle])) <= width)
                high = middle;
            else
                low = middle + 1;
        }
        return piece(cuts[low]);
    }
    // The latest cut whose piece fits; the first cut keeps nothing.
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(piece(cuts[middle])) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return piece(cuts[low]);
}

} // namespace lexo
