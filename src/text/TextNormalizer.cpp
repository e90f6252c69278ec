#include "text/TextNormalizer.h"

#include "text/TextTables.h"

#include <algorithm>
#include <functional>
#include <map>

namespace lexo {

namespace {

using tables::CharMapping;
using Step = std::map<char32_t, std::u16string>;

// The letter maps of the two profiles, written out with their Unicode names.

// Persian: the Arabic forms of yeh and kaf that an Arabic keyboard or an old
// code page gives become the Persian letters, and the Arabic-Indic digits the
// Extended Arabic-Indic ones Persian uses.
const CharMapping persianLetters[] = {
    { 0x064A, u"\x06CC" }, // ARABIC LETTER YEH -> ARABIC LETTER FARSI YEH
    { 0x0649, u"\x06CC" }, // ARABIC LETTER ALEF MAKSURA -> ARABIC LETTER FARSI YEH
    { 0x0643, u"\x06A9" }, // ARABIC LETTER KAF -> ARABIC LETTER KEHEH
    { 0x0640, u"" }, // ARABIC TATWEEL, removed
    { 0x0660, u"\x06F0" }, // ARABIC-INDIC DIGIT ZERO -> EXTENDED ARABIC-INDIC DIGIT ZERO
    { 0x0661, u"\x06F1" }, // ARABIC-INDIC DIGIT ONE -> EXTENDED ARABIC-INDIC DIGIT ONE
    { 0x0662, u"\x06F2" }, // ARABIC-INDIC DIGIT TWO -> EXTENDED ARABIC-INDIC DIGIT TWO
    { 0x0663, u"\x06F3" }, // ARABIC-INDIC DIGIT THREE -> EXTENDED ARABIC-INDIC DIGIT THREE
    { 0x0664, u"\x06F4" }, // ARABIC-INDIC DIGIT FOUR -> EXTENDED ARABIC-INDIC DIGIT FOUR
    { 0x0665, u"\x06F5" }, // ARABIC-INDIC DIGIT FIVE -> EXTENDED ARABIC-INDIC DIGIT FIVE
    { 0x0666, u"\x06F6" }, // ARABIC-INDIC DIGIT SIX -> EXTENDED ARABIC-INDIC DIGIT SIX
    { 0x0667, u"\x06F7" }, // ARABIC-INDIC DIGIT SEVEN -> EXTENDED ARABIC-INDIC DIGIT SEVEN
    { 0x0668, u"\x06F8" }, // ARABIC-INDIC DIGIT EIGHT -> EXTENDED ARABIC-INDIC DIGIT EIGHT
    { 0x0669, u"\x06F9" }, // ARABIC-INDIC DIGIT NINE -> EXTENDED ARABIC-INDIC DIGIT NINE
};

// Arabic: the alef variants become the bare alef, and the Extended
// Arabic-Indic digits the Arabic-Indic ones.
const CharMapping arabicLetters[] = {
    { 0x0623, u"\x0627" }, // ARABIC LETTER ALEF WITH HAMZA ABOVE -> ARABIC LETTER ALEF
    { 0x0625, u"\x0627" }, // ARABIC LETTER ALEF WITH HAMZA BELOW -> ARABIC LETTER ALEF
    { 0x0622, u"\x0627" }, // ARABIC LETTER ALEF WITH MADDA ABOVE -> ARABIC LETTER ALEF
    { 0x0671, u"\x0627" }, // ARABIC LETTER ALEF WASLA -> ARABIC LETTER ALEF
    { 0x0640, u"" }, // ARABIC TATWEEL, removed
    { 0x06F0, u"\x0660" }, // EXTENDED ARABIC-INDIC DIGIT ZERO -> ARABIC-INDIC DIGIT ZERO
    { 0x06F1, u"\x0661" }, // EXTENDED ARABIC-INDIC DIGIT ONE -> ARABIC-INDIC DIGIT ONE
    { 0x06F2, u"\x0662" }, // EXTENDED ARABIC-INDIC DIGIT TWO -> ARABIC-INDIC DIGIT TWO
    { 0x06F3, u"\x0663" }, // EXTENDED ARABIC-INDIC DIGIT THREE -> ARABIC-INDIC DIGIT THREE
    { 0x06F4, u"\x0664" }, // EXTENDED ARABIC-INDIC DIGIT FOUR -> ARABIC-INDIC DIGIT FOUR
    { 0x06F5, u"\x0665" }, // EXTENDED ARABIC-INDIC DIGIT FIVE -> ARABIC-INDIC DIGIT FIVE
    { 0x06F6, u"\x0666" }, // EXTENDED ARABIC-INDIC DIGIT SIX -> ARABIC-INDIC DIGIT SIX
    { 0x06F7, u"\x0667" }, // EXTENDED ARABIC-INDIC DIGIT SEVEN -> ARABIC-INDIC DIGIT SEVEN
    { 0x06F8, u"\x0668" }, // EXTENDED ARABIC-INDIC DIGIT EIGHT -> ARABIC-INDIC DIGIT EIGHT
    { 0x06F9, u"\x0669" }, // EXTENDED ARABIC-INDIC DIGIT NINE -> ARABIC-INDIC DIGIT NINE
};

// The Arabic profile's two switches.
const CharMapping arabicAlefMaksura[] = {
    { 0x0649, u"\x064A" }, // ARABIC LETTER ALEF MAKSURA -> ARABIC LETTER YEH
};
const CharMapping arabicTehMarbuta[] = {
    { 0x0629, u"\x0647" }, // ARABIC LETTER TEH MARBUTA -> ARABIC LETTER HEH
};

const CharMapping zwnjAsSpace[] = {
    { 0x200C, u" " }, // ZERO WIDTH NON-JOINER -> SPACE
};
const CharMapping zwnjRemoved[] = {
    { 0x200C, u"" }, // ZERO WIDTH NON-JOINER, removed
};

void addTo(Step &step, const CharMapping *mappings, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        step[mappings[i].from] = std::u16string(mappings[i].to);
}

template <std::size_t N> void addTo(Step &step, const CharMapping (&mappings)[N])
{
    addTo(step, mappings, qsizetype(N));
}

std::vector<Step> stepsFor(const TextOptions &options)
{
    std::vector<Step> steps;
    if (options.profile != TextOptions::Profile::None) {
        Step forms;
        addTo(forms, tables::arabicPresentationForms, tables::arabicPresentationFormsSize);
        steps.push_back(std::move(forms));
        Step letters;
        if (options.profile == TextOptions::Profile::Persian) {
            addTo(letters, persianLetters);
        } else {
            addTo(letters, arabicLetters);
            if (options.alefMaksuraToYeh)
                addTo(letters, arabicAlefMaksura);
            if (options.tehMarbutaToHeh)
                addTo(letters, arabicTehMarbuta);
        }
        steps.push_back(std::move(letters));
    }
    if (options.diacritics == TextOptions::Diacritics::Remove) {
        Step marks;
        addTo(marks, tables::arabicDiacritics, tables::arabicDiacriticsSize);
        steps.push_back(std::move(marks));
    }
    if (options.zwnj != TextOptions::Zwnj::Keep) {
        Step zwnj;
        if (options.zwnj == TextOptions::Zwnj::Space)
            addTo(zwnj, zwnjAsSpace);
        else
            addTo(zwnj, zwnjRemoved);
        steps.push_back(std::move(zwnj));
    }
    if (options.foldCase) {
        Step folding;
        addTo(folding, tables::fullCaseFolding, tables::fullCaseFoldingSize);
        steps.push_back(std::move(folding));
    }
    return steps;
}

void appendCodePoint(std::u16string &out, char32_t c)
{
    if (c > 0xFFFF) {
        out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
        out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
        out.push_back(char16_t(c));
    }
}

// What the steps make of one character, in order, each step on the whole
// result of the step before.
std::u16string throughSteps(char32_t c, const std::vector<Step> &steps)
{
    std::u16string text;
    appendCodePoint(text, c);
    for (const Step &step : steps) {
        std::u16string next;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char32_t cp = text[i];
            if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1])) {
                cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            const auto found = step.find(cp);
            if (found == step.end())
                appendCodePoint(next, cp);
            else
                next += found->second;
        }
        text = std::move(next);
    }
    return text;
}

