/*
 * Checks that a text fed to StreamingWordSplit in pieces gives the same words, at the same places,
 * as the text split whole. The helpers feed one text cut at given positions and collect either the
 * words or their spans, while splitWords and scanWords supply what is expected. The first three
 * tests therefore hold no literal words: they show that the two ways agree, over chosen texts,
 * random texts and runs around separators. The last two use literal words for what one split keeps
 * between calls: its end at U+0000 and its fresh start after finish.
 */
#include "TestText.h"
#include "TextRules.h"
#include "text/StreamingWordSplit.h"
#include "text/StringRules.h"
#include "text/WordList.h"

#include <QRandomGenerator>
#include <QTest>

using namespace lexo;
using testing::splitWords;
using testing::units;

namespace {

// Feeds text to one split in pieces cut at the given positions (ascending),
// then finishes it; sink takes the words.
template <typename Sink> void feedInPieces(const QString &text, const QList<qsizetype> &cuts, Sink sink)
{
    StreamingWordSplit split;
    qsizetype from = 0;
    // Two equal cuts feed an empty piece; a cut below the one before it would ask for a negative
    // length.
    for (const qsizetype cut : cuts) {
        split.feed(QStringView(text).sliced(from, cut - from), sink);
        from = cut;
    }
    split.feed(QStringView(text).sliced(from), sink);
    // A word that runs to the end of the text has no separator after it, so only this call can
    // tell the split that it is complete.
    split.finish(sink);
}

// The words of text fed in pieces cut at the given positions (ascending).
QStringList splitInPieces(const QString &text, const QList<qsizetype> &cuts)
{
    QStringList words;
    feedInPieces(text, cuts, [&](QStringView word) { words.append(word.toString()); });
    return words;
}

// Where the words of text fed in those pieces stand: "start-end", and "*"
// for a word whose doubled marks were reduced.
QStringList spansInPieces(const QString &text, const QList<qsizetype> &cuts)
{
    QStringList spans;
    // The positions must count from the start of the text and not of the piece, or they could not
    // match those of the whole text.
    feedInPieces(text, cuts, [&](QStringView, const WordSpan &span) {
        spans.append(QStringLiteral("%1-%2%3").arg(span.start).arg(span.end).arg(span.verbatim ? "" : "*"));
    });
    return spans;
}

// The same from the scanner of whole texts.
QStringList wholeTextSpans(const QString &text)
{
    QStringList spans;
    // The scanner gives a length where the split gives an end, and doubled is the opposite of
    // verbatim, so both are brought to the same form here.
    scanWords(text, [&](qsizetype start, qsizetype length, bool doubled) {
        spans.append(QStringLiteral("%1-%2%3").arg(start).arg(start + length).arg(doubled ? "*" : ""));
    });
    return spans;
}

QString describe(const QString &text, const QList<qsizetype> &cuts)
{
    QStringList pieces;
    qsizetype from = 0;
    // The size of the text serves as a last cut, so the tail is shown too: "ab" with the cuts 1
    // and 1 reads pieces [a][][b].
    for (const qsizetype cut : cuts + QList<qsizetype> { text.size() }) {
        pieces.append(text.mid(from, cut - from));
        from = cut;
    }
    return u"pieces ["_qs + pieces.join(u"]["_qs) + u"]"_qs;
}

} // namespace

class TestStreamingWordSplit : public QObject
{
    Q_OBJECT

private slots:
    void everyCutGivesTheWholeTextsWords_data();
    void everyCutGivesTheWholeTextsWords();
    void randomTextsInRandomPieces();
    void separatorsAtEveryPlaceOfAWord_data();
    void separatorsAtEveryPlaceOfAWord();
    void nothingAfterUPlus0000Counts();
    void finishStartsANewText();
};

