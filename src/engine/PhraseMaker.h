#pragma once

#include "text/PhraseIgnoreTest.h"
#include "text/PhraseRemover.h"
#include "text/StopWords.h"
#include "text/TextOptions.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace lexo {

// Where a phrase stands in the text it was made from: from its first word's
// first code unit to its last word's end, in whatever positions the words
// came with (-1 when nobody tracks them), and the number of its first word
// among the words of its text, from 0.
struct PhraseSpan
{
    qint64 start = -1;
    qint64 end = -1;
    qint64 firstWord = -1;
};

// The rules that turn words into stored phrases, fixed for a whole run and
// shared read-only by every thread that makes phrases. The lists are taken
// as the run applies them (after the text options' maps, if any).
struct PhraseRules
{
    qint32 splitNumber = 1; // words per phrase; 0 and 1 both give single words
    TextOptions::PhraseMode mode = TextOptions::PhraseMode::Groups;
    PhraseRemover remover; // empty: the remove list is not used
    PhraseIgnoreTest ignoreTest; // empty: the ignore list is not used
    StopWords stopWords; // empty: no stop words

    PhraseRules() = default;
    PhraseRules(
        qint32 split, TextOptions::PhraseMode phraseMode, const QStringList &removeList, const QStringList &ignoreList);

    qsizetype groupSize() const { return splitNumber < 2 ? 1 : splitNumber; }
    // Sliding phrases: every run of groupSize() words; sizes 0 and 1 are
    // single words in both modes.
    bool slides() const { return mode == TextOptions::PhraseMode::Sliding && splitNumber >= 2; }
    // The least number of words a text needs to give any phrase: more than
    // the phrase size for groups, at least the phrase size when sliding.
    qint64 wordsNeeded() const { return slides() ? splitNumber : qint64(splitNumber) + 1; }
};

// What the phrase maker hands its phrases to, and asks while it works.
class PhraseSink
{
public:
    virtual ~PhraseSink() = default;
    // Polled before every phrase is made; once it says yes, the maker makes
    // no more phrases.
    virtual bool stopRequested() { return false; }
    // The shortest phrase kept, read for every phrase that reaches the length
    // test (it may change while a run goes on).
    virtual int minimumLength() = 0;
    // A phrase that passed every test, in text order. The view lasts during
    // the call only.
    virtual void store(QStringView phrase, PhraseSpan span) = 0;
};

// Words -> stored phrases, the one place where phrases are made: groups of
// splitNumber consecutive words counted from the start of the text (the last
// group may be shorter) or sliding runs of them, joined with one U+0020
// between neighbours (an empty word keeping its joining space); then the
// remove list cut out, the ignore test, empty phrases and phrases shorter
// than the minimum length dropped. With stop words, a phrase every word of
// which is a stop word is dropped before the remove list is applied. A text with too few words (see
// PhraseRules::wordsNeeded) gives no phrase at all: the first phrase is held
// back until that is known, so the maker never needs the whole text. A phrase
// never runs from one text into the next: finish() ends a text.
class PhraseMaker
{
public:
    PhraseMaker(const PhraseRules &rules, PhraseSink &sink);

    // The next word of the text, and where it stands in it (start and end;
    // the maker numbers the words itself). stopWord: the word is on the stop
    // list (the caller tests it, before any stemming).
    void addWord(QStringView word, PhraseSpan span = {}, bool stopWord = false);
    // The end of the text: makes the last, shorter group, then is ready for
    // a new text. Returns whether the text had words enough for phrases.
    bool finish();
    // Starts on the words of a text from word number firstWord on, the
    // words before it being made into phrases elsewhere (by another thread
    // that takes another stretch of the same text): the text is known to
    // have words enough, so no phrase is held back. For groups, firstWord
    // is a group's first word (a multiple of the phrase size). Phrases then
    // come as they would from the whole text; the caller stops handing
    // words over where its stretch's last phrase is complete, and calls
    // finish() only where the text ends.
    void resumeAt(qint64 firstWord);

    // The sink asked to stop: no more phrases, from this text or any other.
    bool stopped() const { return m_stopped; }
    // Words of the text in progress.
    qint64 words() const { return m_words; }
    // Where the earliest phrase still being made starts (a group being
    // joined, the sliding window, the held first phrase), or -1: text before
    // it is named by no phrase still to come.
    qint64 earliestPendingStart() const;

private:
    void reset();
    void completed(QStringView phrase, PhraseSpan span, bool allStopWords);
    void make(QStringView phrase, PhraseSpan span, bool allStopWords);
    void joinWindow();

    const PhraseRules &m_rules;
    PhraseSink &m_sink;
    const qsizetype m_groupSize;
    const bool m_slides;
    const qint64 m_wordsNeeded;

    qint64 m_words = 0;
    bool m_stopped = false;
    bool m_enoughKnown = false; // resumeAt(): the text is known to have words enough

    // Groups: the group being joined.
    QString m_joined;
    qsizetype m_inGroup = 0;
    qint64 m_groupStart = -1;
    qint64 m_groupFirstWord = 0;
    qint64 m_groupEnd = -1;
    bool m_groupAllStop = true; // every word of the group so far is a stop word
    // Sliding: the last groupSize words, oldest at m_windowFirst.
    qsizetype m_windowFilled = 0; // words in the window, up to groupSize
    std::vector<QString> m_window;
    std::vector<PhraseSpan> m_windowSpans;
    std::vector<char> m_windowStop; // whether each word of the window is a stop word
    qsizetype m_windowStops = 0;
    qsizetype m_windowFirst = 0;
    // The first phrase, until the text is known to have words enough.
    QString m_held;
    PhraseSpan m_heldSpan;
    bool m_holding = false;
    bool m_heldAllStop = false;

    QString m_removed; // the phrase after removal
    QString m_key; // scratch for the ignore test
};

} // namespace lexo
