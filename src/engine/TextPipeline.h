#pragma once

#include "engine/PhraseMaker.h"
#include "engine/WordStemmer.h"
#include "text/StreamingWordSplit.h"
#include "text/TextNormalizer.h"
#include "text/TextOptions.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <deque>
#include <optional>
#include <vector>

namespace lexo {

// Everything a run applies to its texts, built once and shared read-only by
// every thread that counts: the text options' maps (on the text, and on both
// lists here, so that an entry matches what is counted), the punctuation
// strip, the stemmer's name, and the phrase rules. stopWordList is the list
// options.stopWords names, as the host read it.
struct PipelineRules
{
    PipelineRules(const TextOptions &options, qint32 splitNumber, const QStringList &removeList,
        const QStringList &ignoreList, const QStringList &stopWordList = {});

    TextNormalizer normalizer;
    bool stripPunctuation = false;
    QString stem; // empty: words are counted as they are
    PhraseRules phrases;
};

// Where a pipeline that stops short of phrases hands its words: each word as
// the phrase maker would take it (after the maps, the strip and the stem),
// its place in the text (start and end, with trackSpans) and whether it is a
// stop word, in text order. The view lasts during the call only. A text split
// between threads is made into words this way, a stretch per thread, and the
// words are then made into phrases with the stretches' word numbers known.
class WordCollector
{
public:
    virtual ~WordCollector() = default;
    virtual void word(QStringView word, PhraseSpan span, bool stopWord) = 0;
};

// One text, fed in pieces cut anywhere, through the whole run: the text
// options' maps, the word split, the punctuation strip, the phrase maker and
// the sink. Nothing here holds the text: a piece is mapped, split and let go,
// and only a word that lies across a cut is kept until its end. With
// trackSpans, every phrase comes with its place in the text as fed (before
// the maps), which the result explorer shows. With stems, each word is
// replaced by its stem after the maps and the strip, before phrases are made;
// the stop-word test looks at the word before it is stemmed.
class TextPipeline
{
public:
    TextPipeline(const PipelineRules &rules, PhraseSink &sink, bool trackSpans = false);
    // Words only: everything up to the phrase maker, the words going to
    // collector instead.
    TextPipeline(const PipelineRules &rules, WordCollector &collector, bool trackSpans = false);

    // The text fed is a longer text's from position on, which the spans
    // count from. Call before the first feed; not with keepSpellings.
    void startAt(qint64 position) { m_spanBase = position; }

    // Keep the text as fed for as long as a phrase still to come may name
    // it, so that the sink can ask for a phrase's spelling (implies
    // trackSpans). Call before the first feed.
    void keepSpellings();
    // The text of span as fed, each run of separators (U+0000 to U+0020)
    // shown as one space: how a stored phrase stands in the text. Only
    // during PhraseSink::store, with keepSpellings on.
    QString spelling(const PhraseSpan &span) const;

    void feed(QStringView piece);
    // The end of the text: the last word and the last, shorter group. Returns
    // whether the text had words enough for phrases. The pipeline is then
    // ready for the next text, whose phrases never join this one's.
    bool finish();

    // The sink asked to stop; the rest of the text is not looked at.
    bool stopped() const { return m_maker && m_maker->stopped(); }
    // Words of the text in progress (with a maker).
    qint64 words() const { return m_maker ? m_maker->words() : 0; }

private:
    // A mapped piece and where its units came from in the text as fed.
    struct MappedPiece
    {
        qint64 mappedStart = 0; // first unit in the mapped text
        qint64 givenStart = 0; // first unit in the text as fed
        std::vector<qint32> origins; // per mapped unit (and one past the end), relative to givenStart
    };

    void takeWord(QStringView word, const WordSpan &span);
    qint64 givenPosition(qint64 mapped) const;
    void mapAndSplit(const QString &text);
    void splitMapped(QStringView mapped);
    void dropKeptText();

    const PipelineRules &m_rules;
    bool m_trackSpans;
    const bool m_maps;
    std::optional<PhraseMaker> m_maker; // none: words go to m_collector
    WordCollector *m_collector = nullptr;
    qint64 m_spanBase = 0; // added to every span: where the text fed starts
    StreamingWordSplit m_split;
    std::optional<WordStemmer> m_stemmer; // this pipeline's own: a stemmer keeps state
    QString m_stemmed;
    QString m_stopKey; // scratch for the stop-word test

    // Only when the maps change the text:
    QString m_carry; // a high surrogate cut off from its pair at a piece's end
    qint64 m_given = 0; // units fed so far
    qint64 m_mapped = 0; // units of the mapped text so far
    std::deque<MappedPiece> m_pieces; // with trackSpans: pieces a word in progress may still name

    // With keepSpellings: the text as fed from m_keptFrom on.
    bool m_keepSpellings = false;
    QString m_kept;
    qint64 m_keptFrom = 0;
    qint64 m_fed = 0; // units fed in this text, maps or not
};

} // namespace lexo
