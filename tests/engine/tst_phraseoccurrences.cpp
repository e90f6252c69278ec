#include "RecordingHost.h"
#include "engine/AnalysisPass.h"
#include "engine/PhraseOccurrences.h"
#include "store/MemoryWordStore.h"

#include <QTest>
#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

using namespace lexo;

Q_DECLARE_METATYPE(lexo::TextOptions)

namespace {

using Span = PhraseOccurrences::TextSpan;

TextOptions sliding()
{
    TextOptions options;
    options.phraseMode = TextOptions::PhraseMode::Sliding;
    return options;
}

// Every option that changes the words: their letters, their number, their
// edges and the way they make phrases.
TextOptions everything()
{
    TextOptions options = sliding();
    options.profile = TextOptions::Profile::Persian;
    options.diacritics = TextOptions::Diacritics::Remove;
    options.zwnj = TextOptions::Zwnj::Space;
    options.foldCase = true;
    options.stripPunctuation = true;
    return options;
}

QStringList texts(const QString &text, const std::vector<Span> &spans)
{
    QStringList out;
    for (const Span &span : spans)
        out.append(text.mid(span.start, span.end - span.start));
    return out;
}

using PlainHost = testing::RecordingHost;

// The rows a pass over text notes, grouped: every row it stored.
PhraseOccurrences build(
    const QString &text, qint32 split, const QStringList &removeList, const TextOptions &options = TextOptions())
{
    std::atomic_bool stop { false };
    PlainHost host;
    host.text = text;
    PassSettings settings;
    settings.splitNumber = split;
    settings.useRemoveList = !removeList.isEmpty();
    settings.removeList = removeList;
    settings.textOptions = options;
    settings.recordSources = true;
    MemoryWordStore store;
    const PassResult result = runAnalysisPass(settings, host, stop, store);
    const std::atomic_bool cancel { false };
    return PhraseOccurrences::build(result.storedRows, cancel);
}

} // namespace

class TestPhraseOccurrences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsEqualThePassRanking_data();
    void countsEqualThePassRanking();
    void singleWordsGroupExactly();
    void phrasesAreBuiltLikeThePass();
    void removalDecidesTheGroup();
    void cancelledBuildIsIncomplete();
    void notedRowsAcrossBatches_data();
    void notedRowsAcrossBatches();
    void textOptionsKeepSpansInTheGivenText();
};

void TestPhraseOccurrences::countsEqualThePassRanking_data()
{
    QTest::addColumn<qint32>("split");
    QTest::addColumn<bool>("useRemoveList");
    QTest::addColumn<bool>("useIgnoreList");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<TextOptions>("options");
    const TextOptions exact;
    QTest::newRow("single words") << 1 << false << false << 1 << 0 << exact;
    QTest::newRow("pairs, lists on") << 2 << true << true << 1 << 0 << exact;
    QTest::newRow("threes, long only") << 3 << true << false << 6 << 0 << exact;
    QTest::newRow("split 0, lists on, length 3") << 0 << true << true << 3 << 0 << exact;
    QTest::newRow("stopped halfway") << 1 << true << true << 1 << 40 << exact;
    QTest::newRow("sliding pairs, lists on") << 2 << true << true << 1 << 0 << sliding();
    QTest::newRow("sliding threes, stopped") << 3 << true << false << 1 << 50 << sliding();
    QTest::newRow("every text option, pairs") << 2 << true << true << 1 << 0 << everything();
    QTest::newRow("every text option, stopped") << 3 << true << true << 4 << 60 << everything();
    TextOptions groupsStripped = everything();
    groupsStripped.phraseMode = TextOptions::PhraseMode::Groups;
    QTest::newRow("text options, groups") << 3 << true << true << 1 << 0 << groupsStripped;
}

