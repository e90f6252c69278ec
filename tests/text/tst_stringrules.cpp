/*
 * Pins down the text rules with literal rows: how a text falls into words, how phrases are joined,
 * cased, cut and compared, and how integers are read and written. A _data function fills the rows,
 * and the function of the same name runs once for each of them. Where two paths must agree, a test
 * takes both, as with the splitter and WordList, the plain and the prepared removal, or the two
 * word stores. The minimum length is checked from outside, by running a whole analysis pass with a
 * recording host and reading its report rows.
 */
#include "RecordingHost.h"
#include "TextRules.h"
#include "engine/AnalysisPass.h"
#include "store/MemoryWordStore.h"
#include "store/SqliteWordStore.h"
#include "text/Failure.h"
#include "text/StringRules.h"
#include "text/UpperCaseTable.h"
#include "text/WordList.h"

#include <QLocale>
#include <QTest>
#include <limits>

using namespace lexo;
using testing::removeIgnoringCase;
using testing::splitWords;
using testing::upperCaseUnit;

namespace {

// A text with U+0000 inside: QStringLiteral would stop at it in the reader's
// eye, so build it from the exact code units.
QString withNul(const char16_t *units, qsizetype size)
{
    // The size is given because a constructor without one would stop at the first U+0000. It
    // leaves out the closing zero of the literal: u"a\0b c" is an array of six units and is passed
    // with 5.
    return QString(reinterpret_cast<const QChar *>(units), size);
}

// The pass as the window runs it, with one phrase as the whole content and
// the minimum length given; returns the report rows.
ReportRows passOver(const QString &phrase, int minimumLength)
{
    testing::RecordingHost host;
    // One quoted word, so that spaces stay inside; a leading word makes the
    // content long enough for a pass.
    host.text = QStringLiteral("lead \"") + QString(phrase).replace(u'"', QStringLiteral("\"\"")) + u'"';
    host.minLength = minimumLength;
    // A new store for every call keeps the phrases of one pass out of the counts of the next.
    SqliteWordStore store;
    const std::atomic_bool notStopped { false };
    const PassResult result = runAnalysisPass(PassSettings {}, host, notStopped, store);
    // QFAIL returns without a value, which a function returning rows cannot do, so a failed pass
    // ends the whole program instead.
    if (result.failure)
        qFatal("pass failed: %s", qPrintable(*result.failure));
    ReportRows rows;
    // Only the row that is exactly "lead" is left out. A row joining it with the phrase would stay
    // and break the count of one in length(); a phrase that is itself "lead" would be lost.
    for (const ReportRow &row : host.rows)
        if (row.phrase != u"lead")
            rows.append(row);
    return rows;
}

// Copies the words out as strings, so that they can be compared with a literal list. A null and an
// empty QString compare equal, so an expected QString() matches an empty quoted word.
QStringList wordsOf(const WordList &list)
{
    QStringList out;
    for (qsizetype i = 0; i < list.size(); ++i)
        out.append(list.at(i).toString());
    return out;
}

} // namespace

// Qt Test pairs the slots by name, and QFETCH looks a column up by its name and checks its type,
// so a renamed or retyped column has to change in both functions of a pair.
class TestStringRules : public QObject
{
    Q_OBJECT

private slots:
    void wordSplit_data();
    void wordSplit();
    void wordListRewrittenWordsBesidePlainOnes();
    void wordListKeepsItsOwnCopyOfTheText();
    void wordListSplitReplacesPreviousWords();
    void wordListPhrase_data();
    void wordListPhrase();
    void wordListRefusesTextBeyondItsPositions();

    void upperCasing_data();
    void upperCasing();
    void upperCasingOfEveryUnitFollowsTheTable();
    void removal_data();
    void removal();

    void controlTrimming_data();
    void controlTrimming();
    void asciiLowerCasing_data();
    void asciiLowerCasing();
    void exactEquality_data();
    void exactEquality();
    void length_data();
    void length();

    void decimal_data();
    void decimal();
    void decimalIgnoresTheLocale();
    void integerReading_data();
    void integerReading();
};

