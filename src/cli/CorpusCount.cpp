#include "cli/CorpusCount.h"

#include "cli/CliText.h"
#include "cli/StandardInputSpool.h"
#include "documents/DocumentReader.h"
#include "engine/ParallelText.h"
#include "engine/PassSettings.h"
#include "engine/TextPipeline.h"
#include "lists/TextFile.h"
#include "lists/TextFileStream.h"
#include "store/BoundedCounts.h"
#include "store/MemoryWordStore.h"
#include "store/WordStore.h"
#include "text/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lexo::cli {

namespace {

QString fileName(const FilePath &path)
{
    return path.isStandardInput() ? path.shown() : CliText::tr("file \"%1\"").arg(path.shown());
}

QString readAsEmptyMessage(const FilePath &path)
{
    return CliText::tr("The %1 is read as empty: the bytes after its UTF-8 mark are not valid UTF-8")
        .arg(fileName(path));
}

// What the text of a file read whole does not show, as warnings.
void reportWarnings(const FilePath &path, const DecodingNotes &notes, const CorpusReport &report)
{
    const QString name = path.isStandardInput() ? QString() : path.text();
    if (notes.replacedBytes > 0)
        report(CliText::tr("warning: %1").arg(replacedBytesMessage(name, notes.replacedBytes)));
    if (notes.changedWhileRead)
        report(CliText::tr("warning: %1").arg(changedWhileReadMessage(name)));
}

// Stopped: a stop ended the file early; StoppedCounts: the same, and its
// phrases so far count (its end could not have made it empty).
enum class FileEnd { Counted, Empty, Unreadable, Stopped, StoppedCounts };

// Takes the spelling of each phrase as it stood in the text.
using SpellingTake = std::function<void(QStringView phrase, const QString &spelling)>;

// The phrases of one file go to a callable; the stop flag ends the making.
template <typename Take> class CallSink final : public PhraseSink
{
public:
    CallSink(const std::atomic_bool &stop, int minimumLength, Take &take)
        : m_stop(stop)
        , m_minimumLength(minimumLength)
        , m_take(take)
    {
    }
    bool stopRequested() override { return m_stop.load(std::memory_order_relaxed); }
    int minimumLength() override { return m_minimumLength; }
    void store(QStringView phrase, PhraseSpan span) override
    {
        m_take(phrase);
        ++phrases;
        if (spell)
            (*spell)(phrase, pipeline->spelling(span));
    }
    qint64 phrases = 0; // handed over since the last look
    // Where each phrase's spelling goes, and the pipeline that knows it.
    const SpellingTake *spell = nullptr;
    const TextPipeline *pipeline = nullptr;

private:
    const std::atomic_bool &m_stop;
    const int m_minimumLength;
    Take &m_take;
};

// Bytes the counting threads read at a time: each holds a piece several
// times over (its bytes, its text, the text with line breaks normalised), so
// it is kept small where many threads read at once within a memory budget.
constexpr qsizetype countingPieceBytes = qsizetype(1) << 20;
// What one counting thread holds besides its counts, reading such pieces.
constexpr std::size_t readingBytesPerThread = std::size_t(8) * countingPieceBytes;

// Reads one file through the pipeline, pieceBytes at a time, handing every
// phrase to take. The file is one text: its own "too few words" test, and no
// phrase runs into the next file. Returns how the file ended; words gets the
// file's word count.
template <typename Take>
FileEnd readPhrases(const FilePath &path, qsizetype pieceBytes, const CorpusRules &rules, const std::atomic_bool &stop,
    CorpusCounters &counters, const CorpusReport &report, const CorpusReport &opened, qint64 &words, Take &&take,
    const SpellingTake *spell = nullptr)
{
    // The sink hands on spellings through the pipeline that feeds it.
    const auto connect = [spell](auto &sink, TextPipeline &pipeline) {
        if (!spell)
            return;
        pipeline.keepSpellings();
        sink.spell = spell;
        sink.pipeline = &pipeline;
    };
    if (documentFormatByName(path.text())) {
        // A document is read whole (its bounds keep that small) and its text
        // goes through the same pipeline; a file with a document's name but
        // not its signature goes on as a text file.
        std::optional<Document> document;
        try {
            document = readDocument(path.text());
        } catch (const Failure &failure) {
            report(failure.message());
            return FileEnd::Unreadable;
        }
        if (document) {
            opened(openedDocumentLine(path.text(), *document));
            CallSink<Take> sink(stop, rules.minimumLength, take);
            TextPipeline pipeline(rules.pipeline, sink);
            connect(sink, pipeline);
            pipeline.feed(normaliseLineBreaks(document->text));
            counters.bytesRead.fetch_add(QFileInfo(path.text()).size(), std::memory_order_relaxed);
            words = pipeline.words();
            if (!pipeline.stopped())
                pipeline.finish();
            counters.phrases.fetch_add(std::exchange(sink.phrases, 0), std::memory_order_relaxed);
            return pipeline.stopped() ? FileEnd::StoppedCounts : FileEnd::Counted;
        }
    }
    std::optional<TextFileStream> stream;
    try {
        TextReadOptions options;
        options.pieceBytes = pieceBytes;
        stream.emplace(path, options);
    } catch (const Failure &failure) {
        report(failure.message());
        return FileEnd::Unreadable;
    }
    CallSink<Take> sink(stop, rules.minimumLength, take);
    TextPipeline pipeline(rules.pipeline, sink);
    connect(sink, pipeline);
    auto stoppedEnd = [&] {
        words = pipeline.words();
        return stream->mayStillBeEmptied() ? FileEnd::Stopped : FileEnd::StoppedCounts;
    };
    QString piece;
    qint64 bytesSeen = 0;
    try {
        while (stream->next(piece)) {
            if (stop.load(std::memory_order_relaxed))
                return stoppedEnd();
            pipeline.feed(piece);
            counters.bytesRead.fetch_add(stream->bytesRead() - bytesSeen, std::memory_order_relaxed);
            bytesSeen = stream->bytesRead();
            counters.phrases.fetch_add(std::exchange(sink.phrases, 0), std::memory_order_relaxed);
            if (pipeline.stopped())
                return stoppedEnd();
        }
    } catch (const Failure &failure) {
        report(failure.message());
        return FileEnd::Unreadable;
    }
    counters.bytesRead.fetch_add(stream->bytesRead() - bytesSeen, std::memory_order_relaxed);
    if (stream->isEmptiedByBadUtf8()) {
        report(readAsEmptyMessage(path));
        return FileEnd::Empty;
    }
    reportWarnings(path, stream->notes(), report);
    words = pipeline.words();
    pipeline.finish();
    counters.phrases.fetch_add(std::exchange(sink.phrases, 0), std::memory_order_relaxed);
    if (pipeline.stopped())
        return FileEnd::StoppedCounts;
    return FileEnd::Counted;
}

// A failure to write a file's counts to disk, thrown through the pipeline
// past the catch that reports a file as unreadable: it ends the run.
struct SpillFailure
{
    Failure failure;
};

BoundedCounts::SpillId spillOrThrow(BoundedCounts &total, MemoryWordStore &part)
{
    try {
        return total.spill(part);
    } catch (const Failure &failure) {
        throw SpillFailure { failure };
    }
}

// The file's pieces for the threads, counted as read.
class StreamPieces final : public TextPieces
{
public:
    StreamPieces(TextFileStream &stream, CorpusCounters &counters)
        : m_stream(stream)
        , m_counters(counters)
    {
    }
    bool next(QString &piece) override
    {
        const bool more = m_stream.next(piece);
        m_counters.bytesRead.fetch_add(m_stream.bytesRead() - m_seen, std::memory_order_relaxed);
        m_seen = m_stream.bytesRead();
        return more;
    }

private:
    TextFileStream &m_stream;
    CorpusCounters &m_counters;
    qint64 m_seen = 0;
};

// Only the minimum length is asked of it: the phrases go into counts.
class LengthOnly final : public PhraseSink
{
public:
    explicit LengthOnly(int minimum)
        : m_minimum(minimum)
    {
    }
    int minimumLength() override { return m_minimum; }
    void store(QStringView, PhraseSpan) override { }

private:
    int m_minimum;
};

// Whether one file is worth splitting between threads: a long text file (not
// a document, not standard input; its bytes stand for its code units).
bool splitsBetweenThreads(const FilePath &path, int threads)
{
    if (threads < 2 || path.isStandardInput() || documentFormatByName(path.text()))
        return false;
    const QFileInfo info(path.text());
    return info.isFile() && info.size() >= PassSettings().splitFromUnits();
}

// readPhrases() for a corpus of one long text file, on several threads: the
// same counts in fileCounts, its tables spilled past partLimit as one
// thread's would be.
FileEnd countOnThreads(const FilePath &path, const CorpusRules &rules, int threads, const std::atomic_bool &stop,
    CorpusCounters &counters, const CorpusReport &report, qint64 &words, qint64 &phrases, MemoryWordStore &fileCounts,
    std::size_t partLimit, const std::function<void(MemoryWordStore &)> &spill)
{
    std::optional<TextFileStream> stream;
    try {
        TextReadOptions options;
        options.pieceBytes = countingPieceBytes;
        stream.emplace(path, options);
    } catch (const Failure &failure) {
        report(failure.message());
        return FileEnd::Unreadable;
    }
    ParallelSettings settings;
    settings.threads = std::min(threads, maxPassThreads);
    settings.countsBudget = partLimit;
    settings.spill = spill;
    StreamPieces pieces(*stream, counters);
    LengthOnly sink(rules.minimumLength);
    ParallelOutcome outcome;
    try {
        outcome = countInParallel(rules.pipeline, false, pieces, settings, stop, sink, &fileCounts);
    } catch (const Failure &failure) {
        report(failure.message());
        return FileEnd::Unreadable;
    }
    words = outcome.words;
    phrases = outcome.phrasesCounted;
    counters.phrases.fetch_add(phrases, std::memory_order_relaxed);
    if (outcome.stopped)
        return stream->mayStillBeEmptied() ? FileEnd::Stopped : FileEnd::StoppedCounts;
    if (stream->isEmptiedByBadUtf8()) {
        report(readAsEmptyMessage(path));
        return FileEnd::Empty;
    }
    reportWarnings(path, stream->notes(), report);
    return FileEnd::Counted;
}

} // namespace

