#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace lexo {

class CorpusTokens;

// How typical a phrase is of a target corpus against a reference corpus,
// from a (its count in the target), b (in the reference) and c, d (the two
// corpora's tokens).
struct KeynessMeasures
{
    double logLikelihood = 0; // LL = 2(a ln(a/E1) + b ln(b/E2)), a zero count's term 0
    double keyness = 0; // +LL when a/c >= b/d, else -LL
    double logRatio = 0; // log2((a'/c)/(b'/d)), a zero count taken as 0.5
    double percentDiff = 0; // 100(a/c - b/d)/(b/d); meaningless when b is 0
    bool percentDiffInfinite = false; // b is 0
    double p = 1; // upper tail of chi-square with one degree of freedom at LL
};

// c and d must be above 0.
KeynessMeasures keynessOf(qint64 a, qint64 b, qint64 c, qint64 d);

struct KeywordRow
{
    QString phrase;
    qint64 count = 0; // a
    qint64 referenceCount = 0; // b
    KeynessMeasures measures;
};

// A row for every phrase of target counted at least threshold times; with a
// threshold of 0 or less, also for every phrase only the reference holds.
// Ordered by keyness descending, then by phrase in code point order. Both
// corpora must hold tokens.
std::vector<KeywordRow> keywordRows(const CorpusTokens &target, const CorpusTokens &reference, qint64 threshold);

} // namespace lexo
