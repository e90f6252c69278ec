// One text counted on several threads against one pipeline over the whole
// text. The parallel run cuts the text into tiny stretches (1 to 64 units),
// so that quoted words open in one stretch and close many stretches later,
// or never, and phrases run across many cuts. It must give the very phrases
// one pipeline gives: the same ones, in the same order, at the same places
// with the same word numbers; and when it counts, the same merged counts.
// A run stopped part-way must give a prefix of those phrases. And the
// analysis pass, split the same way, must show and note what it shows and
// notes on one thread.

#include "FuzzSupport.h"
#include "RecordingHost.h"
#include "engine/AnalysisPass.h"
#include "engine/ParallelText.h"
#include "engine/PhraseOccurrences.h"
#include "engine/TextPipeline.h"
#include "store/MemoryWordStore.h"
#include "text/Failure.h"
#include "text/WordList.h"

#include <QStringList>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

using namespace lexo;

// Units the split and the maps care about: quotation marks (often, so that
// doubled marks and unclosed quotes are common), separators at and below
// U+0020, U+0000, ZWNJ, Arabic and Persian letters the profiles fold,
// tatweel, diacritics, punctuation the strip cuts, letters case folding
// changes and surrogates (a pair is made of two neighbouring bytes 0x1C 0x1D).
constexpr char16_t alphabet[64] = { u'"', u'"', u'"', u'"', u' ', u' ', u' ', u'\n', u'\t', u'\r', 0x0001, 0x001F,
    0x0000, 0x200C, 0x200D, u'a', u'b', u'B', u'x', u'X', u'I', u'S', 0x00DF, 0x0130, 0x0643, 0x06A9, 0x064A, 0x06CC,
    0x0649, 0x0629, 0x0647, 0x0623, 0x0625, 0x0622, 0x0671, 0x0640, 0x064B, 0x064E, 0x0651, 0x0652, 0x0670, 0x0661,
    0x06F1, u'.', u',', u'!', u'\'', u'-', 0x00AB, 0x00BB, 0x060C, 0x061F, 0xD801, 0xDC00, 0xDC28, 0xD800, 0xDFFF,
    0x0410, 0x0430, 0x03A3, 0x0131, u'0', u'q', u'z' };

// Pieces of text that take the split through its cases in one byte, and
// presentation forms the maps make longer (a ligature) or remove.
constexpr const char16_t *tokens[64]
    = { u"word ", u"\"\"", u"\"\"\"", u"\" ", u" \"", u"\"a b\" ", u"\"a\"\"b\" ", u"a\"b ", u"\"open to the end",
          u"\"\n\"", u"  ", u"\r\n", u"\u0643\u062A\u0627\u0628 ", u"\u0645\u06CC\u200C\u0631\u0648\u0645 ",
          u"\u0639\u064E\u0631\u064E\u0628\u0650\u064A\u0651 ", u"\u0627\u0644\u0643\u062A\u0627\u0628\u0629 ",
          u"\u0640\u0640\"", u"\u064E\"", u"\"\u064E", u"\U00010400 ", u"\U00010428\U00010400", u"\U0001F600\"",
          u"Stra\u00DFe ", u"\u0130stanbul ", u"THE ", u"the ", u"and ", u"running ", u"\uFEFB\uFDF2\"\uFE70 ",
          u"\u00AB\u0648\u00BB ", u"\"\u060C\" ", u"x y z ", u"", u"\" \" \" ", u"\"\"\"\" ", u"a\u200Cb ", u"\u200C\"",
          u"\"\u200C", u"\u0623\u0650\u0646\u0651 ", u"\u06F1\u06F2\u0661 ", u"...", u"!\" ", u"\t\"", u"\" \"\" \"",
          u"b ", u"B ", u"a ", u"\u0649 ", u"\u0629\u0629 ", u"\u064A\u064C\"", u"--\"", u"\"--", u"\x01\"\x01",
          u"    ", u"qq\"q\"q ", u"\"z\" z ", u"\u0651\u0651 ", u"\u0670\u0640 ", u"one two three four five ",
          u"\" a b c d e f g h i j k ", u"\u06CC\u06A9 ", u"I \u0131 i ", u"X ", u"\u03A3\u03C3 " };

