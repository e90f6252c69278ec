#pragma once

#include "cli/ErrorOutput.h"

#include <QLocale>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lexo::cli {

// What the counting threads have done so far; they add to it, the progress
// line reads it.
struct CorpusCounters
{
    std::atomic<qint64> filesDone { 0 };
    std::atomic<qint64> bytesRead { 0 };
    std::atomic<qint64> phrases { 0 };
};

// A progress line on a terminal: files done, bytes read, phrases per second
// and the time left, rewritten in place a few times a second while the
// corpus is counted, and wiped when counting ends. It shares the one
// standard error with every other line (ErrorOutput), which keeps it apart
// from them. Nothing is written when the stream is not a terminal: logs and
// pipes get only the result.
class CorpusProgress
{
public:
    // totalBytes < 0: unknown (standard input among the files).
    CorpusProgress(
        ErrorOutput &out, bool enabled, const CorpusCounters &counters, qint64 totalFiles, qint64 totalBytes);
    ~CorpusProgress();
    CorpusProgress(const CorpusProgress &) = delete;
    CorpusProgress &operator=(const CorpusProgress &) = delete;

    // Stops the updates and wipes the line.
    void finish();

    // The digits of the line in the language of --lang: Persian digits
    // under Persian, otherwise ASCII digits and a point.
    static QLocale progressNumbers();
    // The line for a state: "files 3/10, 1.5 GiB of 4.0 GiB, 2.1M phrases/s,
    // 0:42 left", its words in the language of --lang.
    static QString line(const QLocale &numbers, qint64 filesDone, qint64 totalFiles, qint64 bytesRead,
        qint64 totalBytes, double phrasesPerSecond, double secondsLeft);

private:
    void run();
    void draw();

    ErrorOutput &m_out;
    const QLocale m_numbers;
    const CorpusCounters &m_counters;
    const qint64 m_totalFiles;
    const qint64 m_totalBytes;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace lexo::cli
