#include "text/WordList.h"

#include "text/Failure.h"
#include "text/PunctuationStrip.h"

#include <QCoreApplication>

namespace lexo {

void reduceDoubledMarks(QStringView raw, QString &out)
{
    const char16_t *p = raw.utf16();
    const char16_t *const end = p + raw.size();
    while (p != end) {
        const char16_t *run = p;
        while (p != end && *p != u'"')
            ++p;
        if (p != end)
            ++p; // keep one mark of the pair
        out.append(QStringView(run, p));
        if (p != end)
            ++p; // drop its twin
    }
}

void WordList::split(const QString &text)
{
    clear();
    if (text.size() > maxTextLength)
        throw Failure(QCoreApplication::translate(
            "WordList", "The text is too long to be split into words: %1 characters, at most %2.")
                          .arg(text.size())
                          .arg(maxTextLength));
    m_text = text;

    // Count first so that the span table is allocated once at its exact size:
    // for texts of ten million words and more, the second scan costs less than
    // the spare capacity and the copies of a growing vector.
    std::size_t count = 0;
    qsizetype rewrittenUnits = 0;
    scanWords(m_text, [&](qsizetype, qsizetype length, bool doubled) {
        ++count;
        if (doubled)
            rewrittenUnits += length;
    });
    m_words.reserve(count);
    if (rewrittenUnits > 0)
        m_rewritten.reserve(rewrittenUnits);

    scanWords(m_text, [&](qsizetype start, qsizetype length, bool doubled) {
        if (!doubled) {
            m_words.push_back(Span { std::uint32_t(start), std::uint32_t(length) });
            return;
        }
        const qsizetype from = m_rewritten.size();
        reduceDoubledMarks(QStringView(m_text).sliced(start, length), m_rewritten);
        m_words.push_back(Span { std::uint32_t(from), std::uint32_t(m_rewritten.size() - from) | rewrittenFlag });
    });
}

QStringView WordList::phrase(qsizetype first, qsizetype count, QString &buffer) const
{
    if (count <= 0)
        return {};
    Q_ASSERT(first >= 0 && first + count <= size());
    if (count == 1)
        return at(first);
    buffer.resize(0); // keeps the capacity
    for (qsizetype i = first; i < first + count; ++i) {
        if (i != first)
            buffer.append(u' ');
        buffer.append(at(i));
    }
    return buffer;
}

void WordList::stripOuterPunctuation()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        Span s = m_words[i];
        const std::uint32_t flag = s.length & rewrittenFlag;
        const QStringView word = at(qsizetype(i));
        const QStringView stripped = lexo::stripOuterPunctuation(word);
        if (stripped.isEmpty() && !word.isEmpty())
            continue;
        s.start += std::uint32_t(stripped.utf16() - word.utf16());
        s.length = std::uint32_t(stripped.size()) | flag;
        m_words[kept++] = s;
    }
    m_words.resize(kept);
}

void WordList::clear()
{
    std::vector<Span>().swap(m_words); // give the memory of a large text back
    m_text.clear();
    m_rewritten.clear();
}

} // namespace lexo
