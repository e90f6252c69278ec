#include "TextRules.h"
#include "text/PhraseRemover.h"
#include "text/StringRules.h"

#include <QRandomGenerator>
#include <QTest>

using namespace lexo;
using testing::removedBy;
using testing::removeIgnoringCase;

namespace {

// The rule as stated: every entry in list order, each on the result of the one
// before.
QString plainRule(QString phrase, const QStringList &entries)
{
    for (const QString &entry : entries)
        phrase = removeIgnoringCase(phrase, entry);
    return phrase;
}

// The same rule for long lists, with the entries upper-cased once: an entry
// that does not occur leaves the phrase as it is, so only those that occur
// need a cut.
QString plainRuleUpperCased(QString phrase, const QStringList &upperEntries)
{
    QString upper = upperCaseUnits(phrase);
    for (const QString &entry : upperEntries) {
        if (entry.isEmpty() || !upper.contains(entry))
            continue;
        phrase = removeIgnoringCase(phrase, upper, entry);
        upper = upperCaseUnits(phrase);
    }
    return phrase;
}

QString randomText(QRandomGenerator &random, const QString &alphabet, int minLength, int maxLength)
{
    const int length = minLength + int(random.bounded(maxLength - minLength + 1));
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(random.bounded(alphabet.size())));
    return text;
}

} // namespace

class TestPhraseRemover : public QObject
{
    Q_OBJECT

private slots:
    void sameAsThePlainRule_data();
    void sameAsThePlainRule();
    void largeListSameAsThePlainRule();
    void randomListsSameAsThePlainRule();
    void longEntriesSameAsThePlainRule();
    void manyDistinctUnitsSameAsThePlainRule_data();
    void manyDistinctUnitsSameAsThePlainRule();
    void anEmptyListRemovesNothing();
};

