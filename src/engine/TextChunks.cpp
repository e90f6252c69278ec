#include "engine/TextChunks.h"

namespace lexo {

namespace {

bool isSeparator(char16_t unit)
{
    return unit <= u' ';
}

// The closing mark of a quoted word whose text starts at from: a mark not
// followed by another (two in a row stand for one mark in the word), or -1.
qsizetype closingMarkFrom(QStringView text, qsizetype from)
{
    for (;;) {
        const qsizetype mark = text.indexOf(u'"', from);
        if (mark < 0)
            return -1;
        if (mark + 1 < text.size() && text[mark + 1] == u'"') {
            from = mark + 2;
            continue;
        }
        return mark;
    }
}

// Whether the split, standing between words at from, ends the text inside a
// quoted word. Only marks matter: a mark opens a quoted word where a word
// starts (after a separator, or where the split is known to stand between
// words); inside a plain word it is a letter like any other.
bool endsQuoted(QStringView text, qsizetype from)
{
    qsizetype between = from; // a unit read between words
    qsizetype at = from;
    for (;;) {
        const qsizetype mark = text.indexOf(u'"', at);
        if (mark < 0)
            return false;
        if (mark != between && !isSeparator(text[mark - 1].unicode())) {
            at = mark + 1;
            continue;
        }
        const qsizetype closing = closingMarkFrom(text, mark + 1);
        if (closing < 0)
            return true;
        // The unit after a closing mark is read afresh, between words.
        between = at = closing + 1;
    }
}

} // namespace

qsizetype chunkCut(QStringView text, qsizetype target)
{
    const qsizetype size = text.size();
    if (target >= size)
        target = size;
    for (qsizetype i = target; i > 0; --i)
        if (isSeparator(text[i - 1].unicode()))
            return i;
    for (qsizetype i = target; i < size; ++i)
        if (isSeparator(text[i].unicode()))
            return i + 1;
    return 0;
}

ChunkQuotes scanQuotes(QStringView mapped)
{
    ChunkQuotes quotes;
    quotes.endsQuotedFromBetween = endsQuoted(mapped, 0);
    quotes.closingMark = closingMarkFrom(mapped, 0);
    quotes.endsQuotedFromQuoted = quotes.closingMark < 0 || endsQuoted(mapped, quotes.closingMark + 1);
    return quotes;
}

ChunkPlan QuoteStitch::next(const ChunkQuotes &quotes, qsizetype size, qsizetype closingMarkAsFed)
{
    ChunkPlan plan;
    if (!m_insideWord) {
        plan.endsInsideWord = quotes.endsQuotedFromBetween;
    } else if (quotes.closingMark < 0) {
        plan.continuesWord = true;
        plan.ownFrom = size;
        return plan; // the word goes on: still inside it
    } else {
        plan.continuesWord = true;
        plan.closesWord = true;
        plan.ownFrom = closingMarkAsFed + 1;
        plan.endsInsideWord = quotes.endsQuotedFromQuoted;
    }
    m_insideWord = plan.endsInsideWord;
    return plan;
}

} // namespace lexo
