/*
 * Takes a corpus from its list of inputs to ranked rows handed to the writer. The inputs are
 * resolved to files first, then counted either in a BoundedCounts, when there is no store, or
 * through the store. Both ways feed the same counters to the progress line, take that line down
 * once counting ends, and send their rows through RowBatches, which numbers them. The writer's
 * begin, setTokens and finish are left to the caller, as is turning the returned tallies into an
 * exit status.
 */
#include "cli/CorpusRun.h"

#include "cli/CliText.h"
#include "cli/CorpusCount.h"
#include "cli/CorpusProgress.h"
#include "engine/AnalysisPass.h"
#include "engine/SpellingCounts.h"
#include "lists/CorpusFiles.h"
#include "store/BoundedCounts.h"
#include "store/WordStore.h"
#include "text/StringRules.h"

#include <QDir>
#include <QFileInfo>

namespace lexo::cli {

namespace {

// Report rows go out a batch at a time, as the pass hands them over. With
// spellings, those of the rows in the batch, which the writer reads there.
class RowBatches
{
public:
    RowBatches(RowWriter &writer, SpellingCounts *spellings)
        : m_writer(writer)
        , m_spellings(spellings)
    {
    }

    // Ranks come from the order of the calls, starting at 1, so rows must be added in ranked
    // order.
    void add(QStringView phrase, const QString &count)
    {
        // A row written this way never enters m_batch, so a later flush() finds nothing to do.
        if (m_writer.takesSingleRows()) {
            m_writer.writeRow(++m_rank, phrase, count);
            return;
        }
        // The phrase is only a view, so the batch keeps a copy that lasts until the flush.
        m_batch.append(ReportRow { rankCaption(++m_rank), phrase.toString(), count });
        // With 10000 rows, two batches of 4096 go out from here and the last 1808 wait for the
        // caller's own flush().
        if (m_batch.size() == 4096)
            flush();
    }
    // Needs a SpellingCounts, so it may be called only when the constructor got one. A phrase's
    // spellings must be added before its row: the add() that fills the batch writes it at once,
    // and spellings added later would miss it.
    void addSpelling(QStringView phrase, QStringView spelling, quint32 count)
    {
        m_spellings->add(phrase, spelling, count);
    }
    void flush()
    {
        if (m_batch.isEmpty())
            return;
        m_writer.write(m_batch);
        // Empties the batch but keeps its room for the next one.
        m_batch.resize(0);
        // Written: their spellings are not needed again, unless the writer
        // holds the rows to the end.
        if (m_spellings && !m_writer.holdsRows())
            m_spellings->clear();
    }
    qint32 rows() const { return qint32(m_rank); }

private:
    RowWriter &m_writer;
    SpellingCounts *m_spellings;
    ReportRows m_batch;
    qsizetype m_rank = 0;
};

} // namespace

CorpusRunResult runCorpus(const CorpusRunSettings &settings, WordStore *store, RowWriter &writer,
    const std::atomic_bool &stop, ErrorOutput &err)
{
    CorpusRunResult result;
    const CorpusFiles corpus = findCorpusFiles(settings.inputs, settings.glob);
    for (const QString &problem : corpus.problems)
        err.line(QStringLiteral("lexomander-cli: ") + problem);
    for (const QString &notice : corpus.notices)
        err.line(QStringLiteral("lexomander-cli: ") + notice);
    result.unreadable = int(corpus.problems.size());
    // Folders in which no file matched, and nothing else: no count at all
    // is no result, whatever the exit status of an empty count would say.
    if (corpus.files.isEmpty())
        ++result.unreadable;

    // Both ways of counting get these same rules, so the choice of store does not change how
    // phrases are made.
    const CorpusRules rules {
        PipelineRules(
            settings.textOptions, settings.split, settings.removeList, settings.ignoreList, settings.stopWords),
        settings.minLength,
    };
    const qint32 threshold = readInteger(settings.minCount, 1);
    // Standard output is flushed first, so that on a terminal showing both streams the message
    // comes after what was already written there.
    const CorpusReport report = [&](const QString &message) {
        std::fflush(stdout);
        err.line(QStringLiteral("lexomander-cli: ") + message);
    };
    // Which format each document was read as, as the window logs it.
    const CorpusReport opened = [&](const QString &line) {
        if (!settings.announceDocuments)
            return;
        std::fflush(stdout);
        err.line(line);
    };
    // Declared before the progress line, which keeps a reference to them: locals are destroyed in
    // reverse order, so the counters outlive their reader.
    CorpusCounters counters;
    CorpusProgress progress(err, settings.progress, counters, corpus.files.size(), corpusByteSize(corpus.files));

    RowBatches rows(writer, settings.spellings);
    if (!store) {
        BoundedCounts total(settings.memoryLimit, QDir::tempPath());
        const CorpusOutcome outcome = countCorpus(corpus.files, rules, settings.threads, stop, counters, total, report,
            opened, settings.spellings != nullptr);
        // Counting is over, so the line is wiped before the messages and rows that follow.
        progress.finish();
        result.unreadable += outcome.unreadableFiles;
        result.stopped = outcome.stopped;
        if (outcome.stopped)
            err.line(threadTerminatedText());
        // The limit is held in bytes, and shifting by 20 bits gives MiB: the default 536870912 is
        // shown as 512.
        if (total.hasSpilled())
            err.line(QStringLiteral("lexomander-cli: ")
                + CliText::tr("the counts outgrew --memory-limit %1 MiB and are merged from disk")
                      .arg(settings.memoryLimit >> 20));
        QString countText; // rows of one count share one text
        // 0 stands for no text made yet. A first row counted 7 times differs from it and gets its
        // text, and the rows after it with 7 reuse that text until the count changes.
        quint32 countOfText = 0;
        const auto addRow = [&](QStringView phrase, quint32 count) {
            if (count != countOfText) {
                countText = decimalText(count);
                countOfText = count;
            }
            rows.add(phrase, countText);
        };
        if (settings.spellings)
            total.forEachRankedRowWithSpellings(threshold,
                [&](QStringView phrase, quint32 count, const std::vector<BoundedCounts::Spelling> &spellings) {
                    // Spellings go in ahead of their row, because addRow may flush the batch that
                    // needs them.
                    for (const BoundedCounts::Spelling &spelling : spellings)
                        rows.addSpelling(phrase, spelling.text, spelling.count);
                    addRow(phrase, count);
                });
        else
            total.forEachRankedRow(threshold, addRow);
        // Hands over the last batch, which is usually not full.
        rows.flush();
        result.rowsShown = rows.rows();
        result.rowsStored = outcome.phrasesStored;
        return result;
    }

    // Closes the store on every way out of the function, including an exception from one of the
    // calls below. It is set up before open(), so a failing open() is followed by close() too.
    struct CloseStore
    {
        WordStore &store;
        ~CloseStore() { store.close(); }
    } closeStore { *store };
    store->open();
    // Clears the store before counting, so that rows of an earlier run do not mix with this one's.
    store->clear();
    const CorpusOutcome outcome
        = storeCorpus(corpus.files, rules, stop, counters, *store, report, opened, settings.spoolFolder);
    progress.finish();
    result.unreadable += outcome.unreadableFiles;
    result.stopped = outcome.stopped;
    if (outcome.stopped)
        err.line(threadTerminatedText());
    // Reached after a stop as well, so what was stored until then is still ranked, committed and
    // shown. The count arrives as text here and needs no conversion.
    store->rankAndCommit(threshold, [&](const QString &phrase, const QString &count) { rows.add(phrase, count); });
    rows.flush();
    result.rowsShown = rows.rows();
    result.rowsStored = outcome.phrasesStored;
    return result;
}

} // namespace lexo::cli
