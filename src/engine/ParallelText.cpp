#include "engine/ParallelText.h"

#include "engine/TextChunks.h"
#include "store/MemoryWordStore.h"
#include "text/Failure.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lexo {

namespace {

// A stretch is handed to the pipeline this many units at a time, so that a
// stop is seen within one piece's work.
constexpr qsizetype feedUnits = qsizetype(1) << 16;

// The words one stretch gave, as the phrase maker takes them.
class StretchWords final : public WordCollector
{
public:
    void word(QStringView word, PhraseSpan span, bool stopWord) override
    {
        m_text.append(word);
        m_ends.push_back(m_text.size());
        m_stop.push_back(char(stopWord));
        if (span.start >= 0)
            m_spans.push_back(span);
    }
    qint64 size() const { return qint64(m_ends.size()); }
    QStringView at(qint64 i) const
    {
        const qsizetype from = i == 0 ? 0 : m_ends[std::size_t(i - 1)];
        return QStringView(m_text).sliced(from, m_ends[std::size_t(i)] - from);
    }
    PhraseSpan spanAt(qint64 i) const { return m_spans.empty() ? PhraseSpan() : m_spans[std::size_t(i)]; }
    bool stopAt(qint64 i) const { return m_stop[std::size_t(i)] != 0; }

private:
    QString m_text;
    std::vector<qsizetype> m_ends;
    std::vector<char> m_stop;
    std::vector<PhraseSpan> m_spans;
};

// The phrases one stretch gave, kept for the sink in text order.
class StretchPhrases final : public PhraseSink
{
public:
    explicit StretchPhrases(int minimum)
        : m_minimum(minimum)
    {
    }
    int minimumLength() override { return m_minimum; }
    void store(QStringView phrase, PhraseSpan span) override
    {
        m_text.append(phrase);
        m_ends.push_back(m_text.size());
        m_firstWords.push_back(span.firstWord);
        if (span.start >= 0)
            m_spans.push_back(span);
    }
    void replay(PhraseSink &sink) const
    {
        qsizetype from = 0;
        for (std::size_t i = 0; i < m_ends.size(); ++i) {
            PhraseSpan span = m_spans.empty() ? PhraseSpan() : m_spans[i];
            span.firstWord = m_firstWords[i];
            sink.store(QStringView(m_text).sliced(from, m_ends[i] - from), span);
            from = m_ends[i];
        }
    }

private:
    int m_minimum;
    QString m_text;
    std::vector<qsizetype> m_ends;
    std::vector<qint64> m_firstWords;
    std::vector<PhraseSpan> m_spans; // with places only
};

// The counts, cut by phrase into parts: every phrase is counted in one part
// only, so however many threads count, a phrase's entry and text are held
// once. A thread hands each part a stretch's phrases of that part at once,
// under that part's lock.
struct CountPart
{
    std::mutex lock;
    MemoryWordStore counts;
    std::atomic<std::size_t> bytes = 0; // counts.memoryBound() when last filled
};

// A stretch's phrases, sorted into the parts they belong to, then counted.
class CountingSink final : public PhraseSink
{
public:
    explicit CountingSink(std::size_t parts)
        : m_texts(parts)
        , m_ends(parts)
    {
    }
    // Ready for a stretch. One sink serves one thread for the whole run, so
    // its buffers are made once, not per stretch.
    void begin(int minimum, PhraseSink *alsoTo)
    {
        m_minimum = minimum;
        m_alsoTo = alsoTo;
        counted = 0;
        for (QString &text : m_texts)
            text.resize(0);
        for (std::vector<qsizetype> &ends : m_ends)
            ends.clear();
    }
    int minimumLength() override { return m_minimum; }
    void store(QStringView phrase, PhraseSpan span) override
    {
        // The part from high bits of a hash with a seed of its own, so
        // that it says nothing about where a part's table puts the phrase.
        const std::size_t part = std::size_t(quint64(qHash(phrase, partSeed)) >> 32) % m_texts.size();
        m_texts[part].append(phrase);
        m_ends[part].push_back(m_texts[part].size());
        ++counted;
        if (m_alsoTo)
            m_alsoTo->store(phrase, span);
    }
    // Counts every phrase into its part, taking first the parts no other
    // thread holds, starting from the thread's own.
    void countInto(std::vector<std::unique_ptr<CountPart>> &parts, std::size_t first, bool measure)
    {
        std::vector<std::size_t> waiting;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (!m_ends[(first + i) % parts.size()].empty())
                waiting.push_back((first + i) % parts.size());
        while (!waiting.empty()) {
            std::size_t at = 0;
            while (at < waiting.size() && !parts[waiting[at]]->lock.try_lock())
                ++at;
            if (at == waiting.size()) {
                at = 0; // all taken: wait for the first
                parts[waiting[0]]->lock.lock();
            }
            const std::size_t index = waiting[at];
            CountPart &part = *parts[index];
            qsizetype from = 0;
            for (const qsizetype end : m_ends[index]) {
                part.counts.insert(0, QStringView(m_texts[index]).sliced(from, end - from));
                from = end;
            }
            if (measure)
                part.bytes = part.counts.memoryBound();
            part.lock.unlock();
            waiting.erase(waiting.begin() + qsizetype(at));
        }
    }
    qint64 counted = 0;

private:
    static constexpr std::size_t partSeed = 0x9E3779B9;
    std::vector<QString> m_texts;
    std::vector<std::vector<qsizetype>> m_ends;
    int m_minimum = 1;
    PhraseSink *m_alsoTo = nullptr; // the phrases kept in order as well, or none
};

struct Stretch
{
    QString storage; // shares the text read; the stretch is [from, from + size)
    qsizetype from = 0;
    qsizetype size = 0;
    qint64 position = 0; // of its first unit in the text

