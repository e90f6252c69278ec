#include "PhraseOccurrences.h"

#include <QTest>

using namespace lexo;

namespace {

using Span = PhraseOccurrences::TextSpan;

PhraseOccurrences build(
    const QString &text, qint32 split, const QStringList &removeList, const std::vector<qint32> &sources)
{
    const std::atomic_bool cancel { false };
    return PhraseOccurrences::build(text, PhraseOccurrences::Settings { split, removeList }, sources, cancel);
}

QStringList texts(const QString &text, const std::vector<Span> &spans)
{
    QStringList out;
    for (const Span &span : spans)
        out.append(text.mid(span.start, span.end - span.start));
    return out;
}

} // namespace

class TestPhraseOccurrences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleWordsGroupExactly();
    void phrasesAreBuiltLikeThePass();
    void removalDecidesTheGroup();
    void sourcesOutsideTheTextAreLeftOut();
    void cancelledBuildIsIncomplete();
};

void TestPhraseOccurrences::singleWordsGroupExactly()
{
    // Letter case and the two kafs (U+0643, U+06A9) tell phrases apart, as the
    // store's exact grouping does.
    const QString text = u"کتاب و قلم\r\nو کتاب Book book كتاب"_qs;
    const PhraseOccurrences occurrences = build(text, 1, {}, { 0, 1, 2, 3, 4, 5, 6, 7 });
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
    const PhraseOccurrences occurrences = build(text, 3, {}, { 0, 3, 6 });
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
    const PhraseOccurrences occurrences = build(text, 1, { u"ها"_qs, QStringLiteral("IN") }, { 0, 1, 2, 3, 4 });
    QCOMPARE(occurrences.countOf(u"کتاب"_qs), 2);
    QCOMPARE(occurrences.countOf(u"دی"_qs), 1);
    QCOMPARE(occurrences.countOf(QStringLiteral("Thkg")), 1);
    QCOMPARE(occurrences.countOf(QStringLiteral("thkg")), 1);
    QCOMPARE(texts(text, occurrences.occurrencesOf(u"کتاب"_qs)), QStringList({ u"کتابها"_qs, u"کتاب"_qs }));
}

void TestPhraseOccurrences::sourcesOutsideTheTextAreLeftOut()
{
    const PhraseOccurrences occurrences = build(QStringLiteral("a b"), 1, {}, { 0, -1, 2, 1, 7 });
    QCOMPARE(occurrences.tokens(), 2);
    QCOMPARE(occurrences.invalidSources(), 3);
    QCOMPARE(occurrences.distinctPhrases(), 2);
}

void TestPhraseOccurrences::cancelledBuildIsIncomplete()
{
    const std::atomic_bool cancel { true };
    const PhraseOccurrences occurrences
        = PhraseOccurrences::build(QStringLiteral("a b"), PhraseOccurrences::Settings {}, { 0, 1 }, cancel);
    QCOMPARE(occurrences.tokens(), 0);
}

QTEST_GUILESS_MAIN(TestPhraseOccurrences)
#include "tst_phraseoccurrences.moc"