// The rows follow three rules. Units up to U+0020 separate words, except U+0000, which ends the
// text. A quotation mark opens a quoted word only where a word starts. Inside one, a doubled mark
// stands for a single mark and a lone one closes the word.
void TestStringRules::wordSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("separators only") << u" \t\r\n\x01\x1f "_qs << QStringList();
    QTest::newRow("plain words") << u"Hello & Welcome"_qs << QStringList { u"Hello"_qs, u"&"_qs, u"Welcome"_qs };
    QTest::newRow("tabs and line breaks") << u"  a\tb\r\n\r\nc "_qs << QStringList { u"a"_qs, u"b"_qs, u"c"_qs };
    // The literal is broken after each escape because a hex escape takes every hex digit that
    // follows: \x01b in one piece would be the single unit U+001B.
    QTest::newRow("low control units separate") << u"a\x01"
                                                   u"b\x1f"
                                                   u"c"_qs
                                                << QStringList { u"a"_qs, u"b"_qs, u"c"_qs };
    QTest::newRow("U+007F is no separator") << u"a\x7f"
                                               u"b"_qs
                                            << QStringList { u"a\x7f"
                                                             u"b"_qs };
    QTest::newRow("Persian sentence") << u"این کتاب خوب است"_qs
                                      << QStringList { u"این"_qs, u"کتاب"_qs, u"خوب"_qs, u"است"_qs };
    QTest::newRow("U+200C inside a word") << u"کتاب\u200Cها"_qs << QStringList { u"کتاب\u200Cها"_qs };
    // Spaces above U+0020 are ordinary units here, so neither the no-break space nor the
    // ideographic space below splits a word.
    QTest::newRow("U+00A0 inside a word") << u"a\u00A0b"_qs << QStringList { u"a\u00A0b"_qs };
    QTest::newRow("U+3000 inside a word") << u"a\u3000b"_qs << QStringList { u"a\u3000b"_qs };
    QTest::newRow("Arabic comma stays") << u"سلام، Hello,"_qs << QStringList { u"سلام،"_qs, u"Hello,"_qs };
    QTest::newRow("surrogate pairs") << u"\U0001D400\U0001D401 x"_qs
                                     << QStringList { u"\U0001D400\U0001D401"_qs, u"x"_qs };
    // A combining mark after a separator starts the next word like any other
    // code unit above U+0020.
    QTest::newRow("combining mark after space") << u"a \u064Eb"_qs << QStringList { u"a"_qs, u"\u064Eb"_qs };

    QTest::newRow("quoted word") << u"\"Hello & Welcome\""_qs << QStringList { u"Hello & Welcome"_qs };
    // The closing mark ends the word by itself; no separator is needed before the next one starts.
    QTest::newRow("word right after closing mark")
        << u"\"Hello\"Welcome"_qs << QStringList { u"Hello"_qs, u"Welcome"_qs };
    QTest::newRow("doubled mark") << u"\"Hello\"\"Welcome\""_qs << QStringList { u"Hello\"Welcome"_qs };
    QTest::newRow("marks inside a plain word") << u"Hello\"Welcome\""_qs << QStringList { u"Hello\"Welcome\""_qs };
    QTest::newRow("plain word with mark then space") << u"ab\"c d\""_qs << QStringList { u"ab\"c"_qs, u"d\""_qs };
    // Two marks make a word of length zero, while a run of separators makes none, so the empty
    // entry must not be dropped from the list.
    QTest::newRow("empty quoted word") << u"a \"\" b"_qs << QStringList { u"a"_qs, QString(), u"b"_qs };
    QTest::newRow("unclosed after a word") << u"Hello \"Welcome"_qs << QStringList { u"Hello"_qs, u"Welcome"_qs };
    QTest::newRow("unclosed keeps spaces") << u"\"Hello Welcome"_qs << QStringList { u"Hello Welcome"_qs };
    // The mark opens a quoted word and the text ends at once, which leaves an empty word just as
    // "" does.
    QTest::newRow("lone mark at the end") << u"a \""_qs << QStringList { u"a"_qs, QString() };
    QTest::newRow("unclosed one letter") << u"a \"b"_qs << QStringList { u"a"_qs, u"b"_qs };
    QTest::newRow("doubled mark then end") << u"\"Hello\"\""_qs << QStringList { u"Hello\""_qs };
    QTest::newRow("unclosed swallows line breaks") << u"\"a\r\nb\r\n"_qs << QStringList { u"a\r\nb\r\n"_qs };
    QTest::newRow("two marks") << u"\"\""_qs << QStringList { QString() };
    QTest::newRow("one mark") << u"\""_qs << QStringList { QString() };
    QTest::newRow("mark and letter") << u"\"x"_qs << QStringList { u"x"_qs };
    // The first mark opens the word and the other two are a doubled mark, so one mark is left and
    // the word ends with the text. With four marks the last one closes the word, and the result is
    // the same.
    QTest::newRow("three marks") << u"\"\"\""_qs << QStringList { u"\""_qs };
    QTest::newRow("four marks") << u"\"\"\"\""_qs << QStringList { u"\""_qs };
    QTest::newRow("quoted, then plain, then quoted")
        << u"\"a b\"c d \"e\"\"f\" g"_qs << QStringList { u"a b"_qs, u"c"_qs, u"d"_qs, u"e\"f"_qs, u"g"_qs };
    // Despite the row's name this is one word: the four marks in the middle are two doubled marks,
    // not a closing and an opening one.
    QTest::newRow("quoted words back to back") << u"\"a\"\"\"\"b\""_qs << QStringList { u"a\"\"b"_qs };

    static const char16_t nulInPlainWord[] = u"a\0b c";
    QTest::newRow("U+0000 ends the text") << withNul(nulInPlainWord, 5) << QStringList { u"a"_qs };
    static const char16_t nulFirst[] = u"\0abc";
    QTest::newRow("U+0000 first") << withNul(nulFirst, 4) << QStringList();
    // U+0000 ends the text even between quotation marks: ab is given as if the quote were
    // unclosed, and neither cd nor the e after the closing mark is seen.
    static const char16_t nulInQuotes[] = u"\"ab\0cd\" e";
    QTest::newRow("U+0000 inside quotes") << withNul(nulInQuotes, 9) << QStringList { u"ab"_qs };
    static const char16_t nulAfterSpace[] = u"x \0\"y\"";
    QTest::newRow("U+0000 after a space") << withNul(nulAfterSpace, 6) << QStringList { u"x"_qs };
}