    QStringView text() const { return QStringView(storage).sliced(from, size); }

    // Its quotation marks, read by a thread.
    bool scanned = false;
    ChunkQuotes quotes;
    qsizetype closingMarkAsFed = -1;
    // Placed by the stitch.
    bool planned = false;
    ChunkPlan plan;
    // Its own words, made by a thread.
    bool collecting = false;
    bool collected = false;
    StretchWords words;
    // Numbered in text order.
    bool numbered = false;
    qint64 firstWord = 0;
    // Its phrases, made by a thread.
    bool making = false;
    bool made = false;
    std::unique_ptr<StretchPhrases> phrases;
};

// A few threads taking tasks in the order they are given. A task gets the
// number of the thread that runs it.
class Workers
{
public:
    explicit Workers(int count)
    {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this, i] { run(i); });
    }
    ~Workers()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_ready.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    void add(std::function<void(int)> task)
    {
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_ready.notify_one();
    }

private:
    void run(int number)
    {
        for (;;) {
            std::function<void(int)> task;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return m_closing || !m_tasks.empty(); });
                if (m_tasks.empty())
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task(number);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void(int)>> m_tasks;
    bool m_closing = false;
    std::vector<std::thread> m_threads;
};

class ParallelRun
{
public:
    ParallelRun(const PipelineRules &rules, bool trackSpans, TextPieces &pieces, const ParallelSettings &settings,
        const std::atomic_bool &terminated, PhraseSink &sink, MemoryWordStore *counts, bool inOrder)
        : m_rules(rules)
        , m_trackSpans(trackSpans)
        , m_pieces(pieces)
        , m_settings(settings)
        , m_terminated(terminated)
        , m_sink(sink)
        , m_counts(counts)
        , m_inOrder(inOrder)
    {
        if (m_counts) {
            for (int i = 0; i < settings.threads; ++i)
                m_parts.push_back(std::make_unique<CountPart>());
            for (int i = 0; i < settings.threads; ++i)
                m_sinks.push_back(std::make_unique<CountingSink>(std::size_t(settings.threads)));
            m_counted.assign(std::size_t(settings.threads), 0);
        }
    }

