// The result explorer's filter and phrase order on Persian, Arabic and
// English rows: regular expressions with Unicode classes, and Sort by Phrase
// in the alphabet of the text's language.

#include "PrivateSettings.h"
#include "ShownExplorer.h"
#include "ui/ExplorerRowQuery.h"

#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <random>

using namespace lexo;
using testing::ShownExplorer;

namespace {

// Rows from the real pass over words, each word occurring count times, in a
// shuffled text.
ExplorerInput inputOf(const QList<std::pair<QString, int>> &words)
{
    // The words are joined by single spaces, so a word with a space inside could not be told from
    // two words.
    QStringList all;
    for (const auto &[word, count] : words)
        for (int i = 0; i < count; ++i)
            all.append(word);
    // The fixed seed gives the same shuffle on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::shuffle(all.begin(), all.end(), random);
    return testing::persianInput(all.join(u' '));
}

// One word for each letter of the Persian alphabet, in the alphabet's order.
const QStringList persianAlphabetWords = { u"انار"_qs, u"باران"_qs, u"پدر"_qs, u"تاج"_qs, u"ثروت"_qs, u"جنگل"_qs,
    u"چای"_qs, u"حافظ"_qs, u"خانه"_qs, u"دریا"_qs, u"ذرت"_qs, u"روز"_qs, u"زمین"_qs, u"ژاله"_qs, u"سیب"_qs, u"شب"_qs,
    u"صبح"_qs, u"ضرب"_qs, u"طلا"_qs, u"ظهر"_qs, u"عشق"_qs, u"غذا"_qs, u"فردا"_qs, u"قلم"_qs, u"کتاب"_qs, u"گل"_qs,
    u"لب"_qs, u"ماه"_qs, u"نان"_qs, u"وطن"_qs, u"هوا"_qs, u"یار"_qs };

// The alphabet's words with counts that put them in another order.
ExplorerInput persianAlphabetInput()
{
    QList<std::pair<QString, int>> words;
    // Counts run from 1 to 11: the first four words get 1, 8, 4 and 11. As 7 and 11 share no
    // factor, any eleven neighbouring words get eleven different counts, and over 32 words the
    // counts repeat, so ties occur too.
    for (qsizetype i = 0; i < persianAlphabetWords.size(); ++i)
        words.append({ persianAlphabetWords[i], 1 + int((i * 7) % 11) });
    return inputOf(words);
}

} // namespace

// Drives the explorer window as a user would, by typing into the filter and triggering the sort
// action, then compares the phrases shown with a list worked out in the test. After each such step
// the window must settle before its rows are read.
class TestExplorerFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void regularExpressionsKnowEveryScript_data();
    void regularExpressionsKnowEveryScript();
    void sortByPhraseFollowsTheAlphabet_data();
    void sortByPhraseFollowsTheAlphabet();
    void collatedTiesKeepRankOrder();
};

void TestExplorerFilter::initTestCase()
{
    testing::usePrivateSettings();
    QCoreApplication::setApplicationName(QStringLiteral("LexomanderExplorerFilterTest"));
    QSettings().clear();
}

// The matching column works as a set: its order does not matter, because the test puts the phrases
// in rank order itself.
void TestExplorerFilter::regularExpressionsKnowEveryScript_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QStringList>("matching");
    // Anchored at both ends, so one character outside \w keeps a row out: the non-joiner, the
    // harakat, the guillemets or the hyphen.
    QTest::newRow("\\w+ takes Arabic-script letters and digits")
        << u"^\\w+$"_qs << QStringList { u"كتاب"_qs, u"کتاب"_qs, u"book"_qs, u"Book_2"_qs, u"۱۴۰۲"_qs, u"café"_qs };
    // The non-joiner is not a word character, so a boundary falls before it and the plural matches
    // as well. The spelling with the Arabic kaf does not, being another code point.
    QTest::newRow("\\b stands between Persian letters and the rest")
        << u"\\bکتاب\\b"_qs << QStringList { u"کتاب"_qs, u"کتاب‌ها"_qs };
    QTest::newRow("\\d takes Persian digits") << u"^\\d+$"_qs << QStringList { u"۱۴۰۲"_qs };
    // Persian digits belong to the Arabic script too. The phrase in guillemets stays out because
    // the expression is anchored at its first character.
    QTest::newRow("\\p{Arabic} names the script") << u"^\\p{Arabic}"_qs
                                                  << QStringList { u"كتاب"_qs, u"کتاب"_qs, u"کتاب‌ها"_qs,
                                                         u"كِتَابٌ"_qs, u"می‌خواهم"_qs, u"۱۴۰۲"_qs };
    QTest::newRow("letters with harakat") << u"^\\p{L}\\p{M}"_qs << QStringList { u"كِتَابٌ"_qs };
    QTest::newRow("case is ignored beyond ASCII") << u"^CAFÉ$"_qs << QStringList { u"café"_qs };
}

