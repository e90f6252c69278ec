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