// The empty token stands for a U+0000, which ends the text for the split.
constexpr int nulToken = 32;

// Bytes 0x00..0x3F are one unit of the alphabet, 0x40..0x7F a token,
// 0x80..0xBF one of the shared interesting units, 0xC0..0xFF the next two
// bytes as any code unit (little-endian).
QString textFromBytes(std::string_view bytes)
{
    QString text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = std::uint8_t(bytes[i]);
        if (b < 0x40) {
            text.append(QChar(alphabet[b]));
        } else if (b < 0x80) {
            const char16_t *token = tokens[b - 0x40];
            text.append(QStringView(token, std::char_traits<char16_t>::length(token)));
            if (b - 0x40 == nulToken)
                text.append(QChar(u'\0'));
        } else if (b < 0xC0) {
            text.append(QChar(fuzz::interestingUnits[b - 0x80]));
        } else if (i + 2 < bytes.size()) {
            text.append(QChar(char16_t(std::uint8_t(bytes[i + 1]) | (std::uint8_t(bytes[i + 2]) << 8))));
            i += 2;
        }
    }
    return text;
}

// The settings come from the first six bytes, the text from the rest.
struct Case
{
    ParallelSettings settings;
    qint32 splitNumber = 1; // 0 to 20
    int minLength = 1; // 1 to 3
    qsizetype pieceUnits = 1; // how the text reaches the parallel run: 1 to 64 units a piece
    int stopAtPiece = -1; // stop when this piece is asked for (-1: never)
    bool fail = false; // instead of stopping there, fail: the piece (or that spill) throws
    bool pass = false; // also the analysis pass split between threads against the pass on one
    std::size_t countsBudget = 0; // for the tables of a counting run (0: none)
    TextOptions options;
    QStringList removeList;
    QStringList ignoreList;
    QStringList stopWords;
    QString text;
};

Case caseFrom(const std::uint8_t *data, std::size_t size)
{
    Case c;
    if (size < 6)
        return c;
    c.settings.threads = 1 + data[0] % 4;
    if (data[0] & 4)
        c.options.phraseMode = TextOptions::PhraseMode::Sliding;
    c.settings.chunkUnits = 1 + data[1] % 64;
    // A budget for the counting threads' tables so small that they are
    // handed on (spilled) after nearly every stretch.
    c.countsBudget = std::size_t(data[0] >> 3) * 64;
    c.splitNumber = data[2] % 21;
    const std::uint8_t flags = data[3];
    c.options.foldCase = flags & 8;
    c.options.stripPunctuation = flags & 16;
    if (flags & 32)
        c.options.stem = (flags & 64) ? QStringLiteral("arabic") : QStringLiteral("english");
    const std::uint8_t maps = data[4];
    c.options.profile = TextOptions::Profile(maps % 3);
    c.options.diacritics = (maps & 4) ? TextOptions::Diacritics::Remove : TextOptions::Diacritics::Keep;
    c.options.zwnj = TextOptions::Zwnj((maps >> 3) % 3);
    c.options.alefMaksuraToYeh = !(maps & 32);
    c.options.tehMarbutaToHeh = !(maps & 64);
    c.pieceUnits = 1 + data[5] % 64;
    c.minLength = 1 + (data[5] >> 6) % 3;
    if (maps & 128)
        c.stopAtPiece = data[1] >> 6 == 0 ? 1 : int(data[2] >> 5) * 3;
    c.fail = c.stopAtPiece >= 0 && (flags & 128);
    c.pass = (data[2] / 21) % 2 == 1;
    c.text = textFromBytes(std::string_view(reinterpret_cast<const char *>(data) + 6, size - 6));

    // The lists hold words of the text itself (as split before the maps),
    // so that they take effect.
    const WordList words(c.text);
    auto wordAt = [&](qsizetype i) { return words.at(i % words.size()).toString(); };
    if (words.size() > 0) {
        if (flags & 1) {
            c.removeList.append(wordAt(0));
            c.removeList.append(wordAt(3).left(2));
        }
        if (flags & 2) {
            c.ignoreList.append(wordAt(1));
            c.ignoreList.append(wordAt(2) + u' ' + wordAt(4));
        }
        if (flags & 4) {
            c.stopWords.append(wordAt(5));
            c.stopWords.append(wordAt(6));
        }
    }
    return c;
}