    ParallelOutcome run();

private:
    bool takePiece();
    bool readStretch(Stretch &stretch);
    // Under m_mutex: hands out every task whose input is ready, in text
    // order, and moves the stretches at the front that are done to done.
    void advance(Workers &workers, std::vector<std::unique_ptr<Stretch>> &done);
    void give(Workers &workers, std::function<void(int)> task);
    void finished(const std::exception_ptr &failure);
    void scan(Stretch &stretch) const;
    void collect(Stretch &stretch, const std::vector<const Stretch *> &continued);
    void make(int worker, Stretch &stretch, const std::vector<const Stretch *> &stretches, qint64 from, qint64 to,
        bool atEnd, int minimum);

    const PipelineRules &m_rules;
    const bool m_trackSpans;
    TextPieces &m_pieces;
    const ParallelSettings m_settings;
    const std::atomic_bool &m_terminated;
    PhraseSink &m_sink;
    MemoryWordStore *m_counts;
    const bool m_inOrder; // the phrases go to m_sink in text order
    std::vector<std::unique_ptr<CountPart>> m_parts; // as many as threads
    std::vector<std::unique_ptr<CountingSink>> m_sinks; // one per thread
    std::vector<qint64> m_counted; // phrases per thread, with counts
    int m_making = 0; // phrase tasks running
    bool m_spilling = false; // the tables are over the budget: no phrase task starts

    // The text not yet cut into stretches: pending from pendingFrom on.
    QString m_pending;
    qsizetype m_pendingFrom = 0;
    qint64 m_read = 0; // units cut into stretches so far
    bool m_piecesDone = false; // no more pieces (the end, or a U+0000)
    bool m_textEnded = false; // every stretch has been read

    // Everything below is shared with the threads, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Stretch>> m_window; // stretches not yet handed on, in text order
    int m_busy = 0; // tasks given out and not yet finished
    std::exception_ptr m_failure;
    QuoteStitch m_stitch;
    qint64 m_words = 0; // words numbered so far
    bool m_stopping = false;
    std::atomic_bool m_abandon = false; // the threads need not finish what they do
    bool m_noPhrases = false; // the text has too few words
};

// Reads one more piece onto the text not yet cut; false at the end.
bool ParallelRun::takePiece()
{
    QString piece;
    if (m_piecesDone || !m_pieces.next(piece)) {
        m_piecesDone = true;
        return false;
    }
    // A U+0000 ends the text; the pieces after it are still read, as one
    // thread reads them, but looked at no more.
    const qsizetype nul = piece.indexOf(QChar(u'\0'));
    if (nul >= 0)
        piece.truncate(nul);
    if (m_pendingFrom == m_pending.size())
        m_pending = piece; // shared, not copied
    else if (m_pendingFrom > 0)
        m_pending = m_pending.sliced(m_pendingFrom) + piece; // the stretches keep the old text
    else
        m_pending.append(piece);
    m_pendingFrom = 0;
    if (nul >= 0) {
        while (m_pieces.next(piece)) { }
        m_piecesDone = true;
    }
    return true;
}

// The next stretch of the text, false at its end.
bool ParallelRun::readStretch(Stretch &stretch)
{
    for (;;) {
        while (m_pending.size() - m_pendingFrom < m_settings.chunkUnits && takePiece()) { }
        const QStringView rest = QStringView(m_pending).sliced(m_pendingFrom);
        if (rest.isEmpty())
            return false;
        qsizetype size = m_piecesDone && rest.size() <= m_settings.chunkUnits ? rest.size()
                                                                              : chunkCut(rest, m_settings.chunkUnits);
        if (size == 0) {
            // No place to cut in what was read: one long word, read on.
            if (takePiece())
                continue;
            size = rest.size();
        }
        stretch.storage = m_pending;
        stretch.from = m_pendingFrom;
        stretch.size = size;
        stretch.position = m_read;
        m_read += size;
        m_pendingFrom += size;
        return true;
    }
}