void TestPhraseRemover::sameAsThePlainRule_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");

    QTest::newRow("substring, case ignored, case kept")
        << u"The THE the Banana"_qs << QStringList { "the", "AN" } << u"   Ba"_qs;
    QTest::newRow("no entry occurs") << u"thinking"_qs << QStringList { "xyz", "q" } << u"thinking"_qs;
    QTest::newRow("list order: b then ac empties") << u"abc"_qs << QStringList { "b", "ac" } << QString();
    QTest::newRow("list order: ac then b") << u"abc"_qs << QStringList { "ac", "b" } << u"ac"_qs;
    QTest::newRow("a cut joins what a later entry removes") << u"abXcd"_qs << QStringList { "X", "bc" } << u"ad"_qs;
    QTest::newRow("a cut joins what an earlier entry would remove")
        << u"abXcd"_qs << QStringList { "bc", "X" } << u"abcd"_qs;
    QTest::newRow("a repeated entry removes again after a cut")
        << u"aabb"_qs << QStringList { "ab", "ab" } << QString();
    QTest::newRow("matches never overlap") << u"aaa"_qs << QStringList { "aa" } << u"a"_qs;
    QTest::newRow("entry inside a longer entry") << u"abcd bc"_qs << QStringList { "abcde", "bc" } << u"ad "_qs;
    QTest::newRow("suffix of a partial match") << u"xabcy"_qs << QStringList { "abd", "bc" } << u"xay"_qs;
    QTest::newRow("empty entries remove nothing") << u"abc"_qs << QStringList { "", "b", "" } << u"ac"_qs;
    QTest::newRow("entry longer than the phrase") << u"ab"_qs << QStringList { "abc" } << u"ab"_qs;
    QTest::newRow("persian substring") << u"کتابها هادی"_qs << QStringList { u"ها"_qs } << u"کتاب دی"_qs;
    QTest::newRow("phrase with spaces") << u"the end of the day"_qs << QStringList { "of the" } << u"the end  day"_qs;
    QTest::newRow("dotless and dotted i upper-case apart")
        << u"i\u0131I\u0130"_qs << QStringList { u"\u0130"_qs } << u"i\u0131I"_qs;
    QTest::newRow("greek with a one-unit upper case")
        << u"\u03B1\u0391\u1F00"_qs << QStringList { u"\u03B1"_qs } << u"\u1F00"_qs;
    QTest::newRow("surrogates compare as they are")
        << u"a\U0001F600b\U0001F601"_qs << QStringList { u"\U0001F600"_qs, u"\xDE01"_qs } << u"ab\xD83D"_qs;
    QTest::newRow("units outside every entry reset the match") << u"a-bc"_qs << QStringList { "abc" } << u"a-bc"_qs;
    // Past the start it shares with "abx", "abcdef" is compared unit by unit.
    QTest::newRow("an entry's unshared end, missed then matched")
        << u"abcdeg abcdef"_qs << QStringList { "abx", "abcdef" } << u"abcdeg "_qs;
    QTest::newRow("the phrase ends inside an entry's unshared end")
        << u"xxabcde"_qs << QStringList { "abx", "abcdef" } << u"xxabcde"_qs;
    QTest::newRow("an entry that another one continues") << u"abcabcd"_qs << QStringList { "abcd", "abc" } << QString();

    // A position is ruled out by the first units of the entries and by how
    // many units are left of the phrase, and a lookup may skip the prefixes
    // in between: entries that end exactly where the phrase does, or one
    // unit past it, and entries that begin where a longer or shorter one does.
    QTest::newRow("empty phrase") << QString() << QStringList { "a", "" } << QString();
    QTest::newRow("phrase exactly a long entry, case ignored")
        << u"abcdefghijk"_qs << QStringList { "ABCDEFGHIJK" } << QString();
    QTest::newRow("phrase exactly a one-unit entry") << u"."_qs << QStringList { "x", "." } << QString();
    QTest::newRow("an entry ending where the phrase ends")
        << u"xxabcdefghij"_qs << QStringList { "abcdefghij" } << u"xx"_qs;
    QTest::newRow("an entry one unit longer than what is left")
        << u"xxabcdefghi"_qs << QStringList { "abcdefghij" } << u"xxabcdefghi"_qs;
    QTest::newRow("entries of seven, eight and nine units at the end")
        << u"abcdefgh abcdefgh abcdefg"_qs << QStringList { "bcdefghi", "bcdefgh", "abcdefgh a" } << u"a a abcdefg"_qs;
    QTest::newRow("the same first eight units, told apart after them")
        << u"abcdefghX abcdefghY"_qs << QStringList { "abcdefghY", "abcdefghZ" } << u"abcdefghX "_qs;
    QTest::newRow("a prefix of a later entry, removed first")
        << u"abcdefghij"_qs << QStringList { "abc", "abcdefghi" } << u"defghij"_qs;
    QTest::newRow("a later entry that is a prefix, found after the longer one")
        << u"abcdefghij"_qs << QStringList { "abcdefghi", "abc" } << u"j"_qs;
    QTest::newRow("a short entry among long ones with the same start")
        << u"stra strand"_qs << QStringList { "strandlongword", "stra", "strandlong" } << u" nd"_qs;
    // "ab" sorts after "aab": the shortest entry that begins with "a" is not
    // the first of them.
    QTest::newRow("a shorter entry after a longer one with the same start")
        << u"xab"_qs << QStringList { "aab", "ab" } << u"x"_qs;
    QTest::newRow("overlapping entries, the one starting later listed first")
        << u"abcd"_qs << QStringList { "cd", "abc" } << u"ab"_qs;
    QTest::newRow("overlapping long entries")
        << u"abcdefghijkl"_qs << QStringList { "efghijkl", "abcdefghi" } << u"abcd"_qs;
    QTest::newRow("first unit a high surrogate, phrase ending in it")
        << u"x\U0001F600y\xD83D"_qs << QStringList { u"\xD83D\xDE00y"_qs, u"\xD83Dz"_qs } << u"x\xD83D"_qs;
    QTest::newRow("first unit a low surrogate")
        << u"\U0001F600\U0001F600"_qs << QStringList { u"\xDE00\xD83D"_qs } << u"\xD83D\xDE00"_qs;
    QTest::newRow("a long entry that begins with a pair")
        << u"a\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604b"_qs
        << QStringList { u"\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604"_qs } << u"ab"_qs;
    QTest::newRow("sharp s has no one-unit upper case")
        << u"stra\u00DFe STRASSE"_qs << QStringList { "SS", u"\u00DF"_qs } << u"strae STRAE"_qs;
    QTest::newRow("final and medial sigma upper-case alike")
        << u"\u03BB\u03CC\u03B3\u03BF\u03C2 \u039B\u038C\u0393\u039F\u03A3"_qs << QStringList { u"\u03C3"_qs }
        << u"\u03BB\u03CC\u03B3\u03BF \u039B\u038C\u0393\u039F"_qs;
    // Positions are first sifted 64 at a time.
    QTest::newRow("entries across and at the ends of the 64-unit stretches")
        << (QString(63, u'x') + u"ab"_qs + QString(62, u'x') + u"cd."_qs + QString(70, u'x'))
        << QStringList { "ab", "CD", "." } << (QString(125, u'x') + QString(70, u'x'));
    QTest::newRow("a long entry that starts in the last unit of a stretch")
        << (QString(63, u'-') + u"abcdefghijkl-"_qs) << QStringList { "abcdefghijkl" } << QString(64, u'-');
    QTest::newRow("an entry longer than 255 units")
        << (u"x"_qs + QString(300, u'a') + u"y"_qs + QString(299, u'A')) << QStringList { QString(300, u'A') }
        << (u"xy"_qs + QString(299, u'A'));
}

