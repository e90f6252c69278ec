// Times the real main window on one text: File > Open File, then Tools >
// Start, and the time until the event log shows "Result : ". A timer on the
// window's thread ticks every millisecond meanwhile; the longest gap between
// two ticks is the longest time the window could not answer the user. Then
// the report view is filled to at least 300,000 rows and scrolled, timing
// each repaint.
//
//   lexo-bench-window TEXT     (run from a scratch folder, offscreen)
//   lexo-bench-window --open-only TEXT
//                              only File > Open File: how long the window is
//                              busy reading a text (one near the content
//                              box's capacity, say) before it answers again
//
// Prints one line of key=value pairs.

#include "ui/LexoApplication.h"
#include "ui/TForm1.h"
#include "ui/UserPrompts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#ifdef Q_OS_LINUX
#include <time.h>
#endif

namespace {

constexpr int scrolledRows = 300000;
constexpr int scrollSteps = 60;
constexpr int timeoutMs = 30 * 60 * 1000;

// Watches the event log for the "Result : " line the moment it is written.
class ResultWatch
{
public:
    ResultWatch(QTextDocument *log, const QElapsedTimer &clock)
        : m_log(log)
        , m_clock(clock)
        , m_scanned(log->blockCount())
    {
        QObject::connect(log, &QTextDocument::contentsChanged, log, [this] { scan(); });
    }

    qint64 resultAt() const { return m_resultAt; }

private:
    void scan()
    {
        for (; m_scanned < m_log->blockCount() && m_resultAt < 0; ++m_scanned) {
            if (m_log->findBlockByNumber(m_scanned).text().contains(QLatin1String(" - Result : ")))
                m_resultAt = m_clock.nsecsElapsed();
        }
        // The line being written may still be incomplete: look at it again.
        if (m_resultAt < 0 && m_scanned > 0)
            --m_scanned;
    }

    QTextDocument *m_log;
    const QElapsedTimer &m_clock;
    int m_scanned;
    qint64 m_resultAt = -1;
};

// CPU time the calling thread has used, in nanoseconds; -1 where this bench
// cannot tell. Beside the wall-clock gaps it shows whether the window's thread
// was working through a gap or merely not given a core by a busy machine.
qint64 threadCpuNanoseconds()
{
#ifdef Q_OS_LINUX
    timespec now {};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
#endif
    return -1;
}

// Brings the tab page that holds `widget` to the front, so that it paints.
void showPageOf(QTabWidget *pages, QWidget *widget)
{
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(widget))
            pages->setCurrentIndex(i);
    }
}

} // namespace

int main(int argc, char **argv)
{
    lexo::LexoApplication app(argc, argv);
    const bool openOnly = argc == 3 && qstrcmp(argv[1], "--open-only") == 0;
    if (argc != 2 && !openOnly) {
        std::fprintf(stderr, "usage: %s [--open-only] TEXT\n", argv[0]);
        return 2;
    }
    const char *textPath = argv[argc - 1];
    // The start-up load reads both list files from the current folder; empty
    // ones keep the lists empty and the phrase size at 1.
    for (const char *name : { "removelist.list", "ignorelist.list" }) {
        QFile list(QString::fromLatin1(name));
        if (!list.exists() && list.open(QIODevice::WriteOnly))
            list.close();
    }

    TForm1 form;
    form.resize(1000, 700);
    form.show();
    // The window's controls, by object name, as a user's tools find them.
    auto *pgc1 = form.findChild<QTabWidget *>(QStringLiteral("pgc1"));
    auto *OpenFile1 = form.findChild<QAction *>(QStringLiteral("OpenFile1"));
    auto *Start1 = form.findChild<QAction *>(QStringLiteral("Start1"));
    auto *Memo_Log = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo_Log"));
    auto *ListView1 = form.findChild<QTreeView *>(QStringLiteral("ListView1"));
    if (!pgc1 || !OpenFile1 || !Start1 || !Memo_Log || !ListView1) {
        std::fprintf(stderr, "window-bench: a control of the main window is missing\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    form.userPrompts().setNextFileName(QString::fromLocal8Bit(textPath));
    OpenFile1->trigger();
    app.processEvents();
    const double loadSeconds = clock.nsecsElapsed() / 1e9;
    if (openOnly) {
        // The log's last line tells whether the text went into the box.
        const QString lastLine = Memo_Log->document()->lastBlock().text();
        std::printf("load_s=%.3f refused=%d\n", loadSeconds, lastLine.contains(QLatin1String("Error : ")) ? 1 : 0);
        return 0;
    }

    // The pass.
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    qint64 longestGapEnd = 0; // when it ended, to tell which part of the pass it was
    qint64 lastCpu = threadCpuNanoseconds();
    qint64 longestBusy = 0; // the most CPU time the thread spent between two ticks
    qint64 longestBusyEnd = 0;
    ResultWatch watch(Memo_Log->document(), clock);
    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (now - lastTick > longestGap) {
            longestGap = now - lastTick;
            longestGapEnd = now;
        }
        lastTick = now;
        const qint64 cpu = threadCpuNanoseconds();
        if (cpu - lastCpu > longestBusy) {
            longestBusy = cpu - lastCpu;
            longestBusyEnd = now;
        }
        lastCpu = cpu;
        if (watch.resultAt() >= 0)
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    probe.start();

    clock.restart();
    lastTick = 0;
    lastCpu = threadCpuNanoseconds();
    Start1->trigger(); // its own time counts as a stall, as it would for a user
    loop.exec();
    probe.stop();
    const qint64 resultAt = watch.resultAt();
    if (resultAt < 0) {
        std::fprintf(stderr, "no \"Result : \" line within %d s\n", timeoutMs / 1000);
        return 1;
    }
    const int resultRows = int(form.rows().size());

    // Scrolling a long report.
    if (resultRows < scrolledRows) {
        lexo::ReportRows filler;
        filler.reserve(scrolledRows - resultRows);
        for (int r = resultRows + 1; r <= scrolledRows; ++r)
            filler.append(
                { QStringLiteral("- %1 -").arg(r), QStringLiteral("filler phrase %1").arg(r), QStringLiteral("1") });
        form.appendReportRows(filler);
    }
    showPageOf(pgc1, ListView1);
    app.processEvents();
    QScrollBar *bar = ListView1->verticalScrollBar();
    qint64 slowestFrame = 0;
    for (int step = 0; step <= scrollSteps; ++step) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(int(qint64(bar->maximum()) * step / scrollSteps));
        ListView1->viewport()->repaint();
        slowestFrame = std::max(slowestFrame, frame.nsecsElapsed());
    }
    {
        QElapsedTimer frame;
        frame.start();
        ListView1->scrollToBottom();
        ListView1->viewport()->repaint();
        slowestFrame = std::max(slowestFrame, frame.nsecsElapsed());
    }

    std::printf("load_s=%.3f start_to_result_s=%.3f max_stall_ms=%.1f max_stall_end_s=%.3f max_stall_cpu_ms=%.1f "
                "max_stall_cpu_end_s=%.3f result_rows=%d rows=%lld scroll_frame_ms=%.1f\n",
        loadSeconds, resultAt / 1e9, longestGap / 1e6, longestGapEnd / 1e9, lastCpu < 0 ? -1.0 : longestBusy / 1e6,
        longestBusyEnd / 1e9, resultRows, static_cast<long long>(form.rows().size()), slowestFrame / 1e6);
    std::fflush(stdout);
    form.shutdownWorker();
    return 0;
}