void ParallelRun::scan(Stretch &stretch) const
{
    const QStringView text = stretch.text();
    if (m_rules.normalizer.isIdentity()) {
        stretch.quotes = scanQuotes(text);
        stretch.closingMarkAsFed = stretch.quotes.closingMark;
        return;
    }
    std::vector<qint32> origins;
    const QString mapped = m_rules.normalizer.apply(
        QString::fromRawData(reinterpret_cast<const QChar *>(text.utf16()), text.size()), origins);
    stretch.quotes = scanQuotes(mapped);
    if (stretch.quotes.closingMark >= 0)
        stretch.closingMarkAsFed = origins[std::size_t(stretch.quotes.closingMark)];
}

void ParallelRun::finished(const std::exception_ptr &failure)
{
    std::lock_guard lock(m_mutex);
    --m_busy;
    if (failure && !m_failure)
        m_failure = failure;
    m_changed.notify_all();
}

void ParallelRun::collect(Stretch &stretch, const std::vector<const Stretch *> &continued)
{
    TextPipeline pipeline(m_rules, stretch.words, m_trackSpans);
    pipeline.startAt(stretch.position + stretch.plan.ownFrom);
    auto feed = [&](QStringView text) {
        for (qsizetype at = 0; at < text.size(); at += feedUnits) {
            if (m_terminated.load(std::memory_order_relaxed) || m_abandon.load(std::memory_order_relaxed))
                return false;
            pipeline.feed(text.sliced(at, std::min(feedUnits, text.size() - at)));
        }
        return true;
    };
    if (!feed(stretch.text().sliced(stretch.plan.ownFrom)))
        return;
    // The last word goes on into the stretches after, up to its closing
    // mark or the end of the text.
    for (const Stretch *next : continued)
        if (!feed(next->text().first(next->plan.ownFrom)))
            return;
    pipeline.finish();
    std::lock_guard lock(m_mutex);
    stretch.collected = true;
}

void ParallelRun::make(int worker, Stretch &stretch, const std::vector<const Stretch *> &stretches, qint64 from,
    qint64 to, bool atEnd, int minimum)
{
    // Every run counts, keeps the phrases in order, or both (see countInParallel).
    std::unique_ptr<StretchPhrases> kept = m_inOrder ? std::make_unique<StretchPhrases>(minimum) : nullptr;
    CountingSink *counting = m_counts ? m_sinks[std::size_t(worker)].get() : nullptr;
    if (counting)
        counting->begin(minimum, kept.get());
    PhraseSink &sink = counting ? static_cast<PhraseSink &>(*counting) : *kept;
    PhraseMaker maker(m_rules.phrases, sink);
    maker.resumeAt(from);
    auto source = stretches.begin();
    for (qint64 word = from; word < to; ++word) {
        while (word >= (*source)->firstWord + (*source)->words.size())
            ++source;
        const StretchWords &words = (*source)->words;
        const qint64 at = word - (*source)->firstWord;
        maker.addWord(words.at(at), words.spanAt(at), words.stopAt(at));
    }
    if (atEnd)
        maker.finish();
    if (counting)
        counting->countInto(m_parts, std::size_t(worker), m_settings.countsBudget > 0);
    std::lock_guard lock(m_mutex);
    if (counting)
        m_counted[std::size_t(worker)] += counting->counted;
    --m_making;
    stretch.phrases = std::move(kept);
    stretch.made = true;
}

void ParallelRun::give(Workers &workers, std::function<void(int)> task)
{
    ++m_busy;
    workers.add([this, task = std::move(task)](int worker) {
        std::exception_ptr failure;
        try {
            task(worker);
        } catch (...) {
            failure = std::current_exception();
        }
        finished(failure);
    });
}