void TestStringRules::wordSplit()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);

    QCOMPARE(splitWords(text), words);
    // The pass's list of positions must give exactly the same words.
    QCOMPARE(wordsOf(WordList(text)), words);
}

void TestStringRules::wordListRewrittenWordsBesidePlainOnes()
{
    // Reduced words live in a side buffer; their neighbours still point into
    // the text, so a mix checks that each span reads from the right place.
    const WordList list(u"one \"t\"\"wo\" three \"fo\"\"\"\"ur\" \"five\" \"s\"\"ix"_qs);
    QCOMPARE(
        wordsOf(list), (QStringList { u"one"_qs, u"t\"wo"_qs, u"three"_qs, u"fo\"\"ur"_qs, u"five"_qs, u"s\"ix"_qs }));
}

void TestStringRules::wordListKeepsItsOwnCopyOfTheText()
{
    QString text = u"alpha \"be\"\"ta\""_qs;
    const WordList list(text);
    // Overwriting the caller's string before it is cleared would turn the words into runs of z if
    // the list only pointed at it.
    text.fill(u'z');
    text.clear();
    QCOMPARE(wordsOf(list), (QStringList { u"alpha"_qs, u"be\"ta"_qs }));
}

void TestStringRules::wordListSplitReplacesPreviousWords()
{
    // The first text already holds a reduced word, so the second split has to replace the reduced
    // text as well as the positions, or x"y could read what b"c left behind.
    WordList list(u"a \"b\"\"c\" d e"_qs);
    list.split(u"\"x\"\"y\" z"_qs);
    QCOMPARE(wordsOf(list), (QStringList { u"x\"y"_qs, u"z"_qs }));
    list.split(QString());
    QVERIFY(list.isEmpty());
    QCOMPARE(list.size(), 0);
}

// A phrase is its words joined by one space each, whatever stood between them in the text: a, two
// tabs and b give "a b".
void TestStringRules::wordListPhrase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("one word") << u"a b c"_qs << 1 << 1 << u"b"_qs;
    QTest::newRow("two words") << u"a\t\tb c"_qs << 0 << 2 << u"a b"_qs;
    // The joining space is added for an empty word too, so the phrase ends in a space; in the next
    // row it starts with one.
    QTest::newRow("word then empty word") << u"a \"\""_qs << 0 << 2 << u"a "_qs;
    QTest::newRow("empty word then word") << u"\"\" a"_qs << 0 << 2 << u" a"_qs;
    // The words are x, y" z and w, so the phrase takes its middle from the reduced form and not
    // from the text, where the mark is still doubled.
    QTest::newRow("reduced word inside") << u"x \"y\"\" z\" w"_qs << 0 << 3 << u"x y\" z w"_qs;
    QTest::newRow("no words") << u"a b"_qs << 0 << 0 << QString();
    QTest::newRow("three words") << u"a b c"_qs << 0 << 3 << u"a b c"_qs;
    // The phrase does not show where its words end: these two words give the same text as the
    // three words of the row above.
    QTest::newRow("words holding spaces") << u"\"a b\" c"_qs << 0 << 2 << u"a b c"_qs;
}

