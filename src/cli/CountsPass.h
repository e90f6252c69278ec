#pragma once

#include "cli/CliOptions.h"
#include "cli/ErrorOutput.h"
#include "engine/PassSettings.h"

#include <atomic>

namespace lexo::cli {

// --table counts: the corpus is counted in memory on every core, as with
// --store memory, and one (wf_word, wf_count) row per distinct phrase goes
// to table word_counts of the --db database (an SQLite file, a PostgreSQL
// server or a coordinator of shards) in one transaction; the ranked rows
// then come from that table's ranked query and go to standard output, the
// log lines to err.
// Returns the exit status; a store failure throws lexo::Failure.
int runCountsPass(const CliOptions &options, const PassSettings &pass, const std::atomic_bool &stop, ErrorOutput &err);

} // namespace lexo::cli
