// Removal and the ignore test over a random phrase and random lists: the
// rules against plain readings of them, and the properties every phrase the
// pass builds must keep.

#include "FuzzSupport.h"
#include "RecordingHost.h"
#include "TextRules.h"
#include "engine/AnalysisPass.h"
#include "text/StringRules.h"
#include "text/UpperCaseTable.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace {

using namespace lexo;
using testing::removeIgnoringCase;
using testing::splitWords;

// Simple upper-casing, one code unit to one, read from the table generated
// from the Unicode database rather than from the toolkit the text rules ask, so
// that a letter the toolkit leaves alone shows up as a difference.
const std::vector<char16_t> &referenceUpperUnits()
{
    static const std::vector<char16_t> units = [] {
        std::vector<char16_t> all(0x10000);
        for (std::size_t unit = 0; unit < all.size(); ++unit)
            all[unit] = char16_t(unit);
        for (const UpperCasePair &pair : upperCaseTable)
            all[pair.unit] = pair.upper;
        return all;
    }();
    return units;
}

QString referenceUpper(QStringView text)
{
    const std::vector<char16_t> &upper = referenceUpperUnits();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(QChar(upper[c.unicode()]));
    return out;
}

QString referenceRemove(const QString &text, const QString &pattern)
{
    if (text.isEmpty() || pattern.isEmpty())
        return text;
    const QString upperText = referenceUpper(text);
    const QString upperPattern = referenceUpper(pattern);
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        bool match = i + pattern.size() <= text.size();
        for (qsizetype k = 0; match && k < pattern.size(); ++k)
            match = upperText[i + k] == upperPattern[k];
        if (match) {
            i += pattern.size();
        } else {
            out.append(text[i]);
            ++i;
        }
    }
    return out;
}

QString referenceTrim(const QString &text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    return text.mid(b, e - b);
}

QString referenceAsciiLower(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + 0x20));
    }
    return out;
}

bool sameUnits(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].unicode() != b[i].unicode())
            return false;
    }
    return true;
}

// The window as the pass sees it, with fixed settings; the split number and
// the two switches go to the pass in its settings.
struct FixedHost : testing::RecordingHost
{
    qint32 splitNumber = 1;
    bool removeOn = true;
    bool ignoreOn = true;
};

// Keeps every insert so the phrases can be compared one by one.
class RecordingStore final : public WordStore
{
public:
    QStringList phrases;
    QList<qint32> ids;

    void open() override { }
    void clear() override
    {
        phrases.clear();
        ids.clear();
    }
    void insert(qint32 id, QStringView phrase) override
    {
        ids.append(id);
        phrases.append(phrase.toString());
    }
    std::vector<RankedRow> rankedRows(qint32) override { return {}; }
    void close() noexcept override { }
};

// The phrase loop step by step: groups of S words, every remove entry in
// order, the ignore test, empty and short phrases dropped.
QStringList referencePass(const FixedHost &host, const QStringList &removeList, const QStringList &ignoreList)
{
    const QStringList words = splitWords(host.text);
    QStringList stored;
    if (!(words.size() > host.splitNumber))
        return stored;
    const qsizetype group = host.splitNumber < 2 ? 1 : host.splitNumber;
    for (qsizetype first = 0; first < words.size(); first += group) {
        QString phrase = words.mid(first, group).join(u' ');
        if (host.removeOn) {
            for (const QString &entry : removeList)
                phrase = referenceRemove(phrase, entry);
        }
        if (host.ignoreOn) {
            for (const QString &entry : ignoreList) {
                if (referenceAsciiLower(referenceTrim(phrase)) == referenceAsciiLower(referenceTrim(entry))) {
                    phrase.clear();
                    break;
                }
            }
        }
        if (!phrase.isEmpty() && phrase.size() >= host.minLength)
            stored.append(phrase);
    }
    return stored;
}

