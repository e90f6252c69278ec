#pragma once

#include "engine/AnalysisHost.h"
#include "engine/PassResult.h"
#include "engine/PassSettings.h"
#include "store/WordStore.h"

#include <atomic>

namespace lexo {

// One analysis pass: the content, taken once from the host as a shared
// snapshot, goes through the pipeline a piece at a time (text options, word
// split, phrases of splitNumber words, remove list, ignore list, length), and
// every phrase that passes is stored; then the ranked rows go to the host.
// The store counts; the pass numbers its rows and reports how many it stored
// and showed. `terminated` is the worker's stop flag, polled before the pass,
// before every phrase and between pieces of the content: a stopped pass logs
// "Thread Terminated." once and still shows the ranking of the rows stored
// before the stop. A store failure ends the pass after the store has been
// closed and comes back as the result's failure.
PassResult runAnalysisPass(
    const PassSettings &settings, AnalysisHost &host, const std::atomic_bool &terminated, WordStore &store);

// The longest content a pass takes: the explorer's text spans are 32-bit.
inline constexpr qsizetype maxContentLength = 0x7FFFFFFF;

// Rows handed to the host per call: one call per row would cost more than the
// whole query on a large result, and the window stays responsive between
// batches.
inline constexpr qsizetype reportBatchRows = 4096;

// The log line written when the pass finds the stop flag set.
inline QString threadTerminatedText()
{
    return QStringLiteral("Thread Terminated.");
}

} // namespace lexo