void TestStringRules::wordListPhrase()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QString, phrase);

    const WordList list(text);
    // The buffer starts out filled, so a phrase that was appended instead of replacing the old
    // content would fail. The result is turned into a string while the buffer is still alive, as
    // it may point into it.
    QString buffer = QStringLiteral("left over from the last phrase");
    QCOMPARE(list.phrase(first, count, buffer).toString(), phrase);
}

void TestStringRules::wordListRefusesTextBeyondItsPositions()
{
    // The length is refused before any code unit is read, so a raw view of a
    // tiny buffer can stand for a text of more than 2^31 code units.
    static const QChar unit(u'a');
    // One above the limit is the smallest length that has to be refused. fromRawData copies
    // nothing, so the string claims that length while only one unit exists behind it.
    const QString huge = QString::fromRawData(&unit, WordList::maxTextLength + 1);
    WordList list(u"kept out"_qs);
    try {
        list.split(huge);
        QFAIL("a text beyond the span fields was accepted");
    } catch (const Failure &failure) {
        QVERIFY2(failure.message().contains(u"too long"_qs), qPrintable(failure.message()));
    }
    // A refused split also drops the words held before, so a caller that catches the failure finds
    // an empty list and not the old text's words.
    QVERIFY(list.isEmpty());
}

// Casing works unit by unit and keeps the length of the text. A letter changes only if its upper
// form is also a single unit, which removal relies on when it carries positions over to the
// original text.
void TestStringRules::upperCasing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");

    QTest::newRow("ASCII") << u"abc XyZ 09"_qs << u"ABC XYZ 09"_qs;
    QTest::newRow("i is always I") << u"i"_qs << u"I"_qs;
    // The full upper form of ß is SS, two units, so the letter stays as it is.
    QTest::newRow("sharp s keeps its length") << u"straße"_qs << u"STRAßE"_qs;
    QTest::newRow("dotless i") << u"\u0131"_qs << u"I"_qs;
    QTest::newRow("dotted capital I unchanged") << u"\u0130"_qs << u"\u0130"_qs;
    QTest::newRow("final sigma") << u"\u03C3\u03C2"_qs << u"\u03A3\u03A3"_qs;
    // U+01C6 has a title form, U+01C5, besides its upper form; the upper one is wanted.
    QTest::newRow("dz digraph to its upper form") << u"\u01C6"_qs << u"\u01C4"_qs;
    QTest::newRow("Persian unchanged") << u"کتابها"_qs << u"کتابها"_qs;
    QTest::newRow("surrogate halves unchanged") << u"\U00010428"_qs << u"\U00010428"_qs;
    // Letters whose full mapping is two characters still have a simple one.
    QTest::newRow("alpha with ypogegrammeni") << u"\u1FB3"_qs << u"\u1FBC"_qs;
    QTest::newRow("eta and omega with ypogegrammeni") << u"\u1FC3\u1FF3"_qs << u"\u1FCC\u1FFC"_qs;
    QTest::newRow("breathing and ypogegrammeni")
        << u"\u1F80\u1F87\u1F90\u1F97\u1FA0\u1FA7"_qs << u"\u1F88\u1F8F\u1F98\u1F9F\u1FA8\u1FAF"_qs;
    QTest::newRow("prosgegrammeni capital unchanged") << u"\u1F88\u1FBC"_qs << u"\u1F88\u1FBC"_qs;
    QTest::newRow("no simple mapping: accent and ypogegrammeni")
        << u"\u1FB2\u1FB4\u1FB7"_qs << u"\u1FB2\u1FB4\u1FB7"_qs;
    QTest::newRow("combining ypogegrammeni") << u"\u0345"_qs << u"\u0399"_qs;
}

void TestStringRules::upperCasing()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(upperCaseUnits(text), upper);
}

// Every code unit on its own against the table generated from the Unicode
// database, so that a letter the toolkit leaves alone cannot slip through.
void TestStringRules::upperCasingOfEveryUnitFollowsTheTable()
{
    // The version is fixed here as well, so a table generated from other Unicode data fails until
    // this line is changed with it.
    QCOMPARE(QByteArray(upperCaseTableVersion), QByteArray("14.0.0"));
    QString units(0x10000, Qt::Uninitialized);
    QString expected(0x10000, Qt::Uninitialized);
    // The counter is wider than a code unit: a char16_t would wrap from 0xFFFF to 0 and the loop
    // would never end.
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        units[unit] = QChar(char16_t(unit));
        expected[unit] = QChar(char16_t(unit));
    }
    // The loop above expects every unit to stay as it is; the table then overwrites those it
    // lists.
    for (const UpperCasePair &pair : upperCaseTable)
        expected[pair.unit] = QChar(pair.upper);

    // All units go through in one string, so the halves U+DBFF and U+DC00 meet as a valid pair,
    // which must come out unchanged too.
    const QString upper = upperCaseUnits(units);
    QCOMPARE(upper.size(), units.size());
    for (qsizetype i = 0; i < upper.size(); ++i) {
        if (upper[i] != expected[i]) {
            QFAIL(qPrintable(QStringLiteral("U+%1 became U+%2, the table says U+%3")
                                 .arg(i, 4, 16, QLatin1Char('0'))
                                 .arg(upper[i].unicode(), 4, 16, QLatin1Char('0'))
                                 .arg(expected[i].unicode(), 4, 16, QLatin1Char('0'))));
        }
        QCOMPARE(upperCaseUnit(char16_t(i)), expected[i].unicode());
    }
}