void TestStreamingWordSplit::everyCutGivesTheWholeTextsWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain words") << u"Hello & Welcome"_qs;
    QTest::newRow("separators of every kind") << u"  a\tb\r\n\r\nc "_qs;
    QTest::newRow("persian with ZWNJ and no-break space") << u"این کتاب\u200Cها a\u00A0b سلام،"_qs;
    QTest::newRow("quoted with spaces") << u"\"Hello & Welcome\""_qs;
    QTest::newRow("word right after the closing mark") << u"\"Hello\"Welcome"_qs;
    // A cut between the two marks leaves the split with a mark that may close the word or be half
    // of a pair; only the next piece decides.
    QTest::newRow("doubled mark") << u"\"Hello\"\"Welcome\""_qs;
    QTest::newRow("mark inside a plain word") << u"Hello\"Welcome\""_qs;
    QTest::newRow("empty quoted word") << u"a \"\" b"_qs;
    QTest::newRow("unclosed quote") << u"Hello \"Welcome"_qs;
    QTest::newRow("lone mark at the end") << u"a \""_qs;
    QTest::newRow("doubled mark, then the end") << u"\"Hello\"\""_qs;
    QTest::newRow("three marks") << u"\"\"\""_qs;
    QTest::newRow("four marks") << u"\"\"\"\" x"_qs;
    QTest::newRow("unclosed quote swallows line breaks") << u"\"a\r\nb\r\n"_qs;
    QTest::newRow("closing mark before a separator") << u"\"a b\" c \"d\"\te"_qs;
    QTest::newRow("surrogate pair") << u"\U0001F4D6x \"\U0001F4D6 y\""_qs;
    QTest::newRow("U+0000 ends the text") << units({ u'a', u' ', u'b', 0, u'c', u' ', u'd' });
    QTest::newRow("U+0000 inside a quoted word") << units({ u'"', u'a', u' ', 0, u'"' });
    QTest::newRow("only separators") << u" \t\r\n "_qs;
    QTest::newRow("empty") << QString();
}

void TestStreamingWordSplit::everyCutGivesTheWholeTextsWords()
{
    QFETCH(QString, text);
    const QStringList expected = splitWords(text);
    const QStringList expectedSpans = wholeTextSpans(text);
    QCOMPARE(splitInPieces(text, {}), expected);
    // Every way of cutting the text once and twice, empty pieces included.
    for (qsizetype i = 0; i <= text.size(); ++i)
        for (qsizetype j = i; j <= text.size(); ++j) {
            // A text of n units gives (n + 1)(n + 2) / 2 pairs of cuts, so 136 for the 15 units of
            // "Hello & Welcome"; a long row would cost far more.
            const QList<qsizetype> cuts { i, j };
            const QStringList words = splitInPieces(text, cuts);
            if (words != expected)
                QFAIL(qPrintable(describe(text, cuts) + u" gave ["_qs + words.join(u"]["_qs) + u"], whole text ["_qs
                    + expected.join(u"]["_qs) + u"]"_qs));
            const QStringList spans = spansInPieces(text, cuts);
            if (spans != expectedSpans)
                QFAIL(qPrintable(describe(text, cuts) + u" placed words at ["_qs + spans.join(u"]["_qs)
                    + u"], whole text at ["_qs + expectedSpans.join(u"]["_qs) + u"]"_qs));
        }
    // One unit per piece.
    QList<qsizetype> everyUnit;
    for (qsizetype i = 1; i < text.size(); ++i)
        everyUnit.append(i);
    QCOMPARE(splitInPieces(text, everyUnit), expected);
}

void TestStreamingWordSplit::separatorsAtEveryPlaceOfAWord_data()
{
    QTest::addColumn<QString>("text");
    // Every separator, and units that look like one in a byte or in a
    // borrow (U+0021, U+0120, U+2020, U+8000 and up), after words of every
    // length around the four units looked at at once.
    const char16_t separators[] = { 0x0001, u'\t', u'\n', u'\r', 0x001F, u' ' };
    // U+0021 is the first unit above the separators, U+0120 has the low byte of a space, and
    // U+2020 has it in both bytes.
    const char16_t nearly[] = { 0x0021, 0x007F, 0x0120, 0x2020, 0x8000, 0x8020, 0xFFFF, 0x06A9 };
    for (const char16_t separator : separators) {
        for (const char16_t other : nearly) {
            QString text;
            // Each length adds 2 * length + 4 units and two words, so a row holds 176 units and 22
            // words.
            for (int length = 1; length <= 11; ++length) {
                text += QString(length, QChar(other));
                text += QChar(separator);
                text += QString(length, QChar(u'w'));
                text += QChar(other);
                text += QChar(separator);
                text += QChar(separator);
            }
            QTest::addRow("U+%04X after U+%04X", unsigned(separator), unsigned(other)) << text;
        }
    }
}

