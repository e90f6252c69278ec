#pragma once

#include "cli/CliOptions.h"

namespace lexo::cli {

// --init-shards: prepares the --db coordinator for the --shard servers and
// says on standard error what it did. Returns the exit status; a failure
// throws lexo::Failure naming the server or shard.
int runShardSetup(const CliOptions &options);

} // namespace lexo::cli
