#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace lexo {

// The one scanner behind the word split, whole (WordList) or in pieces.
//
// Separators are the code units U+0001..U+0020; the text ends at its first
// U+0000. A word that starts with U+0022 is quoted: a doubled mark inside
// stands for one mark, the first lone mark closes the word, and without a
// closing mark the word runs to the end of the text. Any other word is the
// run of code units above U+0020, quotation marks included. A combining mark
// directly after a separator is a code unit above U+0020 like any other, so it
// starts the next word; the split never looks at character properties.
//
// For every word, in order, calls sink(start, length, hasDoubledMarks) with
// the word's position in text. When hasDoubledMarks is set the span is the
// raw quoted text and every "" in it still has to become " (reduceDoubledMarks).
template <typename Sink> void scanWords(QStringView text, Sink &&sink)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + (nul < 0 ? text.size() : nul);
    const char16_t *p = begin;
    for (;;) {
        while (p != end && *p <= u' ')
            ++p;
        if (p == end)
            return;
        if (*p == u'"') {
            const char16_t *const start = ++p;
            bool doubled = false;
            while (p != end) {
                if (*p == u'"') {
                    if (p + 1 == end || p[1] != u'"')
                        break; // the closing mark
                    doubled = true;
                    p += 2;
                } else {
                    ++p;
                }
            }
            sink(qsizetype(start - begin), qsizetype(p - start), doubled);
            if (p != end)
                ++p; // step over the closing mark
        } else {
            const char16_t *const start = p;
            while (p != end && *p > u' ')
                ++p;
            sink(qsizetype(start - begin), qsizetype(p - start), false);
        }
    }
}

// Appends raw to out with every "" reduced to ". Inside a quoted word every
// quotation mark is one half of a doubled pair, so each mark met here is
// followed by its twin.
void reduceDoubledMarks(QStringView raw, QString &out);

// The words of one text, kept as positions in that text rather than as one
// string each: 8 bytes per word. A quoted word whose doubled quotation marks
// had to be reduced does not exist in the text as it stands; only those words
// are copied, into a side buffer.
class WordList
{
public:
    // Positions are 32-bit and a length keeps its top bit as a flag, so texts
    // beyond this many code units are refused with a Failure.
    static constexpr qsizetype maxTextLength = 0x7FFFFFFF;

    WordList() = default;
    explicit WordList(const QString &text) { split(text); }

    // Word split of text (see scanWords); replaces what the list held. The
    // list shares text's data (no copy) and keeps it alive.
    void split(const QString &text);

    qsizetype size() const { return qsizetype(m_words.size()); }
    bool isEmpty() const { return m_words.empty(); }
    // A view into the list's own data, valid until the list changes.
    QStringView at(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < size());
        const Span s = m_words[std::size_t(i)];
        const QString &source = (s.length & rewrittenFlag) ? m_rewritten : m_text;
        return QStringView(source).sliced(s.start, s.length & ~rewrittenFlag);
    }
    // Phrase joining of words first .. first + count - 1: one U+0020 between
    // neighbours, an empty word keeping its joining space. One word is
    // returned as it stands; several are joined into `buffer`, which the
    // caller reuses from phrase to phrase. The view lasts until the next call.
    QStringView phrase(qsizetype first, qsizetype count, QString &buffer) const;
    // Cuts the punctuation off both ends of every word (stripOuterPunctuation)
    // and drops the words that held nothing else; a word that was empty
    // already (an empty quoted word) stays.
    void stripOuterPunctuation();
    void clear();

private:
    static constexpr std::uint32_t rewrittenFlag = 0x80000000u;
    struct Span
    {
        std::uint32_t start;
        std::uint32_t length; // top bit set: the span is in m_rewritten
    };
    QString m_text; // shares the caller's text, no copy
    QString m_rewritten; // quoted words with doubled marks reduced
    std::vector<Span> m_words;
};

} // namespace lexo
