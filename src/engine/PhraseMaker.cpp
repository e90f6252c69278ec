/*
 * Words enter one by one through addWord(), which either fills a ring of the latest words or
 * extends the group being joined. A full phrase goes to completed(), which holds it back or passes
 * it to make(), where the filters run and the sink is called. finish() ends a text and clears the
 * state through reset(), but a stop outlasts it. resumeAt() must come before the first word of its
 * stretch, since it discards whatever is in progress.
 */
#include "engine/PhraseMaker.h"

namespace lexo {

PhraseRules::PhraseRules(
    qint32 split, TextOptions::PhraseMode phraseMode, const QStringList &removeList, const QStringList &ignoreList)
    : splitNumber(split)
    , mode(phraseMode)
    , remover(removeList)
    , ignoreTest(ignoreList)
{
}

// Rules and sink are kept by reference, so both must outlive the maker.
PhraseMaker::PhraseMaker(const PhraseRules &rules, PhraseSink &sink)
    : m_rules(rules)
    , m_sink(sink)
    , m_groupSize(rules.groupSize())
    , m_slides(rules.slides())
    , m_wordsNeeded(rules.wordsNeeded())
{
    if (m_slides) {
        m_window.resize(std::size_t(m_groupSize));
        m_windowSpans.resize(std::size_t(m_groupSize));
        m_windowStop.assign(std::size_t(m_groupSize), 0);
    }
}

void PhraseMaker::addWord(QStringView word, PhraseSpan span, bool stopWord)
{
    if (m_stopped)
        return;
    span.firstWord = m_words;
    ++m_words;
    // With groups of 3, four words are needed: the third word completes a phrase that is held, and
    // the fourth releases it here, ahead of any later phrase.
    if (m_holding && m_words >= m_wordsNeeded) {
        // This word proves the text long enough: the first phrase counts.
        m_holding = false;
        make(m_held, m_heldSpan, m_heldAllStop);
    }

    if (m_slides) {
        std::size_t slot = std::size_t(m_windowFilled);
        if (m_windowFilled == m_groupSize) {
            slot = std::size_t(m_windowFirst); // the oldest word leaves
            m_windowFirst = (m_windowFirst + 1) % m_groupSize;
        } else {
            ++m_windowFilled;
        }
        m_window[slot].resize(0);
        m_window[slot].append(word);
        m_windowSpans[slot] = span;
        // The leaving word's flag is taken off as the new one is added. A slot not yet used holds
        // 0, so a filling window subtracts nothing.
        m_windowStops += qsizetype(stopWord) - qsizetype(m_windowStop[slot]);
        m_windowStop[slot] = stopWord;
        if (m_windowFilled == m_groupSize)
            joinWindow();
        return;
    }

    if (m_groupSize == 1) {
        completed(word, span, stopWord);
        return;
    }
    if (m_inGroup == 0) {
        m_joined.resize(0);
        m_groupStart = span.start;
        m_groupFirstWord = span.firstWord;
        m_groupAllStop = true;
    } else {
        m_joined.append(u' ');
    }
    m_joined.append(word);
    m_groupAllStop = m_groupAllStop && stopWord;
    if (++m_inGroup == m_groupSize) {
        m_inGroup = 0;
        completed(m_joined, PhraseSpan { m_groupStart, span.end, m_groupFirstWord }, m_groupAllStop);
    } else {
        m_groupEnd = span.end; // the shorter last group's end, for finish()
    }
}

void PhraseMaker::joinWindow()
{
    m_joined.resize(0);
    for (qsizetype i = 0; i < m_groupSize; ++i) {
        if (i > 0)
            m_joined.append(u' ');
        m_joined.append(m_window[std::size_t((m_windowFirst + i) % m_groupSize)]);
    }
    // m_words already counts the newest word: after the fifth word with size 3, the phrase starts
    // at word number 2.
    const PhraseSpan span { m_windowSpans[std::size_t(m_windowFirst)].start,
        m_windowSpans[std::size_t((m_windowFirst + m_groupSize - 1) % m_groupSize)].end, m_words - m_groupSize };
    completed(m_joined, span, m_windowStops == m_groupSize);
}

qint64 PhraseMaker::earliestPendingStart() const
{
    qint64 earliest = -1;
    const auto consider = [&](qint64 start) {
        if (start >= 0 && (earliest < 0 || start < earliest))
            earliest = start;
    };
    if (m_holding)
        consider(m_heldSpan.start);
    if (m_slides && m_windowFilled > 0)
        consider(m_windowSpans[std::size_t(m_windowFilled == m_groupSize ? m_windowFirst : 0)].start);
    if (!m_slides && m_inGroup > 0)
        consider(m_groupStart);
    return earliest;
}

bool PhraseMaker::finish()
{
    const bool enough = m_enoughKnown || m_words >= m_wordsNeeded;
    // Seven words in groups of 3 leave one word, made into a phrase here. A phrase still held is
    // dropped by reset(): exactly 3 words give nothing.
    if (enough && !m_stopped && !m_slides && m_inGroup > 0)
        make(m_joined, PhraseSpan { m_groupStart, m_groupEnd, m_groupFirstWord }, m_groupAllStop);
    reset();
    return enough;
}

void PhraseMaker::reset()
{
    m_words = 0;
    m_inGroup = 0;
    m_joined.resize(0);
    m_windowFirst = 0;
    m_windowFilled = 0;
    m_enoughKnown = false;
    // Stale flags would be subtracted as the next text fills the window, making the stop word
    // count wrong.
    std::fill(m_windowStop.begin(), m_windowStop.end(), 0);
    m_windowStops = 0;
    m_holding = false;
    m_held.resize(0);
    m_heldSpan = PhraseSpan();
}

void PhraseMaker::resumeAt(qint64 firstWord)
{
    reset();
    m_words = firstWord;
    m_enoughKnown = true;
}

void PhraseMaker::completed(QStringView phrase, PhraseSpan span, bool allStopWords)
{
    if (m_enoughKnown || m_words >= m_wordsNeeded) {
        make(phrase, span, allStopWords);
        return;
    }
    // Only the first phrase can come before the text has words enough.
    m_held.resize(0);
    // Copied, because the view may point into m_joined, which the next group overwrites.
    m_held.append(phrase);
    m_heldSpan = span;
    m_heldAllStop = allStopWords;
    m_holding = true;
}

void PhraseMaker::make(QStringView phrase, PhraseSpan span, bool allStopWords)
{
    // With single words, one call can release the held phrase and complete its own, so a stop at
    // the first must also silence the second.
    if (m_stopped)
        return;
    if (m_sink.stopRequested()) {
        m_stopped = true;
        return;
    }
    if (allStopWords && !m_rules.stopWords.isEmpty())
        return;
    // From here the tests see the shortened text, while the span still covers the words as they
    // stood.
    if (!m_rules.remover.isEmpty() && m_rules.remover.apply(phrase, m_removed))
        phrase = m_removed;
    if (!m_rules.ignoreTest.isEmpty() && m_rules.ignoreTest.matches(phrase, m_key))
        return;
    if (phrase.isEmpty())
        return;
    if (phrase.size() < m_sink.minimumLength())
        return;
    m_sink.store(phrase, span);
}

} // namespace lexo
