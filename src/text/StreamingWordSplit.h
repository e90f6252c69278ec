#pragma once

#include <QString>
#include <QStringView>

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
// sink(QStringView word) is called for every word in order; the view is valid
// during the call only.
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

private:
    enum class State {
        Between, // skipping separators
        Plain, // inside a plain word; m_word holds its part from earlier pieces
        Quoted, // inside a quoted word; m_word holds it, doubled marks reduced
        QuoteMark, // a quoted word's mark was the last unit seen: closing or doubled?
        Ended, // a U+0000 was met
    };

    State m_state = State::Between;
    QString m_word;
};

template <typename Sink> void StreamingWordSplit::feed(QStringView piece, Sink &&sink)
{
    if (m_state == State::Ended)
        return;
    const char16_t *p = piece.utf16();
    const qsizetype nul = piece.indexOf(QChar(u'\0'));
    const char16_t *const end = p + (nul < 0 ? piece.size() : nul);

    while (p != end) {
        switch (m_state) {
        case State::Between:
            while (p != end && *p <= u' ')
                ++p;
            if (p == end)
                break;
            m_word.resize(0);
            if (*p == u'"') {
                ++p;
                m_state = State::Quoted;
            } else {
                m_state = State::Plain;
            }
            break;
        case State::Plain: {
            const char16_t *const start = p;
            while (p != end && *p > u' ')
                ++p;
            if (p == end) {
                m_word.append(QStringView(start, p));
                break;
            }
            if (m_word.isEmpty()) {
                sink(QStringView(start, p));
            } else {
                m_word.append(QStringView(start, p));
                sink(QStringView(m_word));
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
                ++p;
                m_state = State::Quoted;
            } else {
                // The mark closed the word; this unit is read afresh.
                sink(QStringView(m_word));
                m_state = State::Between;
            }
            break;
        case State::Ended:
            return;
        }
    }
    if (nul >= 0) {
        finish(sink);
        m_state = State::Ended;
    }
}

template <typename Sink> void StreamingWordSplit::finish(Sink &&sink)
{
    switch (m_state) {
    case State::Plain:
    case State::Quoted: // no closing mark: the word runs to the end
    case State::QuoteMark: // the last unit closed the word
        sink(QStringView(m_word));
        break;
    case State::Between:
    case State::Ended:
        break;
    }
    m_word.resize(0);
    m_state = State::Between;
}

} // namespace lexo
