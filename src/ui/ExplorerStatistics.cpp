/*
 * Gathers the tokens of a run on a worker thread and feeds them to the dispersion and collocates
 * tabs; on request it also counts a reference corpus and shows keywords in a tab of their own.
 * setInput clears what the tabs hold and calls startTokens; a comparison asked for before the
 * tokens are there waits in m_referencePaths, and the tokens' finished handler starts it. Both
 * kinds of job carry a generation number, and a handler whose number is no longer current drops
 * its result. Workers use copies and shared pointers, while the members change on the object's own
 * thread.
 */
#include "ui/ExplorerStatistics.h"

#include "engine/Dispersion.h"
#include "engine/Keyness.h"
#include "engine/PhraseOccurrences.h"
#include "ui/CollocatesTab.h"
#include "ui/DispersionPlot.h"
#include "ui/DispersionTab.h"
#include "ui/KeywordsChart.h"
#include "ui/KeywordsTab.h"
#include "ui/ReferenceCorpus.h"
#include "ui/StatisticsTableView.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QTabWidget>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>

namespace lexo {

namespace {

// The reference is counted with the run's own split number, lists and text options, so that the
// counts on both sides can be compared.
PassSettings runSettings(const ExplorerInput &input)
{
    PassSettings settings;
    settings.splitNumber = input.splitNumber;
    settings.useRemoveList = input.removeListChecked;
    settings.removeList = input.removeList;
    settings.useIgnoreList = input.ignoreListChecked;
    settings.ignoreList = input.ignoreList;
    settings.textOptions = input.textOptions;
    settings.stopWords = input.stopWords;
    return settings;
}

// Expects at least one path, since first() needs an element. One path gives its file name; three
// paths starting with a.txt give "a.txt and 2 more".
QString referenceName(const QStringList &paths)
{
    QString first = QFileInfo(paths.first()).fileName();
    if (paths.size() == 1)
        return first;
    return ExplorerStatistics::tr("%1 and %n more", nullptr, int(paths.size() - 1)).arg(first);
}

struct KeywordsResult
{
    QString error;
    bool stopped = false;
    qint64 referenceTokens = 0;
    std::vector<KeywordRow> rows;
};

} // namespace

ExplorerStatistics::ExplorerStatistics(QTabWidget *tabs, QObject *parent)
    : QObject(parent)
    , m_tabs(tabs)
{
    m_dispersion = new DispersionTab(tabs);
    m_dispersion->setObjectName(QStringLiteral("DispersionTab"));
    tabs->addTab(m_dispersion, tr("&Dispersion"));
    m_collocates = new CollocatesTab(tabs);
    m_collocates->setObjectName(QStringLiteral("CollocatesTab"));
    tabs->addTab(m_collocates, tr("Co&llocates"));
    connect(m_collocates->table(), &StatisticsTableView::exportRequested, this,
        [this](StatisticsFormat format) { Q_EMIT exportRequested(m_collocates->table()->shownTable(), format); });
}

// The worker holds a share of the flag, so setting it asks for an early end without waiting, and
// the flag outlives this object.
ExplorerStatistics::~ExplorerStatistics()
{
    if (m_referenceCancel)
        m_referenceCancel->store(true);
}

void ExplorerStatistics::setInput(const ExplorerInput &input)
{
    m_input = input;
    m_input.rows.clear(); // not needed here
    m_tokens.reset();
    m_dispersion->setTokens(nullptr, nullptr);
    m_collocates->setRun(m_input.contentText, nullptr, m_input.splitNumber < 2);
    m_collocates->setOccurrences(nullptr);
    if (m_keywords) {
        // Keywords of the last run mean nothing for this one.
        m_tabs->removeTab(m_tabs->indexOf(m_keywords));
        // removeTab takes the page out without deleting it, so it is deleted here; the null
        // pointer makes showKeywords build a fresh tab next time.
        m_keywords->deleteLater();
        m_keywords = nullptr;
    }
    if (m_referenceCancel)
        m_referenceCancel->store(true);
    // The cancelled job's handler returns at its generation check before it reaches this flag, so
    // it has to be cleared here or isBusy would stay true.
    m_referenceRunning = false;
    ++m_referenceGeneration;
    m_referencePaths.clear();
    startTokens();
}

void ExplorerStatistics::setOccurrences(std::shared_ptr<const PhraseOccurrences> occurrences)
{
    m_collocates->setOccurrences(std::move(occurrences));
}

void ExplorerStatistics::setSelectedPhrase(const QString &phrase)
{
    m_dispersion->setPhrase(phrase);
    m_collocates->setNode(phrase);
}

void ExplorerStatistics::setReadingOrder(Qt::LayoutDirection direction)
{
    m_direction = direction;
    m_dispersion->setReadingOrder(direction);
    m_collocates->setReadingOrder(direction);
    if (m_keywords)
        m_keywords->table()->view()->setLayoutDirection(direction);
}

QWidget *ExplorerStatistics::chartOf(QWidget *page) const
{
    if (page && page == m_dispersion)
        return m_dispersion->plot();
    // m_keywords is null until a comparison has given rows to show; without the test of page, a
    // null page would match it and a null pointer would be followed.
    if (page && page == m_keywords)
        return m_keywords->chart();
    return nullptr;
}

void ExplorerStatistics::startTokens()
{
    const quint64 generation = ++m_tokensGeneration;
    m_tokensRunning = true;

    struct Result
    {
        std::shared_ptr<const CorpusTokens> tokens;
        std::shared_ptr<const DispersionParts> parts;
    };
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_tokensGeneration)
            return;
        m_tokensRunning = false;
        const Result result = watcher->result();
        m_tokens = result.tokens;
        m_dispersion->setTokens(m_tokens, result.parts);
        m_collocates->setRun(m_input.contentText, m_tokens, m_input.splitNumber < 2);
        // This comes before the isBusy test because startReference sets m_referenceRunning and so
        // holds settled back until the comparison has ended too.
        if (!m_referencePaths.isEmpty())
            startReference();
        if (!isBusy())
            Q_EMIT settled();
    });
    // The rows the run stored, as it noted them (a stopped run's too).
    const std::shared_ptr<const StoredRows> rows = m_input.storedRows;
    // The lambda captures the shared rows and not this, so the job may outlast the object. Without
    // stored rows the token list simply stays empty.
    watcher->setFuture(QtConcurrent::run([rows]() -> Result {
        auto tokens = std::make_shared<CorpusTokens>();
        if (rows)
            tokens->addStoredRows(QString(), *rows);
        auto parts = std::make_shared<const DispersionParts>(*tokens, DispersionTab::parts);
        return Result { std::move(tokens), std::move(parts) };
    }));
}

