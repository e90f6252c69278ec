#pragma once

#include "text/TextOptions.h"

#include <QStringList>
#include <QtGlobal>

namespace lexo {

// What is locked while a pass runs, taken as a value when the run starts: the
// window cannot change it under the pass, and the pass reads no control for it.
struct PassSettings
{
    qint32 splitNumber = 1; // SplitNumber at Start
    bool useRemoveList = false; // chk1
    bool useIgnoreList = false; // chk2
    QStringList removeList; // RemoveList as it was at Start
    QStringList ignoreList; // IgnoreList as it was at Start
    TextOptions textOptions; // at its defaults: the exact rules
    QStringList stopWords; // the list textOptions.stopWords names, as the host read it
    // Note every stored row with its place in the text (PassResult::storedRows),
    // for the result explorer's concordance; off, the pass keeps nothing extra.
    bool recordSources = false;
    // Threads that count one long text: 0 takes the machine's cores (at most
    // maxPassThreads) where that is faster (counting into the memory store),
    // 1 counts on the pass's own thread, more splits the text with every
    // store. The result is the same either way.
    int threads = 0;
    // Code units per stretch when the text is split between threads (0: the
    // default); a text shorter than splitFromUnits(), where splitting gains
    // little, is counted on one thread.
    qsizetype stretchUnits = 0;

    qsizetype splitFromUnits() const;
};

// The most threads one pass counts on, however many cores there are: beyond
// this, the threads mostly wait for the one that hands out the text.
inline constexpr int maxPassThreads = 8;
// Stretches a text needs before it is split between threads.
inline constexpr qsizetype parallelStretches = 4;
// With the default stretches, the least text that is split: below it the
// split saved little (a few hundredths of a second on a million words) and
// its buffers and the threads' allocator arenas (35 to 65 MiB) would take a
// short text past the memory target of 2.5 times its UTF-16 size + 64 MiB.
inline constexpr qsizetype defaultSplitFromUnits = qsizetype(1) << 24;
// The default stretch, about.
inline constexpr qsizetype defaultStretchUnits = qsizetype(1) << 18;

inline qsizetype PassSettings::splitFromUnits() const
{
    return stretchUnits > 0 ? stretchUnits * parallelStretches : defaultSplitFromUnits;
}

} // namespace lexo
