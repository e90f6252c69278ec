#include "cli/CorpusProgress.h"

#include <cmath>

namespace lexo::cli {

namespace {

QString bytesText(qint64 bytes)
{
    const double mib = double(bytes) / (1024.0 * 1024.0);
    if (mib >= 1024.0)
        return QString::number(mib / 1024.0, 'f', 1) + QStringLiteral(" GiB");
    return QString::number(mib, 'f', mib < 10 ? 1 : 0) + QStringLiteral(" MiB");
}

QString rateText(double perSecond)
{
    if (perSecond >= 1e6)
        return QString::number(perSecond / 1e6, 'f', 1) + u'M';
    if (perSecond >= 1e3)
        return QString::number(perSecond / 1e3, 'f', 0) + u'k';
    return QString::number(perSecond, 'f', 0);
}

QString durationText(double seconds)
{
    const qint64 s = qint64(std::llround(seconds));
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CorpusProgress::CorpusProgress(
    ErrorOutput &out, bool enabled, const CorpusCounters &counters, qint64 totalFiles, qint64 totalBytes)
    : m_out(out)
    , m_counters(counters)
    , m_totalFiles(totalFiles)
    , m_totalBytes(totalBytes)
{
    if (enabled)
        m_thread = std::thread([this] { run(); });
}

CorpusProgress::~CorpusProgress()
{
    finish();
}

QString CorpusProgress::line(qint64 filesDone, qint64 totalFiles, qint64 bytesRead, qint64 totalBytes,
    double phrasesPerSecond, double secondsLeft)
{
    QString text = QStringLiteral("files %1/%2, ").arg(filesDone).arg(totalFiles);
    if (totalBytes >= 0)
        text += QStringLiteral("%1 of %2").arg(bytesText(bytesRead), bytesText(totalBytes));
    else
        text += bytesText(bytesRead);
    text += QStringLiteral(", %1 phrases/s").arg(rateText(phrasesPerSecond));
    if (secondsLeft >= 0)
        text += QStringLiteral(", %1 left").arg(durationText(secondsLeft));
    return text;
}

void CorpusProgress::draw()
{
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    const qint64 bytes = m_counters.bytesRead.load(std::memory_order_relaxed);
    const qint64 phrases = m_counters.phrases.load(std::memory_order_relaxed);
    double left = -1;
    if (m_totalBytes > 0 && bytes > 0 && elapsed > 0)
        left = std::max(0.0, double(m_totalBytes - bytes) * elapsed / double(bytes));
    const QString text = line(m_counters.filesDone.load(std::memory_order_relaxed), m_totalFiles, bytes, m_totalBytes,
        elapsed > 0 ? double(phrases) / elapsed : 0.0, left);
    m_out.showProgress(text);
}

void CorpusProgress::run()
{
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
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
    m_out.clearProgress();
}

} // namespace lexo::cli