void TestPhraseRemover::sameAsThePlainRule()
{
    QFETCH(QString, phrase);
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);

    QCOMPARE(plainRule(phrase, entries), expected);
    const PhraseRemover remover(entries);
    QCOMPARE(removedBy(remover, phrase), expected);
    QString out = u"untouched"_qs;
    QCOMPARE(remover.apply(phrase, out), expected != phrase);
    if (expected == phrase)
        QCOMPARE(out, u"untouched"_qs);
}

// A list of the size users keep: mostly entries that occur nowhere, some
// that do, some repeated, some inside each other.
void TestPhraseRemover::largeListSameAsThePlainRule()
{
    QRandomGenerator random(11);
    const QString letters = u"abcdefghijklmnopqrstuvwxyzکتابهادیسلم"_qs;
    QStringList entries;
    for (int i = 0; i < 100000; ++i)
        entries.append(randomText(random, letters, 5, 12));
    const QStringList occurring { "the", "ing", u"ها"_qs, "a", "ab", "ba", "THE", "e t", "the" };
    for (int i = 0; i < occurring.size(); ++i)
        entries.insert(int(random.bounded(entries.size())), occurring[i]);
    const QString phraseLetters = u"abetghin TH"_qs + u"کتابها"_qs;
    QStringList upperEntries;
    for (const QString &entry : entries)
        upperEntries.append(upperCaseUnits(entry));
    const PhraseRemover remover(entries);
    for (int i = 0; i < 300; ++i) {
        const QString phrase = randomText(random, phraseLetters, 0, 24);
        QCOMPARE(removedBy(remover, phrase), plainRuleUpperCased(phrase, upperEntries));
    }
    // Phrases in which a random entry does occur.
    for (int i = 0; i < 100; ++i) {
        const QString &entry = entries[int(random.bounded(entries.size()))];
        const QString phrase = u"x"_qs + entry.toUpper() + u" "_qs + entry + u"ing"_qs;
        QCOMPARE(removedBy(remover, phrase), plainRuleUpperCased(phrase, upperEntries));
    }
}

// Small alphabets make entries overlap, nest and re-form after cuts.
void TestPhraseRemover::randomListsSameAsThePlainRule()
{
    QRandomGenerator random(1311);
    const QString alphabet = u"abAB \u1F80\u1F88\xD83D\xDE00"_qs;
    for (int round = 0; round < 3000; ++round) {
        QStringList entries;
        const int count = int(random.bounded(12));
        for (int i = 0; i < count; ++i)
            entries.append(randomText(random, alphabet, 0, 4));
        const PhraseRemover remover(entries);
        for (int i = 0; i < 5; ++i) {
            const QString phrase = randomText(random, alphabet, 0, 16);
            const QString expected = plainRule(phrase, entries);
            if (removedBy(remover, phrase) != expected)
                QFAIL(qPrintable(QStringLiteral("phrase %1, entries %2").arg(phrase, entries.join(u'|'))));
        }
    }
}