void TestStringRules::removal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("result");

    // In BANANA the pattern is found at 1 and again at 3; the B before and the a after the cuts
    // remain.
    QTest::newRow("Banana less AN") << u"Banana"_qs << u"AN"_qs << u"Ba"_qs;
    // The search goes on behind a match: after the aa at 0 only one a is left, although another aa
    // starts at 1.
    QTest::newRow("no overlap") << u"aaa"_qs << u"aa"_qs << u"a"_qs;
    QTest::newRow("case kept, every case removed") << u"The THE the"_qs << u"the"_qs << u"  "_qs;
    QTest::newRow("substrings, not words") << u"thinking"_qs << u"in"_qs << u"thkg"_qs;
    // The ab at 1 is cut out, and the a and b left on either side form a new ab, which is not
    // searched again.
    QTest::newRow("cut does not rejoin") << u"aabb"_qs << u"ab"_qs << u"ab"_qs;
    // Only the pattern goes. The spaces on both sides of it stay, so two of them now stand
    // together.
    QTest::newRow("pattern with a space") << u"the end of the day"_qs << u"of the"_qs << u"the end  day"_qs;
    QTest::newRow("case kept around the cut") << u"AbCxYzDeF"_qs << u"xyz"_qs << u"AbCDeF"_qs;
    QTest::newRow("Persian suffix") << u"کتابها"_qs << u"ها"_qs << u"کتاب"_qs;
    QTest::newRow("Persian prefix") << u"هادی"_qs << u"ها"_qs << u"دی"_qs;
    QTest::newRow("U+200C stays") << u"کتاب\u200Cها"_qs << u"ها"_qs << u"کتاب\u200C"_qs;
    QTest::newRow("empty pattern") << u"abc"_qs << QString() << u"abc"_qs;
    QTest::newRow("empty text") << QString() << u"a"_qs << QString();
    QTest::newRow("pattern longer than text") << u"ab"_qs << u"abc"_qs << u"ab"_qs;
    QTest::newRow("not found") << u"abc"_qs << u"x"_qs << u"abc"_qs;
    QTest::newRow("whole text") << u"Abc"_qs << u"aBC"_qs << QString();
    // Per-unit casing keeps ß one unit long, so the cuts after it stay put.
    QTest::newRow("positions after sharp s") << u"ßa-ßA"_qs << u"a"_qs << u"ß-ß"_qs;
    QTest::newRow("sharp s is not SS") << u"STRASSE"_qs << u"ß"_qs << u"STRASSE"_qs;
    QTest::newRow("SS is not sharp s") << u"Straße"_qs << u"ss"_qs << u"Straße"_qs;
    QTest::newRow("sharp s in the pattern") << u"Maße Maß"_qs << u"ßE"_qs << u"Ma Maß"_qs;
    QTest::newRow("dotless i matches I") << u"\u0131i"_qs << u"I"_qs << QString();
    QTest::newRow("dotted capital I is not i") << u"\u0130stanbul"_qs << u"i"_qs << u"\u0130stanbul"_qs;
    QTest::newRow("i is not dotted capital I") << u"istanbul"_qs << u"\u0130"_qs << u"istanbul"_qs;
    QTest::newRow("sigma forms") << u"\u03C3\u03C2x"_qs << u"\u03A3"_qs << u"x"_qs;
    QTest::newRow("surrogate pair pattern") << u"x\U0001D400y\U0001D400"_qs << u"\U0001D400"_qs << u"xy"_qs;
    QTest::newRow("alpha with ypogegrammeni, entry in capitals") << u"\u1FB3 x"_qs << u"\u1FBC"_qs << u" x"_qs;
    QTest::newRow("alpha with ypogegrammeni, entry in small") << u"\u1FBC\u1FF3"_qs << u"\u1FB3"_qs << u"\u1FF3"_qs;
    // Surrogate halves are not upper-cased, so Deseret letters keep their case.
    QTest::newRow("no case across surrogates") << u"\U00010428"_qs << u"\U00010400"_qs << u"\U00010428"_qs;
}

