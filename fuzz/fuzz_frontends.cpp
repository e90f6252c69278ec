// One text through every front end that counts phrases: the analysis pass
// (as the window and the companion run it on one text), the text pipeline
// as a corpus run drives it (fed the same text in pieces of any size) and
// the explorer's occurrences (PhraseOccurrences, grouped from the rows the
// pass noted). All three must count the same phrases the same number of
// times, and every occurrence must lie inside the text.

#include "FuzzSupport.h"
#include "RecordingHost.h"
#include "engine/AnalysisPass.h"
#include "engine/PhraseOccurrences.h"
#include "engine/TextPipeline.h"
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
    TextOptions options; // groups or sliding, punctuation strip, case folding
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
    if (data[2] & 4)
        c.options.phraseMode = TextOptions::PhraseMode::Sliding;
    c.options.stripPunctuation = data[2] & 8;
    c.options.foldCase = data[2] & 16;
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

// Counts what the pipeline stores.
class CountingSink final : public PhraseSink
{
public:
    explicit CountingSink(int minLength)
        : m_minLength(minLength)
    {
    }
    int minimumLength() override { return m_minLength; }
    void store(QStringView phrase, PhraseSpan) override
    {
        ++counts[phrase.toString()];
        ++stored;
    }

    Counts counts;
    qint64 stored = 0;

private:
    int m_minLength;
};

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
    settings.textOptions = c.options;
    settings.recordSources = true;
    MemoryWordStore store;
    const std::atomic_bool notStopped { false };
    const PassResult result = runAnalysisPass(settings, host, notStopped, store);
    LEXO_FUZZ_CHECK(!result.failure && !result.stopped);
    Counts byPass;
    for (const ReportRow &row : host.rows)
        byPass[row.phrase] += row.count.toLongLong();

    // The pipeline in pieces, as a corpus run feeds a file; a text of too
    // few words gives nothing at all.
    const PipelineRules rules(c.options, c.splitNumber, c.useRemoveList ? c.removeList : QStringList(),
        c.useIgnoreList ? c.ignoreList : QStringList());
    CountingSink sink(c.minLength);
    TextPipeline pipeline(rules, sink);
    for (qsizetype at = 0; at < c.text.size(); at += c.pieceSize)
        pipeline.feed(QStringView(c.text).sliced(at, qMin(c.pieceSize, c.text.size() - at)));
    if (!pipeline.finish()) {
        sink.counts.clear();
        sink.stored = 0;
    }
    if (sink.counts != byPass) {
        fuzz::printUnits("text", c.text);
        printCounts("pass", byPass);
        printCounts("pipeline", sink.counts);
    }
    LEXO_FUZZ_CHECK(sink.counts == byPass);
    LEXO_FUZZ_CHECK(sink.stored == result.rowsStored);

    // The explorer's occurrences, grouped from the rows the pass noted.
    LEXO_FUZZ_CHECK(result.storedRows && result.storedRows->size() == result.rowsStored);
    const std::atomic_bool notCancelled { false };
    const PhraseOccurrences occurrences = PhraseOccurrences::build(result.storedRows, notCancelled);
    LEXO_FUZZ_CHECK(occurrences.tokens() == result.rowsStored);
    LEXO_FUZZ_CHECK(occurrences.distinctPhrases() == byPass.size());
    for (auto it = byPass.cbegin(); it != byPass.cend(); ++it) {
        if (occurrences.countOf(it.key()) != it.value())
            fuzz::printUnits("phrase counted differently by the explorer", it.key());
        LEXO_FUZZ_CHECK(occurrences.countOf(it.key()) == it.value());
        const auto spans = occurrences.occurrencesOf(it.key());
        LEXO_FUZZ_CHECK(qsizetype(spans.size()) == it.value());
        for (const PhraseOccurrences::TextSpan &span : spans)
            LEXO_FUZZ_CHECK(span.start >= 0 && span.start <= span.end && span.end <= c.text.size());
    }
    return 0;
}
