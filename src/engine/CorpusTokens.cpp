#include "engine/CorpusTokens.h"

#include "engine/AnalysisPass.h"
#include "engine/PhraseOccurrences.h"
#include "store/WordStore.h"
#include "text/Failure.h"

#include <algorithm>

namespace lexo {

namespace {

// The pass's store for a statistics count: the pass notes every row it
// stores (PassSettings::recordSources), which is all the statistics read, so
// the store keeps nothing and ranks nothing.
class DiscardingStore final : public WordStore
{
public:
    void open() override { }
    void clear() override { }
    void insert(qint32, QStringView) override { }
    std::vector<RankedRow> rankedRows(qint32) override { return {}; }
    void close() noexcept override { }
};

// The run's window, without a window: the text once, the fixed minimum
// length; the pass's rows and log lines are not needed here.
class TokenHost final : public AnalysisHost
{
public:
    TokenHost(const QString &content, int minimumLength)
        : m_content(content)
        , m_minimumLength(minimumLength)
    {
    }
    QString readContent() override { return m_content; }
    int minimumLength() override { return m_minimumLength; }
    QString thresholdText() override { return QStringLiteral("1"); }
    void addReportRows(const ReportRows &) override { }
    void addLog(const QString &) override { }

private:
    QString m_content;
    int m_minimumLength;
};

} // namespace

qint32 CorpusTokens::intern(const QString &phrase)
{
    const auto found = m_numbers.constFind(phrase);
    qint32 number;
    if (found != m_numbers.constEnd()) {
        number = found.value();
    } else {
        number = qint32(m_phrases.size());
        m_phrases.append(phrase);
        m_numbers.insert(phrase, number);
        m_counts.push_back(0);
    }
    ++m_counts[std::size_t(number)];
    return number;
}

void CorpusTokens::addStoredRows(const QString &name, const StoredRows &rows)
{
    Text text;
    text.name = name;
    text.phrases.reserve(std::size_t(rows.size()));
    for (qsizetype row = 0; row < rows.size(); ++row)
        text.phrases.push_back(intern(rows.phraseOf(row)));
    text.positions = rows.firstWords();
    m_tokens += qint64(text.phrases.size());
    m_texts.push_back(std::move(text));
}

bool CorpusTokens::addText(const QString &name, const QString &content, const PassSettings &settings, int minimumLength,
    const std::atomic_bool &stop)
{
    PassSettings recording = settings;
    recording.recordSources = true;
    DiscardingStore store;
    TokenHost host(content, minimumLength);
    const PassResult result = runAnalysisPass(recording, host, stop, store);
    if (result.failure)
        throw Failure(*result.failure);
    // Nothing of a text that did not end counts.
    if (result.stopped)
        return false;
    if (result.storedRows)
        addStoredRows(name, *result.storedRows);
    else
        m_texts.push_back(Text { name, {}, {} });
    return true;
}

} // namespace lexo
