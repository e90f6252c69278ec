#pragma once

#include "engine/TextPipeline.h"

#include <QString>
#include <atomic>
#include <functional>

namespace lexo {

class MemoryWordStore;

// Where the text of a run comes from, a piece at a time, in order: false at
// the end. May throw lexo::Failure, which ends the run.
class TextPieces
{
public:
    virtual ~TextPieces() = default;
    virtual bool next(QString &piece) = 0;
};

// How one text is split between threads.
struct ParallelSettings
{
    int threads = 2; // counting threads (the calling thread only reads and hands out)
    qsizetype chunkUnits = qsizetype(1) << 18; // code units per stretch, about
    // Stretches read ahead of the first one not yet done, at most (more only
    // when every thread waits for text, as a quoted word across many does).
    qsizetype stretchesInFlight() const { return qsizetype(threads) + 2; }
    // With counts: the most memory the threads' tables may take together
    // (0: no bound). Past it, no more phrases are counted until every table
    // has been handed to spill, which empties it.
    std::size_t countsBudget = 0;
    std::function<void(MemoryWordStore &)> spill;
};

// What countInParallel() did.
struct ParallelOutcome
{
    bool stopped = false; // terminated was seen: the phrases are a prefix of the text's
    bool enoughWords = false; // the text had words enough for phrases (when not stopped)
    qint64 phrasesCounted = 0; // phrases that went into counts (the memory store's way)
    qint64 words = 0; // words of the stretches handed on
};

// One text through the pipeline on several threads, with the phrases exactly
// those, and in the order, that one TextPipeline over the whole text gives.
// The text is cut into stretches (see TextChunks.h) that threads make into
// words at once; a sequential stitch numbers the words from the start of the
// text; threads then make each stretch's phrases with the one PhraseMaker,
// resumed at the stretch's first word and reading on into later stretches
// where a phrase needs their words.
//
// With counts, every phrase is counted into counts (on the threads, into
// parts merged into counts at the end) and sink only gives the minimum
// length, unless countsAndOrder asks for both. Without counts, or with
// countsAndOrder, the phrases go to sink in text order on the calling
// thread, a stretch at a time. sink.minimumLength() is read on the
// calling thread once per stretch; sink.stopRequested() is not asked.
//
// terminated is polled between pieces: no stretch is started after it is
// set, stretches being made into phrases are finished, and the phrases are
// those of every stretch up to the first one not finished: a prefix of the
// text's phrases.
ParallelOutcome countInParallel(const PipelineRules &rules, bool trackSpans, TextPieces &pieces,
    const ParallelSettings &settings, const std::atomic_bool &terminated, PhraseSink &sink,
    MemoryWordStore *counts = nullptr, bool countsAndOrder = false);

} // namespace lexo