// Lists that use many distinct units: the two-unit table is then hashed
// rather than indexed, and fewer units fit in the packed starts by which
// the entries are sorted, so the units past them decide.
void TestPhraseRemover::manyDistinctUnitsSameAsThePlainRule_data()
{
    QTest::addColumn<int>("distinct");
    QTest::addColumn<int>("longestPhrase");
    QTest::newRow("a few dozen units") << 40 << 20;
    QTest::newRow("a few dozen units, phrases past 64 units") << 40 << 200;
    QTest::newRow("hundreds of units") << 400 << 20;
    QTest::newRow("thousands of units") << 5000 << 20;
}

void TestPhraseRemover::manyDistinctUnitsSameAsThePlainRule()
{
    QFETCH(int, distinct);
    QFETCH(int, longestPhrase);
    QString wide;
    for (int i = 0; i < distinct; ++i)
        wide.append(QChar(char16_t(0x4E00 + i)));
    QRandomGenerator random { quint32(distinct) };
    const QString alphabet = u"ab\u06A9"_qs + wide.left(3);
    for (int round = 0; round < 300; ++round) {
        // One entry holds every unit and occurs nowhere; the others are
        // long, over few units, so that they share long starts.
        QStringList entries { wide };
        const int count = 1 + int(random.bounded(12));
        for (int i = 0; i < count; ++i)
            entries.append(randomText(random, alphabet, 1, 24));
        const PhraseRemover remover(entries);
        for (int i = 0; i < 6; ++i) {
            QString phrase = randomText(random, alphabet, 0, longestPhrase);
            for (int insert = int(random.bounded(2 + longestPhrase / 20)) - 1; insert >= 0; --insert)
                phrase.insert(int(random.bounded(phrase.size() + 1)), entries.at(1 + int(random.bounded(count))));
            const QString expected = plainRule(phrase, entries);
            if (removedBy(remover, phrase) != expected)
                QFAIL(qPrintable(QStringLiteral("phrase %1, entries %2").arg(phrase, entries.mid(1).join(u'|'))));
        }
    }
}

void TestPhraseRemover::anEmptyListRemovesNothing()
{
    for (const QStringList &entries : { QStringList(), QStringList { "", "" } }) {
        const PhraseRemover remover(entries);
        QVERIFY(remover.isEmpty());
        QString out;
        QVERIFY(!remover.apply(u"abc", out));
        QCOMPARE(removedBy(remover, u"abc"), u"abc"_qs);
    }
    QVERIFY(PhraseRemover().isEmpty());
}

QTEST_GUILESS_MAIN(TestPhraseRemover)
#include "tst_phraseremover.moc"

// Entries of every length up to well past the units the search looks at
// before it walks the trie, over few letters, so that entries share long
// starts and end at every length, and phrases often end part-way through one.
void TestPhraseRemover::longEntriesSameAsThePlainRule()
{
    QRandomGenerator random(2718);
    const QString alphabet = u"abA\u06A9"_qs;
    for (int round = 0; round < 1500; ++round) {
        QStringList entries;
        const int count = 1 + int(random.bounded(20));
        for (int i = 0; i < count; ++i)
            entries.append(randomText(random, alphabet, 1, 13));
        const PhraseRemover remover(entries);
        for (int i = 0; i < 8; ++i) {
            // Half the phrases hold an entry (in another letter case).
            QString phrase = randomText(random, alphabet, 0, 12);
            if (random.bounded(2))
                phrase.insert(int(random.bounded(phrase.size() + 1)), entries.at(int(random.bounded(count))).toLower());
            const QString expected = plainRule(phrase, entries);
            if (removedBy(remover, phrase) != expected)
                QFAIL(qPrintable(QStringLiteral("phrase %1, entries %2").arg(phrase, entries.join(u'|'))));
        }
    }
}
