#include "engine/AnalysisPass.h"

#include "engine/ParallelText.h"
#include "engine/PhraseOccurrences.h"
#include "engine/TextPipeline.h"
#include "store/MemoryWordStore.h"
#include "text/Failure.h"
#include "text/StringRules.h"

#include <QCoreApplication>
#include <algorithm>
#include <thread>

namespace lexo {

namespace {

// The content is fed to the pipeline this many code units at a time: the
// stop flag is looked at between pieces, and the text options' maps never
// hold more than one piece mapped.
constexpr qsizetype pieceUnits = qsizetype(1) << 16;

// The pass's end of the pipeline: every phrase that passes the tests becomes
// one row of the store, numbered from 0, and, for the explorer, a noted row.
class StoreSink final : public PhraseSink
{
public:
    StoreSink(
        AnalysisHost &host, const std::atomic_bool &terminated, WordStore &store, PassResult &result, StoredRows *noted)
        : m_host(host)
        , m_terminated(terminated)
        , m_store(store)
        , m_result(result)
        , m_noted(noted)
    {
    }

    bool stopRequested() override { return m_terminated.load(std::memory_order_relaxed); }
    int minimumLength() override { return m_host.minimumLength(); }
    // The phrases are counted by the threads into the memory store, which
    // is nothing but its counts: it is given no row.
    void rowsCountedElsewhere() { m_keepsRows = false; }
    void store(QStringView phrase, PhraseSpan span) override
    {
        // The running number is the id of the next row.
        if (m_keepsRows)
            m_store.insert(m_result.rowsStored, phrase);
        ++m_result.rowsStored;
        if (m_noted)
            m_noted->add(phrase, TextSpan { qint32(span.start), qint32(span.end) }, qint32(span.firstWord));
    }

private:
    AnalysisHost &m_host;
    const std::atomic_bool &m_terminated;
    WordStore &m_store;
    PassResult &m_result;
    StoredRows *m_noted;
    bool m_keepsRows = true;
};

// The content for the threads: the host's pieces, or the snapshot whole
// (the threads cut it without copying).
class ContentPieces final : public TextPieces
{
public:
    ContentPieces(AnalysisHost &host, const QString &content, bool streamed)
        : m_host(host)
        , m_content(content)
        , m_streamed(streamed)
    {
    }
    bool next(QString &piece) override
    {
        if (m_streamed)
            return m_host.nextContentPiece(piece);
        if (m_given)
            return false;
        m_given = true;
        piece = m_content;
        return true;
    }

private:
    AnalysisHost &m_host;
    const QString &m_content;
    bool m_streamed;
    bool m_given = false;
};

ParallelSettings parallelSettings(const PassSettings &settings)
{
    ParallelSettings parallel;
    parallel.threads = settings.threads;
    if (parallel.threads <= 0)
        parallel.threads = std::clamp(int(std::thread::hardware_concurrency()), 1, maxPassThreads);
    if (settings.stretchUnits > 0)
        parallel.chunkUnits = settings.stretchUnits;
    return parallel;
}

// Ranks, keeps the pass's rows, then hands the ranked rows to the host in
// batches.
void showRankedRows(AnalysisHost &host, WordStore &store, PassResult &result)
{
    const qint32 threshold = readInteger(host.thresholdText(), 1);
    ReportRows batch;
    qsizetype rank = 0;
    auto flush = [&] {
        host.addReportRows(batch);
        result.rowsShown += qint32(batch.size());
        // The host may keep the batch (shared): start a new one rather
        // than emptying it, which would copy it first.
        batch = ReportRows();
    };
    store.rankAndCommit(threshold, [&](QString phrase, QString count) {
        if (batch.isEmpty())
            batch.reserve(reportBatchRows);
        batch.append(ReportRow { rankCaption(++rank), std::move(phrase), std::move(count) });
        if (batch.size() == reportBatchRows)
            flush();
    });
    if (!batch.isEmpty())
        flush();
}

void runPass(const PassSettings &settings, AnalysisHost &host, const std::atomic_bool &terminated, WordStore &store,
    PassResult &result)
{
    if (terminated.load()) {
        host.addLog(threadTerminatedText());
        result.stopped = true;
        return;
    }
    // A shared snapshot of the content, which the pass reads a piece at a
    // time and never copies whole; or, from a host that streams it, the
    // pieces themselves.
    const bool streamed = host.streamsContent();
    const QString content = streamed ? QString() : host.readContent();
    if (content.size() > maxContentLength)
        throw Failure(QCoreApplication::translate(
            "WordList", "The text is too long to be split into words: %1 characters, at most %2.")
                          .arg(content.size())
                          .arg(maxContentLength));
    const PipelineRules rules(settings.textOptions, settings.splitNumber,
        settings.useRemoveList ? settings.removeList : QStringList(),
        settings.useIgnoreList ? settings.ignoreList : QStringList(), settings.stopWords);

    // From here on, every way out closes the store; a way out without the
    // store's commit (a failure) leaves its table as it was before the pass.
    struct CloseStore
    {
        WordStore &store;
        ~CloseStore() { store.close(); }
    } closeStore { store };

    store.open();
    store.clear();
    std::shared_ptr<StoredRows> noted = settings.recordSources ? std::make_shared<StoredRows>() : nullptr;
    StoreSink sink(host, terminated, store, result, noted.get());

    // A long text is split between threads: a snapshot's length is known,
    // a streamed text's from the host's estimate. By default only where
    // that is faster: into the memory store's counts. A store that keeps
    // rows takes them in text order on this thread, and the SQLite store
    // already encodes, counts and inserts them on threads of its own, so
    // splitting only added work there (measured: slower on every text);
    // the same holds for the explorer's notes. PassSettings::threads asks
    // for the split with every store.
    const ParallelSettings parallel = parallelSettings(settings);
    const qsizetype splitFrom = parallel.chunkUnits * parallelStretches;
    const bool gains = settings.threads > 1
        || (settings.threads == 0 && !settings.recordSources && dynamic_cast<MemoryWordStore *>(&store));
    const bool split = gains && parallel.threads > 1
        && (streamed ? host.contentSizeHint() >= splitFrom : content.size() >= splitFrom);
    bool stopped = false;
    bool enoughWords = false;
    if (split) {
        // The memory store's counts are made on every thread at once; the
        // rows of any other store, and the explorer's notes, go in text
        // order on this thread.
        auto *counts = dynamic_cast<MemoryWordStore *>(&store);
        const bool inOrder = settings.recordSources || !counts;
        if (counts)
            sink.rowsCountedElsewhere();
        ContentPieces pieces(host, content, streamed);
        const ParallelOutcome outcome
            = countInParallel(rules, settings.recordSources, pieces, parallel, terminated, sink, counts, inOrder);
        if (!inOrder)
            result.rowsStored += qint32(outcome.phrasesCounted);
        stopped = outcome.stopped;
        enoughWords = outcome.enoughWords;
    } else {
        TextPipeline pipeline(rules, sink, settings.recordSources);
        // The stop flag is polled before every phrase (by the pipeline) and
        // before every piece after the first, so a stop during a long
        // stretch without phrases is seen too; a stop after the last
        // piece's phrases is not one (as for a stop after the last phrase).
        auto feed = [&](QStringView piece, bool first) {
            if (!first && terminated.load(std::memory_order_relaxed))
                stopped = true;
            else
                pipeline.feed(piece);
            stopped = stopped || pipeline.stopped();
        };
        if (streamed) {
            QString piece;
            for (bool first = true; !stopped && host.nextContentPiece(piece); first = false)
                feed(piece, first);
        } else {
            for (qsizetype at = 0; at < content.size() && !stopped; at += pieceUnits)
                feed(QStringView(content).sliced(at, std::min(pieceUnits, content.size() - at)), at == 0);
        }
        enoughWords = !stopped && pipeline.finish();
        stopped = stopped || pipeline.stopped();
    }
    result.storedRows = std::move(noted);
    if (stopped) {
        host.addLog(threadTerminatedText());
        result.stopped = true;
    } else if (!enoughWords) {
        store.commit(); // too few words: the table stays empty
        return;
    }
    showRankedRows(host, store, result);
}

} // namespace

PassResult runAnalysisPass(
    const PassSettings &settings, AnalysisHost &host, const std::atomic_bool &terminated, WordStore &store)
{
    PassResult result;
    try {
        runPass(settings, host, terminated, store, result);
    } catch (const StoppedWhileWaiting &) {
        // Stopped before the pass could take the store: a stop like any other.
        host.addLog(threadTerminatedText());
        result.stopped = true;
    } catch (const Failure &failure) {
        // The store is closed by now; the counts say how far the pass got.
        result.failure = failure.message();
    }
    return result;
}

} // namespace lexo
