#pragma once

#include "AnalysisHost.h"
#include "WordStore.h"

#include <QStringList>

#include <atomic>

namespace lexo {

// One analysis pass: split the content, build phrases of SplitNumber words,
// cut remove-list entries out, drop ignore-list matches and short phrases,
// store the rest, then add the ranked rows to the host. The pass keeps no
// counts of its own: the store counts. `terminated` is the worker's stop
// flag, polled before the pass and before every phrase. A store failure
// leaves as lexo::Failure after the store has been closed.
void runAnalysisPass(AnalysisHost &host, const std::atomic_bool &terminated, WordStore &store,
                     const QStringList &removeList, const QStringList &ignoreList);

// The log line written when the pass finds the stop flag set.
inline QString threadTerminatedText() { return QStringLiteral("Thread Terminated."); }

} // namespace lexo