// Every phrase with its place, in order.
struct Stored
{
    QString phrase;
    PhraseSpan span;
    bool operator==(const Stored &other) const
    {
        return phrase == other.phrase && span.start == other.span.start && span.end == other.span.end
            && span.firstWord == other.span.firstWord;
    }
};

class Recorder final : public PhraseSink
{
public:
    explicit Recorder(int minimum)
        : m_minimum(minimum)
    {
    }
    int minimumLength() override { return m_minimum; }
    void store(QStringView phrase, PhraseSpan span) override { phrases.append({ phrase.toString(), span }); }

    QList<Stored> phrases;

private:
    int m_minimum;
};

// The text in pieces of one size; terminated is set as piece stopAt is
// asked for, or, with fail, reading that piece fails.
class Pieces final : public TextPieces
{
public:
    Pieces(const QString &text, qsizetype units, int stopAt, bool fail, std::atomic_bool &terminated)
        : m_text(text)
        , m_units(units)
        , m_stopAt(stopAt)
        , m_fail(fail)
        , m_terminated(terminated)
    {
    }
    bool next(QString &piece) override
    {
        if (m_asked++ == m_stopAt) {
            if (m_fail)
                throw Failure(QStringLiteral("the piece cannot be read"));
            m_terminated.store(true);
        }
        if (m_at >= m_text.size())
            return false;
        piece = m_text.mid(m_at, m_units);
        m_at += m_units;
        return true;
    }

    int asked() const { return m_asked; }

private:
    const QString &m_text;
    const qsizetype m_units;
    const int m_stopAt;
    const bool m_fail;
    std::atomic_bool &m_terminated;
    qsizetype m_at = 0;
    int m_asked = 0;
};

struct Row
{
    QString phrase;
    quint32 count = 0;
    bool operator==(const Row &) const = default;
};

QList<Row> ranked(const MemoryWordStore &store)
{
    QList<Row> rows;
    store.forEachRankedRow(1, [&](QStringView phrase, quint32 count) { rows.append({ phrase.toString(), count }); });
    return rows;
}

QList<Row> rankedPrefix(const QList<Stored> &phrases, qsizetype count)
{
    MemoryWordStore store;
    for (qsizetype i = 0; i < count; ++i)
        store.insert(qint32(i), phrases[i].phrase);
    return ranked(store);
}

void printCase(const Case &c, const ParallelSettings &settings)
{
    std::fprintf(stderr,
        "threads %d, stretches of %lld, pieces of %lld, phrase size %d (%s), minimum length %d, stop at piece %d, "
        "budget %zu\n",
        settings.threads, static_cast<long long>(settings.chunkUnits), static_cast<long long>(c.pieceUnits),
        int(c.splitNumber), c.options.phraseMode == TextOptions::PhraseMode::Sliding ? "sliding" : "groups",
        c.minLength, c.stopAtPiece, settings.countsBudget);
    std::fprintf(stderr,
        "profile %d, diacritics removed %d, zwnj %d, alef maksura %d, teh marbuta %d, fold case %d, strip %d, stem "
        "%s\n",
        int(c.options.profile), int(c.options.diacritics == TextOptions::Diacritics::Remove), int(c.options.zwnj),
        int(c.options.alefMaksuraToYeh), int(c.options.tehMarbutaToHeh), int(c.options.foldCase),
        int(c.options.stripPunctuation), qPrintable(c.options.stem));
    fuzz::printList("remove list", c.removeList);
    fuzz::printList("ignore list", c.ignoreList);
    fuzz::printList("stop words", c.stopWords);
    fuzz::printUnits("text", c.text);
}

void printStored(const char *label, const QList<Stored> &phrases)
{
    std::fprintf(stderr, "%s: %lld phrases\n", label, static_cast<long long>(phrases.size()));
    for (const Stored &s : phrases) {
        std::fprintf(stderr, "  %lld-%lld #%lld", static_cast<long long>(s.span.start),
            static_cast<long long>(s.span.end), static_cast<long long>(s.span.firstWord));
        fuzz::printUnits("", s.phrase);
    }
}

