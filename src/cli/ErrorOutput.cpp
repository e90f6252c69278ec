/*
 * Lets several threads share one stream with a progress line at its bottom. The public methods
 * take the lock for a whole write, while put, drawProgress and wipeProgress count on their caller
 * holding it.
 */
#include "cli/ErrorOutput.h"

namespace lexo::cli {

ErrorOutput::ErrorOutput(std::FILE *out)
    : m_out(out)
{
}

void ErrorOutput::put(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_out);
}

// Back to the line's start, the line, and the rest of the old one wiped.
void ErrorOutput::drawProgress()
{
    put("\r" + m_progress + "\x1b[K");
}

void ErrorOutput::wipeProgress()
{
    put("\r\x1b[K");
}

void ErrorOutput::line(const QString &text)
{
    this->text(text + u'\n');
}

void ErrorOutput::text(const QString &text)
{
    // Converted before the lock is taken, so other threads wait only for the writing.
    const QByteArray bytes = text.toLocal8Bit();
    std::lock_guard lock(m_mutex);
    if (!m_progress.isEmpty())
        wipeProgress();
    put(bytes);
    // Wiping touched only the screen; m_progress still holds the text to draw again.
    if (!m_progress.isEmpty())
        drawProgress();
    std::fflush(m_out);
}

void ErrorOutput::showProgress(const QString &text)
{
    QByteArray bytes = text.toLocal8Bit();
    std::lock_guard lock(m_mutex);
    m_progress = std::move(bytes);
    drawProgress();
    std::fflush(m_out);
}

void ErrorOutput::clearProgress()
{
    std::lock_guard lock(m_mutex);
    // Without a line shown, no control codes reach the stream.
    if (m_progress.isEmpty())
        return;
    m_progress.clear();
    wipeProgress();
    std::fflush(m_out);
}

} // namespace lexo::cli
