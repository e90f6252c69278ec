// Times the result explorer's filter and sort on a large result: 500,000
// Persian-looking rows sorted whole by phrase, then a filter typed one key at
// a time (a key every 50 ms, as a quick typist), then a sort of the filtered
// rows back the other way. A timer on the window's thread
// ticks every millisecond meanwhile; the longest gap between two ticks is the
// longest time the window could not answer the user.
//
//   lexo-bench-explorer [ROWS]    (offscreen)
//
// Prints one line of key=value pairs.

#include "ui/ExplorerTableModel.h"
#include "ui/ExplorerWindow.h"
#include "ui/LexoApplication.h"
#include "ui/UserPrompts.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int keyIntervalMs = 50;
constexpr int timeoutMs = 10 * 60 * 1000;

// The longest gap between ticks of a 1 ms timer while `action` runs and until
// `done` holds.
struct Stalls
{
    double longestMs = 0;
    double elapsedS = 0;
};

template <typename Action, typename Done> Stalls measure(Action &&action, Done &&done)
{
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    clock.start();
    probe.start();
    action(loop);
    loop.exec();
    probe.stop();
    return Stalls { double(longest) / 1e6, double(clock.nsecsElapsed()) / 1e9 };
}

} // namespace

int main(int argc, char **argv)
{
    lexo::LexoApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 500000;

    lexo::ExplorerInput input;
    input.rows.reserve(rows);
    for (int i = 0; i < rows; ++i)
        input.rows.append(
            lexo::ReportRow { QString(), QStringLiteral("واژه%1 کتاب").arg(i), QString::number(rows - i) });
    lexo::UserPrompts prompts;
    lexo::ExplorerWindow window(prompts);
    window.resize(960, 680);
    window.show();

    QElapsedTimer load;
    load.start();
    window.setInput(input);
    const double setInputS = double(load.nsecsElapsed()) / 1e9;

    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("FilterEdit"));
    auto *table = window.findChild<QTableView *>(QStringLiteral("ResultTable"));
    if (!filter || !table) {
        std::fprintf(stderr, "explorer-bench: a control of the explorer is missing\n");
        return 1;
    }
    const auto idle = [&] { return !window.isBusy(); };
    measure([](QEventLoop &) {}, idle); // the first grouping and query

    // Every row, sorted by phrase: the sort the filter does not shrink.
    const int sortedFull = table->model()->rowCount();
    const Stalls sortingFull = measure(
        [&](QEventLoop &) {
            table->horizontalHeader()->setSortIndicator(int(lexo::ExplorerColumn::Phrase), Qt::DescendingOrder);
        },
        idle);

    // Typed key by key: each key starts a new query over every row.
    const QString typed = QStringLiteral("9999");
    int next = 0;
    QTimer keys;
    keys.setInterval(keyIntervalMs);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (next < typed.size())
            filter->insert(typed.mid(next++, 1));
        else
            keys.stop();
    });
    const Stalls typing = measure(
        [&](QEventLoop &) { keys.start(); }, [&] { return next == typed.size() && !keys.isActive() && idle(); });
    const int shown = table->model()->rowCount();

    const Stalls sorting = measure(
        [&](QEventLoop &) {
            table->horizontalHeader()->setSortIndicator(int(lexo::ExplorerColumn::Phrase), Qt::AscendingOrder);
        },
        idle);

    const Stalls clearing = measure([&](QEventLoop &) { filter->clear(); }, idle);

    std::printf("rows=%d set_input_s=%.3f full_sort_rows=%d full_sort_s=%.3f full_sort_max_stall_ms=%.1f "
                "typing_s=%.3f typing_max_stall_ms=%.1f shown=%d filtered_sort_s=%.3f filtered_sort_max_stall_ms=%.1f "
                "clear_s=%.3f clear_max_stall_ms=%.1f\n",
        rows, setInputS, sortedFull, sortingFull.elapsedS, sortingFull.longestMs, typing.elapsedS, typing.longestMs,
        shown, sorting.elapsedS, sorting.longestMs, clearing.elapsedS, clearing.longestMs);
    return 0;
}
