// The one way from text to stored phrases: however a text is cut into
// pieces, the same phrases at the same places; a text with too few words
// gives none; a new text never continues the last one's phrases.

#include "EveryTextOption.h"
#include "PhraseRecorder.h"
#include "engine/TextPipeline.h"

#include <QRandomGenerator>
#include <QTest>

using namespace lexo;

Q_DECLARE_METATYPE(lexo::TextOptions)

namespace {

using Recorder = testing::PhraseRecorder;

QStringList phrasesOf(const PipelineRules &rules, const QString &text, const QList<qsizetype> &cuts, int stopAfter = -1,
    bool *enough = nullptr)
{
    Recorder sink;
    sink.stopAfter = stopAfter;
    TextPipeline pipeline(rules, sink, true);
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        pipeline.feed(QStringView(text).sliced(from, cut - from));
        from = cut;
    }
    pipeline.feed(QStringView(text).sliced(from));
    const bool had = pipeline.finish();
    if (enough)
        *enough = had;
    return sink.phrases;
}

TextOptions everything(TextOptions::PhraseMode mode)
{
    return testing::everyTextOption(mode);
}

} // namespace

class TestTextPipeline : public QObject
{
    Q_OBJECT

private slots:
    void piecesCutAnywhereGiveTheSamePhrases_data();
    void piecesCutAnywhereGiveTheSamePhrases();
    void spansShowTheTextAsGiven();
    void tooFewWordsGiveNoPhrase_data();
    void tooFewWordsGiveNoPhrase();
    void eachTextStandsAlone();
    void stopEndsThePhrases();
    void spellingsAreTheTextAsGivenWhereverItIsCut_data();
    void spellingsAreTheTextAsGivenWhereverItIsCut();
};

void TestTextPipeline::piecesCutAnywhereGiveTheSamePhrases_data()
{
    QTest::addColumn<TextOptions>("options");
    QTest::addColumn<int>("split");
    QTest::newRow("exact, single words") << TextOptions() << 1;
    QTest::newRow("exact, groups of 3") << TextOptions() << 3;
    TextOptions sliding;
    sliding.phraseMode = TextOptions::PhraseMode::Sliding;
    QTest::newRow("exact, sliding 2") << sliding << 2;
    QTest::newRow("every option, groups of 2") << everything(TextOptions::PhraseMode::Groups) << 2;
    QTest::newRow("every option, sliding 3") << everything(TextOptions::PhraseMode::Sliding) << 3;
    QTest::newRow("every option, split 0") << everything(TextOptions::PhraseMode::Groups) << 0;
}

void TestTextPipeline::piecesCutAnywhereGiveTheSamePhrases()
{
    QFETCH(TextOptions, options);
    QFETCH(int, split);
    // Quotation marks, separators, letters the maps change (Arabic kaf and
    // yeh, tatweel, a haraka, ZWNJ, ß, a capital outside the BMP that case
    // folding changes), punctuation the strip cuts, and now and then U+0000.
    const char16_t alphabet[] = { u'a', u'B', u'"', u'"', u' ', u' ', u'\n', u'\t', 0x0643, 0x064A, 0x0640, 0x064C,
        0x200C, 0x00DF, u'«', u'،', 0xD801, 0xDC00, u'x' };
    const PipelineRules rules(options, split, { u"X"_qs, u"ک"_qs }, { u"b"_qs });
    QRandomGenerator random(quint32(split) * 31 + quint32(options.stripPunctuation));
    for (int round = 0; round < 1500; ++round) {
        QString text;
        const int length = int(random.bounded(48));
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
        if (random.bounded(30) == 0 && length > 0)
            text[random.bounded(length)] = QChar(u'\0');
        QList<qsizetype> cuts;
        qsizetype at = 0;
        while (at < text.size()) {
            at += random.bounded(0, 6);
            if (at < text.size())
                cuts.append(at);
        }
        const QStringList whole = phrasesOf(rules, text, {});
        const QStringList pieces = phrasesOf(rules, text, cuts);
        if (pieces != whole)
            QFAIL(qPrintable(QStringLiteral("round %1: [%2] in pieces gave\n%3\nwhole:\n%4")
                                 .arg(round)
                                 .arg(text, pieces.join(u'\n'), whole.join(u'\n'))));
    }
}

void TestTextPipeline::spansShowTheTextAsGiven()
{
    // The maps change, remove and add units; the spans stay in the text as
    // it was given, outside the quotation marks and the cut punctuation.
    const PipelineRules rules(everything(TextOptions::PhraseMode::Groups), 2, {}, {});
    const QString text = u"«كتـابٌ» \"Straße x\"  \U00010400a ok"_qs;
    const QStringList phrases = phrasesOf(rules, text, { 3, 12, 22 });
    QCOMPARE(phrases.size(), 2);
    QCOMPARE(phrases[0], u"کتاب strasse x@1-18#0"_qs);
    QCOMPARE(text.mid(1, 17), u"كتـابٌ» \"Straße x"_qs);
    QCOMPARE(phrases[1], u"\U00010428a ok@21-27#2"_qs);
    QCOMPARE(text.mid(21, 6), u"\U00010400a ok"_qs);
}

