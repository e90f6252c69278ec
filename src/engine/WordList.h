#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace lexo {

// The words of one text, kept as positions in that text rather than as one
// string each. A quoted word whose doubled quotation marks had to be reduced
// does not exist in the text as it stands; only those words are copied, into
// a side buffer.
class WordList
{
public:
    WordList() = default;
    explicit WordList(const QString &text) { split(text); }

    // Word split of text (see splitWords); replaces what the list held.
    void split(const QString &text);

    qsizetype size() const { return qsizetype(m_words.size()); }
    bool isEmpty() const { return m_words.empty(); }
    QStringView at(qsizetype i) const;
    void clear();

private:
    struct Span
    {
        std::uint32_t start;
        std::uint32_t length; // top bit set: the span is in m_rewritten
    };
    QString m_text;      // shares the caller's text, no copy
    QString m_rewritten; // quoted words with doubled marks reduced
    std::vector<Span> m_words;
};

} // namespace lexo
