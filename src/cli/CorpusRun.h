#pragma once

#include "cli/ErrorOutput.h"
#include "cli/RowWriter.h"
#include "text/TextOptions.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstddef>

namespace lexo {
class WordStore;
} // namespace lexo

namespace lexo::cli {

// One analysis over a corpus: files and folders, read a piece at a time.
struct CorpusRunSettings
{
    QStringList inputs; // files, folders, "-" for standard input
    QString glob = QStringLiteral("*.txt"); // names of the files taken from folders
    int split = 1;
    int minLength = 1;
    QString minCount = QStringLiteral("1"); // threshold text, read like the window's field
    QStringList removeList; // empty: not used
    QStringList ignoreList; // empty: not used
    TextOptions textOptions; // applied to every file, and to both lists
    QStringList stopWords; // the list textOptions.stopWords names
    bool progress = false; // a progress line on err (a terminal)
    bool announceDocuments = true; // "Open File : <name> (PDF, 12 pages)" on err for each document
    int threads = 1; // files counted at once, with the memory store
    // Bytes the memory store's counts may take before they go to disk (in a
    // private folder in the system's temporary folder, removed at the end).
    std::size_t memoryLimit = std::size_t(512) << 20;
    QString spoolFolder; // where a database store keeps standard input: the database's folder
    SpellingCounts *spellings = nullptr; // counts each row's spellings too (memory store only)
};

struct CorpusRunResult
{
    qint32 rowsShown = 0;
    qint64 rowsStored = 0; // phrases counted, before the minimum count
    bool stopped = false;
    // Files or folders that could not be read (each reported on err).
    int unreadable = 0;
};

// Counts the corpus with the analysis pass's rules and writes the ranked
// rows: in memory when store is null (files in parallel, memory bounded by
// the distinct phrases), else through store, file after file, with the
// pass's clear, inserts and ranked query. Log lines and reports go to err.
// A store failure throws lexo::Failure after the store is closed.
CorpusRunResult runCorpus(const CorpusRunSettings &settings, WordStore *store, RowWriter &writer,
    const std::atomic_bool &stop, ErrorOutput &err);

} // namespace lexo::cli