void TestStringRules::removal()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, result);

    QCOMPARE(removeIgnoringCase(text, pattern), result);
    // The prepared form for one pattern over many texts must agree.
    QCOMPARE(removeIgnoringCase(text, upperCaseUnits(text), upperCaseUnits(pattern)), result);
}

// Units up to U+0020 are trimmed at both ends and kept inside. U+0000 is one of them here, unlike
// in the word split, where it ends the text.
void TestStringRules::controlTrimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("spaces and line ends") << u" \tHello\r\n"_qs << u"Hello"_qs;
    QTest::newRow("inner space kept") << u"  a b  "_qs << u"a b"_qs;
    QTest::newRow("space only") << u" "_qs << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no-break space stays") << u"\u00A0"_qs << u"\u00A0"_qs;
    QTest::newRow("U+200C and U+3000 stay") << u"\u200Cx\u3000"_qs << u"\u200Cx\u3000"_qs;
    static const char16_t nuls[] = u"\0\x01 a\x1f\0";
    QTest::newRow("U+0000 and controls trimmed") << withNul(nuls, 6) << u"a"_qs;
}

void TestStringRules::controlTrimming()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(controlTrim(text).toString(), trimmed);
}

void TestStringRules::asciiLowerCasing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lower");

    QTest::newRow("ASCII") << u"Hello WORLD"_qs << u"hello world"_qs;
    // @ and [ stand just outside A to Z, as ` and { do outside a to z, so a range one unit too
    // wide would change one of them.
    QTest::newRow("range ends") << u"@AZ[`az{"_qs << u"@az[`az{"_qs;
    QTest::newRow("accented capitals stay") << u"ÉTÉ"_qs << u"ÉtÉ"_qs;
    QTest::newRow("dotted capital I stays") << u"\u0130"_qs << u"\u0130"_qs;
    QTest::newRow("Greek and Cyrillic stay") << u"ΣΑ ДА"_qs << u"ΣΑ ДА"_qs;
    QTest::newRow("Persian unchanged") << u"کتاب"_qs << u"کتاب"_qs;
}

void TestStringRules::asciiLowerCasing()
{
    QFETCH(QString, text);
    QFETCH(QString, lower);
    QCOMPARE(asciiLower(text), lower);
}

void TestStringRules::exactEquality_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << u"کتاب"_qs << u"کتاب"_qs << true;
    // One side is a null string and the other an empty one; the stores have to count them as the
    // same phrase.
    QTest::newRow("both empty") << QString() << u""_qs << true;
    QTest::newRow("kaf vs keheh") << u"\u0643"_qs << u"\u06A9"_qs << false;
    QTest::newRow("Arabic yeh vs Persian yeh") << u"\u064A"_qs << u"\u06CC"_qs << false;
    // Both sides show the same letter, but nothing is normalised, so different code units stay
    // different phrases.
    QTest::newRow("precomposed vs combining") << u"\u00E9"_qs << u"e\u0301"_qs << false;
    QTest::newRow("case differs") << u"a"_qs << u"A"_qs << false;
    QTest::newRow("prefix") << u"ab"_qs << u"abc"_qs << false;
}

void TestStringRules::exactEquality()
{
    // Phrases are counted together only when exactly equal, in both stores.
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    SqliteWordStore sqlite;
    MemoryWordStore memory;
    // The casts give both pointers one type, without which the braced list could not be looped
    // over.
    for (WordStore *store : { static_cast<WordStore *>(&sqlite), static_cast<WordStore *>(&memory) }) {
        store->open();
        // Rows that an opened store might still hold would change the counts, so it is emptied
        // before the two inserts.
        store->clear();
        store->insert(0, a);
        store->insert(1, b);
        const std::vector<RankedRow> rows = store->rankedRows(1);
        store->close();
        // Equal phrases make one row with a count of 2, different ones two rows with 1 each. A
        // wrong number of rows returns here, so front() is never called on an empty list.
        QCOMPARE(rows.size(), equal ? std::size_t(1) : std::size_t(2));
        QCOMPARE(rows.front().count, equal ? QStringLiteral("2") : QStringLiteral("1"));
    }
}