void TestStreamingWordSplit::separatorsAtEveryPlaceOfAWord()
{
    QFETCH(QString, text);
    const QStringList expected = splitWords(text);
    QVERIFY(expected.size() > 10);
    // Whole, and cut at every place of its first forty units.
    QCOMPARE(splitInPieces(text, {}), expected);
    // Lengths 1 to 4 take up 6 + 8 + 10 + 12 = 36 units, so the cuts reach just into the runs of
    // length 5.
    for (qsizetype cut = 1; cut < 40; ++cut)
        QCOMPARE(splitInPieces(text, { cut }), expected);
}

void TestStreamingWordSplit::randomTextsInRandomPieces()
{
    // Mostly quotation marks and separators, where the split's state lives.
    const char16_t alphabet[] = { u'a', u'b', u'"', u'"', u'"', u' ', u'\t', u'\n', 0x06A9, 0xD83D, 0xDCD6, 0x200C };
    // The fixed seed draws the same texts in every run, so a reported round can be repeated.
    QRandomGenerator random(1616);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = int(random.bounded(40));
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
        if (random.bounded(20) == 0 && length > 0)
            text[random.bounded(length)] = QChar(u'\0');
        QList<qsizetype> cuts;
        qsizetype at = 0;
        while (at < text.size()) {
            // Steps are 1 to 7 units, as the upper bound is exclusive. A cut at or past the end is
            // dropped, since feedInPieces feeds the tail itself.
            at += random.bounded(1, 8);
            if (at < text.size())
                cuts.append(at);
        }
        const QStringList expected = splitWords(text);
        const QStringList words = splitInPieces(text, cuts);
        if (words != expected)
            QFAIL(qPrintable(u"round "_qs + QString::number(round) + u": "_qs + describe(text, cuts)));
        if (spansInPieces(text, cuts) != wholeTextSpans(text))
            QFAIL(qPrintable(u"round "_qs + QString::number(round) + u", spans: "_qs + describe(text, cuts)));
    }
}

void TestStreamingWordSplit::nothingAfterUPlus0000Counts()
{
    StreamingWordSplit split;
    QStringList words;
    auto sink = [&](QStringView word) { words.append(word.toString()); };
    // The quoted word stays open across the pieces; U+0000 then completes it as "two" without a
    // closing mark, and the x behind it is dropped.
    split.feed(u"one \"tw", sink);
    split.feed(units({ u'o', 0, u'x' }), sink);
    QVERIFY(split.hasEnded());
    split.feed(u" three four", sink);
    split.finish(sink);
    QCOMPARE(words, (QStringList { "one", "two" }));
}

void TestStreamingWordSplit::finishStartsANewText()
{
    // One split for many files: a word never runs from one text into the next.
    StreamingWordSplit split;
    QStringList words;
    auto sink = [&](QStringView word) { words.append(word.toString()); };
    split.feed(u"end \"of a", sink);
    split.finish(sink);
    // U+0000 ends this text only: finish has to clear that state as well, or the text fed after it
    // would be ignored.
    split.feed(units({ u'x', 0 }), sink);
    split.finish(sink);
    QVERIFY(!split.hasEnded());
    // With the open quote of the first text forgotten, this mark stands inside a plain word and
    // stays part of it.
    split.feed(u"new\" text", sink);
    split.finish(sink);
    QCOMPARE(words, (QStringList { "end", "of a", "x", "new\"", "text" }));
}

QTEST_GUILESS_MAIN(TestStreamingWordSplit)
#include "tst_streamingwordsplit.moc"
