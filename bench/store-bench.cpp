// Times the word stores on their own: every word of a UTF-8 text inserted
// as one row, then the ranked query, the way a pass with phrase size 1 and no
// lists uses them. Splits the cost of a companion run into reading, splitting,
// inserting and ranking, so that a slow run can be pinned on one of them.
//
//   lexo-bench-store sqlite|memory TEXT [DB]
//
// Prints one line of key=value pairs.

#include "store/MemoryWordStore.h"
#include "store/SqliteWordStore.h"
#include "text/WordList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s sqlite|memory TEXT [DB]\n", argv[0]);
        return 2;
    }
    const QByteArray kind = argv[1];
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(file.errorString()));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    const QString text = QString::fromUtf8(file.readAll());
    const qint64 readNs = clock.nsecsElapsed();

    std::unique_ptr<lexo::WordStore> store;
    if (kind == "sqlite")
        store = std::make_unique<lexo::SqliteWordStore>(
            argc == 4 ? QString::fromLocal8Bit(argv[3]) : lexo::SqliteWordStore::defaultFileName());
    else if (kind == "memory")
        store = std::make_unique<lexo::MemoryWordStore>();
    else {
        std::fprintf(stderr, "unknown store %s\n", argv[1]);
        return 2;
    }

    try {
        clock.restart();
        lexo::WordList words(text);
        const qint64 splitNs = clock.nsecsElapsed();

        clock.restart();
        store->open();
        store->clear();
        const qint64 openNs = clock.nsecsElapsed();

        clock.restart();
        for (qsizetype i = 0; i < words.size(); ++i)
            store->insert(qint32(i), words.at(i));
        const qint64 insertNs = clock.nsecsElapsed();

        clock.restart();
        const auto rows = store->rankedRows(1);
        const qint64 queryNs = clock.nsecsElapsed();

        clock.restart();
        store->close();
        const qint64 closeNs = clock.nsecsElapsed();

        std::printf("store=%s words=%lld distinct=%zu read_s=%.3f split_s=%.3f open_clear_s=%.3f insert_s=%.3f "
                    "insert_rows_per_s=%.0f query_s=%.3f close_s=%.3f\n",
            argv[1], static_cast<long long>(words.size()), rows.size(), readNs / 1e9, splitNs / 1e9, openNs / 1e9,
            insertNs / 1e9, words.size() / (insertNs / 1e9), queryNs / 1e9, closeNs / 1e9);
    } catch (const std::exception &e) {
        store->close();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