void TestPhraseOccurrences::countsEqualThePassRanking()
{
    QFETCH(qint32, split);
    QFETCH(bool, useRemoveList);
    QFETCH(bool, useIgnoreList);
    QFETCH(int, minLength);
    QFETCH(int, stopAfter);
    QFETCH(TextOptions, options);

    // Removal joins different words into one phrase ("کتابها" and "کتاب"),
    // empties some ("ها") and leaves spaces ("the the"); the ignore list
    // drops others. Every stored row must be found again with its count.
    QString text;
    // The text options meet Arabic letters (ك ي), a diacritic, tatweel,
    // letter case, ZWNJ, punctuation on words' edges and a word of
    // punctuation only, which the strip drops and so moves every later word.
    const QStringList words = { u"کتابها"_qs, u"کتاب"_qs, u"ها"_qs, u"هادی"_qs, u"the"_qs, u"The"_qs, u"cat"_qs,
        u"\"a b\""_qs, u"می‌روم"_qs, u"و"_qs, u"Cat"_qs, u"thinking"_qs, u"«كتابها»،"_qs, u"كتـابٌ"_qs, u"؟!"_qs,
        u"STRASSE"_qs, u"Straße"_qs };
    for (int i = 0; i < 300; ++i)
        text += words[(i * 7 + i / 5) % words.size()] + ((i % 11 == 10) ? u"\r\n"_qs : u" "_qs);

    std::atomic_bool stop { false };
    PlainHost host;
    host.text = text;
    host.minLength = minLength;
    if (stopAfter > 0)
        host.onMinimumLength = [&](int read) {
            if (read == stopAfter)
                stop.store(true);
        };
    PassSettings settings;
    settings.splitNumber = split;
    settings.useRemoveList = useRemoveList;
    settings.useIgnoreList = useIgnoreList;
    settings.removeList = { u"ها"_qs, u"IN"_qs, u"the"_qs };
    settings.ignoreList = { u"Cat"_qs, u"و"_qs };
    settings.recordSources = true;
    settings.textOptions = options;
    MemoryWordStore store;
    const PassResult result = runAnalysisPass(settings, host, stop, store);
    QVERIFY(!result.failure);
    QCOMPARE(result.stopped, stopAfter > 0);
    QVERIFY(result.storedRows);
    QCOMPARE(result.storedRows->size(), qsizetype(result.rowsStored));
    QVERIFY(!host.rows.isEmpty());

    const std::atomic_bool cancel { false };
    const PhraseOccurrences occurrences = PhraseOccurrences::build(result.storedRows, cancel);
    QCOMPARE(occurrences.tokens(), qsizetype(result.rowsStored));
    QCOMPARE(occurrences.distinctPhrases(), host.rows.size());
    for (const ReportRow &row : host.rows) {
        QCOMPARE(QString::number(occurrences.countOf(row.phrase)), row.count);
        QCOMPARE(QString::number(occurrences.occurrencesOf(row.phrase).size()), row.count);
    }
}

void TestPhraseOccurrences::singleWordsGroupExactly()
{
    // Letter case and the two kafs (U+0643, U+06A9) tell phrases apart, as the
    // store's exact grouping does.
    const QString text = u"کتاب و قلم\r\nو کتاب Book book كتاب"_qs;
    const PhraseOccurrences occurrences = build(text, 1, {});
    QCOMPARE(occurrences.tokens(), 8);
    QCOMPARE(occurrences.distinctPhrases(), 6);
    QCOMPARE(occurrences.hapaxLegomena(), 4);
    QCOMPARE(occurrences.countOf(u"کتاب"_qs), 2);
    QCOMPARE(occurrences.countOf(u"كتاب"_qs), 1);
    QCOMPARE(occurrences.countOf(u"missing"_qs), 0);
    const std::vector<Span> spans = occurrences.occurrencesOf(u"و"_qs);
    QCOMPARE(spans.size(), std::size_t(2));
    QCOMPARE(spans[0].start, 5);
    QCOMPARE(spans[1].start, 12); // after the CR LF
    QCOMPARE(texts(text, spans), QStringList({ u"و"_qs, u"و"_qs }));
}

void TestPhraseOccurrences::phrasesAreBuiltLikeThePass()
{
    // Groups of three words from the start, the last one shorter; a quoted
    // word with doubled marks counts as its reduced text but shows as it
    // stands in the text.
    const QString text = QStringLiteral("a b c a\tb c \"x\"\"y\" z");
    const PhraseOccurrences occurrences = build(text, 3, {});
    QCOMPARE(occurrences.countOf(QStringLiteral("a b c")), 2);
    QCOMPARE(texts(text, occurrences.occurrencesOf(QStringLiteral("a b c"))),
        QStringList({ QStringLiteral("a b c"), QStringLiteral("a\tb c") }));
    QCOMPARE(occurrences.countOf(QStringLiteral("x\"y z")), 1);
    QCOMPARE(texts(text, occurrences.occurrencesOf(QStringLiteral("x\"y z"))),
        QStringList({ QStringLiteral("x\"\"y\" z") }));
}

void TestPhraseOccurrences::removalDecidesTheGroup()
{
    // Entries apply in list order, ignoring case: "کتابها" and "کتاب" meet in
    // one group once "ها" is cut; "Thinking" loses "in" twice.
    const QString text = u"کتابها کتاب هادی Thinking thkg"_qs;
    const PhraseOccurrences occurrences = build(text, 1, { u"ها"_qs, QStringLiteral("IN") });
    QCOMPARE(occurrences.countOf(u"کتاب"_qs), 2);
    QCOMPARE(occurrences.countOf(u"دی"_qs), 1);
    QCOMPARE(occurrences.countOf(QStringLiteral("Thkg")), 1);
    QCOMPARE(occurrences.countOf(QStringLiteral("thkg")), 1);
    QCOMPARE(texts(text, occurrences.occurrencesOf(u"کتاب"_qs)), QStringList({ u"کتابها"_qs, u"کتاب"_qs }));
}

void TestPhraseOccurrences::cancelledBuildIsIncomplete()
{
    auto rows = std::make_shared<StoredRows>();
    rows->add(u"a", TextSpan { 0, 1 }, 0);
    rows->add(u"b", TextSpan { 2, 3 }, 1);
    const std::atomic_bool cancel { true };
    QCOMPARE(PhraseOccurrences::build(rows, cancel).tokens(), 0);
    const std::atomic_bool goOn { false };
    QCOMPARE(PhraseOccurrences::build(rows, goOn).tokens(), 2);
}

