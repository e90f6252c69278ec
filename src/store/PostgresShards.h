#pragma once

#include <QString>
#include <QStringList>

namespace lexo {

// What --init-shards did: whether it changed anything, and lines that say
// what the coordinator now is.
struct ShardSetup
{
    bool changed = false;
    QStringList report;
};

// Prepares a PostgreSQL database as the coordinator of shards, with the
// postgres_fdw that PostgreSQL ships: one foreign server per shard with a
// user mapping from its address (its user, and the password from the
// address, PGPASSWORD or PGPASSFILE), and the tables words (wf_id text,
// wf_word text collate "C") and word_counts (wf_word text collate "C",
// wf_count bigint) partitioned by hash of wf_word, one foreign partition on
// each shard, where the plain tables of the same names are created.
//
// All of it is done in one transaction of the coordinator (the shards'
// tables are created first, each when missing). Run again with the same
// shards it changes nothing and says so; on a coordinator with other tables
// or servers of those names it changes nothing and fails, naming what is in
// the way. Every name and value goes into SQL through libpq's quoting.
// Throws lexo::Failure naming the server (and the shard) that failed.
ShardSetup prepareShards(const QString &coordinatorUri, const QStringList &shardUris);

} // namespace lexo
