#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <mutex>

namespace lexo::cli {

// Standard error as the companion writes it: every writer (the run, the
// counting threads, the progress line) goes through one object, and each
// writes under its one lock, so lines never run into each other. While the
// progress line is shown, a line first wipes it, goes out on a line of its
// own, and the progress line is drawn again below it.
class ErrorOutput
{
public:
    explicit ErrorOutput(std::FILE *out);
    ErrorOutput(const ErrorOutput &) = delete;
    ErrorOutput &operator=(const ErrorOutput &) = delete;

    // One line: the text (in the locale's encoding) and a line end.
    void line(const QString &text);
    // Text as it is, without a line end of its own (the usage text).
    void text(const QString &text);

    // Shows the progress line in place of the one shown before, on the
    // terminal's current line, without a line end.
    void showProgress(const QString &text);
    // Wipes the progress line; nothing is shown until the next one.
    void clearProgress();

private:
    void put(const QByteArray &bytes);
    void drawProgress();
    void wipeProgress();

    std::FILE *m_out;
    std::mutex m_mutex;
    QByteArray m_progress; // the progress line shown, empty when none
};

} // namespace lexo::cli