void TestPhraseOccurrences::notedRowsAcrossBatches_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("phraseUnits");

    // Around the hand-over to the grouping thread by rows, and by code
    // units with phrases long enough that that bound comes first.
    const int batch = int(StoredRows::batchRows);
    const int longUnits = 500;
    const int unitBound = int(StoredRows::batchUnits) / longUnits;
    QTest::newRow("no rows") << 0 << 1;
    QTest::newRow("one row") << 1 << 1;
    QTest::newRow("a batch less one") << batch - 1 << 1;
    QTest::newRow("one batch") << batch << 1;
    QTest::newRow("a batch and one") << batch + 1 << 1;
    QTest::newRow("two batches and one") << 2 * batch + 1 << 1;
    QTest::newRow("long phrases, at the unit bound") << unitBound << longUnits;
    QTest::newRow("long phrases, past the unit bound") << 2 * unitBound + 1 << longUnits;
}

void TestPhraseOccurrences::notedRowsAcrossBatches()
{
    QFETCH(int, rows);
    QFETCH(int, phraseUnits);
    // Row i has phrase i % 5, each of its own length, so group k is kind k.
    auto phraseOf = [&](int i) {
        const int kind = i % 5;
        return QString(std::max(phraseUnits, kind + 1) - kind, QChar(u'p' + kind)) + QString(kind, u'-');
    };
    auto stored = std::make_shared<StoredRows>();
    for (int i = 0; i < rows; ++i)
        stored->add(phraseOf(i), TextSpan { 2 * i, 2 * i + 1 }, i);
    QCOMPARE(stored->size(), qsizetype(rows));

    // The first reads come from several threads at once; each sees every row.
    auto check = [&] {
        QStringList faults;
        for (int i = 0; i < rows; i += std::max(1, rows / 97))
            if (stored->phraseOf(i) != phraseOf(i))
                faults << QStringLiteral("row %1").arg(i);
        for (int kind = 0; kind < std::min(rows, 5); ++kind)
            if (stored->groupOf(phraseOf(kind)) != kind)
                faults << QStringLiteral("group %1").arg(kind);
        if (stored->groupOf(u"absent") != -1 || stored->groupOf(QString()) != -1)
            faults << QStringLiteral("absent phrase found");
        return faults;
    };
    std::vector<std::future<QStringList>> readers;
    for (int t = 0; t < 4; ++t)
        readers.push_back(std::async(std::launch::async, check));
    for (auto &reader : readers)
        QCOMPARE(reader.get(), QStringList());

    const PhraseOccurrences occurrences = PhraseOccurrences::build(stored, std::atomic_bool(false));
    QCOMPARE(occurrences.tokens(), qsizetype(rows));
    QCOMPARE(occurrences.distinctPhrases(), qsizetype(std::min(rows, 5)));
    for (int kind = 0; kind < std::min(rows, 5); ++kind) {
        const std::vector<TextSpan> spans = occurrences.occurrencesOf(phraseOf(kind));
        QCOMPARE(qsizetype(spans.size()), qsizetype(rows / 5 + (kind < rows % 5 ? 1 : 0)));
        QCOMPARE(spans.front().start, 2 * kind);
        QCOMPARE(spans.back().start, 2 * (kind + 5 * (qsizetype(spans.size()) - 1)));
    }
}

void TestPhraseOccurrences::textOptionsKeepSpansInTheGivenText()
{
    // Normalised, folded and stripped words group together, but every span
    // shows the text as it was typed: Arabic kaf and yeh, the tatweel, the
    // harakat and the guillemets the strip cut off; "ß" folds to two units.
    TextOptions options = everything();
    const QString text = u"«كتابي» کتابی، ؟ كتـابيٌ Straße STRASSE"_qs;
    const PhraseOccurrences singles = build(text, 1, {}, options);
    QCOMPARE(singles.countOf(u"کتابی"_qs), 3);
    QCOMPARE(texts(text, singles.occurrencesOf(u"کتابی"_qs)), QStringList({ u"كتابي"_qs, u"کتابی"_qs, u"كتـابيٌ"_qs }));
    QCOMPARE(texts(text, singles.occurrencesOf(u"strasse"_qs)), QStringList({ u"Straße"_qs, u"STRASSE"_qs }));

    // Sliding pairs start at every word; the dropped "؟" is not one of them.
    const PhraseOccurrences pairs = build(text, 2, {}, options);
    QCOMPARE(pairs.countOf(u"کتابی کتابی"_qs), 2);
    QCOMPARE(texts(text, pairs.occurrencesOf(u"کتابی کتابی"_qs)),
        QStringList({ u"كتابي» کتابی"_qs, u"کتابی، ؟ كتـابيٌ"_qs }));
    QCOMPARE(texts(text, pairs.occurrencesOf(u"strasse strasse"_qs)), QStringList({ u"Straße STRASSE"_qs }));
}

QTEST_GUILESS_MAIN(TestPhraseOccurrences)
#include "tst_phraseoccurrences.moc"
