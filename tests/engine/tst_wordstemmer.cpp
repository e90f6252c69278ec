/*
 * Checks the word stemmer against expected results for chosen English and Arabic words, then at
 * its edges: malformed and empty words, an unknown algorithm name, and the list of names it
 * offers. Qt Test runs the stemming check once per row of its _data function, with a new stemmer
 * each time. The tests share no state, so their order doesn't matter.
 */
#include "engine/WordStemmer.h"
#include "text/Failure.h"

#include <QTest>

using namespace lexo;

class TestWordStemmer : public QObject
{
    Q_OBJECT

private slots:
    void stemsAsSnowballDocuments_data();
    void stemsAsSnowballDocuments();
    void keepsAWordWithALoneSurrogate();
    void anUnknownStemmerIsRefused();
    void listsTheStemmersOnce();
};

void TestWordStemmer::stemsAsSnowballDocuments_data()
{
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("stem");

    // English: the examples of Snowball's own description of its stemmer.
    QTest::newRow("consigned") << u"english"_qs << u"consigned"_qs << u"consign"_qs;
    QTest::newRow("consignment") << u"english"_qs << u"consignment"_qs << u"consign"_qs;
    QTest::newRow("knightly") << u"english"_qs << u"knightly"_qs << u"knight"_qs;
    QTest::newRow("generously") << u"english"_qs << u"generously"_qs << u"generous"_qs;
    // Arabic: the definite article goes, and with it the feminine ending.
    QTest::newRow("al-kitab") << u"arabic"_qs << u"الكتاب"_qs << u"كتاب"_qs;
    QTest::newRow("al-maktaba") << u"arabic"_qs << u"المكتبة"_qs << u"مكتب"_qs;
    // A control row: with no article or ending to take off, the word must come back unchanged.
    QTest::newRow("a bare root") << u"arabic"_qs << u"كتب"_qs << u"كتب"_qs;
}

void TestWordStemmer::stemsAsSnowballDocuments()
{
    QFETCH(QString, algorithm);
    QFETCH(QString, word);
    QFETCH(QString, stem);
    WordStemmer stemmer(algorithm);
    QCOMPARE(stemmer.stem(word), stem);
    QCOMPARE(stemmer.stem(word), stem); // the stemmer's state carries nothing over
}

void TestWordStemmer::keepsAWordWithALoneSurrogate()
{
    WordStemmer stemmer(u"english"_qs);
    // "running" alone would lose its ending, so getting the word back whole shows that the lone
    // high surrogate kept it from being stemmed.
    const QString word = u"running"_qs + QChar(0xD800);
    QCOMPARE(stemmer.stem(word), word);
    QCOMPARE(stemmer.stem(u""), QString());
}

void TestWordStemmer::anUnknownStemmerIsRefused()
{
    try {
        WordStemmer stemmer(u"persian"_qs);
        QFAIL("no failure");
    } catch (const Failure &failure) {
        // The prefix ends just after the first name, so the rest of the list can change without
        // breaking this test.
        QVERIFY2(failure.message().startsWith(u"There is no stemmer \"persian\". Stemmers: arabic, "),
            qPrintable(failure.message()));
    }
}

void TestWordStemmer::listsTheStemmersOnce()
{
    QStringList names = WordStemmer::algorithms();
    QVERIFY(names.contains(u"arabic"_qs));
    QVERIFY(names.contains(u"english"_qs));
    QVERIFY(!names.contains(u"persian"_qs));
    QVERIFY(!names.contains(u"en"_qs));
    // removeDuplicates() returns how many entries it removed, so 0 means no name was listed twice.
    QCOMPARE(names.removeDuplicates(), 0);
}

QTEST_GUILESS_MAIN(TestWordStemmer)
#include "tst_wordstemmer.moc"
