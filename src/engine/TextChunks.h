#pragma once

#include <QStringView>
#include <QtGlobal>
#include <vector>

namespace lexo {

// Cutting one text into stretches that threads make into words at once, and
// the sequential stitch that tells each stretch where its own words begin.
//
// A cut is made only right after a unit at or below U+0020. The text
// options' maps replace each character on its own and leave such units as
// they are, so a cut there never parts a surrogate pair or anything a map
// looks at, and the mapped stretches are the mapped text cut at the same
// places. After such a unit the word split stands between words, or inside
// a quoted word (a separator belongs to it): whichever it is depends only on
// the quotation marks before the cut, which scanQuotes() follows for both
// cases in every stretch at once, and the QuoteStitch then picks, stretch by
// stretch from the first.

// Where to end a stretch of text that should be about target units long: just
// after the last unit at or below U+0020 in its first target units, or, with
// none there, just after the first one later on. 0 when the text has no such
// unit at all (the stretch cannot end in it yet).
qsizetype chunkCut(QStringView text, qsizetype target);

// What a stretch's quotation marks do to the word split, read from its mapped
// text (the text after the text options' maps), which a cut always leaves
// between words or inside a quoted word.
struct ChunkQuotes
{
    // Entered between words: the stretch ends inside a quoted word.
    bool endsQuotedFromBetween = false;
    // Entered inside a quoted word: the unit of its closing mark (in the
    // mapped text), or -1 when the word does not close in this stretch,
    qsizetype closingMark = -1;
    // and then, after that mark, whether the stretch ends inside another one.
    bool endsQuotedFromQuoted = true;
};
ChunkQuotes scanQuotes(QStringView mapped);

// One stretch as the stitch places it: the units at its start that continue
// a quoted word begun in an earlier stretch (the whole stretch when the word
// does not close in it) belong to that word; the stretch's own words begin
// after them, between words. ownFrom counts in the text as fed: the caller
// turns a closing mark's mapped position back into it.
struct ChunkPlan
{
    qsizetype ownFrom = 0; // == the stretch's size: no words of its own
    bool continuesWord = false; // it starts inside a quoted word from before
    bool closesWord = false; // and that word ends in it, at ownFrom - 1
    bool endsInsideWord = false; // its own last word runs on into the next stretch
};

// The stitch, fed every stretch in text order.
class QuoteStitch
{
public:
    // size: the stretch's units as fed; closingMarkAsFed: quotes.closingMark
    // in the text as fed (the same without maps).
    ChunkPlan next(const ChunkQuotes &quotes, qsizetype size, qsizetype closingMarkAsFed);
    // Whether the stretch to come starts inside a quoted word.
    bool insideWord() const { return m_insideWord; }

private:
    bool m_insideWord = false;
};

} // namespace lexo
