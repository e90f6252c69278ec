#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace lexo {

// The word split of a text that arrives in pieces, for texts read in chunks
// rather than whole. Gives exactly the words that the split of the whole text
// gives (scanWords in WordList.h), however the text is cut: the split carries
// its state from one piece to the next, so a plain word, a quoted word (with
// its separators and doubled marks) or a quoted word's closing mark may lie
// across any number of cuts. Words that lie inside one piece are handed over
// as views into that piece; only a word across a cut, or a quoted word, is
// copied. An unclosed quoted word runs to the end of the text, so one word is
// as long as the text makes it.
//
// Where a word stands in the text fed so far, counted in code units from the
// start of the first piece: [start, end), quotation marks around a quoted
// word outside. verbatim is false for a quoted word whose doubled marks were
// reduced: the word is then not the text at that place.
struct WordSpan
{
    qint64 start = 0;
    qint64 end = 0;
    bool verbatim = true;
};

// sink(QStringView word) or sink(QStringView word, const WordSpan &span) is
// called for every word in order; the view is valid during the call only.
class StreamingWordSplit
{
public:
    // The next piece of the text. After a U+0000 nothing more is read, from
    // this piece or any later one: the text ends there.
    template <typename Sink> void feed(QStringView piece, Sink &&sink);
    // The end of the text: hands over the word in progress, if any. The split
    // is then ready for a new text.
    template <typename Sink> void finish(Sink &&sink);

    // Whether a U+0000 has ended the text.
    bool hasEnded() const { return m_state == State::Ended; }
    // Where the word in progress starts, or -1 between words: text before
    // it will not be named by any span still to come.
    qint64 pendingStart() const { return m_state == State::Between || m_state == State::Ended ? -1 : m_start; }

private:
    enum class State {
        Between, // skipping separators
        Plain, // inside a plain word; m_word holds its part from earlier pieces
        Quoted, // inside a quoted word; m_word holds it, doubled marks reduced
        QuoteMark, // a quoted word's mark was the last unit seen: closing or doubled?
        Ended, // a U+0000 was met
    };

    // The first unit at or below U+0020 in [p, end), or end. Four units are
    // tested at once: one below U+0021 sets its top bit in the borrow test
    // (a unit of U+8000 and up is never one), and only then are they looked
    // at one by one.
    static const char16_t *nextSeparator(const char16_t *p, const char16_t *const end)
    {
        constexpr std::uint64_t ones = 0x0001000100010001ull;
        constexpr std::uint64_t tops = 0x8000800080008000ull;
        while (end - p >= 4) {
            std::uint64_t v;
            std::memcpy(&v, p, sizeof v);
            if (((v - ones * 0x0021) & ~v & tops) != 0)
                break;
            p += 4;
        }
        while (p != end && *p > u' ')
            ++p;
        return p;
    }

    template <typename Sink> void handOver(Sink &sink, QStringView word, qint64 end)
    {
        const WordSpan span { m_start, end, !m_doubled };
        if constexpr (std::is_invocable_v<Sink &, QStringView, const WordSpan &>)
            sink(word, span);
        else
            sink(word);
    }

    State m_state = State::Between;
    QString m_word;
    qint64 m_base = 0; // position of the current piece's first unit
    qint64 m_start = 0; // first unit of the word in progress
    bool m_doubled = false; // the quoted word in progress had a doubled mark
};

template <typename Sink> void StreamingWordSplit::feed(QStringView piece, Sink &&sink)
{
    if (m_state == State::Ended)
        return;
    const char16_t *p = piece.utf16();
    const char16_t *const begin = p;
    const qsizetype nul = piece.indexOf(QChar(u'\0'));
    const char16_t *const end = p + (nul < 0 ? piece.size() : nul);
    auto at = [&](const char16_t *unit) { return m_base + qint64(unit - begin); };

    while (p != end) {
        switch (m_state) {
        case State::Between:
            while (p != end && *p <= u' ')
                ++p;
            if (p == end)
                break;
            if (!m_word.isEmpty()) // a call into Qt for every word otherwise
                m_word.resize(0);
            m_doubled = false;
            if (*p == u'"') {
                ++p;
                m_start = at(p);
                m_state = State::Quoted;
            } else {
                m_start = at(p);
                m_state = State::Plain;
            }
            break;
        case State::Plain: {
            const char16_t *const start = p;
            p = nextSeparator(p, end);
            if (p == end) {
                m_word.append(QStringView(start, p));
                break;
            }
            if (m_word.isEmpty()) {
                handOver(sink, QStringView(start, p), at(p));
            } else {
                m_word.append(QStringView(start, p));
                handOver(sink, QStringView(m_word), at(p));
            }
            m_state = State::Between;
            break;
        }
        case State::Quoted: {
            const char16_t *const start = p;
            while (p != end && *p != u'"')
                ++p;
            m_word.append(QStringView(start, p));
            if (p != end) {
                ++p;
                m_state = State::QuoteMark;
            }
            break;
        }
        case State::QuoteMark:
            if (*p == u'"') {
                m_word.append(u'"'); // a doubled mark stands for one
                m_doubled = true;
                ++p;
                m_state = State::Quoted;
            } else {
                // The mark closed the word; this unit is read afresh.
                handOver(sink, QStringView(m_word), at(p) - 1);
                m_state = State::Between;
            }
            break;
        case State::Ended:
            return;
        }
    }
    if (nul >= 0) {
        m_base = at(end);
        finish(sink);
        m_state = State::Ended;
        return;
    }
    m_base = at(end);
}

template <typename Sink> void StreamingWordSplit::finish(Sink &&sink)
{
    switch (m_state) {
    case State::Plain:
    case State::Quoted: // no closing mark: the word runs to the end
        handOver(sink, QStringView(m_word), m_base);
        break;
    case State::QuoteMark: // the last unit closed the word
        handOver(sink, QStringView(m_word), m_base - 1);
        break;
    case State::Between:
    case State::Ended:
        break;
    }
    m_word.resize(0);
    m_state = State::Between;
    m_base = 0;
}

} // namespace lexo
