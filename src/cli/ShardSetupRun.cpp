#include "cli/ShardSetupRun.h"

#include "store/PostgresShards.h"

#include <cstdio>

namespace lexo::cli {

int runShardSetup(const CliOptions &options)
{
    const ShardSetup setup = prepareShards(options.db, options.shards);
    for (const QString &line : setup.report)
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return 0;
}

} // namespace lexo::cli