void TestTextPipeline::tooFewWordsGiveNoPhrase_data()
{
    QTest::addColumn<int>("split");
    QTest::addColumn<bool>("sliding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("split 0, one word") << 0 << false << u"a"_qs << QStringList { "a@0-1#0" };
    QTest::newRow("split 1, one word") << 1 << false << u"a"_qs << QStringList {};
    QTest::newRow("split 1, two words") << 1 << false << u"a b"_qs << QStringList { "a@0-1#0", "b@2-3#1" };
    QTest::newRow("groups of 3, three words") << 3 << false << u"a b c"_qs << QStringList {};
    QTest::newRow("groups of 3, four words") << 3 << false << u"a b c d"_qs << QStringList { "a b c@0-5#0", "d@6-7#3" };
    QTest::newRow("sliding 3, two words") << 3 << true << u"a b"_qs << QStringList {};
    QTest::newRow("sliding 3, three words") << 3 << true << u"a b c"_qs << QStringList { "a b c@0-5#0" };
    QTest::newRow("empty quoted words count")
        << 2 << false << u"\"\" \"\" x"_qs << QStringList { " @1-4#0", "x@6-7#2" };
}

void TestTextPipeline::tooFewWordsGiveNoPhrase()
{
    QFETCH(int, split);
    QFETCH(bool, sliding);
    QFETCH(QString, text);
    QFETCH(QStringList, phrases);
    TextOptions options;
    options.phraseMode = sliding ? TextOptions::PhraseMode::Sliding : TextOptions::PhraseMode::Groups;
    const PipelineRules rules(options, split, {}, {});
    bool enough = false;
    QCOMPARE(phrasesOf(rules, text, {}, -1, &enough), phrases);
    QCOMPARE(enough, !phrases.isEmpty());
}

void TestTextPipeline::eachTextStandsAlone()
{
    // Groups count from each text's start, and each text has its own "too
    // few words": the second text's lone word gives nothing.
    const PipelineRules rules(TextOptions(), 2, {}, {});
    Recorder sink;
    TextPipeline pipeline(rules, sink, true);
    pipeline.feed(u"a b \"c");
    QVERIFY(pipeline.finish());
    pipeline.feed(u"d");
    QVERIFY(!pipeline.finish());
    pipeline.feed(u"e f g");
    QVERIFY(pipeline.finish());
    QCOMPARE(sink.phrases, (QStringList { "a b@0-3#0", "c@5-6#2", "e f@0-3#0", "g@4-5#2" }));
}

void TestTextPipeline::stopEndsThePhrases()
{
    const PipelineRules rules(TextOptions(), 1, {}, {});
    QCOMPARE(phrasesOf(rules, u"a b c d"_qs, { 2 }, 2), (QStringList { "a@0-1#0", "b@2-3#1" }));
}

namespace {

// Every phrase with the spelling the pipeline gives for it.
class SpellingRecorder final : public PhraseSink
{
public:
    const TextPipeline *pipeline = nullptr;
    QStringList phrases;
    int minimumLength() override { return 1; }
    void store(QStringView phrase, PhraseSpan span) override
    {
        phrases.append(phrase.toString() + u'=' + pipeline->spelling(span));
    }
};

QStringList spellingsOf(const PipelineRules &rules, const QString &text, qsizetype pieceSize)
{
    SpellingRecorder sink;
    TextPipeline pipeline(rules, sink);
    sink.pipeline = &pipeline;
    pipeline.keepSpellings();
    for (qsizetype at = 0; at < text.size(); at += pieceSize)
        pipeline.feed(QStringView(text).sliced(at, std::min(pieceSize, text.size() - at)));
    pipeline.finish();
    return sink.phrases;
}

} // namespace

void TestTextPipeline::spellingsAreTheTextAsGivenWhereverItIsCut_data()
{
    QTest::addColumn<TextOptions>("options");
    QTest::addColumn<int>("split");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    TextOptions persian;
    persian.profile = TextOptions::Profile::Persian;
    // Arabic yeh and kaf, a presentation form and a tatweel all become one
    // Persian spelling; each phrase keeps the spelling it had.
    QTest::newRow("persian letters, single words")
        << persian << 1 << u"يك یک ﻳک یـک"_qs << QStringList { u"یک=يك"_qs, u"یک=یک"_qs, u"یک=ﻳک"_qs, u"یک=یـک"_qs };
    TextOptions sliding;
    sliding.phraseMode = TextOptions::PhraseMode::Sliding;
    sliding.stripPunctuation = true;
    // Separators inside a phrase show as one space; stripped marks are not
    // part of its spelling.
    QTest::newRow("sliding pairs across line ends")
        << sliding << 2 << u"\"a\"\r\n\r\nb,  c"_qs << QStringList { u"a b=a\" b"_qs, u"b c=b, c"_qs };
    TextOptions stems;
    stems.stem = u"english"_qs;
    QTest::newRow("stems keep the words as written")
        << stems << 1 << u"running runs"_qs << QStringList { u"run=running"_qs, u"run=runs"_qs };
    QTest::newRow("the last, shorter group")
        << TextOptions() << 2 << u"a b c"_qs << QStringList { u"a b=a b"_qs, u"c=c"_qs };
}

void TestTextPipeline::spellingsAreTheTextAsGivenWhereverItIsCut()
{
    QFETCH(TextOptions, options);
    QFETCH(int, split);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const PipelineRules rules(options, split, {}, {});
    for (qsizetype pieceSize = 1; pieceSize <= text.size(); ++pieceSize)
        QCOMPARE(spellingsOf(rules, text, pieceSize), expected);
}

QTEST_GUILESS_MAIN(TestTextPipeline)
#include "tst_textpipeline.moc"
