/*
 * Tests phrases word by word through PhraseIgnoreTest, and reads the embedded stop-word lists by
 * language code.
 */
#include "text/StopWords.h"

#include <string_view>

namespace lexo {

std::string_view embeddedStopWords(std::string_view code); // generated from data/stopwords

StopWords::StopWords(const QStringList &words)
    : m_words(words)
{
}

bool StopWords::drops(std::span<const QStringView> words, QString &key) const
{
    // Without the check on words, an empty phrase would pass the loop below with no word tested
    // and be dropped.
    if (m_words.isEmpty() || words.empty())
        return false;
    for (const QStringView word : words)
        if (!m_words.matches(word, key))
            return false;
    return true;
}

QStringList StopWords::builtInCodes()
{
    return { QStringLiteral("fa"), QStringLiteral("ar"), QStringLiteral("en") };
}

QStringList StopWords::builtIn(QStringView code)
{
    if (!builtInCodes().contains(code))
        return {};
    // Compiled in from data/stopwords: UTF-8, one word a line.
    const QByteArray name = code.toLatin1();
    const std::string_view text = embeddedStopWords(std::string_view(name.constData(), std::size_t(name.size())));
    QStringList words;
    // The text is wrapped here, not copied. Trimming also takes off a carriage return, and the
    // empty piece after a final newline is skipped.
    for (const QByteArray &line : QByteArray::fromRawData(text.data(), qsizetype(text.size())).split('\n'))
        if (!line.trimmed().isEmpty())
            words.append(QString::fromUtf8(line.trimmed()));
    return words;
}

} // namespace lexo
