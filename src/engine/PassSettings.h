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
    // default); a text shorter than parallelStretches stretches is counted
    // on one thread, where splitting would not gain.
    qsizetype stretchUnits = 0;
};

// The most threads one pass counts on, however many cores there are: beyond
// this, the threads mostly wait for the one that hands out the text.
inline constexpr int maxPassThreads = 8;
// Stretches a text needs before it is split between threads.
inline constexpr qsizetype parallelStretches = 4;

} // namespace lexo
