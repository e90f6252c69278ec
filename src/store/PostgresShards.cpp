/*
 * Turns one database into the coordinator of several shards, with words and word_counts
 * hash-partitioned over foreign tables. prepareShards checks the addresses, then looks at the
 * coordinator inside a transaction. If nothing of the layout is there, prepareShard makes the
 * plain tables on each shard and notes the schema, user and password, which createLayout then
 * writes into the coordinator's servers, user mappings and partitions. If the layout already
 * matches, only the shards' tables are made again where missing; anything else fails. The order of
 * the shard addresses counts, since it sets both the server names and the hash remainders.
 */
#include "store/PostgresShards.h"

#include "store/PostgresAddress.h"
#include "store/PostgresConnection.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <QMap>
#include <vector>

namespace lexo {

namespace {

// Options of the address that belong to the user mapping or that
// postgres_fdw sets itself, and so not to the foreign server.
bool isServerOption(const QByteArray &keyword)
{
    static const char *const notForTheServer[] = { "user", "password", "passfile", "sslpassword", "client_encoding",
        "fallback_application_name", "replication", "service" };
    for (const char *name : notForTheServer)
        if (keyword == name)
            return false;
    return true;
}

// postgres_fdw's own settings for every shard: the shards scan at once
// (async_capable), groups come back 10,000 to a message rather than 100,
// rows go out 1,000 to an insert, and a shard that does not answer fails
// the pass within seconds.
const char *const fdwSettings[][2] = {
    { "async_capable", "true" },
    { "fetch_size", "10000" },
    { "batch_size", "1000" },
    { "connect_timeout", "10" },
};

// Filled in two steps: prepareShards sets the address, server name and server options, while user
// and schema stay empty until prepareShard has connected. Only createLayout, which runs after
// that, reads them.
struct Shard
{
    QString uri;
    PostgresAddress address;
    QString user;
    QString password;
    QString schema;
    QMap<QString, QString> serverOptions;
    QString server() const { return serverName; }
    QString serverName;
};

// Each table's name and columns, used for the shards' plain tables and for the coordinator's
// partitioned ones, so both sides agree. The C collation on wf_word also becomes that of the
// partition key.
const char *const tables[][2] = {
    { "words", "(wf_id text, wf_word text collate \"C\")" },
    { "word_counts", "(wf_word text collate \"C\", wf_count bigint)" },
};

// Indexes start at 1 here: words with index 3 gives words_shard_3, which lies on server
// lexo_shard_3.
QString partitionName(const char *table, int index)
{
    return QStringLiteral("%1_shard_%2").arg(QString::fromLatin1(table)).arg(index);
}

QByteArray sql(const QString &text)
{
    return text.toUtf8();
}

// The shard's plain tables, each when missing, and who the coordinator is
// to be there.
void prepareShard(Shard &shard, int index)
{
    PostgresConnection db;
    try {
        db.open(shard.uri);
        db.execute("begin");
        for (const auto &table : tables)
            db.execute(QByteArray("create table if not exists ").append(table[0]).append(' ').append(table[1]));
        // createLayout passes this on as schema_name. Without it postgres_fdw would look in a
        // schema named like the foreign table's own on the coordinator, which need not be where
        // these tables were made.
        shard.schema = QString::fromUtf8(db.queryValue("select current_schema()"));
        // Asked of the server because an address may leave the user out, and the user mapping
        // needs a name.
        shard.user = QString::fromUtf8(db.queryValue("select current_user"));
        db.execute("commit");
    } catch (const Failure &failure) {
        throw Failure(QCoreApplication::translate("PostgresShards", "shard %1: %2").arg(index).arg(failure.message()));
    }
    // The address's own password comes first, then the one libpq found by itself, since the
    // coordinator's server process does not see this program's environment. db is declared outside
    // the try so that it can still be asked here.
    shard.password = shard.address.hasPassword() ? shard.address.password() : db.passwordUsed();
}

// The foreign server's options: the address's own, and postgres_fdw's.
QMap<QString, QString> serverOptionsFor(const PostgresAddress &address)
{
    QMap<QString, QString> options;
    for (const auto &[key, value] : address.settings())
        if (isServerOption(key))
            options.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    // What the address sets wins: with connect_timeout=3 in it the server gets 3, otherwise 10.
    for (const auto &setting : fdwSettings)
        if (!options.contains(QString::fromLatin1(setting[0])))
            options.insert(QString::fromLatin1(setting[0]), QString::fromLatin1(setting[1]));
    return options;
}

QString optionList(PostgresConnection &db, const QMap<QString, QString> &options)
{
    // The result looks like options ("host" 'db1', "port" '5432'), in key order because QMap
    // iterates that way. Callers pass at least one option, so the list is never empty.
    QStringList parts;
    for (auto it = options.begin(); it != options.end(); ++it)
        parts.append(QString::fromUtf8(db.identifier(it.key()) + ' ' + db.literal(it.value())));
    return QStringLiteral("options (%1)").arg(parts.join(u", "));
}

// A foreign server's options as name=value lines, from the catalog.
QMap<QString, QString> serverOptionsOf(PostgresConnection &db, const QString &server)
{
    QMap<QString, QString> options;
    const QByteArray name = server.toUtf8();
    const char *const values[] = { name.constData() };
    db.queryRows("select unnest(srvoptions) from pg_foreign_server where srvname = $1", 1, values,
        [&](const char *const *value, const int *length) {
            const QString line = QString::fromUtf8(value[0], length[0]);
            // Only the first equals sign separates: options=-c a=b gives the key options and the
            // value -c a=b.
            options.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        });
    return options;
}

// Lines describing what of the layout is already there: empty when nothing.
QStringList whatIsThere(PostgresConnection &db)
{
    QStringList there;
    // to_regclass gives null for a missing table instead of an error, which would abort the
    // transaction that createLayout still needs.
    db.queryRows("select relname, relkind from pg_class where oid in (to_regclass('words'), "
                 "to_regclass('word_counts'))",
        0, nullptr, [&](const char *const *value, const int *length) {
            there.append(QStringLiteral("table %1 (kind %2)")
                             .arg(QString::fromUtf8(value[0], length[0]), QString::fromUtf8(value[1], length[1])));
        });
    // The escaped underscores match only themselves; a bare one in LIKE would match any character.
    // Servers are looked for apart from the tables because they remain when only the tables are
    // dropped.
    db.queryRows("select srvname from pg_foreign_server where srvname like 'lexo\\_shard\\_%'", 0, nullptr,
        [&](const char *const *value, const int *length) {
            there.append(QStringLiteral("foreign server %1").arg(QString::fromUtf8(value[0], length[0])));
        });
    return there;
}

// Whether the coordinator is laid out for exactly these shards.
bool isPreparedFor(PostgresConnection &db, const std::vector<Shard> &shards)
{
    for (const auto &table : tables) {
        const QByteArray name(table[0]);
        const char *const values[] = { name.constData() };
        QStringList partitions;
        // A plain table of the same name has no foreign partitions, so its list is empty and
        // differs from the expected one, which has an entry per shard.
        db.queryRows("select c.relname || ' ' || s.srvname from pg_inherits i "
                     "join pg_class c on c.oid = i.inhrelid join pg_foreign_table f on f.ftrelid = c.oid "
                     "join pg_foreign_server s on s.oid = f.ftserver "
                     "where i.inhparent = to_regclass($1) order by c.relname",
            1, values, [&](const char *const *value, const int *length) {
                partitions.append(QString::fromUtf8(value[0], length[0]));
            });
        QStringList expected;
        for (std::size_t i = 0; i < shards.size(); ++i)
            expected.append(partitionName(table[0], int(i) + 1) + u' ' + shards[i].server());
        // Follows the query's order by name, in which words_shard_10 comes before words_shard_2.
        expected.sort();
        if (partitions != expected)
            return false;
    }
    for (const Shard &shard : shards) {
        const QMap<QString, QString> options = serverOptionsOf(db, shard.server());
        // Only where a shard lives is compared, so another fetch_size still counts as prepared. An
        // option missing on both sides reads as empty twice and is equal.
        for (const char *key : { "host", "hostaddr", "port", "dbname" })
            if (options.value(QString::fromLatin1(key)) != shard.serverOptions.value(QString::fromLatin1(key)))
                return false;
    }
    return true;
}

// Runs in the transaction prepareShards began. PostgreSQL can roll back these statements too, so a
// failure halfway leaves no part of the layout behind.
void createLayout(PostgresConnection &db, const std::vector<Shard> &shards)
{
    db.execute("create extension if not exists postgres_fdw");
    for (const Shard &shard : shards) {
        const QByteArray server = db.identifier(shard.server());
        // Both texts go in through one arg call, because a chained second call would also replace
        // a %2 that stands inside an option's value.
        db.execute(sql(QStringLiteral("create server %1 foreign data wrapper postgres_fdw %2")
                           .arg(QString::fromUtf8(server), optionList(db, shard.serverOptions))));
        // The mapping holds for the coordinator role that runs this; another role needs one of its
        // own to reach the shards.
        QMap<QString, QString> mapping { { u"user"_qs, shard.user } };
        if (!shard.password.isEmpty())
            mapping.insert(u"password"_qs, shard.password);
        db.execute(sql(QStringLiteral("create user mapping for current_user server %1 %2")
                           .arg(QString::fromUtf8(server), optionList(db, mapping))));
    }
    const int modulus = int(shards.size());
    for (const auto &table : tables) {
        const QString name = QString::fromLatin1(table[0]);
        db.execute(sql(QStringLiteral("create table %1 %2 partition by hash (wf_word)")
                           .arg(QString::fromUtf8(db.identifier(name)), QString::fromLatin1(table[1]))));
        // Remainders run from 0 to modulus - 1, so every hash has exactly one partition: with 3
        // shards, remainder 0 goes to words_shard_1 and remainder 2 to words_shard_3.
        for (int i = 0; i < modulus; ++i) {
            const Shard &shard = shards[std::size_t(i)];
            db.execute(
                sql(QStringLiteral("create foreign table %1 partition of %2 "
                                   "for values with (modulus %3, remainder %4) server %5 %6")
                        .arg(QString::fromUtf8(db.identifier(partitionName(table[0], i + 1))),
                            QString::fromUtf8(db.identifier(name)))
                        .arg(modulus)
                        .arg(i)
                        .arg(QString::fromUtf8(db.identifier(shard.server())),
                            optionList(db, { { u"schema_name"_qs, shard.schema }, { u"table_name"_qs, name } }))));
        }
    }
}

// Returns a key to compare, not a yes or no. The user is left out, so two addresses that differ
// only in the user give the same key.
QString sameDatabase(const PostgresAddress &address)
{
    return QString::fromUtf8(address.value("host") + '\n' + address.value("hostaddr") + '\n' + address.value("port")
        + '\n' + address.value("dbname"));
}

} // namespace

ShardSetup prepareShards(const QString &coordinatorUri, const QStringList &shardUris)
{
    if (shardUris.isEmpty())
        throw Failure(
            QCoreApplication::translate("PostgresShards", "--init-shards needs at least one --shard address"));
    const PostgresAddress coordinator = PostgresAddress::parse(coordinatorUri);
    std::vector<Shard> shards;
    // Starting with the coordinator's key lets the one lookup below catch both a shard that is the
    // coordinator and a shard given twice.
    QStringList places { sameDatabase(coordinator) };
    for (int i = 0; i < shardUris.size(); ++i) {
        Shard shard;
        shard.uri = shardUris[i];
        try {
            shard.address = PostgresAddress::parse(shard.uri);
        } catch (const Failure &failure) {
            throw Failure(
                QCoreApplication::translate("PostgresShards", "shard %1: %2").arg(i + 1).arg(failure.message()));
        }
        const QString place = sameDatabase(shard.address);
        if (places.contains(place))
            throw Failure(QCoreApplication::translate("PostgresShards",
                "shard %1 (%2) is the coordinator or another shard: each shard needs a "
                "database of its own")
                              .arg(i + 1)
                              .arg(shard.address.place()));
        places.append(place);
        shard.serverName = QStringLiteral("lexo_shard_%1").arg(i + 1);
        shard.serverOptions = serverOptionsFor(shard.address);
        shards.push_back(std::move(shard));
    }

    // The coordinator is looked at first, so that one in the way leaves the
    // shards as they were too.
    PostgresConnection db;
    db.open(coordinatorUri);
    db.execute("begin");
    ShardSetup setup;
    QStringList where;
    for (const Shard &shard : shards)
        where.append(QStringLiteral("%1 on %2").arg(shard.server(), shard.address.place()));
    const QStringList there = whatIsThere(db);
    if (there.isEmpty()) {
        // Every shard must be done before createLayout, which needs the schema and user found
        // there. Each commits by itself, so if a later one fails, the earlier ones keep their
        // tables and a new run passes over them.
        for (std::size_t i = 0; i < shards.size(); ++i)
            prepareShard(shards[i], int(i) + 1);
        createLayout(db, shards);
        db.execute("commit");
        setup.changed = true;
        setup.report.append(QStringLiteral("Shards : %1 prepared as the coordinator of %2 shards: tables words and "
                                           "word_counts partitioned by hash of wf_word")
                                .arg(db.serverName())
                                .arg(shards.size()));
    } else if (isPreparedFor(db, shards)) {
        // Only reading was done, so the transaction ends before the shards are contacted. What
        // prepareShard learns in this branch is not written to the coordinator.
        db.execute("rollback");
        // A shard whose tables went missing gets them back.
        for (std::size_t i = 0; i < shards.size(); ++i)
            prepareShard(shards[i], int(i) + 1);
        setup.report.append(QStringLiteral("Shards : %1 is already the coordinator of these %2 shards: nothing changed")
                                .arg(db.serverName())
                                .arg(shards.size()));
    } else {
        db.execute("rollback");
        db.fail(QStringLiteral("the database holds %1, which is not laid out for these shards; nothing was "
                               "changed (drop them, or prepare another database)")
                    .arg(there.join(u", ")));
    }
    // Reached only when the layout was made or already matched, as fail above throws.
    for (const QString &line : where)
        setup.report.append(QStringLiteral("Shards : ") + line);
    return setup;
}

} // namespace lexo