QString unitsOf(FuzzedDataProvider &in, std::size_t maxBytes)
{
    const std::string bytes = in.ConsumeRandomLengthString(maxBytes);
    return fuzz::unitsFromBytes(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    FixedHost host;
    host.splitNumber = in.ConsumeIntegralInRange(0, 4);
    host.minLength = in.ConsumeIntegralInRange(1, 4);
    host.removeOn = in.ConsumeProbability<float>() < 0.8f;
    host.ignoreOn = in.ConsumeProbability<float>() < 0.8f;
    const QString phrase = unitsOf(in, 256);
    QStringList removeList;
    QStringList ignoreList;
    while (in.remaining_bytes() > 0 && removeList.size() + ignoreList.size() < 16) {
        if (in.ConsumeBool())
            removeList.append(unitsOf(in, 16));
        else
            ignoreList.append(unitsOf(in, 64));
    }

    const QString upperPhrase = upperCaseUnits(phrase);
    LEXO_FUZZ_CHECK(upperPhrase.size() == phrase.size());
    LEXO_FUZZ_CHECK(sameUnits(upperPhrase, referenceUpper(phrase)));

    // Removal, entry by entry in list order, as the pass applies the list.
    QString current = phrase;
    for (const QString &entry : removeList) {
        const QString next = removeIgnoringCase(current, entry);
        // Never longer; unchanged when the upper-cased entry is absent.
        LEXO_FUZZ_CHECK(next.size() <= current.size());
        if (entry.isEmpty() || !referenceUpper(current).contains(referenceUpper(entry)))
            LEXO_FUZZ_CHECK(sameUnits(next, current));
        const QString expected = referenceRemove(current, entry);
        if (!sameUnits(next, expected)) {
            fuzz::printUnits("text", current);
            fuzz::printUnits("pattern", entry);
            fuzz::printUnits("expected", expected);
            fuzz::printUnits("removeIgnoringCase", next);
        }
        LEXO_FUZZ_CHECK(sameUnits(next, expected));
        // What is cut is a whole number of pattern lengths.
        if (!entry.isEmpty())
            LEXO_FUZZ_CHECK((current.size() - next.size()) % entry.size() == 0);
        // The form for callers that upper-case once must agree.
        const QString fast = removeIgnoringCase(current, upperCaseUnits(current), upperCaseUnits(entry));
        LEXO_FUZZ_CHECK(sameUnits(fast, next));
        current = next;
    }

    // Ignore test: both sides control-trimmed and ASCII-lower-cased, exact
    // equality.
    const QStringView trimmed = controlTrim(current);
    LEXO_FUZZ_CHECK(sameUnits(trimmed, referenceTrim(current)));
    LEXO_FUZZ_CHECK(sameUnits(controlTrim(trimmed), trimmed));
    const QString key = asciiLower(trimmed);
    LEXO_FUZZ_CHECK(sameUnits(key, referenceAsciiLower(trimmed.toString())));
    LEXO_FUZZ_CHECK(sameUnits(asciiLower(key), key));

    for (const QString &entry : ignoreList) {
        const QString entryKey = asciiLower(controlTrim(entry));
        // The pass keeps the keys in a hash set: QString's equality.
        const bool equal = key == entryKey;
        LEXO_FUZZ_CHECK(equal == sameUnits(key, entryKey));
        LEXO_FUZZ_CHECK(equal == (entryKey == key));
    }
    // An entry made from the phrase itself, with other padding and other
    // ASCII case, is always equal to it.
    if (!key.isEmpty()) {
        QString entry = trimmed.toString();
        for (QChar &c : entry) {
            if (c.unicode() >= u'a' && c.unicode() <= u'z')
                c = QChar(char16_t(c.unicode() - 0x20));
        }
        entry = QStringLiteral(" \t") + entry + QStringLiteral("\r\n");
        LEXO_FUZZ_CHECK(asciiLower(controlTrim(entry)) == key);
    }

    // The same lists through the pass itself, which applies them its own,
    // faster way: the same phrases must be stored, with ids 0, 1, 2, ...
    host.text = phrase;
    RecordingStore store;
    const std::atomic_bool terminated(false);
    PassSettings settings;
    settings.splitNumber = host.splitNumber;
    settings.useRemoveList = host.removeOn;
    settings.useIgnoreList = host.ignoreOn;
    settings.removeList = removeList;
    settings.ignoreList = ignoreList;
    runAnalysisPass(settings, host, terminated, store);
    const QStringList expected = referencePass(host, removeList, ignoreList);
    if (store.phrases != expected) {
        fuzz::printUnits("content", phrase);
        fuzz::printList("remove list", removeList);
        fuzz::printList("ignore list", ignoreList);
        fuzz::printList("expected", expected);
        fuzz::printList("stored", store.phrases);
    }
    LEXO_FUZZ_CHECK(store.phrases == expected);
    for (qsizetype i = 0; i < store.ids.size(); ++i)
        LEXO_FUZZ_CHECK(store.ids.at(i) == i);
    return 0;
}
