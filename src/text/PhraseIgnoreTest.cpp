/*
 * Answers whether a phrase is on the ignore list by folding entries and phrases alike and looking
 * the result up in a set.
 */
#include "text/PhraseIgnoreTest.h"

#include "text/StringRules.h"

namespace lexo {

PhraseIgnoreTest::PhraseIgnoreTest(const QStringList &entries)
{
    for (const QString &entry : entries)
        m_entries.insert(asciiLower(controlTrim(entry)));
}

bool PhraseIgnoreTest::matches(QStringView phrase, QString &key) const
{
    const QStringView trimmed = controlTrim(phrase);
    key.resize(trimmed.size());
    char16_t *const out = reinterpret_cast<char16_t *>(key.data());
    const char16_t *const source = trimmed.utf16();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = source[i];
        // Must fold as asciiLower() did for the entries: 'A' (0x41) becomes 'a' (0x61).
        out[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 0x20) : c;
    }
    return m_entries.contains(key);
}

} // namespace lexo