CorpusOutcome countCorpus(const QList<FilePath> &files, const CorpusRules &rules, int threads,
    const std::atomic_bool &stop, CorpusCounters &counters, BoundedCounts &total, const CorpusReport &report,
    const CorpusReport &opened, bool countSpellings)
{
    std::mutex reportLock;
    const CorpusReport reportOne = [&](const QString &message) {
        std::lock_guard lock(reportLock);
        report(message);
    };
    const CorpusReport openedOne = [&](const QString &line) {
        std::lock_guard lock(reportLock);
        opened(line);
    };

    struct Worker
    {
        CorpusOutcome outcome;
    };
    const int workerCount = std::max(1, std::min(threads, int(files.size())));
    std::vector<std::unique_ptr<Worker>> workers;
    workers.reserve(std::size_t(workerCount));
    for (int i = 0; i < workerCount; ++i)
        workers.push_back(std::make_unique<Worker>());
    std::atomic<qsizetype> nextFile { 0 };
    // A file's own counts go to disk past this, until the file is known to count.
    const std::size_t partLimit = total.partLimit(workerCount, readingBytesPerThread);

    // Counts that cannot go to disk fail the whole run, not one file: the
    // first such failure ends every thread and is thrown once they are done.
    std::atomic_bool failed { false };
    std::optional<Failure> failure;
    const auto fail = [&](const Failure &what) {
        std::lock_guard lock(reportLock);
        if (!failure)
            failure = what;
        failed.store(true);
    };

    auto countFiles = [&](Worker &worker) {
        for (;;) {
            const qsizetype index = nextFile.fetch_add(1);
            if (index >= files.size() || stop.load() || failed.load())
                return;
            MemoryWordStore fileCounts;
            std::vector<BoundedCounts::SpillId> spills;
            qint64 words = 0;
            qint64 phrases = 0;
            // Spellings are counted in the file's own counts, within its
            // budget, and spill and join the total with its phrases.
            const SpellingTake spell = [&fileCounts](QStringView phrase, const QString &spelling) {
                fileCounts.add(BoundedCounts::spellingKey(phrase, spelling), 1);
            };
            // One long file alone is split between the threads.
            const FileEnd end = files.size() == 1 && !countSpellings && splitsBetweenThreads(files[index], threads)
                ? countOnThreads(files[index], rules, threads, stop, counters, reportOne, words, phrases, fileCounts,
                    partLimit, [&](MemoryWordStore &part) { spills.push_back(spillOrThrow(total, part)); })
                : readPhrases(
                    files[index], countingPieceBytes, rules, stop, counters, reportOne, openedOne, words,
                    [&](QStringView phrase) {
                        fileCounts.add(phrase, 1);
                        if ((++phrases & 4095) == 0 && fileCounts.memoryBound() > partLimit)
                            spills.push_back(spillOrThrow(total, fileCounts));
                    },
                    countSpellings ? &spell : nullptr);
            // Every phrase goes into the one shared table as its file ends,
            // so none is held twice.
            const auto keep = [&] {
                worker.outcome.words += words;
                worker.outcome.phrasesStored += phrases;
                total.mergeFrom(fileCounts);
                for (const BoundedCounts::SpillId id : spills)
                    total.commit(id);
            };
            const auto drop = [&] {
                for (const BoundedCounts::SpillId id : spills)
                    total.discard(id);
            };
            switch (end) {
            case FileEnd::Counted:
                keep();
                break;
            case FileEnd::Unreadable:
            case FileEnd::Empty:
                drop();
                ++worker.outcome.unreadableFiles;
                break;
            case FileEnd::StoppedCounts:
                keep();
                worker.outcome.stopped = true;
                return;
            case FileEnd::Stopped:
                drop();
                worker.outcome.stopped = true;
                return;
            }
            counters.filesDone.fetch_add(1, std::memory_order_relaxed);
        }
    };

    auto work = [&](Worker &worker) {
        try {
            countFiles(worker);
        } catch (const SpillFailure &spill) {
            fail(spill.failure);
        } catch (const Failure &what) {
            fail(what);
        }
    };

    std::vector<std::thread> running;
    for (int i = 1; i < workerCount; ++i)
        running.emplace_back(work, std::ref(*workers[std::size_t(i)]));
    work(*workers[0]);
    for (std::thread &thread : running)
        thread.join();
    if (failure)
        throw *failure;

    CorpusOutcome outcome;
    for (const std::unique_ptr<Worker> &worker : workers) {
        outcome.words += worker->outcome.words;
        outcome.phrasesStored += worker->outcome.phrasesStored;
        outcome.unreadableFiles += worker->outcome.unreadableFiles;
    }
    outcome.stopped = stop.load();
    return outcome;
}

