/*
 * Counts a corpus in memory, copies the counts into a database table and prints the ranking that
 * the table gives back. The stages run strictly one after the other: countCorpus fills a
 * BoundedCounts, its rows are inserted into a CountTable, the table ranks them and commits, and
 * only then does a RowWriter start on standard output. A store failure that throws on the way
 * therefore leaves no part of a result there. Messages and the final row count go to err.
 */
#include "cli/CountsPass.h"

#include "cli/CorpusCount.h"
#include "cli/CorpusProgress.h"
#include "cli/RowWriter.h"
#include "engine/AnalysisPass.h"
#include "lists/CorpusFiles.h"
#include "lists/platform/SystemText.h"
#include "store/BoundedCounts.h"
#include "store/PostgresAddress.h"
#include "store/PostgresCountTable.h"
#include "store/SqliteCountTable.h"
#include "text/StringRules.h"

#include <QDir>
#include <QThread>
#include <memory>

namespace lexo::cli {

namespace {

// Chooses the kind of table from the form of the address: what isUri() accepts goes to PostgreSQL,
// and all other text is taken as an SQLite database. The table is given a pointer to stop, so the
// flag has to outlive it.
std::unique_ptr<CountTable> countTableFor(const QString &db, const std::atomic_bool &stop)
{
    if (PostgresAddress::isUri(db))
        return std::make_unique<PostgresCountTable>(db, &stop);
    return std::make_unique<SqliteCountTable>(db, &stop);
}

} // namespace

int runCountsPass(const CliOptions &options, const PassSettings &pass, const std::atomic_bool &stop, ErrorOutput &err)
{
    const CorpusFiles corpus = findCorpusFiles(options.inputs, options.glob);
    for (const QString &problem : corpus.problems)
        err.line(QStringLiteral("lexomander-cli: ") + problem);
    for (const QString &notice : corpus.notices)
        err.line(QStringLiteral("lexomander-cli: ") + notice);
    int unreadable = int(corpus.problems.size());
    // Folders in which no file matched, and nothing else: nothing counted.
    if (corpus.files.isEmpty())
        ++unreadable;

    // A list whose switch is off is passed as an empty one, which means not used.
    const CorpusRules rules {
        PipelineRules(pass.textOptions, options.split, pass.useRemoveList ? pass.removeList : QStringList(),
            pass.useIgnoreList ? pass.ignoreList : QStringList()),
        options.minLength,
    };
    const qint32 threshold = readInteger(options.minCount, 1);
    const CorpusReport report = [&err](const QString &message) {
        std::fflush(stdout);
        err.line(QStringLiteral("lexomander-cli: ") + message);
    };
    // Which format each document was read as, as the other corpus runs say.
    const CorpusReport opened = [&](const QString &line) {
        if (options.quiet)
            return;
        std::fflush(stdout);
        err.line(line);
    };
    CorpusCounters counters;
    CorpusProgress progress(err, !options.quiet && platform::standardErrorIsTerminal(), counters, corpus.files.size(),
        corpusByteSize(corpus.files));
    BoundedCounts total(options.memoryLimit, QDir::tempPath());
    // At least one thread is asked for, whatever number the system reports.
    const CorpusOutcome outcome = countCorpus(
        corpus.files, rules, std::max(1, QThread::idealThreadCount()), stop, counters, total, report, opened);
    progress.finish();
    unreadable += outcome.unreadableFiles;
    if (outcome.stopped)
        err.line(threadTerminatedText());

    // The table holds what was counted, as words holds a stopped pass's
    // rows.
    const std::unique_ptr<CountTable> table = countTableFor(options.db, stop);
    // Declared after the table pointer and so destroyed before it: close() runs on a table that
    // still exists, also when a call below throws.
    struct CloseTable
    {
        CountTable &table;
        ~CloseTable() { table.close(); }
    } closeTable { *table };
    table->open();
    // Inserts from a count of 1 up, so the minimum count limits only the rows shown. With a
    // minimum of 5, a phrase counted 3 times is in the table but not in the ranking.
    total.forEachRankedRow(1, [&](QStringView phrase, quint32 count) { table->insert(phrase, count); });
    std::vector<RankedRow> ranked = table->rankedRows(threshold);
    table->commit();

    RowWriter writer(options.format, stdout, options.byteOrderMark, options.textCells);
    writer.begin();
    ReportRows rows;
    qsizetype rank = 0;
    for (RankedRow &row : ranked) {
        // The texts are moved out of ranked, which is not read again after this loop.
        rows.append(ReportRow { rankCaption(++rank), std::move(row.phrase), std::move(row.count) });
        if (rows.size() == 4096) {
            writer.write(rows);
            rows.resize(0);
        }
    }
    // Writes the remainder. It is empty when the number of rows is a multiple of 4096, and write()
    // then returns at once.
    writer.write(rows);
    // Must come before finish(), where CSV works out each row's share from this number.
    writer.setTokens(outcome.phrasesStored);
    writer.finish();
    err.line(QStringLiteral("Result : %1").arg(rank));
    // A stop decides the status even when some files were unreadable too.
    if (outcome.stopped)
        return 130;
    return unreadable > 0 ? 1 : 0;
}

} // namespace lexo::cli
