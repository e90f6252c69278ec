// lexomander-cli: the analysis of Tools > Start from the command line, for
// scripts and for many files, with the same pass and the same word store.

#include "cli/CliHost.h"
#include "cli/CliLanguage.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/CorpusRun.h"
#include "cli/CountsPass.h"
#include "cli/ErrorOutput.h"
#include "cli/InputText.h"
#include "cli/RowWriter.h"
#include "cli/ShardSetupRun.h"
#include "cli/StatisticsRun.h"
#include "documents/DocumentReader.h"
#include "engine/AnalysisPass.h"
#include "lists/FileEncoding.h"
#include "lists/FilePath.h"
#include "lists/StopWordList.h"
#include "lists/TextFile.h"
#include "lists/TextFileStream.h"
#include "lists/WordLists.h"
#include "lists/platform/SystemText.h"
#include "store/MemoryWordStore.h"
#include "store/PostgresWordStore.h"
#include "store/SqliteWordStore.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace lexo;
using namespace lexo::cli;

namespace {

// The pass's stop flag. Ctrl+C sets it, as Tools > Stop would; a second
// Ctrl+C ends the program at once. It is the program's one piece of
// process-wide mutable state, on purpose: a signal handler gets no argument
// and can reach nothing but a global, and a lock-free atomic is the only
// kind of object it may safely touch.
std::atomic_bool stopRequested { false };
static_assert(std::atomic_bool::is_always_lock_free);

extern "C" void onInterrupt(int)
{
    stopRequested.store(true);
    std::signal(SIGINT, SIG_DFL);
}

void loadCheckedList(QStringList &list, const QString &path, ErrorOutput &err)
{
    DecodingNotes notes;
    loadList(list, path, &notes);
    checkDecoding(path, notes, err);
}

// A corpus goes through the file-by-file front end: several inputs, a
// folder, or the memory store (whose memory then follows the distinct
// phrases, not the text). One file with a database keeps the pass's own
// path, which reads the file whole first, so that a file that cannot be
// decoded fails before the store is touched.
bool namesEncoding(const CliOptions &options)
{
    return !options.text.encoding.isSystemCodePage();
}

bool isCorpusRun(const CliOptions &options)
{
    if (options.variants)
        return true; // spellings are counted in memory
    if (options.table == TableKind::Counts)
        return true; // counted in memory first, as a corpus
    const bool oneFile = options.inputs.size() == 1 && (options.input == u"-" || !QFileInfo(options.input).isDir());
    // Files of a corpus are read in the system's code page: one file in a
    // named encoding goes through the pass, which reads it so.
    if (oneFile && namesEncoding(options))
        return false;
    if (options.store == StoreKind::Memory || options.inputs.size() > 1)
        return true;
    return !oneFile;
}

int runOnCorpus(const CliOptions &options, const PassSettings &pass, std::unique_ptr<WordStore> store, ErrorOutput &err)
{
    CorpusRunSettings settings;
    settings.inputs = options.inputs;
    settings.glob = options.glob;
    settings.split = options.split;
    settings.minLength = options.minLength;
    settings.minCount = options.minCount;
    if (pass.useRemoveList)
        settings.removeList = pass.removeList;
    if (pass.useIgnoreList)
        settings.ignoreList = pass.ignoreList;
    settings.textOptions = pass.textOptions;
    settings.stopWords = pass.stopWords;
    settings.progress = !options.quiet && platform::standardErrorIsTerminal();
    settings.announceDocuments = !options.quiet;
    settings.threads = std::max(1, QThread::idealThreadCount());
    settings.memoryLimit = options.memoryLimit;
    // Standard input is kept beside the database, where the next run finds
    // it should this one be killed; a server's database has no folder here.
    settings.spoolFolder
        = PostgresWordStore::isUri(options.db) ? QDir::currentPath() : QFileInfo(options.db).absolutePath();
    // One named file that cannot be opened fails the run as it always did.
    if (options.inputs.size() == 1 && options.input != u"-" && !QFileInfo(options.input).isDir())
        TextFileStream check(options.input);

    RowWriter writer(options.format, stdout, options.byteOrderMark, options.textCells);
    SpellingCounts spellings;
    if (options.variants) {
        settings.spellings = &spellings;
        writer.setSpellings(&spellings);
    }
    writer.begin();
    std::signal(SIGINT, onInterrupt);
    const CorpusRunResult result = runCorpus(settings, store.get(), writer, stopRequested, err);
    std::signal(SIGINT, SIG_DFL);
    writer.setTokens(result.rowsStored);
    writer.finish();
    err.line(QStringLiteral("Result : %1").arg(result.rowsShown));
    if (result.stopped)
        return 128 + SIGINT;
    return result.unreadable > 0 ? 1 : 0;
}

int run(const CliOptions &options, ErrorOutput &err)
{
    // What the window locks at Start, from the command line: a list is used
    // when a file is given for it.
    PassSettings settings;
    settings.splitNumber = options.split;
    settings.useRemoveList = !options.removeFile.isEmpty();
    settings.useIgnoreList = !options.ignoreFile.isEmpty();
    if (settings.useRemoveList)
        loadCheckedList(settings.removeList, options.removeFile, err);
    if (settings.useIgnoreList)
        loadCheckedList(settings.ignoreList, options.ignoreFile, err);
    // Options other than the exact rules are named, so that a count never
    // differs from the exact one without a word.
    settings.textOptions = options.text.text;
    if (!settings.textOptions.isExact())
        err.line(QStringLiteral("Options : ") + settings.textOptions.summary());
    if (!settings.textOptions.stopWords.isEmpty()) {
        DecodingNotes notes;
        settings.stopWords = readStopWordList(settings.textOptions.stopWords, &notes);
        if (notes.replacedBytes > 0)
            err.line(QStringLiteral("lexomander-cli: ")
                + CliText::tr("warning: %1")
                      .arg(replacedBytesMessage(settings.textOptions.stopWords, notes.replacedBytes)));
    }

    if (options.table == TableKind::Counts) {
        std::signal(SIGINT, onInterrupt);
        const int status = runCountsPass(options, settings, stopRequested, err);
        std::signal(SIGINT, SIG_DFL);
        return status;
    }
    if (options.statistics != StatisticsMode::None) {
        std::signal(SIGINT, onInterrupt);
        const int status = runStatistics(options, settings, stopRequested, err);
        std::signal(SIGINT, SIG_DFL);
        return status;
    }

    std::unique_ptr<WordStore> store;
    if (isCorpusRun(options)) {
        if (options.store != StoreKind::Memory && !options.variants)
            store = PostgresWordStore::isUri(options.db)
                ? std::unique_ptr<WordStore>(new PostgresWordStore(options.db, &stopRequested))
                : std::make_unique<SqliteWordStore>(options.db, &stopRequested);
        return runOnCorpus(options, settings, std::move(store), err);
    }
    if (options.store == StoreKind::Memory)
        store = std::make_unique<MemoryWordStore>();
    else if (PostgresWordStore::isUri(options.db))
        store = std::make_unique<PostgresWordStore>(options.db, &stopRequested);
    else
        store = std::make_unique<SqliteWordStore>(options.db, &stopRequested);

    RowWriter writer(options.format, stdout, options.byteOrderMark, options.textCells);
    // A text file in the system's code page is read a piece at a time as it
    // is counted, so the companion never holds its text; standard input, a
    // named encoding and documents are read whole first.
    QString content;
    std::unique_ptr<TextFileStream> stream;
    if (options.input != u"-" && options.text.encoding.isSystemCodePage() && !documentFormatByName(options.input))
        stream = openInputStream(options.input);
    else
        content = readInputContent(options.input, options.text.encoding, options.quiet, err);
    CliHost host
        = stream ? CliHost(options, std::move(stream), writer, err) : CliHost(options, std::move(content), writer, err);
    writer.begin();
    std::signal(SIGINT, onInterrupt);
    const PassResult result = runAnalysisPass(settings, host, stopRequested, *store);
    if (result.failure)
        throw Failure(*result.failure);
    std::signal(SIGINT, SIG_DFL);
    writer.setTokens(result.rowsStored);
    writer.finish();
    err.line(QStringLiteral("Result : %1").arg(result.rowsShown));
    // A stopped run shows what it counted, but a script must not take it
    // for the whole result: the shell's status for an interrupt.
    return stopRequested.load() ? 128 + SIGINT : 0;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // A pass over a book allocates and frees many middle-sized buffers one
    // after another. Keep freed heap memory for the next one instead of
    // handing it back at once: fresh pages from the system cost more here
    // than the counting itself. The largest buffers are still mapped and
    // returned on their own, so the peak stays where it was.
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
#endif
    QCoreApplication app(argc, argv);
#ifdef Q_OS_WIN
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
#else
    // Every byte of a file name kept, also one not valid in the locale.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(FilePath::argumentText(QByteArray(argv[i])));
#endif

    // --lang before anything is said, so that a usage error is said in it.
    installCliLanguage(requestedCliLanguage(arguments));

    // Every line on standard error goes through this one writer.
    ErrorOutput err(stderr);
    CliOptions options;
    try {
        options = parseCliOptions(arguments);
    } catch (const UsageError &error) {
        err.line(QStringLiteral("lexomander-cli: ") + error.message());
        err.text(u'\n' + usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs((versionText() + u'\n').toLocal8Bit().constData(), stdout);
        return 0;
    }
    for (const QString &warning : options.warnings)
        err.line(QStringLiteral("lexomander-cli: ") + warning);
    // The files of a corpus are read in the system's code page or by their
    // byte-order mark; a named encoding there would be silently ignored, so
    // it is refused. The statistics read every file on its own, in the
    // encoding named.
    if (namesEncoding(options) && isCorpusRun(options) && options.statistics == StatisticsMode::None) {
        err.line(QStringLiteral("lexomander-cli: ")
            + CliText::tr("--encoding applies to one input file, not to a folder or several inputs"));
        return 2;
    }

    QString failure;
    try {
        if (options.initShards)
            return runShardSetup(options, err);
        return run(options, err);
    } catch (const Failure &error) {
        failure = error.message();
    } catch (const std::bad_alloc &) {
        failure = CliText::tr("Out of memory");
    }
    std::fflush(stdout);
    // One line, whatever the message holds.
    failure.replace(u'\r', u' ').replace(u'\n', u' ');
    err.line(QStringLiteral("lexomander-cli: ") + failure);
    return 1;
}
