/*
 * Compares phrase frequencies in two corpora and ranks the phrases by how strongly they mark the
 * target. Rows start from the target's phrases, each looked up by text in the reference because
 * the two corpora number their phrases separately. Each pair of counts is scored against the
 * corpus sizes, and the signed score then orders the rows.
 */
#include "engine/Keyness.h"

#include "engine/CorpusTokens.h"
#include "text/CodePointOrder.h"

#include <algorithm>
#include <cmath>

namespace lexo {

namespace {

// One term of the log-likelihood sum; a zero count adds nothing.
double likelihoodTerm(double observed, double expected)
{
    // The test also avoids 0 * log(0), which would give NaN.
    return observed > 0 ? observed * std::log(observed / expected) : 0.0;
}

} // namespace

KeynessMeasures keynessOf(qint64 a, qint64 b, qint64 c, qint64 d)
{
    const double da = double(a);
    const double db = double(b);
    const double dc = double(c);
    const double dd = double(d);
    // Expected counts share out a + b in proportion to corpus size. With a = 20, b = 10 and c = d
    // = 1000 both are 15, LL is about 3.40, logRatio is 1 and percentDiff is 100.
    const double e1 = dc * (da + db) / (dc + dd);
    const double e2 = dd * (da + db) / (dc + dd);

    KeynessMeasures m;
    // The sum is never below 0; rounding may leave a trace under it, which
    // would print as a negative zero.
    m.logLikelihood = std::max(0.0, 2.0 * (likelihoodTerm(da, e1) + likelihoodTerm(db, e2)));
    // a/c >= b/d without a division's rounding.
    const bool overused = da * dd >= db * dc;
    m.keyness = overused ? m.logLikelihood : -m.logLikelihood;
    // The 0.5 keeps the ratio finite and above 0 when one corpus lacks the phrase.
    const double aPrime = a > 0 ? da : 0.5;
    const double bPrime = b > 0 ? db : 0.5;
    m.logRatio = std::log2((aPrime / dc) / (bPrime / dd));
    m.percentDiffInfinite = b == 0;
    if (!m.percentDiffInfinite)
        m.percentDiff = 100.0 * (da / dc - db / dd) / (db / dd);
    // Chi-square with one degree of freedom is a squared standard normal, so its tail at LL is
    // erfc(sqrt(LL / 2)); the clamp above keeps the root real.
    m.p = std::erfc(std::sqrt(m.logLikelihood / 2.0));
    return m;
}

std::vector<KeywordRow> keywordRows(const CorpusTokens &target, const CorpusTokens &reference, qint64 threshold)
{
    const qint64 c = target.tokens();
    const qint64 d = reference.tokens();
    std::vector<KeywordRow> rows;
    for (qint32 number = 0; number < qint32(target.distinctPhrases()); ++number) {
        const qint64 a = target.count(number);
        if (a < threshold)
            continue;
        const QString &phrase = target.phrase(number);
        const qint32 inReference = reference.numberOf(phrase);
        const qint64 b = inReference < 0 ? 0 : reference.count(inReference);
        rows.push_back(KeywordRow { phrase, a, b, keynessOf(a, b, c, d) });
    }
    // A count of 0 meets such a threshold; phrases the target holds already have their row, so
    // they are skipped here.
    if (threshold <= 0) {
        for (qint32 number = 0; number < qint32(reference.distinctPhrases()); ++number) {
            const QString &phrase = reference.phrase(number);
            if (target.numberOf(phrase) >= 0)
                continue;
            const qint64 b = reference.count(number);
            rows.push_back(KeywordRow { phrase, 0, b, keynessOf(0, b, c, d) });
        }
    }
    std::sort(rows.begin(), rows.end(), [](const KeywordRow &x, const KeywordRow &y) {
        if (x.measures.keyness != y.measures.keyness)
            return x.measures.keyness > y.measures.keyness;
        // Breaking ties by phrase keeps the order independent of how the corpora number their
        // phrases.
        return compareCodePoints(x.phrase, y.phrase) < 0;
    });
    return rows;
}

} // namespace lexo
