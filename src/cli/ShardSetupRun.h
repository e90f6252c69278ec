#pragma once

#include "cli/CliOptions.h"
#include "cli/ErrorOutput.h"

namespace lexo::cli {

// --init-shards: prepares the --db coordinator for the --shard servers and
// says on err what it did. Returns the exit status; a failure
// throws lexo::Failure naming the server or shard.
int runShardSetup(const CliOptions &options, ErrorOutput &err);

} // namespace lexo::cli