void printRows(const char *label, const QList<Row> &rows)
{
    std::fprintf(stderr, "%s: %lld rows\n", label, static_cast<long long>(rows.size()));
    for (const Row &row : rows) {
        std::fprintf(stderr, "  %u", row.count);
        fuzz::printUnits("", row.phrase);
    }
}

// A text's words as one pipeline over the whole of it makes them.
class WordTally final : public WordCollector
{
public:
    void word(QStringView, PhraseSpan, bool) override { ++words; }
    qint64 words = 0;
};

// What one thread gave for the whole text.
struct Expected
{
    QList<Stored> phrases;
    bool enough = false;
    qint64 words = 0;
};

enum class Mode { InOrder, Counts, CountsAndOrder };

// The parallel run with one way of cutting the text, against one thread:
// the phrases in order with their places, the merged counts (with the
// budget, what was spilled on the way and what was left at the end), or
// both from one run.
void checkRun(
    const PipelineRules &rules, const Case &c, const ParallelSettings &settings, Mode mode, const Expected &one)
{
    const bool counting = mode != Mode::InOrder;
    const bool ordering = mode != Mode::Counts;
    const QList<Stored> &all = one.phrases;
    std::atomic_bool terminated = false;
    Recorder sink(c.minLength);
    MemoryWordStore counts;
    MemoryWordStore spilled;
    qint64 spills = 0;
    ParallelSettings run = settings;
    if (counting && c.countsBudget > 0) {
        run.countsBudget = c.countsBudget;
        run.spill = [&](MemoryWordStore &part) {
            if (c.fail && spills == c.stopAtPiece)
                throw Failure(QStringLiteral("the counts cannot be spilled"));
            ++spills;
            spilled.mergeFrom(part);
            LEXO_FUZZ_CHECK(part.distinctPhrases() == 0);
        };
    }
    Pieces pieces(c.text, c.pieceUnits, c.stopAtPiece, c.fail, terminated);
    ParallelOutcome outcome;
    try {
        outcome = countInParallel(
            rules, ordering, pieces, run, terminated, sink, counting ? &counts : nullptr, mode == Mode::CountsAndOrder);
    } catch (const Failure &failure) {
        // The failure ends the run, and what reached the sink in order
        // before it is the start of the text's phrases.
        LEXO_FUZZ_CHECK(c.fail);
        LEXO_FUZZ_CHECK(failure.message().startsWith(u"the "));
        LEXO_FUZZ_CHECK(
            !ordering || (sink.phrases.size() <= all.size() && sink.phrases == all.first(sink.phrases.size())));
        return;
    }
    // A piece that fails to be read always fails the run.
    LEXO_FUZZ_CHECK(!c.fail || pieces.asked() <= c.stopAtPiece);
    LEXO_FUZZ_CHECK(!outcome.stopped || c.stopAtPiece >= 0);
    const bool whole = !outcome.stopped;

    bool right = !whole || (outcome.enoughWords == one.enough && outcome.words == one.words);
    if (ordering)
        right = right
            && (whole ? sink.phrases == all
                      : sink.phrases.size() <= all.size() && sink.phrases == all.first(sink.phrases.size()));
    else
        right = right && sink.phrases.isEmpty();
    QList<Row> rows;
    QList<Row> expected;
    if (counting) {
        counts.mergeFrom(spilled);
        rows = ranked(counts);
        expected = rankedPrefix(all, whole ? all.size() : outcome.phrasesCounted);
        right = right && rows == expected && outcome.phrasesCounted >= 0 && outcome.phrasesCounted <= all.size()
            && (!whole || outcome.phrasesCounted == all.size())
            && (!ordering || outcome.phrasesCounted == sink.phrases.size());
    }
    if (!right) {
        printCase(c, run);
        std::fprintf(stderr,
            "mode %d, stopped %d, enough words %d (one thread %d), words %lld (one thread %lld), counted %lld of "
            "%lld, %lld spills\n",
            int(mode), int(outcome.stopped), int(outcome.enoughWords), int(one.enough),
            static_cast<long long>(outcome.words), static_cast<long long>(one.words),
            static_cast<long long>(outcome.phrasesCounted), static_cast<long long>(all.size()),
            static_cast<long long>(spills));
        printStored("one thread", all);
        printStored("threads", sink.phrases);
        if (counting) {
            printRows("one thread's counts", expected);
            printRows("threads' counts", rows);
        }
    }
    LEXO_FUZZ_CHECK(right);
}

