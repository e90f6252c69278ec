#pragma once

#include <QtGlobal>
#include <vector>

namespace lexo {

class CorpusTokens;

// How evenly a phrase is spread over the parts of a corpus, from each part's
// tokens s_i and the phrase's count v_i in it.
struct DispersionMeasures
{
    qint64 range = 0; // parts with v_i >= 1
    double juillandD = 0; // 1 - V / sqrt(n - 1), V = sd / m of p_i = v_i / s_i
    double dp = 0; // Gries's DP: half the sum of |v_i / f - s_i / S|
};

// partTokens and counts have one entry per part; at least two parts, each
// with tokens, and a count above 0 in all.
DispersionMeasures dispersionOf(const std::vector<qint64> &partTokens, const std::vector<qint64> &counts);

// The parts of a corpus: each text with tokens is one part when there are
// several texts; one text of T tokens is cut into `parts` parts, part i
// holding the tokens numbered floor(iT/parts) to floor((i+1)T/parts) - 1.
// A text or part with no tokens is no part.
class DispersionParts
{
public:
    DispersionParts(const CorpusTokens &tokens, int parts);

    int partCount() const { return int(m_partTokens.size()); }
    const std::vector<qint64> &partTokens() const { return m_partTokens; }
    // The phrase's count in every part.
    std::vector<qint64> countsOf(qint32 phrase) const;
    DispersionMeasures measuresOf(qint32 phrase) const { return dispersionOf(m_partTokens, countsOf(phrase)); }

private:
    std::vector<qint64> m_partTokens;
    // Every phrase's parts with a count: m_entries[m_first[p] .. m_first[p + 1]).
    struct Entry
    {
        qint32 part;
        qint64 count;
    };
    std::vector<qsizetype> m_first;
    std::vector<Entry> m_entries;
};

} // namespace lexo