// Lengths are counted in UTF-16 units, not in visible characters: the word with U+200C has 4 + 1 +
// 2 = 7, and a letter outside the BMP has 2.
void TestStringRules::length_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("length");

    QTest::newRow("empty") << QString() << qsizetype(0);
    QTest::newRow("Persian word") << u"کتاب"_qs << qsizetype(4);
    QTest::newRow("with U+200C") << u"کتاب\u200Cها"_qs << qsizetype(7);
    QTest::newRow("combining mark") << u"e\u0301"_qs << qsizetype(2);
    QTest::newRow("outside the BMP") << u"\U0001D400"_qs << qsizetype(2);
    QTest::newRow("spaces count") << u" a "_qs << qsizetype(3);
}

void TestStringRules::length()
{
    // The minimum length as the pass applies it: kept at its own length in
    // UTF-16 code units, dropped at one more. An empty phrase is never kept.
    QFETCH(QString, text);
    QFETCH(qsizetype, length);
    // An empty phrase gives no row to look at, so it is checked on its own, with a minimum of 1.
    if (length == 0) {
        QVERIFY(passOver(text, 1).isEmpty());
        return;
    }
    QCOMPARE(passOver(text, int(length)).size(), 1);
    QCOMPARE(passOver(text, int(length)).first().phrase, text);
    // A four-unit word passes at a minimum of 4 and is gone at 5, which shows that the limit
    // itself is still accepted.
    QVERIFY(passOver(text, int(length) + 1).isEmpty());
}

void TestStringRules::decimal_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << u"0"_qs;
    QTest::newRow("positive") << qint64(1234567) << u"1234567"_qs;
    QTest::newRow("negative") << qint64(-15) << u"-15"_qs;
    QTest::newRow("lowest 32-bit") << qint64(std::numeric_limits<qint32>::min()) << u"-2147483648"_qs;
    QTest::newRow("highest 32-bit") << qint64(std::numeric_limits<qint32>::max()) << u"2147483647"_qs;
    // This value has no positive counterpart in 64 bits, so a conversion that negates first and
    // then writes the digits would overflow.
    QTest::newRow("lowest 64-bit") << std::numeric_limits<qint64>::min() << u"-9223372036854775808"_qs;
}

void TestStringRules::decimal()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(decimalText(value), text);
}

void TestStringRules::decimalIgnoresTheLocale()
{
    // A default-made QLocale takes the current default, which is kept here to be put back. That
    // happens before the comparisons, because a failed QCOMPARE returns at once and would leave
    // the German locale to later tests.
    const QLocale previous;
    // This locale would write Persian digits, and the German one below would group them as
    // 1.234.567; neither may show in the result.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    const QString text = decimalText(-1234567);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = decimalText(1234567);
    QLocale::setDefault(previous);
    QCOMPARE(text, u"-1234567"_qs);
    QCOMPARE(german, u"1234567"_qs);
}

