#pragma once

#include "cli/CliOptions.h"
#include "cli/ErrorOutput.h"
#include "engine/PassSettings.h"

#include <atomic>

namespace lexo::cli {

// The corpus statistics of the command line (--reference, --dispersion,
// --collocates): every file of the inputs counted on its own by the
// analysis pass with settings, in memory, the statistic's table written to
// standard output and "Result : N" to err. Returns the exit
// status; a failure (a file that cannot be read, a corpus without tokens,
// too few parts) throws lexo::Failure.
int runStatistics(
    const CliOptions &options, const PassSettings &settings, const std::atomic_bool &stop, ErrorOutput &err);

} // namespace lexo::cli
