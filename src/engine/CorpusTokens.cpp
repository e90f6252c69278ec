#include "engine/CorpusTokens.h"

#include "engine/AnalysisPass.h"
#include "engine/PhraseOccurrences.h"
#include "store/WordStore.h"
#include "text/Failure.h"

namespace lexo {

// The pass's store for a statistics count: it keeps each stored phrase's
// number in the order the pass stores them. Nothing reads a ranking from it
// (the counts are the corpus's own), so its ranked query is empty.
class CorpusTokenRecorder final : public WordStore
{
public:
    CorpusTokenRecorder(CorpusTokens &tokens, CorpusTokens::Text &text)
        : m_tokens(tokens)
        , m_text(text)
    {
    }

    void open() override { }
    void clear() override { }
    void insert(qint32, QStringView phrase) override { m_text.phrases.push_back(m_tokens.intern(phrase)); }
    std::vector<RankedRow> rankedRows(qint32) override { return {}; }
    void close() noexcept override { }

private:
    CorpusTokens &m_tokens;
    CorpusTokens::Text &m_text;
};

namespace {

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

qint32 CorpusTokens::intern(QStringView phrase)
{
    const QString key = phrase.toString();
    const auto found = m_numbers.constFind(key);
    qint32 number;
    if (found != m_numbers.constEnd()) {
        number = found.value();
    } else {
        number = qint32(m_phrases.size());
        m_phrases.append(key);
        m_numbers.insert(key, number);
        m_counts.push_back(0);
    }
    ++m_counts[std::size_t(number)];
    return number;
}

bool CorpusTokens::addText(const QString &name, const QString &content, const PassSettings &settings, int minimumLength,
    const std::atomic_bool &stop)
{
    PassSettings recording = settings;
    recording.recordSources = true;
    Text text;
    text.name = name;
    const qsizetype phrasesBefore = m_phrases.size();
    CorpusTokenRecorder store(*this, text);
    TokenHost host(content, minimumLength);
    PassResult result = runAnalysisPass(recording, host, stop, store);
    if (result.failure || result.stopped) {
        // Nothing of a text that did not end counts: forget its phrases.
        for (const qint32 number : text.phrases)
            --m_counts[std::size_t(number)];
        m_counts.resize(std::size_t(phrasesBefore));
        for (qsizetype i = phrasesBefore; i < m_phrases.size(); ++i)
            m_numbers.remove(m_phrases[i]);
        m_phrases.resize(phrasesBefore);
        if (result.failure)
            throw Failure(*result.failure);
        return false;
    }
    if (result.storedRows)
        text.positions = result.storedRows->firstWords();
    m_tokens += qint64(text.phrases.size());
    m_texts.push_back(std::move(text));
    return true;
}

} // namespace lexo
