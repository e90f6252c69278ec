#pragma once

#include "text/PhraseIgnoreTest.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

namespace lexo {

// A stop-word list as a test of phrases. Each word is compared the way the
// ignore list compares a phrase (control trim, ASCII lower case, then exact
// code units), so a stop word drops exactly what the same line in the ignore
// list would. The list is expected to have been through the run's text
// options already, like the phrases it is compared with: that is what lets a
// Persian list written with ی drop a text's ي under the Persian profile.
//
// A phrase of one word is dropped when it is a stop word; a phrase of
// several words is dropped when every word it was made from is one, so that
// "of the" goes but "end of the" stays. Built once; drops() is const, so one
// list can serve several threads.
class StopWords
{
public:
    StopWords() = default;
    explicit StopWords(const QStringList &words);

    bool isEmpty() const { return m_words.isEmpty(); }
    // True when the phrase made of words is to be dropped. key is scratch
    // space, reused between calls by its owner.
    bool drops(std::span<const QStringView> words, QString &key) const;
    bool isStopWord(QStringView word, QString &key) const { return m_words.matches(word, key); }

    // The lists shipped with the program, by language code ("fa", "ar",
    // "en"); empty for any other code.
    static QStringList builtIn(QStringView code);
    static QStringList builtInCodes();

private:
    PhraseIgnoreTest m_words;
};

} // namespace lexo