// A number is made of leading spaces, one sign, one hex prefix and digits up to the very end, all
// but the digits optional. Anything else returns the fallback, which is 1 in nearly all rows, so a
// result of 1 there usually means that the text was refused.
void TestStringRules::integerReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("value");

    const int intMin = std::numeric_limits<qint32>::min();
    const int intMax = std::numeric_limits<qint32>::max();

    QTest::newRow("15") << u"15"_qs << 1 << 15;
    QTest::newRow("leading spaces") << u"  15"_qs << 1 << 15;
    QTest::newRow("trailing space") << u"15 "_qs << 1 << 1;
    QTest::newRow("plus") << u"+15"_qs << 1 << 15;
    QTest::newRow("minus") << u"-15"_qs << 1 << -15;
    QTest::newRow("spaces then minus") << u"  -15"_qs << 1 << -15;
    QTest::newRow("zero") << u"0"_qs << 1 << 0;
    QTest::newRow("minus zero") << u"-0"_qs << 1 << 0;
    QTest::newRow("leading zeros") << u"007"_qs << 1 << 7;
    QTest::newRow("longer than eleven units") << u"00000000015"_qs << 1 << 15;
    QTest::newRow("$1F") << u"$1F"_qs << 1 << 31;
    QTest::newRow("0x1F") << u"0x1F"_qs << 1 << 31;
    QTest::newRow("0X1F") << u"0X1F"_qs << 1 << 31;
    QTest::newRow("x1f") << u"x1f"_qs << 1 << 31;
    QTest::newRow("X1F") << u"X1F"_qs << 1 << 31;
    QTest::newRow("minus hex") << u"-$10"_qs << 1 << -16;
    QTest::newRow("plus hex") << u"+0x10"_qs << 1 << 16;
    // The sign has to stand before the prefix, as in -$10 above, which gives -16.
    QTest::newRow("sign after prefix") << u"$-10"_qs << 1 << 1;
    QTest::newRow("prefix alone $") << u"$"_qs << 1 << 1;
    QTest::newRow("prefix alone 0x") << u"0x"_qs << 1 << 1;
    QTest::newRow("prefix alone x") << u"x"_qs << 1 << 1;
    QTest::newRow("plus alone") << u"+"_qs << 1 << 1;
    QTest::newRow("minus alone") << u"-"_qs << 1 << 1;
    QTest::newRow("empty") << QString() << 1 << 1;
    QTest::newRow("spaces only") << u"   "_qs << 1 << 1;
    QTest::newRow("inner space") << u"1 2"_qs << 1 << 1;
    QTest::newRow("decimal point") << u"1.5"_qs << 1 << 1;
    QTest::newRow("exponent") << u"1e3"_qs << 1 << 1;
    QTest::newRow("two signs") << u"--1"_qs << 1 << 1;
    QTest::newRow("plus minus") << u"+-1"_qs << 1 << 1;
    QTest::newRow("space after sign") << u"- 15"_qs << 1 << 1;
    QTest::newRow("leading tab") << u"\t15"_qs << 1 << 1;
    QTest::newRow("hex digits without prefix") << u"1F"_qs << 1 << 1;
    QTest::newRow("bad hex digit") << u"$1G"_qs << 1 << 1;
    QTest::newRow("Persian digits") << u"۱۲"_qs << 1 << 1;
    QTest::newRow("Arabic-Indic digits") << u"١٢"_qs << 1 << 1;
    QTest::newRow("full-width digits") << u"１２"_qs << 1 << 1;
    static const char16_t trailingNul[] = u"15\0";
    // The length passed includes the U+0000, which counts as one more unit that is no digit, so
    // the text is refused instead of being read as 15.
    QTest::newRow("trailing U+0000") << withNul(trailingNul, 3) << 1 << 1;

    QTest::newRow("highest") << u"2147483647"_qs << 1 << intMax;
    QTest::newRow("one above highest") << u"2147483648"_qs << 1 << 1;
    QTest::newRow("plus one above highest") << u"+2147483648"_qs << 1 << 1;
    QTest::newRow("lowest") << u"-2147483648"_qs << 1 << intMin;
    QTest::newRow("one below lowest") << u"-2147483649"_qs << 1 << 1;
    // This is 2^32 + 15, so reading it with 32-bit wrap would give 15; a decimal number out of
    // range returns the fallback instead.
    QTest::newRow("far too large, no wrap") << u"4294967311"_qs << 1 << 1;
    QTest::newRow("huge") << u"99999999999999999999999999"_qs << 1 << 1;

    QTest::newRow("$7FFFFFFF") << u"$7FFFFFFF"_qs << 1 << intMax;
    // Hex digits fill a 32-bit pattern that is then read as signed, so eight digits may give a
    // negative number where the same value in decimal is refused.
    QTest::newRow("$80000000") << u"$80000000"_qs << 1 << intMin;
    QTest::newRow("$FFFFFFFF") << u"$FFFFFFFF"_qs << 1 << -1;
    // Negating the lowest value in 32 bits gives the lowest value again.
    QTest::newRow("-$80000000 wraps") << u"-$80000000"_qs << 1 << intMin;
    // The pattern is -1 and the sign turns it into 1. The fallback is -7 here because the usual 1
    // could not be told from the result.
    QTest::newRow("-$FFFFFFFF wraps") << u"-$FFFFFFFF"_qs << -7 << 1;
    QTest::newRow("hex zeros beyond eight digits") << u"$000000001F"_qs << 1 << 31;
    QTest::newRow("long zero hex") << u"0x0000000000"_qs << 1 << 0;
    QTest::newRow("eight digits after zeros") << u"$00FFFFFFFF"_qs << 1 << -1;
    QTest::newRow("nine significant hex digits") << u"$100000000"_qs << 1 << 1;
    // Leading zeros do not count, but nine digits remain after this one, more than 32 bits can
    // hold.
    QTest::newRow("nine significant after zeros") << u"$0123456789"_qs << 1 << 1;

    // The fallback comes back untouched even when it is the lowest value.
    QTest::newRow("fallback returned as given") << u"abc"_qs << intMin << intMin;
    QTest::newRow("valid text ignores fallback") << u"1"_qs << intMin << 1;
}

void TestStringRules::integerReading()
{
    QFETCH(QString, text);
    QFETCH(int, fallback);
    QFETCH(int, value);
    QCOMPARE(readInteger(text, fallback), qint32(value));
}

// No application object exists while these tests run, so the pass and both stores are used here
// without one.
QTEST_APPLESS_MAIN(TestStringRules)
#include "tst_stringrules.moc"
