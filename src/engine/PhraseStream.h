#pragma once

#include "text/PhraseIgnoreTest.h"
#include "text/PhraseRemover.h"
#include "text/StreamingWordSplit.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace lexo {

// The rules a pass applies to every phrase, fixed for a whole run and shared
// read-only by every thread that makes phrases.
struct PhraseRules
{
    qint32 splitNumber = 1; // words per phrase; 0 and 1 both give single words
    PhraseRemover remover; // empty: the remove list is not used
    PhraseIgnoreTest ignoreTest; // empty: the ignore list is not used
    int minimumLength = 1;

    PhraseRules() = default;
    PhraseRules(qint32 split, const QStringList &removeList, const QStringList &ignoreList, int minLength)
        : splitNumber(split)
        , remover(removeList)
        , ignoreTest(ignoreList)
        , minimumLength(minLength)
    {
    }
};

// The phrases of one text that arrives in pieces, exactly as the analysis
// pass makes them from the whole text: the word split, groups of splitNumber
// consecutive words from the text's start (the last group may be shorter),
// removal, the ignore test, empty and short phrases dropped. A phrase never
// runs from one text into the next: finish() ends the text.
//
// sink(QStringView phrase) gets every phrase that would be stored, in order;
// the view is valid during the call only.
class PhraseStream
{
public:
    explicit PhraseStream(const PhraseRules &rules)
        : m_rules(rules)
        , m_groupSize(rules.splitNumber < 2 ? 1 : rules.splitNumber)
    {
    }

    template <typename Sink> void feed(QStringView piece, Sink &&sink)
    {
        m_split.feed(piece, [&](QStringView word) { takeWord(word, sink); });
    }

    template <typename Sink> void finish(Sink &&sink)
    {
        m_split.finish([&](QStringView word) { takeWord(word, sink); });
        if (m_inGroup > 0)
            emitPhrase(QStringView(m_joined), sink);
        m_inGroup = 0;
        m_joined.resize(0);
    }

    // Words of the texts so far, for the pass's "too few words" test.
    qint64 wordCount() const { return m_words; }

private:
    template <typename Sink> void takeWord(QStringView word, Sink &sink)
    {
        ++m_words;
        if (m_groupSize == 1) {
            emitPhrase(word, sink);
            return;
        }
        if (m_inGroup > 0)
            m_joined.append(u' ');
        m_joined.append(word);
        if (++m_inGroup == m_groupSize) {
            emitPhrase(QStringView(m_joined), sink);
            m_inGroup = 0;
            m_joined.resize(0);
        }
    }

    template <typename Sink> void emitPhrase(QStringView phrase, Sink &sink)
    {
        if (!m_rules.remover.isEmpty() && m_rules.remover.apply(phrase, m_removed))
            phrase = m_removed;
        if (!m_rules.ignoreTest.isEmpty() && m_rules.ignoreTest.matches(phrase, m_key))
            return;
        if (phrase.isEmpty() || phrase.size() < m_rules.minimumLength)
            return;
        sink(phrase);
    }

    const PhraseRules &m_rules;
    const qsizetype m_groupSize;
    StreamingWordSplit m_split;
    QString m_joined; // the group being joined
    qsizetype m_inGroup = 0;
    QString m_removed; // the phrase after removal
    QString m_key; // scratch for the ignore test
    qint64 m_words = 0;
};

} // namespace lexo
