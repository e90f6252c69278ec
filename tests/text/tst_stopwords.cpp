/*
 * Checks the stop-word list from two sides: the word lists built in per language code, and the
 * decision whether a phrase, handed over as a sequence of words, is dropped. Most tests are
 * data-driven, with a _data method filling the rows that the method of the same name fetches. The
 * spelling test runs list and phrase through one TextNormalizer first, since the comparison on its
 * own does not equate the spellings it tries. Phrase words are passed as string views, so the
 * strings behind them must outlive each call.
 */
#include "text/StopWords.h"
#include "text/TextNormalizer.h"

#include <QTest>
#include <vector>

using namespace lexo;

class TestStopWords : public QObject
{
    Q_OBJECT

private slots:
    void builtInListsLoad_data();
    void builtInListsLoad();
    void dropsUnderTheMatchingProfile_data();
    void dropsUnderTheMatchingProfile();
    void phrasesGoOnlyWhenEveryWordIsAStopWord_data();
    void phrasesGoOnlyWhenEveryWordIsAStopWord();
    void anEmptyListDropsNothing();
};

void TestStopWords::builtInListsLoad_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("mustHold");

    // The Persian list holds both letter forms of yeh and the ZWNJ forms.
    QTest::newRow("fa") << u"fa"_qs << QStringList { u"از"_qs, u"برای"_qs, u"براي"_qs, u"می\u200Cشود"_qs };
    QTest::newRow("ar") << u"ar"_qs << QStringList { u"في"_qs, u"من"_qs, u"على"_qs };
    QTest::newRow("en") << u"en"_qs << QStringList { u"the"_qs, u"of"_qs, u"and"_qs };
}

void TestStopWords::builtInListsLoad()
{
    QFETCH(QString, code);
    QFETCH(QStringList, mustHold);
    const QStringList words = StopWords::builtIn(code);
    // A floor, not an exact count, so a list can be edited freely while an empty or cut-off one
    // still fails; the message gives the size found.
    QVERIFY2(words.size() > 100, qPrintable(QString::number(words.size())));
    for (const QString &word : mustHold)
        QVERIFY2(words.contains(word), qPrintable(word));
    // Whitespace is refused at the ends only, so a ZWNJ inside a word passes.
    for (const QString &word : words)
        QVERIFY2(!word.isEmpty() && word.trimmed() == word, qPrintable(word));
    // An unknown code yields an empty list.
    QVERIFY(StopWords::builtIn(u"xx").isEmpty());
}

// The list and the phrase both go through the run's text options before
// they are compared, so each spelling below is dropped under its profile and
// kept when no option is on.
void TestStopWords::dropsUnderTheMatchingProfile_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("diacriticsRemoved");

    const int persian = int(TextOptions::Profile::Persian);
    const int arabic = int(TextOptions::Profile::Arabic);
    QTest::newRow("Arabic yeh in the text, Persian yeh in the list")
        << QStringList { u"برای"_qs } << u"براي"_qs << persian << false;
    QTest::newRow("Persian yeh in the text, Arabic yeh in the list")
        << QStringList { u"براي"_qs } << u"برای"_qs << persian << false;
    QTest::newRow("Arabic kaf in the text") << QStringList { u"یک"_qs } << u"يك"_qs << persian << false;
    // The one row that also removes diacritics: the entry carries a kasra that the phrase lacks.
    QTest::newRow("a vocalised entry in the Arabic list") << QStringList { u"فِي"_qs } << u"في"_qs << arabic << true;
    QTest::newRow("alef maksura in the list, yeh in the text")
        << QStringList { u"على"_qs } << u"علي"_qs << arabic << false;
}

void TestStopWords::dropsUnderTheMatchingProfile()
{
    QFETCH(QStringList, list);
    QFETCH(QString, phrase);
    QFETCH(int, profile);
    QFETCH(bool, diacriticsRemoved);

    QString key;
    const StopWords plain(list);
    const QStringView words[] = { phrase };
    // Without options the two spellings must differ; otherwise a row could pass below with the
    // normalizer doing nothing.
    QVERIFY(!plain.drops(words, key));

    TextOptions options;
    options.profile = TextOptions::Profile(profile);
    if (diacriticsRemoved)
        options.diacritics = TextOptions::Diacritics::Remove;
    const TextNormalizer normalizer(options);
    const StopWords mapped(normalizer.apply(list));
    // Kept in a named variable because the view below points into it; a temporary would be gone
    // before drops() reads it.
    const QString mappedPhrase = normalizer.apply(phrase);
    const QStringView mappedWords[] = { mappedPhrase };
    QVERIFY(mapped.drops(mappedWords, key));
}

void TestStopWords::phrasesGoOnlyWhenEveryWordIsAStopWord_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("dropped");

    QTest::newRow("one stop word") << QStringList { "the" } << true;
    QTest::newRow("case and control characters as the ignore list") << QStringList { "\tThe " } << true;
    QTest::newRow("every word a stop word") << QStringList { "of", "the" } << true;
    // A single other word, "end", keeps the whole phrase.
    QTest::newRow("one word that is not") << QStringList { "end", "of", "the" } << false;
    // Words are compared whole: "theory" begins with "the" and still stays.
    QTest::newRow("a word that only holds a stop word") << QStringList { "theory" } << false;
}

void TestStopWords::phrasesGoOnlyWhenEveryWordIsAStopWord()
{
    QFETCH(QStringList, words);
    QFETCH(bool, dropped);
    const StopWords stopWords(QStringList { "the", "of", "a" });
    std::vector<QStringView> views(words.begin(), words.end());
    QString key;
    QCOMPARE(stopWords.drops(views, key), dropped);
}

void TestStopWords::anEmptyListDropsNothing()
{
    QString key;
    const QStringView words[] = { u"the" };
    QVERIFY(StopWords().isEmpty());
    QVERIFY(!StopWords().drops(words, key));
    // With no words, "every word is a stop word" would hold trivially, yet the answer must be
    // false even for a filled list.
    QVERIFY(!StopWords(QStringList { "the" }).drops({}, key));
}

QTEST_GUILESS_MAIN(TestStopWords)
#include "tst_stopwords.moc"