void ExplorerStatistics::compareWithReference(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    m_referencePaths = paths;
    if (m_referenceCancel)
        m_referenceCancel->store(true);
    // Raised here rather than in startReference, so that an older comparison's result is dropped
    // even while this one still waits for tokens.
    ++m_referenceGeneration;
    m_referenceRunning = true;
    Q_EMIT message(tr("Counting the reference corpus…"));
    if (m_tokens)
        startReference();
}

void ExplorerStatistics::startReference()
{
    // Moves the paths out, so that m_referencePaths is filled just while a comparison waits for
    // tokens.
    const QStringList paths = std::exchange(m_referencePaths, QStringList());
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_referenceCancel = cancel;
    const quint64 generation = m_referenceGeneration;
    m_referenceRunning = true;

    auto *watcher = new QFutureWatcher<KeywordsResult>(this);
    const QString name = referenceName(paths);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, name] {
        watcher->deleteLater();
        if (generation != m_referenceGeneration)
            return;
        m_referenceRunning = false;
        KeywordsResult result = watcher->result();
        // A stopped job says nothing; an error replaces the progress message and leaves an earlier
        // Keywords tab as it was.
        if (!result.error.isEmpty())
            Q_EMIT message(result.error);
        else if (!result.stopped)
            showKeywords(name, result.referenceTokens, result.rows);
        if (!isBusy())
            Q_EMIT settled();
    });
    // Copies for the worker: setInput may replace m_tokens and m_input while it counts, and the
    // target must stay that of the run being compared.
    const std::shared_ptr<const CorpusTokens> target = m_tokens;
    const PassSettings settings = runSettings(m_input);
    const int minimumLength = m_input.minimumLength;
    watcher->setFuture(QtConcurrent::run([paths, target, settings, minimumLength, cancel, name]() {
        KeywordsResult result;
        ReferenceCorpus reference = countReferenceCorpus(paths, settings, minimumLength, *cancel);
        result.stopped = reference.stopped;
        if (!reference.error.isEmpty()) {
            result.error = reference.error;
            return result;
        }
        if (result.stopped)
            return result;
        // Both sides are checked before keywordRows, with a message for either case, so that an
        // empty corpus ends in an explanation and not in a tab.
        if (target->tokens() == 0) {
            result.error = tr("The run holds no tokens to compare");
            return result;
        }
        if (reference.tokens.tokens() == 0) {
            result.error = tr("The reference \"%1\" holds no tokens: nothing in it is counted with the run's "
                              "settings")
                               .arg(name);
            return result;
        }
        result.referenceTokens = reference.tokens.tokens();
        result.rows = keywordRows(*target, reference.tokens, 1);
        return result;
    }));
}

void ExplorerStatistics::showKeywords(const QString &name, qint64 referenceTokens, const std::vector<KeywordRow> &rows)
{
    if (!m_keywords) {
        m_keywords = new KeywordsTab(m_tabs);
        m_keywords->setObjectName(QStringLiteral("KeywordsTab"));
        // Made after the window was given its reading order: it takes it
        // now, or it would follow the interface's direction.
        m_keywords->table()->view()->setLayoutDirection(m_direction);
        m_tabs->addTab(m_keywords, tr("&Keywords"));
        connect(m_keywords->table(), &StatisticsTableView::exportRequested, this,
            [this](StatisticsFormat format) { Q_EMIT exportRequested(m_keywords->table()->shownTable(), format); });
    }
    m_keywords->setKeywords(name, referenceTokens, rows);
    m_tabs->setCurrentWidget(m_keywords);
    Q_EMIT message(tr("%n keyword rows against %1", "", int(rows.size())).arg(name));
}

} // namespace lexo