void ParallelRun::advance(Workers &workers, std::vector<std::unique_ptr<Stretch>> &done)
{
    // The stitch, in text order, as far as the marks are read.
    for (auto &stretch : m_window) {
        if (stretch->planned)
            continue;
        if (!stretch->scanned)
            break;
        stretch->plan = m_stitch.next(stretch->quotes, stretch->size, stretch->closingMarkAsFed);
        stretch->planned = true;
    }

    // Words, for every stretch whose own last word is known to end where
    // it can be read.
    for (std::size_t i = 0; i < m_window.size() && !m_stopping; ++i) {
        Stretch &stretch = *m_window[i];
        if (!stretch.planned)
            break;
        if (stretch.collecting || stretch.collected)
            continue;
        if (stretch.plan.ownFrom == stretch.size) {
            stretch.collected = true; // no words of its own
            continue;
        }
        std::vector<const Stretch *> continued;
        bool ready = !stretch.plan.endsInsideWord;
        for (std::size_t j = i + 1; !ready && j < m_window.size() && m_window[j]->planned; ++j) {
            continued.push_back(m_window[j].get());
            ready = m_window[j]->plan.closesWord;
        }
        if (!ready) {
            const bool allPlanned = m_window.back()->planned;
            if (!(m_textEnded && allPlanned))
                continue; // the word's end is not read yet
        }
        stretch.collecting = true;
        give(workers, [this, &stretch, continued = std::move(continued)](int) { collect(stretch, continued); });
    }

    // Word numbers, in text order.
    bool allNumbered = m_textEnded;
    for (auto &stretch : m_window) {
        if (stretch->numbered)
            continue;
        if (!stretch->collected) {
            allNumbered = false;
            break;
        }
        stretch->firstWord = m_words;
        m_words += stretch->words.size();
        stretch->numbered = true;
    }
    const bool enough = m_words >= m_rules.phrases.wordsNeeded();
    if (!enough && allNumbered)
        m_noPhrases = true;

    // Phrases, handed out strictly in text order: whatever is stopped, the
    // stretches given out are a prefix of the text.
    if (m_counts && m_settings.countsBudget > 0) {
        std::size_t bytes = 0;
        for (const auto &part : m_parts)
            bytes += part->bytes;
        m_spilling = m_spilling || bytes > m_settings.countsBudget;
    }
    const qint64 size = m_rules.phrases.groupSize();
    const bool slides = m_rules.phrases.slides();
    for (std::size_t i = 0; i < m_window.size() && !m_stopping && !m_spilling; ++i) {
        Stretch &stretch = *m_window[i];
        if (stretch.making || stretch.made)
            continue;
        if (!stretch.numbered)
            break;
        const qint64 count = stretch.words.size();
        if (m_noPhrases || count == 0) {
            stretch.made = true;
            continue;
        }
        if (!enough)
            break;
        // The phrases that start at a word of this stretch, and the words
        // they take, which may run on into the stretches after.
        const qint64 first = stretch.firstWord;
        qint64 from = first;
        qint64 to = first + count;
        if (slides) {
            to += size - 1;
        } else if (size > 1) {
            from = (first + size - 1) / size * size;
            to = (first + count - 1) / size * size + size;
        }
        if (from >= to || from >= first + count) {
            stretch.made = true; // no phrase starts here
            continue;
        }
        bool atEnd = false;
        if (to > m_words) {
            if (!allNumbered)
                break; // the words it needs are not made yet
            to = m_words;
            atEnd = true;
        }
        std::vector<const Stretch *> stretches;
        for (std::size_t j = i; j < m_window.size() && m_window[j]->numbered && m_window[j]->firstWord < to; ++j)
            stretches.push_back(m_window[j].get());
        stretch.making = true;
        ++m_making;
        const int minimum = m_sink.minimumLength();
        give(workers, [this, &stretch, stretches = std::move(stretches), from, to, atEnd, minimum](int worker) {
            make(worker, stretch, stretches, from, to, atEnd, minimum);
        });
    }

    while (!m_window.empty() && m_window.front()->made) {
        done.push_back(std::move(m_window.front()));
        m_window.pop_front();
    }
}

