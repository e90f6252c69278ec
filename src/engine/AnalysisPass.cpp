#include "engine/AnalysisPass.h"

#include "text/Failure.h"
#include "text/PhraseRemover.h"
#include "text/StringRules.h"
#include "text/TextNormalizer.h"
#include "text/WordList.h"

#include <QSet>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace lexo {

namespace {

// The ignore list as the pass applies it. The test stops at the first entry
// equal to the phrase and then empties it, so only whether some entry is
// equal matters: a set of the entries' trimmed, lower-cased forms answers
// that with one look-up.
class IgnoreTest
{
public:
    explicit IgnoreTest(const QStringList &entries)
    {
        for (const QString &entry : entries)
            m_entries.insert(asciiLower(controlTrim(entry)));
    }

    bool isEmpty() const { return m_entries.isEmpty(); }

    bool matches(QStringView phrase)
    {
        const QStringView trimmed = controlTrim(phrase);
        m_key.resize(trimmed.size());
        char16_t *const key = reinterpret_cast<char16_t *>(m_key.data());
        const char16_t *const source = trimmed.utf16();
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            const char16_t c = source[i];
            key[i] = asciiLowerUnit(c);
        }
        return m_entries.contains(m_key);
    }

private:
    QSet<QString> m_entries;
    QString m_key; // reused, so a test allocates nothing once it has grown
};

QString rankCaption(qsizetype rank)
{
    return QStringLiteral("- ") + decimalText(rank) + QStringLiteral(" -");
}

// Sliding n-grams: every run of splitNumber words is a phrase. Sizes 0 and 1
// are single words in both modes.
bool slidesOverWords(const PassSettings &settings)
{
    return settings.textOptions.phraseMode == TextOptions::PhraseMode::Sliding && settings.splitNumber >= 2;
}

// Returns false when the stop flag ended the loop.
bool runPhraseLoop(const PassSettings &settings, AnalysisHost &host, const std::atomic_bool &terminated,
    WordStore &store, const WordList &words, PassResult &result)
{
    const PhraseRemover remover(settings.useRemoveList ? settings.removeList : QStringList());
    IgnoreTest ignoreTest(settings.useIgnoreList ? settings.ignoreList : QStringList());

    const qsizetype n = words.size();
    const qsizetype groupSize = settings.splitNumber < 2 ? 1 : settings.splitNumber;
    // Groups step over their own words; sliding phrases move one word on and
    // are always whole.
    const bool sliding = slidesOverWords(settings);
    const qsizetype step = sliding ? 1 : groupSize;
    const qsizetype end = sliding ? n - groupSize + 1 : n;
    QString joined; // reused phrase buffer for groups of several words
    QString removed; // phrase after removal, when an entry occurred
    for (qsizetype first = 0; first < end; first += step) {
        if (terminated.load(std::memory_order_relaxed)) {
            host.addLog(threadTerminatedText());
            return false;
        }

        QStringView phrase = words.phrase(first, std::min(groupSize, n - first), joined);

        if (!remover.isEmpty() && remover.apply(phrase, removed))
            phrase = removed;
        if (!ignoreTest.isEmpty() && ignoreTest.matches(phrase))
            continue;
        if (phrase.isEmpty())
            continue;
        if (phrase.size() < host.minimumLength())
            continue;
        // The running number is the id of the next row.
        store.insert(result.rowsStored, phrase);
        ++result.rowsStored;
        if (settings.recordSources)
            result.sources.push_back(qint32(first));
    }
    return true;
}

void showRankedRows(AnalysisHost &host, WordStore &store, PassResult &result)
{
    const qint32 threshold = readInteger(host.thresholdText(), 1);
    std::vector<RankedRow> ranked = store.rankedRows(threshold);
    // The pass's rows are kept before any of them is shown.
    store.commit();

    ReportRows batch;
    batch.reserve(std::min<qsizetype>(reportBatchRows, qsizetype(ranked.size())));
    qsizetype rank = 0;
    for (RankedRow &row : ranked) {
        batch.append(ReportRow { rankCaption(++rank), std::move(row.phrase), std::move(row.count) });
        if (batch.size() == reportBatchRows) {
            host.addReportRows(batch);
            result.rowsShown += qint32(batch.size());
            // The host may keep the batch (shared): start a new one rather
            // than emptying it, which would copy it first.
            batch = ReportRows();
            batch.reserve(reportBatchRows);
        }
    }
    if (!batch.isEmpty()) {
        host.addReportRows(batch);
        result.rowsShown += qint32(batch.size());
    }
}

void runPass(const PassSettings &settings, AnalysisHost &host, const std::atomic_bool &terminated, WordStore &store,
    PassResult &result)
{
    if (terminated.load()) {
        host.addLog(threadTerminatedText());
        result.stopped = true;
        return;
    }
    // The text options' maps run on the content and on the lists as the pass
    // uses them, so an entry matches what is counted. At their defaults they
    // change nothing and cost nothing.
    const TextNormalizer normalizer(settings.textOptions);
    const QString content = normalizer.apply(host.readContent());
    PassSettings normalized;
    if (!normalizer.isIdentity()) {
        normalized = settings;
        normalized.removeList = normalizer.apply(settings.removeList);
        normalized.ignoreList = normalizer.apply(settings.ignoreList);
    }
    const PassSettings &used = normalizer.isIdentity() ? settings : normalized;

    // From here on, every way out releases the words and closes the store; a
    // way out without the store's commit (a failure) leaves its table as it
    // was before the pass.
    WordList words;
    struct CleanUp
    {
        WordList &words;
        WordStore &store;
        ~CleanUp()
        {
            words.clear();
            store.close();
        }
    } cleanUp { words, store };

    store.open();
    store.clear();
    words.split(content);
    if (settings.textOptions.stripPunctuation)
        words.stripOuterPunctuation();
    if (slidesOverWords(settings) ? words.size() < settings.splitNumber : !(words.size() > settings.splitNumber)) {
        store.commit(); // too few words: the table stays empty
        return;
    }

    if (!runPhraseLoop(used, host, terminated, store, words, result))
        result.stopped = true;
    showRankedRows(host, store, result);
}

} // namespace

PassResult runAnalysisPass(
    const PassSettings &settings, AnalysisHost &host, const std::atomic_bool &terminated, WordStore &store)
{
    PassResult result;
    try {
        runPass(settings, host, terminated, store, result);
    } catch (const StoppedWhileWaiting &) {
        // Stopped before the pass could take the store: a stop like any other.
        host.addLog(threadTerminatedText());
        result.stopped = true;
    } catch (const Failure &failure) {
        // The store is closed by now; the counts say how far the pass got.
        result.failure = failure.message();
    }
    return result;
}

} // namespace lexo