CorpusOutcome storeCorpus(const QList<FilePath> &files, const CorpusRules &rules, const std::atomic_bool &stop,
    CorpusCounters &counters, WordStore &store, const CorpusReport &report, const CorpusReport &opened,
    const QString &spoolFolder)
{
    CorpusOutcome outcome;
    qint32 nextId = 0;

    for (const FilePath &input : files) {
        if (stop.load()) {
            outcome.stopped = true;
            break;
        }
        FilePath path = input;
        std::optional<StandardInputSpool> spool;
        if (input.isStandardInput()) {
            // Standard input can be read only once; keep it to read it twice.
            try {
                spool.emplace(spoolFolder);
            } catch (const Failure &failure) {
                report(failure.message());
                ++outcome.unreadableFiles;
                continue;
            }
            path = FilePath(spool->path());
        }
        // An HTML page with a UTF-8 mark is a document; any other name with
        // the mark lacks a document's signature and is a text file.
        if (documentFormatByName(input.text()) != DocumentFormat::Html && holdsUndecodableText(path)) {
            report(readAsEmptyMessage(input));
            ++outcome.unreadableFiles;
            counters.filesDone.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        qint64 words = 0;
        const FileEnd end = readPhrases(path, TextReadOptions::defaultPieceBytes, rules, stop, counters, report, opened,
            words, [&](QStringView phrase) {
                store.insert(nextId++, phrase);
                ++outcome.phrasesStored;
            });
        if (end == FileEnd::Unreadable || end == FileEnd::Empty)
            ++outcome.unreadableFiles;
        outcome.words += words;
        if (end == FileEnd::Stopped || end == FileEnd::StoppedCounts || outcome.stopped) {
            outcome.stopped = true;
            break;
        }
        counters.filesDone.fetch_add(1, std::memory_order_relaxed);
    }
    return outcome;
}

} // namespace lexo::cli
