/*
 * Shows how far a corpus run has got, on a thread of its own. The counting threads add to shared
 * atomic counters; run() wakes at intervals, and draw() reads them, works out rate and time left,
 * and passes the text built by line() to the error output. finish() ends the thread and clears the
 * line, and the destructor calls it too, so an early exit still joins.
 */
#include "cli/CorpusProgress.h"

#include "cli/CliText.h"
#include "text/InterfaceLanguage.h"

#include <QLocale>
#include <cmath>

namespace lexo::cli {

namespace {

QString decimal(const QLocale &numbers, double value, int decimals)
{
    return numbers.toString(value, 'f', decimals);
}

QString bytesText(const QLocale &numbers, qint64 bytes)
{
    const double mib = double(bytes) / (1024.0 * 1024.0);
    // 1536 MiB reads "1.5 GiB"; below 10 MiB one decimal is kept, so small amounts still visibly
    // move.
    if (mib >= 1024.0)
        return CliText::tr("%1 GiB").arg(decimal(numbers, mib / 1024.0, 1));
    return CliText::tr("%1 MiB").arg(decimal(numbers, mib, mib < 10 ? 1 : 0));
}

QString rateText(const QLocale &numbers, double perSecond)
{
    if (perSecond >= 1e6)
        return CliText::tr("%1M", "millions").arg(decimal(numbers, perSecond / 1e6, 1));
    if (perSecond >= 1e3)
        return CliText::tr("%1k", "thousands").arg(decimal(numbers, perSecond / 1e3, 0));
    return decimal(numbers, perSecond, 0);
}

QString durationText(const QLocale &numbers, double seconds)
{
    // Rounded once, before splitting, so the fields agree: 3725 seconds gives 1:02:05, and 65
    // gives 1:05.
    const qint64 s = qint64(std::llround(seconds));
    const auto whole = [&numbers](qint64 n) { return numbers.toString(n); };
    // Digit by digit, so the leading zero is also in the locale's digits.
    const auto twoDigits = [&whole](qint64 n) { return whole(n / 10) + whole(n % 10); };
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(whole(s / 3600), twoDigits(s / 60 % 60), twoDigits(s % 60));
    return QStringLiteral("%1:%2").arg(whole(s / 60), twoDigits(s % 60));
}

} // namespace

CorpusProgress::CorpusProgress(
    ErrorOutput &out, bool enabled, const CorpusCounters &counters, qint64 totalFiles, qint64 totalBytes)
    : m_out(out)
    , m_numbers(progressNumbers())
    , m_counters(counters)
    , m_totalFiles(totalFiles)
    , m_totalBytes(totalBytes)
{
    // When disabled no thread exists, and finish() returns at its joinable() test.
    if (enabled)
        m_thread = std::thread([this] { run(); });
}

CorpusProgress::~CorpusProgress()
{
    finish();
}

QLocale CorpusProgress::progressNumbers()
{
    // The line is for people: Persian digits under Persian, otherwise the
    // digits and point of the English line, whatever the system's locale.
    QLocale numbers = installedInterfaceLanguage() == InterfaceLanguage::Persian
        ? QLocale(QLocale::Persian, QLocale::Iran)
        : QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers;
}

QString CorpusProgress::line(const QLocale &numbers, qint64 filesDone, qint64 totalFiles, qint64 bytesRead,
    qint64 totalBytes, double phrasesPerSecond, double secondsLeft)
{
    QStringList parts { CliText::tr("files %1/%2").arg(numbers.toString(filesDone), numbers.toString(totalFiles)) };
    parts.append(totalBytes >= 0
            ? CliText::tr("%1 of %2").arg(bytesText(numbers, bytesRead), bytesText(numbers, totalBytes))
            : bytesText(numbers, bytesRead));
    parts.append(CliText::tr("%1 phrases/s").arg(rateText(numbers, phrasesPerSecond)));
    if (secondsLeft >= 0)
        parts.append(CliText::tr("%1 left").arg(durationText(numbers, secondsLeft)));
    // The comma of the language: Persian and Arabic write "،".
    return parts.join(CliText::tr(", ", "between the parts of the progress line"));
}

void CorpusProgress::draw()
{
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    const qint64 bytes = m_counters.bytesRead.load(std::memory_order_relaxed);
    const qint64 phrases = m_counters.phrases.load(std::memory_order_relaxed);
    // Negative means unknown, and line() then leaves the part out.
    double left = -1;
    // Assumes the average speed so far holds: 100 of 300 MiB in 20 seconds leaves 40. The floor of
    // zero keeps an estimate when more bytes are read than were totalled.
    if (m_totalBytes > 0 && bytes > 0 && elapsed > 0)
        left = std::max(0.0, double(m_totalBytes - bytes) * elapsed / double(bytes));
    const QString text = line(m_numbers, m_counters.filesDone.load(std::memory_order_relaxed), m_totalFiles, bytes,
        m_totalBytes, elapsed > 0 ? double(phrases) / elapsed : 0.0, left);
    m_out.showProgress(text);
}

void CorpusProgress::run()
{
    // Held while drawing and released only during the waits, so finish() cannot set m_done halfway
    // through a draw.
    std::unique_lock lock(m_mutex);
    // A run that ends within half a second shows no line at all.
    if (m_wake.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_done; }))
        return;
    do
        draw();
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(250), [this] { return m_done; }));
}

void CorpusProgress::finish()
{
    if (!m_thread.joinable())
        return;
    {
        // Setting the flag under the mutex keeps the wake-up from falling between run()'s test and
        // its wait. The block ends before join(), since run() needs the mutex to return.
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
    // Only after the join, or a last draw could put the line back.
    m_out.clearProgress();
}

} // namespace lexo::cli
