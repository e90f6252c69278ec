#include "engine/CollocateNode.h"

#include "engine/TextPipeline.h"
#include "text/WordList.h"

namespace lexo {

namespace {

// The phrases a text gives, kept.
class KeptPhrases final : public PhraseSink
{
public:
    explicit KeptPhrases(int minimumLength)
        : m_minimumLength(minimumLength)
    {
    }
    int minimumLength() override { return m_minimumLength; }
    void store(QStringView phrase, PhraseSpan) override { phrases.append(phrase.toString()); }

    QStringList phrases;

private:
    int m_minimumLength;
};

} // namespace

CollocateNode collocateNodeOf(const QString &word, const PassSettings &settings, int minimumLength)
{
    CollocateNode node;
    if (WordList(word).size() != 1) {
        node.outcome = CollocateNode::Outcome::NotOneWord;
        return node;
    }
    // The pass's own pipeline for single words. A text of one word gives no
    // phrase (too few words), so the word goes in twice: what the pass
    // stores for it is the first of the two phrases.
    const PipelineRules rules(settings.textOptions, 1, settings.useRemoveList ? settings.removeList : QStringList(),
        settings.useIgnoreList ? settings.ignoreList : QStringList(), settings.stopWords);
    KeptPhrases kept(minimumLength);
    TextPipeline pipeline(rules, kept);
    pipeline.feed(word);
    pipeline.feed(u" ");
    pipeline.feed(word);
    const qint64 words = pipeline.words();
    pipeline.finish();
    // The maps may split it (a non-joiner made a space); the strip may drop it.
    if (words > 2) {
        node.outcome = CollocateNode::Outcome::NotOneWord;
        return node;
    }
    if (kept.phrases.size() != 2) {
        node.outcome = CollocateNode::Outcome::Dropped;
        return node;
    }
    node.outcome = CollocateNode::Outcome::Stored;
    node.phrase = kept.phrases.first();
    return node;
}

} // namespace lexo
