/*
 * Hands the coordinator and the shard list to prepareShards, then prints the report it returns
 * line by line.
 */
#include "cli/ShardSetupRun.h"

#include "store/PostgresShards.h"

namespace lexo::cli {

int runShardSetup(const CliOptions &options, ErrorOutput &err)
{
    const ShardSetup setup = prepareShards(options.db, options.shards);
    for (const QString &line : setup.report)
        err.line(line);
    return 0;
}

} // namespace lexo::cli