// The analysis pass as the window and the companion run it, into the
// memory store, split between threads in stretches of the case's size (with
// the explorer's notes or without), against the same pass on one thread:
// the same report rows, the same rows stored and shown, the same notes.
void checkPass(const Case &c, bool recordSources)
{
    auto pass = [&](int threads, testing::RecordingHost &host) {
        host.text = c.text;
        host.minLength = c.minLength;
        PassSettings settings;
        settings.splitNumber = c.splitNumber;
        settings.useRemoveList = !c.removeList.isEmpty();
        settings.removeList = c.removeList;
        settings.useIgnoreList = !c.ignoreList.isEmpty();
        settings.ignoreList = c.ignoreList;
        settings.textOptions = c.options;
        settings.stopWords = c.stopWords;
        settings.recordSources = recordSources;
        settings.threads = threads;
        settings.stretchUnits = c.settings.chunkUnits;
        MemoryWordStore store;
        const std::atomic_bool notStopped = false;
        return runAnalysisPass(settings, host, notStopped, store);
    };
    testing::RecordingHost oneHost;
    const PassResult one = pass(1, oneHost);
    testing::RecordingHost splitHost;
    const PassResult split = pass(std::max(2, c.settings.threads), splitHost);
    bool right = split.rowsStored == one.rowsStored && split.rowsShown == one.rowsShown && !split.stopped
        && !one.stopped && split.failure == one.failure && splitHost.rows == oneHost.rows;
    if (right && recordSources) {
        right = one.storedRows && split.storedRows && split.storedRows->size() == one.storedRows->size()
            && split.storedRows->firstWords() == one.storedRows->firstWords();
        for (qsizetype i = 0; right && i < one.storedRows->size(); ++i)
            right = split.storedRows->phraseOf(i) == one.storedRows->phraseOf(i);
    }
    if (!right) {
        printCase(c, c.settings);
        std::fprintf(stderr, "pass with notes %d: stored %d (one thread %d), shown %d (one thread %d)\n",
            int(recordSources), split.rowsStored, one.rowsStored, split.rowsShown, one.rowsShown);
        for (const ReportRow &row : oneHost.rows)
            fuzz::printUnits(qPrintable(QStringLiteral("  one-thread row ") + row.count), row.phrase);
        for (const ReportRow &row : splitHost.rows)
            fuzz::printUnits(qPrintable(QStringLiteral("  split row ") + row.count), row.phrase);
    }
    LEXO_FUZZ_CHECK(right);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Case c = caseFrom(data, size);
    // Building the rules costs more than a run on a short text, so each
    // input is checked with three ways of cutting it.
    const PipelineRules rules(c.options, c.splitNumber, c.removeList, c.ignoreList, c.stopWords);

    // One pipeline over the whole text.
    Expected one;
    Recorder phrases(c.minLength);
    TextPipeline pipeline(rules, phrases, true);
    pipeline.feed(c.text);
    one.enough = pipeline.finish();
    one.phrases = phrases.phrases;
    WordTally tally;
    TextPipeline words(rules, tally);
    words.feed(c.text);
    words.finish();
    one.words = tally.words;

    checkRun(rules, c, c.settings, Mode::InOrder, one);
    checkRun(rules, c, c.settings, Mode::Counts, one);
    // Other stretch sizes and thread counts on the same text.
    ParallelSettings other = c.settings;
    other.threads = 1 + (c.settings.threads + 1) % 4;
    other.chunkUnits = 1 + (c.settings.chunkUnits * 7 + 3) % 64;
    checkRun(rules, c, other, Mode::CountsAndOrder, one);
    // One stretch for the whole text.
    other.chunkUnits = qsizetype(1) << 18;
    checkRun(rules, c, other, Mode::InOrder, one);

    if (c.pass) {
        checkPass(c, false);
        checkPass(c, true);
    }
    return 0;
}
