#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace lexo {

class CorpusTokens;

// How many words before and after a node a collocate may stand.
struct CollocateWindow
{
    int left = 5;
    int right = 5;
};

struct CollocateRow
{
    QString collocate;
    qint64 observed = 0; // O: positions in a node's window holding the word
    qint64 left = 0; // of them before the node
    qint64 right = 0; // and after it
    qint64 frequency = 0; // f(w): the word's count as a single word
    double expected = 0; // E = f(node) f(w) (L + R) / N
    double mutualInformation = 0; // log2(O / E)
    double tScore = 0; // (O - E) / sqrt(O)
    double logDice = 0; // 14 + log2(2 O / (f(node) + f(w)))
};

// The words near every occurrence of node in a corpus of single words.
// Positions are the words of each text: a word the pass did not store keeps
// its position but is neither node nor collocate, and a window ends at its
// text's ends. For every occurrence, each position from window.left before
// to window.right after, the node's own excepted, counts once for the word
// there. A row for every word found at least once and at least threshold
// times, ordered by O descending, then by collocate in code point order.
std::vector<CollocateRow> collocateRows(
    const CorpusTokens &tokens, qint32 node, CollocateWindow window, qint64 threshold);

// The occurrences of node (numbered from 0 in corpus order) whose window
// holds collocate, for the lines where both occur.
std::vector<qsizetype> occurrencesNear(
    const CorpusTokens &tokens, qint32 node, qint32 collocate, CollocateWindow window);

} // namespace lexo
