// Times the remove list on its own: building the remover from a list file,
// read as the program reads it, and applying it to every word of a UTF-8
// text in order, the way a pass with phrase size 1 does, round after round.
// Gives the remover's share of a run without the rest of it, and a steady
// process to profile (perf record) while changing the remover.
//
//   lexo-bench-remover LIST TEXT [ROUNDS]
//
// Prints one line of key=value pairs: the median and the fastest round of
// the build and of the search, and how many words the list changed.

#include "lists/WordLists.h"
#include "text/PhraseRemover.h"
#include "text/WordList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s LIST TEXT [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc == 4 ? std::max(1, std::atoi(argv[3])) : 5;
    try {
        QStringList entries;
        lexo::loadList(entries, QString::fromLocal8Bit(argv[1]));
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(file.errorString()));
            return 1;
        }
        const QString text = QString::fromUtf8(file.readAll());
        const lexo::WordList words(text);

        std::vector<double> builds, searches;
        qsizetype changed = 0;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            const lexo::PhraseRemover remover(entries);
            builds.push_back(double(clock.nsecsElapsed()) / 1e9);

            clock.restart();
            QString out;
            changed = 0;
            for (qsizetype i = 0; i < words.size(); ++i)
                changed += remover.apply(words.at(i), out) ? 1 : 0;
            searches.push_back(double(clock.nsecsElapsed()) / 1e9);
        }
        std::printf("entries=%lld words=%lld changed=%lld rounds=%d build_s=%.4f build_min_s=%.4f search_s=%.4f "
                    "search_min_s=%.4f search_ns_per_word=%.1f\n",
            static_cast<long long>(entries.size()), static_cast<long long>(words.size()),
            static_cast<long long>(changed), rounds, median(builds), *std::min_element(builds.begin(), builds.end()),
            median(searches), *std::min_element(searches.begin(), searches.end()),
            median(searches) * 1e9 / double(std::max<qsizetype>(1, words.size())));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
