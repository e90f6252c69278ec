#pragma once

// Plain forms of the text rules that only tests want: each is built on the
// one the program uses, so a test states its expectation in a line without
// the program keeping a second entry point for it.

#include "text/PhraseRemover.h"
#include "text/StringRules.h"
#include "text/WordList.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace testing {

// The words of a text as values, as the pass's WordList splits it.
inline QStringList splitWords(QStringView text)
{
    const lexo::WordList list(text.toString());
    QStringList words;
    words.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        words.append(list.at(i).toString());
    return words;
}

// The upper-case form of one code unit, by the program's per-unit rule.
inline char16_t upperCaseUnit(char16_t unit)
{
    return lexo::upperCaseUnits(QStringView(&unit, 1)).at(0).unicode();
}

// Every occurrence of pattern cut out of text, ignoring case, with neither
// upper-cased beforehand.
inline QString removeIgnoringCase(QStringView text, QStringView pattern)
{
    if (text.isEmpty() || pattern.isEmpty())
        return text.toString();
    return lexo::removeIgnoringCase(text, lexo::upperCaseUnits(text), lexo::upperCaseUnits(pattern));
}

// The phrase after the remover's entries, as a value.
inline QString removedBy(const lexo::PhraseRemover &remover, QStringView phrase)
{
    QString out;
    return remover.apply(phrase, out) ? out : phrase.toString();
}

} // namespace testing
