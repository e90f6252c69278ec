/*
 * Carries one text from the units given to feed() to finished words, and those on to a phrase
 * maker or a collector. With maps, a piece passes through mapAndSplit() and splitMapped(); without
 * them it goes straight to the splitter. Both ways end in takeWord(), which strips, tests for stop
 * words, stems and delivers. The splitter counts in mapped text, so m_pieces serves to turn its
 * positions back into the text as fed. finish() flushes what is held back and resets the counters
 * between texts.
 */
#include "engine/TextPipeline.h"

#include "engine/SpellingCounts.h"
#include "text/PunctuationStrip.h"

namespace lexo {

// Members are initialised in the order the struct declares them: normalizer comes before phrases
// there, so it is already built when both lists go through it.
PipelineRules::PipelineRules(const TextOptions &options, qint32 splitNumber, const QStringList &removeList,
    const QStringList &ignoreList, const QStringList &stopWordList)
    : normalizer(options)
    , stripPunctuation(options.stripPunctuation)
    , stem(options.stem)
    , phrases(splitNumber, options.phraseMode, normalizer.apply(removeList), normalizer.apply(ignoreList))
{
    // The stop words go through the same maps as the text they are compared with.
    if (!stopWordList.isEmpty())
        phrases.stopWords = StopWords(normalizer.apply(stopWordList));
}

TextPipeline::TextPipeline(const PipelineRules &rules, PhraseSink &sink, bool trackSpans)
    : m_rules(rules)
    , m_trackSpans(trackSpans)
    , m_maps(!rules.normalizer.isIdentity())
{
    m_maker.emplace(rules.phrases, sink);
    if (!rules.stem.isEmpty())
        m_stemmer.emplace(rules.stem);
}

TextPipeline::TextPipeline(const PipelineRules &rules, WordCollector &collector, bool trackSpans)
    : m_rules(rules)
    , m_trackSpans(trackSpans)
    , m_maps(!rules.normalizer.isIdentity())
    , m_collector(&collector)
{
    if (!rules.stem.isEmpty())
        m_stemmer.emplace(rules.stem);
}

void TextPipeline::keepSpellings()
{
    m_keepSpellings = true;
    // With maps, dropKeptText() relies on givenPosition(), whose m_pieces are filled only while
    // spans are tracked.
    m_trackSpans = true;
}

QString TextPipeline::spelling(const PhraseSpan &span) const
{
    // Spans count from the start of the text, m_kept from m_keptFrom: with m_keptFrom at 100, a
    // span from 104 to 109 is units 4 to 9 of m_kept.
    const qint64 from = std::clamp<qint64>(span.start - m_keptFrom, 0, m_kept.size());
    const qint64 to = std::clamp<qint64>(span.end - m_keptFrom, from, m_kept.size());
    return SpellingCounts::spellingOf(QStringView(m_kept).sliced(from, to - from));
}

// Text before the earliest place a phrase still to come may start is let go.
void TextPipeline::dropKeptText()
{
    qint64 keepFrom = m_fed;
    const qint64 pending = m_split.pendingStart();
    if (pending >= 0)
        keepFrom = std::min(keepFrom, m_maps ? givenPosition(pending) : pending);
    // takeWord() has already turned the maker's spans back into the text as fed, so this position
    // needs no translation, unlike the splitter's.
    if (const qint64 phrase = m_maker ? m_maker->earliestPendingStart() : -1; phrase >= 0)
        keepFrom = std::min(keepFrom, phrase);
    if (keepFrom > m_keptFrom) {
        m_kept.remove(0, std::min<qint64>(keepFrom - m_keptFrom, m_kept.size()));
        m_keptFrom = keepFrom;
    }
}

void TextPipeline::feed(QStringView piece)
{
    if (stopped())
        return;
    if (m_keepSpellings)
        m_kept.append(piece);
    m_fed += piece.size();
    if (!m_maps) {
        m_split.feed(piece, [this](QStringView word, const WordSpan &span) { takeWord(word, span); });
        if (m_keepSpellings)
            dropKeptText();
        return;
    }

    // A character outside the BMP is mapped as a pair: a high surrogate at
    // the end of a piece waits for its other half.
    QString text;
    if (m_carry.isEmpty()) {
        // Borrows the piece's units without copying them, so text must not be kept past this call.
        text = QString::fromRawData(reinterpret_cast<const QChar *>(piece.utf16()), piece.size());
    } else {
        text = m_carry;
        text.append(piece);
        m_carry.clear();
    }
    if (!text.isEmpty() && QChar::isHighSurrogate(text.back().unicode())) {
        m_carry = text.last(1);
        text.chop(1);
    }
    mapAndSplit(text);
    if (m_keepSpellings)
        dropKeptText();
}

void TextPipeline::mapAndSplit(const QString &text)
{
    const qint64 givenStart = m_given;
    m_given += text.size();
    QString mapped;
    if (m_trackSpans) {
        MappedPiece mappedPiece;
        mappedPiece.mappedStart = m_mapped;
        mappedPiece.givenStart = givenStart;
        mapped = m_rules.normalizer.apply(text, mappedPiece.origins);
        // Stored before the split, because takeWord() runs inside it and looks positions up in
        // m_pieces.
        m_pieces.push_back(std::move(mappedPiece));
    } else {
        mapped = m_rules.normalizer.apply(text);
    }
    m_mapped += mapped.size();
    splitMapped(mapped);
}

void TextPipeline::splitMapped(QStringView mapped)
{
    m_split.feed(mapped, [this](QStringView word, const WordSpan &span) { takeWord(word, span); });
    if (!m_trackSpans)
        return;
    // Pieces before the word in progress are named by no span to come.
    const qint64 pending = m_split.pendingStart();
    const qint64 keepFrom = pending >= 0 ? pending : m_mapped;
    // origins has one entry more than the piece has mapped units, hence the - 1: a piece of 10
    // units starting at 0 ends at 10 and is dropped once keepFrom reaches 11.
    while (m_pieces.size() > 1 && m_pieces.front().mappedStart + qint64(m_pieces.front().origins.size()) - 1 < keepFrom)
        m_pieces.pop_front();
}

qint64 TextPipeline::givenPosition(qint64 mapped) const
{
    for (auto piece = m_pieces.rbegin(); piece != m_pieces.rend(); ++piece) {
        if (piece->mappedStart <= mapped) {
            // With mappedStart 20, givenStart 25 and origins 0, 1, 3, mapped position 21 gives 26,
            // and 22, one past the end, gives 28. Anything further is held to that last entry.
            const qint64 at = std::min<qint64>(mapped - piece->mappedStart, qint64(piece->origins.size()) - 1);
            return piece->givenStart + piece->origins[std::size_t(at)];
        }
    }
    return m_given;
}

void TextPipeline::takeWord(QStringView word, const WordSpan &span)
{
    qint64 start = span.start;
    qint64 end = span.end;
    if (m_rules.stripPunctuation) {
        const QStringView stripped = stripOuterPunctuation(word);
        if (stripped.isEmpty() && !word.isEmpty())
            return; // a word of punctuation only is no word
        // A word whose doubled marks were reduced keeps its whole span: its
        // reduced form is not in the text.
        if (span.verbatim) {
            // stripped is a view into word, so the pointer difference is the number of units taken
            // off the front: "(cat)" at 10, stripped to "cat", spans 11 to 14.
            start += stripped.utf16() - word.utf16();
            end = start + stripped.size();
        }
        word = stripped;
    }
    const bool stopWord = !m_rules.phrases.stopWords.isEmpty() && m_rules.phrases.stopWords.isStopWord(word, m_stopKey);
    if (m_stemmer) {
        // The stem is held in a member because word is only a view and must stay valid until the
        // word is delivered below.
        m_stemmed = m_stemmer->stem(word);
        word = m_stemmed;
    }
    PhraseSpan place;
    if (m_trackSpans) {
        if (m_maps) {
            start = givenPosition(start);
            end = givenPosition(end);
        }
        place = PhraseSpan { start + m_spanBase, end + m_spanBase };
    }
    if (m_collector)
        m_collector->word(word, place, stopWord);
    else
        m_maker->addWord(word, place, stopWord);
}

bool TextPipeline::finish()
{
    if (m_maps && !m_carry.isEmpty() && !stopped()) {
        // A high surrogate still waiting here has no other half to come, so it goes through alone
        // as the text's last unit.
        mapAndSplit(std::exchange(m_carry, QString()));
    }
    // The splitter finishes first: its last word must reach the maker before the maker closes its
    // last group.
    m_split.finish([this](QStringView word, const WordSpan &span) { takeWord(word, span); });
    const bool enough = m_maker ? m_maker->finish() : true;
    m_carry.clear();
    m_given = 0;
    m_mapped = 0;
    m_pieces.clear();
    m_kept.clear();
    m_keptFrom = 0;
    m_fed = 0;
    return enough;
}

} // namespace lexo
