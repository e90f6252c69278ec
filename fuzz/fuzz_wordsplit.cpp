// Word split: the scanner behind WordList against a plain
// reading of the rule, plus the properties that must hold whatever the text.

#include "FuzzSupport.h"
#include "TextRules.h"
#include "text/StringRules.h"
#include "text/WordList.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace lexo;
using testing::splitWords;

bool isSeparator(char16_t u)
{
    return u >= 0x0001 && u <= 0x0020;
}

// The rule step by step: one code unit at a time, no shortcuts.
QStringList referenceSplit(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text = text.first(nul);
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipSeparators = [&] {
        while (i < n && isSeparator(text[i].unicode()))
            ++i;
    };
    skipSeparators();
    while (i < n) {
        QString word;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        word.append(u'"');
                        i += 2;
                        continue;
                    }
                    ++i; // the closing mark
                    break;
                }
                word.append(text[i]);
                ++i;
            }
        } else {
            while (i < n && !isSeparator(text[i].unicode())) {
                word.append(text[i]);
                ++i;
            }
        }
        words.append(word);
        skipSeparators();
    }
    return words;
}

bool holdsSeparatorOrQuote(QStringView word)
{
    for (const QChar c : word) {
        if (c.unicode() <= 0x0020 || c == u'"')
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzz::unitsFromBytes(std::string_view(reinterpret_cast<const char *>(data), size));

    const QStringList expected = referenceSplit(text);
    const QStringList words = splitWords(text);
    if (words != expected) {
        fuzz::printUnits("text", text);
        fuzz::printList("expected", expected);
        fuzz::printList("splitWords", words);
    }
    LEXO_FUZZ_CHECK(words == expected);

    // WordList keeps positions instead of strings; it must give the same words.
    const WordList list(text);
    LEXO_FUZZ_CHECK(list.size() == words.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        LEXO_FUZZ_CHECK(list.at(i) == words.at(i));

    // An empty word only ever comes from a pair of quotation marks (or a lone
    // one at the end), so a text without a quotation mark never gives one.
    bool sawEmpty = false;
    bool allPlain = true;
    for (const QString &w : words) {
        sawEmpty = sawEmpty || w.isEmpty();
        allPlain = allPlain && !holdsSeparatorOrQuote(w) && !w.isEmpty();
    }
    if (!text.contains(u'"'))
        LEXO_FUZZ_CHECK(!sawEmpty);

    // Phrase joining as the pass does it: one space between neighbours,
    // nothing around.
    QString buffer;
    const QString joined = list.phrase(0, list.size(), buffer).toString();
    qsizetype expectedLength = words.isEmpty() ? 0 : words.size() - 1;
    for (const QString &w : words)
        expectedLength += w.size();
    LEXO_FUZZ_CHECK(joined.size() == expectedLength);
    LEXO_FUZZ_CHECK(joined == words.join(u' '));

    // Words with neither separators nor quotation marks survive a join and a
    // second split unchanged. (An empty word, which only quotes can give,
    // would vanish between two joining spaces, so it counts as not plain.)
    if (allPlain) {
        const QStringList again = splitWords(joined);
        if (again != words) {
            fuzz::printList("words", words);
            fuzz::printList("split of joined", again);
        }
        LEXO_FUZZ_CHECK(again == words);
    }

    // Every group of phrases a pass builds is the join of its words.
    if (list.size() >= 3)
        LEXO_FUZZ_CHECK(list.phrase(1, 2, buffer) == QString(words.at(1) + u' ' + words.at(2)));
    return 0;
}