QString toQString(const std::u16string &text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

} // namespace

TextNormalizer::TextNormalizer(const TextOptions &options)
    : m_identity(options.keepsText())
{
    if (m_identity)
        return;
    m_index.assign(0x10000, 0);
    const std::vector<Step> steps = stepsFor(options);
    std::vector<char32_t> touched;
    for (const Step &step : steps)
        for (const auto &entry : step)
            touched.push_back(entry.first);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const char32_t c : touched) {
        std::u16string result = throughSteps(c, steps);
        std::u16string unchanged;
        appendCodePoint(unchanged, c);
        if (result == unchanged)
            continue;
        if (c > 0xFFFF) {
            m_supplementary.emplace_back(c, toQString(result));
        } else {
            m_replacements.push_back(toQString(result));
            m_index[c] = quint16(m_replacements.size());
        }
    }
}

const QString *TextNormalizer::supplementary(char32_t codePoint) const
{
    const auto found = std::lower_bound(m_supplementary.begin(), m_supplementary.end(), codePoint,
        [](const std::pair<char32_t, QString> &entry, char32_t c) { return entry.first < c; });
    return found != m_supplementary.end() && found->first == codePoint ? &found->second : nullptr;
}

QString TextNormalizer::apply(const QString &text) const
{
    if (m_identity)
        return text;
    const char16_t *const units = QStringView(text).utf16();
    const qsizetype n = text.size();
    // A character outside the BMP changes only through its pair; the map
    // leaves lone surrogates, and every other unit not in it, as they are.
    auto pairAt = [&](qsizetype i) -> const QString * {
        if (m_supplementary.empty() || !QChar::isHighSurrogate(units[i]) || i + 1 >= n
            || !QChar::isLowSurrogate(units[i + 1]))
            return nullptr;
        return supplementary(QChar::surrogateToUcs4(units[i], units[i + 1]));
    };

    qsizetype i = 0;
    while (i < n && !changes(units[i]) && !pairAt(i))
        ++i;
    if (i == n)
        return text;
    i = 0;

    QString out;
    out.reserve(n + n / 8);
    for (;;) {
        const qsizetype start = i;
        while (i < n && !changes(units[i]) && !pairAt(i))
            ++i;
        out.append(QStringView(units + start, i - start));
        if (i == n)
            break;
        if (changes(units[i])) {
            out.append(m_replacements[m_index[units[i]] - 1]);
            ++i;
        } else {
            out.append(*pairAt(i));
            i += 2;
        }
    }
    return out;
}

