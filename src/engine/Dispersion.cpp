/*
 * Builds per-part token counts for a corpus once and derives evenness measures from them on
 * request. The constructor walks the tokens part by part, collects a short list of counts per
 * phrase, then flattens the lists into one entry array with an offset array beside it. A lookup
 * expands one phrase's slice back to a count for every part, zeros included, which is the shape
 * the measures are computed from.
 */
#include "engine/Dispersion.h"

#include "engine/CorpusTokens.h"

#include <cmath>

namespace lexo {

DispersionMeasures dispersionOf(const std::vector<qint64> &partTokens, const std::vector<qint64> &counts)
{
    const std::size_t n = partTokens.size();
    DispersionMeasures result;
    qint64 f = 0;
    qint64 total = 0;
    double meanShare = 0;
    for (std::size_t i = 0; i < n; ++i) {
        f += counts[i];
        total += partTokens[i];
        if (counts[i] > 0)
            ++result.range;
        meanShare += double(counts[i]) / double(partTokens[i]);
    }
    meanShare /= double(n);
    double squares = 0;
    double dp = 0;
    // A second pass is needed because each deviation uses the finished mean, and each DP term the
    // finished totals f and total.
    for (std::size_t i = 0; i < n; ++i) {
        const double deviation = double(counts[i]) / double(partTokens[i]) - meanShare;
        squares += deviation * deviation;
        dp += std::abs(double(counts[i]) / double(f) - double(partTokens[i]) / double(total));
    }
    const double sd = std::sqrt(squares / double(n));
    // Two parts of 100 tokens with counts 4 and 0 give shares 0.04 and 0, so mean and sd are both
    // 0.02 and D is 0; dp is (0.5 + 0.5) / 2 = 0.5.
    result.juillandD = 1.0 - (sd / meanShare) / std::sqrt(double(n - 1));
    result.dp = dp / 2.0;
    return result;
}

DispersionParts::DispersionParts(const CorpusTokens &tokens, int parts)
{
    const std::vector<CorpusTokens::Text> &texts = tokens.texts();

    // Phrase -> (part -> count), gathered part by part, so each phrase's
    // entries come in part order.
    std::vector<std::vector<Entry>> byPhrase(std::size_t(tokens.distinctPhrases()));
    auto addPart = [&](const CorpusTokens::Text &text, qsizetype from, qsizetype to) {
        if (to <= from)
            return; // no tokens, no part
        const qint32 part = qint32(m_partTokens.size());
        m_partTokens.push_back(qint64(to - from));
        for (qsizetype i = from; i < to; ++i) {
            std::vector<Entry> &entries = byPhrase[std::size_t(text.phrases[std::size_t(i)])];
            // Parts are numbered in ascending order, so an entry for the current part can only be
            // the last one and no search is needed.
            if (entries.empty() || entries.back().part != part)
                entries.push_back(Entry { part, 0 });
            ++entries.back().count;
        }
    };
    for (const CorpusTokens::Text &text : texts) {
        const qint64 t = qint64(text.phrases.size());
        if (texts.size() > 1) {
            addPart(text, 0, t);
            continue;
        }
        // Each part ends where the next starts, so no token is lost or counted twice: 10 tokens in
        // 3 parts give 0-3, 3-6 and 6-10, ends excluded.
        for (qint64 i = 0; i < parts; ++i)
            addPart(text, qsizetype(i * t / parts), qsizetype((i + 1) * t / parts));
    }

    m_first.reserve(byPhrase.size() + 1);
    m_first.push_back(0);
    for (const std::vector<Entry> &entries : byPhrase) {
        m_entries.insert(m_entries.end(), entries.begin(), entries.end());
        m_first.push_back(qsizetype(m_entries.size()));
    }
}

std::vector<qint64> DispersionParts::countsOf(qint32 phrase) const
{
    std::vector<qint64> counts(m_partTokens.size(), 0);
    // The last offset is only an end, hence the + 1; a number outside the table yields zeros.
    if (phrase < 0 || std::size_t(phrase) + 1 >= m_first.size())
        return counts;
    for (qsizetype i = m_first[std::size_t(phrase)]; i < m_first[std::size_t(phrase) + 1]; ++i)
        counts[std::size_t(m_entries[std::size_t(i)].part)] = m_entries[std::size_t(i)].count;
    return counts;
}

} // namespace lexo
