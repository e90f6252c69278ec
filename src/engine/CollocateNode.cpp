#include "engine/CollocateNode.h"

#include "text/PhraseIgnoreTest.h"
#include "text/PhraseRemover.h"
#include "text/TextNormalizer.h"
#include "text/WordList.h"

namespace lexo {

CollocateNode collocateNodeOf(const QString &word, const PassSettings &settings, int minimumLength)
{
    const TextNormalizer normalizer(settings.textOptions);
    WordList words(normalizer.apply(word));
    if (settings.textOptions.stripPunctuation)
        words.stripOuterPunctuation();
    CollocateNode node;
    if (words.size() != 1) {
        // Punctuation alone is one word that the strip drops.
        node.outcome
            = WordList(word).size() == 1 ? CollocateNode::Outcome::Dropped : CollocateNode::Outcome::NotOneWord;
        return node;
    }
    QString phrase = words.at(0).toString();
    const PhraseRemover remover(settings.useRemoveList ? normalizer.apply(settings.removeList) : QStringList());
    QString removed;
    if (!remover.isEmpty() && remover.apply(phrase, removed))
        phrase = removed;
    const PhraseIgnoreTest ignoreTest(settings.useIgnoreList ? normalizer.apply(settings.ignoreList) : QStringList());
    QString key;
    if ((!ignoreTest.isEmpty() && ignoreTest.matches(phrase, key)) || phrase.isEmpty()
        || phrase.size() < minimumLength) {
        node.outcome = CollocateNode::Outcome::Dropped;
        return node;
    }
    node.outcome = CollocateNode::Outcome::Stored;
    node.phrase = phrase;
    return node;
}

} // namespace lexo
