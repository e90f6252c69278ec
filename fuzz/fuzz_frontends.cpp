// One text through every front end that makes phrases: the analysis pass (as
// the window and the companion run it on one text), the corpus streamer
// (PhraseStream, fed the same text in pieces of any size) and the explorer's
// occurrences (PhraseOccurrences, built again from the pass's sources). All
// three must count the same phrases the same number of times.

#include "FuzzSupport.h"
#include "RecordingHost.h"
#include "engine/AnalysisPass.h"
#include "engine/PhraseOccurrences.h"
#include "engine/PhraseStream.h"
#include "store/MemoryWordStore.h"
#include "text/WordList.h"

#include <QHash>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace {

using namespace lexo;

// The settings come from the first four bytes, the text from the rest.
struct Case
{
    qint32 splitNumber = 1; // 0 to 4
    int minLength = 1; // 1 to 3
    bool useRemoveList = false;
    bool useIgnoreList = false;
    qsizetype pieceSize = 1; // 1 to 64 code units a piece for the streamer
    QString text;
    QStringList removeList;
    QStringList ignoreList;
};

Case caseFrom(const std::uint8_t *data, std::size_t size)
{
    Case c;
    if (size < 4)
        return c;
    c.splitNumber = data[0] % 5;
    c.minLength = 1 + data[1] % 3;
    c.useRemoveList = data[2] & 1;
    c.useIgnoreList = data[2] & 2;
    c.pieceSize = 1 + data[3] % 64;
    c.text = fuzz::unitsFromBytes(std::string_view(reinterpret_cast<const char *>(data) + 4, size - 4));
    // The lists hold words of the text itself, so that they take effect.
    const WordList words(c.text);
    if (words.size() > 0)
        c.removeList.append(words.at(0).toString());
    if (words.size() > 2)
        c.ignoreList.append(words.at(2).toString() + u' ' + words.at(words.size() - 1).toString());
    if (words.size() > 1)
        c.ignoreList.append(words.at(1).toString());
    return c;
}

using Counts = QHash<QString, qint64>;

void printCounts(const char *label, const Counts &counts)
{
    std::fprintf(stderr, "%s: %lld phrases\n", label, static_cast<long long>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        fuzz::printUnits("  phrase", it.key());
        std::fprintf(stderr, "    count %lld\n", static_cast<long long>(it.value()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Case c = caseFrom(data, size);

    // The pass, with the rows' sources kept for the explorer.
    testing::RecordingHost host;
    host.text = c.text;
    host.minLength = c.minLength;
    PassSettings settings;
    settings.splitNumber = c.splitNumber;
    settings.useRemoveList = c.useRemoveList;
    settings.useIgnoreList = c.useIgnoreList;
    settings.removeList = c.removeList;
    settings.ignoreList = c.ignoreList;
    settings.recordSources = true;
    MemoryWordStore store;
    const std::atomic_bool notStopped { false };
    const PassResult result = runAnalysisPass(settings, host, notStopped, store);
    LEXO_FUZZ_CHECK(!result.failure && !result.stopped);
    Counts byPass;
    for (const ReportRow &row : host.rows)
        byPass[row.phrase] += row.count.toLongLong();

    // The streamer, in pieces; the pass stores nothing from a text of no
    // more words than a phrase holds, and the corpus run does the same.
    const PhraseRules rules(c.splitNumber, c.useRemoveList ? c.removeList : QStringList(),
        c.useIgnoreList ? c.ignoreList : QStringList(), c.minLength);
    PhraseStream stream(rules);
    Counts byStream;
    qint64 streamed = 0;
    const auto sink = [&](QStringView phrase) {
        ++byStream[phrase.toString()];
        ++streamed;
    };
    for (qsizetype at = 0; at < c.text.size(); at += c.pieceSize)
        stream.feed(QStringView(c.text).sliced(at, qMin(c.pieceSize, c.text.size() - at)), sink);
    stream.finish(sink);
    if (!(stream.wordCount() > c.splitNumber)) {
        byStream.clear();
        streamed = 0;
    }
    if (byStream != byPass) {
        fuzz::printUnits("text", c.text);
        printCounts("pass", byPass);
        printCounts("stream", byStream);
    }
    LEXO_FUZZ_CHECK(byStream == byPass);
    LEXO_FUZZ_CHECK(streamed == result.rowsStored);

    // The explorer's occurrences, built from the pass's sources.
    PhraseOccurrences::Settings explorer;
    explorer.splitNumber = c.splitNumber;
    explorer.removeList = c.useRemoveList ? c.removeList : QStringList();
    const std::atomic_bool notCancelled { false };
    const PhraseOccurrences occurrences = PhraseOccurrences::build(c.text, explorer, result.sources, notCancelled);
    LEXO_FUZZ_CHECK(occurrences.invalidSources() == 0);
    LEXO_FUZZ_CHECK(occurrences.tokens() == result.rowsStored);
    LEXO_FUZZ_CHECK(occurrences.distinctPhrases() == byPass.size());
    for (auto it = byPass.cbegin(); it != byPass.cend(); ++it) {
        if (occurrences.countOf(it.key()) != it.value())
            fuzz::printUnits("phrase counted differently by the explorer", it.key());
        LEXO_FUZZ_CHECK(occurrences.countOf(it.key()) == it.value());
        LEXO_FUZZ_CHECK(qsizetype(occurrences.occurrencesOf(it.key()).size()) == it.value());
    }
    return 0;
}
