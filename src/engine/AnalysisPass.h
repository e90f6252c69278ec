#pragma once

#include "engine/AnalysisHost.h"
#include "engine/PassResult.h"
#include "engine/PassSettings.h"
#include "store/WordStore.h"

#include <atomic>

namespace lexo {

// One analysis pass: split the content, build phrases of splitNumber words,
// cut remove-list entries out, drop ignore-list matches and short phrases,
// store the rest, then add the ranked rows to the host. The store counts;
// the pass numbers its rows and reports how many it stored and showed.
// `terminated` is the worker's stop flag, polled before the pass and before
// every phrase. A store failure ends the pass after the store has been
// closed and comes back as the result's failure.
PassResult runAnalysisPass(
    const PassSettings &settings, AnalysisHost &host, const std::atomic_bool &terminated, WordStore &store);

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