QString TextNormalizer::apply(const QString &text, std::vector<qint32> &origins) const
{
    QString out = apply(text);
    const qsizetype n = text.size();
    origins.clear();
    origins.reserve(std::size_t(out.size()) + 1);
    if (m_identity) {
        for (qsizetype i = 0; i <= n; ++i)
            origins.push_back(qint32(i));
        return out;
    }
    // The same walk as apply(), noting each unit's source.
    const char16_t *const units = QStringView(text).utf16();
    qsizetype i = 0;
    while (i < n) {
        qsizetype width = 1;
        qsizetype made = 1;
        if (changes(units[i])) {
            made = m_replacements[m_index[units[i]] - 1].size();
        } else if (!m_supplementary.empty() && QChar::isHighSurrogate(units[i]) && i + 1 < n
            && QChar::isLowSurrogate(units[i + 1])) {
            width = 2;
            const QString *replacement = supplementary(QChar::surrogateToUcs4(units[i], units[i + 1]));
            made = replacement ? replacement->size() : 2;
        }
        for (qsizetype k = 0; k < made; ++k)
            origins.push_back(qint32(i));
        i += width;
    }
    origins.push_back(qint32(n));
    Q_ASSERT(qsizetype(origins.size()) == out.size() + 1);
    return out;
}

QStringList TextNormalizer::apply(const QStringList &texts) const
{
    if (m_identity)
        return texts;
    QStringList out;
    out.reserve(texts.size());
    for (const QString &text : texts)
        out.append(apply(text));
    return out;
}

} // namespace lexo