ParallelOutcome ParallelRun::run()
{
    ParallelOutcome outcome;
    Workers workers(m_settings.threads);
    // Whatever way out, no thread is left working on this run's data.
    struct Settle
    {
        ParallelRun &run;
        ~Settle()
        {
            run.m_abandon = true;
            std::unique_lock lock(run.m_mutex);
            run.m_changed.wait(lock, [this] { return run.m_busy == 0; });
        }
    } settle { *this };

    for (;;) {
        std::vector<std::unique_ptr<Stretch>> done;
        {
            std::lock_guard lock(m_mutex);
            if (m_failure)
                std::rethrow_exception(m_failure);
            if (!m_stopping && m_terminated.load(std::memory_order_relaxed))
                m_stopping = true;
            advance(workers, done);
        }
        if (m_inOrder)
            for (const auto &stretch : done)
                if (stretch->phrases)
                    stretch->phrases->replay(m_sink);
        for (const auto &stretch : done)
            outcome.words += stretch->words.size();
        done.clear();

        bool spill = false;
        {
            std::lock_guard lock(m_mutex);
            spill = m_spilling && m_making == 0;
        }
        if (spill) {
            // No phrase task runs: the tables are this thread's to hand on.
            for (const auto &part : m_parts) {
                m_settings.spill(part->counts);
                part->bytes = 0;
            }
            std::lock_guard lock(m_mutex);
            m_spilling = false;
            continue;
        }

        std::unique_lock lock(m_mutex);
        if (m_stopping) {
            if (m_busy == 0) {
                if (m_window.empty() || !m_window.front()->made)
                    break; // everything given out is finished and handed on
                continue;
            }
        } else if (m_textEnded && m_window.empty()) {
            break;
        } else if (!m_textEnded && (qsizetype(m_window.size()) < m_settings.stretchesInFlight() || m_busy == 0)) {
            lock.unlock();
            auto stretch = std::make_unique<Stretch>();
            if (!readStretch(*stretch)) {
                lock.lock();
                m_textEnded = true;
                continue;
            }
            Stretch *read = stretch.get();
            lock.lock();
            m_window.push_back(std::move(stretch));
            give(workers, [this, read](int) {
                scan(*read);
                std::lock_guard scanned(m_mutex);
                read->scanned = true;
            });
            continue;
        }
        if (m_busy == 0 && !m_stopping) {
            // Nothing running and nothing to read: every input is there.
            Q_ASSERT(!m_window.empty() && m_textEnded);
            continue;
        }
        m_changed.wait_for(lock, std::chrono::milliseconds(20));
    }

    outcome.stopped = m_stopping;
    outcome.enoughWords = !m_stopping && !m_noPhrases;
    if (m_counts) {
        // The parts hold different phrases: the first is handed over whole
        // (counts is empty until now), the others join it.
        for (const auto &part : m_parts)
            m_counts->mergeFrom(part->counts);
        for (const qint64 counted : m_counted)
            outcome.phrasesCounted += counted;
    }
    return outcome;
}

} // namespace

ParallelOutcome countInParallel(const PipelineRules &rules, bool trackSpans, TextPieces &pieces,
    const ParallelSettings &settings, const std::atomic_bool &terminated, PhraseSink &sink, MemoryWordStore *counts,
    bool countsAndOrder)
{
    ParallelRun run(rules, trackSpans, pieces, settings, terminated, sink, counts, countsAndOrder || !counts);
    return run.run();
}

} // namespace lexo