void TestExplorerFilter::regularExpressionsKnowEveryScript()
{
    QFETCH(QString, expression);
    QFETCH(QStringList, matching);
    ShownExplorer e(inputOf({ { u"كتاب"_qs, 9 }, { u"کتاب"_qs, 8 }, { u"کتاب‌ها"_qs, 7 }, { u"كِتَابٌ"_qs, 6 },
        { u"می‌خواهم"_qs, 5 }, { u"book"_qs, 4 }, { u"Book_2"_qs, 4 }, { u"۱۴۰۲"_qs, 3 }, { u"«نو»"_qs, 2 },
        { u"x-y"_qs, 2 }, { u"café"_qs, 1 } }));
    QVERIFY(e.settled());
    // Eleven words must give eleven rows, so the spellings with Arabic and Persian kaf have not
    // been merged.
    QCOMPARE(e.input.rows.size(), 11);
    e.regex->setChecked(true);
    e.filter->setFocus();
    testing::typeText(e.filter, expression);
    QVERIFY(e.settled());
    QVERIFY2(e.filter->toolTip().isEmpty(), qPrintable(e.filter->toolTip()));
    // In rank order, as every filter shows its rows.
    QStringList expected;
    // Some counts are equal, such as 4 for both book and Book_2, so the expected order is taken
    // from the ranking and not written out by hand.
    for (const QString &phrase : e.rankedPhrases())
        if (matching.contains(phrase))
            expected.append(phrase);
    // A phrase in the table that is no row at all would silently drop out of the expected list;
    // the sizes reveal it.
    QCOMPARE(expected.size(), matching.size());
    QCOMPARE(e.shownPhrases(), expected);
    if (QTest::currentDataTag() == QByteArray("\\w+ takes Arabic-script letters and digits"))
        testing::screenshot(e.window.get(), QStringLiteral("filter-unicode-word"));
}

// Either a right-to-left reading order or the Persian profile is enough to get alphabetical order;
// only the row with neither expects code points.
void TestExplorerFilter::sortByPhraseFollowsTheAlphabet_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("alphabet"); // otherwise code point order (the test's locale is C)
    QTest::newRow("left to right, no profile") << int(Qt::LeftToRight) << int(TextOptions::Profile::None) << false;
    QTest::newRow("right to left") << int(Qt::RightToLeft) << int(TextOptions::Profile::None) << true;
    QTest::newRow("Persian profile") << int(Qt::LeftToRight) << int(TextOptions::Profile::Persian) << true;
}

void TestExplorerFilter::sortByPhraseFollowsTheAlphabet()
{
    QFETCH(int, direction);
    QFETCH(int, profile);
    QFETCH(bool, alphabet);
    ExplorerInput input = persianAlphabetInput();
    // The profile goes into the input before the window is built from it.
    input.textOptions.profile = TextOptions::Profile(profile);
    ShownExplorer e(input);
    e.window->setReadingOrder(Qt::LayoutDirection(direction));
    QVERIFY(e.settled());
    // If the rows already stood in alphabetical order, the sort below would prove nothing.
    QVERIFY(e.shownPhrases() != persianAlphabetWords);
    e.action(QStringLiteral("SortBy1"))->trigger(); // Sort by Phrase
    QVERIFY(e.settled());
    QCOMPARE(e.table->horizontalHeader()->sortIndicatorSection(), int(ExplorerColumn::Phrase));
    QCOMPARE(e.window->statusBar()->currentMessage(),
        alphabet ? u"Phrases in Persian alphabetical order"_qs : u"Phrases in code point order"_qs);
    if (alphabet) {
        QCOMPARE(e.shownPhrases(), persianAlphabetWords);
        testing::screenshot(e.window.get(), QStringLiteral("sort-by-phrase-persian"));
    } else {
        QStringList codePointOrder = persianAlphabetWords;
        // QString compares UTF-16 units, which equals code point order for these letters. It
        // differs from the alphabet because the letters Persian adds have higher codes: پ (U+067E)
        // lands after و (U+0648), though it is third in the alphabet.
        std::sort(codePointOrder.begin(), codePointOrder.end());
        QCOMPARE(e.shownPhrases(), codePointOrder);
    }
    // Again: the other way round.
    e.action(QStringLiteral("SortBy1"))->trigger();
    QVERIFY(e.settled());
    QCOMPARE(e.table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // ی (U+06CC) has the highest code among the first letters and ا (U+0627) the lowest, so both
    // ends agree with the alphabet.
    QCOMPARE(e.shownPhrases().constFirst(), u"یار"_qs); // last in either order
    QCOMPARE(e.shownPhrases().constLast(), u"انار"_qs);
}

void TestExplorerFilter::collatedTiesKeepRankOrder()
{
    // A zero-width non-joiner weighs nothing in the Persian order: the two
    // spellings tie and keep their rank order, either way round.
    ShownExplorer e(inputOf({ { u"کتابها"_qs, 3 }, { u"کتاب‌ها"_qs, 5 }, { u"باران"_qs, 1 } }));
    // Right to left selects the Persian order, in which the two spellings tie.
    e.window->setReadingOrder(Qt::RightToLeft);
    QVERIFY(e.settled());
    e.action(QStringLiteral("SortBy1"))->trigger();
    QVERIFY(e.settled());
    // The spelling with the non-joiner comes first of the tied pair because it ranks higher, with
    // 5 occurrences against 3.
    QCOMPARE(e.shownPhrases(), (QStringList { u"باران"_qs, u"کتاب‌ها"_qs, u"کتابها"_qs }));
    e.action(QStringLiteral("SortBy1"))->trigger();
    QVERIFY(e.settled());
    // This is not the ascending list reversed, which would put the spelling with 3 occurrences
    // first. Only the comparison of unequal phrases turns round; tied ones still go by rank.
    QCOMPARE(e.shownPhrases(), (QStringList { u"کتاب‌ها"_qs, u"کتابها"_qs, u"باران"_qs }));
}

QTEST_MAIN(TestExplorerFilter)
#include "tst_explorerfilter.moc"
