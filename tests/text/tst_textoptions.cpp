/*
 * Checks how a set of text options changes a text, how those options are described and named, and
 * how punctuation is cut from the ends of words. Most checks are tables: a data function fills
 * rows of options, input and expected output, and one short function runs each row through the
 * code under test. Options start from their defaults and have single fields changed, so a row
 * shows the effect of just those fields. The sample sentences at the top are shared by several
 * rows, both as input and as expected output.
 */
#include "text/PunctuationStrip.h"
#include "text/TextNormalizer.h"
#include "text/TextOptions.h"
#include "text/WordList.h"

#include <QTest>

using namespace lexo;
using Profile = TextOptions::Profile;
using Diacritics = TextOptions::Diacritics;
using Zwnj = TextOptions::Zwnj;
using PhraseMode = TextOptions::PhraseMode;

namespace {

// Everything but the profile keeps its default, so the Arabic profile from here has both letter
// switches on: alef maksura to yeh and teh marbuta to heh.
TextOptions profile(Profile p)
{
    TextOptions options;
    options.profile = p;
    return options;
}

// Takes the options by value, so the caller's constant stays as it was and can serve other rows.
TextOptions withDiacritics(TextOptions options, Diacritics d)
{
    options.diacritics = d;
    return options;
}

// The first verses of Al-Fatiha and Al-Baqara with full harakat, as printed
// in the Madina mushaf's simple Unicode form.
const QString fatiha = QStringLiteral("بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ");
// The pause marks stand between two spaces here. Removing a mark leaves both spaces, which is why
// the expected text has double gaps.
const QString baqara2 = QStringLiteral("ذَٰلِكَ ٱلْكِتَٰبُ لَا رَيْبَ ۛ فِيهِ ۛ هُدًى لِّلْمُتَّقِينَ");
const QString baqara3 = QStringLiteral("وَيُقِيمُونَ ٱلصَّلَوٰةَ");

// One Persian sentence typed twice: with an Arabic keyboard (ARABIC LETTER
// YEH and KAF) and with a Persian one (FARSI YEH and KEHEH).
const QString persianOnArabicKeyboard = QStringLiteral("اين كتاب يكي از بهترين كتابهاي من است");
// Already in the form the Persian profile produces, so it serves as expected output and also as
// input that must come back unchanged.
const QString persianOnPersianKeyboard = QStringLiteral("این کتاب یکی از بهترین کتابهای من است");

// A Persian sentence with a zero-width non-joiner inside three words.
const QString zwnjSentence = QStringLiteral("می\u200Cخواهم کتاب\u200Cها را به دانش\u200Cآموزان بدهم");

} // namespace

// QTest runs each private slot as a test, and calls the slot of the same name ending in _data
// first to get its rows. Renaming one of a pair means renaming both.
class TestTextOptions : public QObject
{
    Q_OBJECT

private slots:
    void normalisation_data();
    void normalisation();
    void defaultsLeaveTheTextItself();
    void aTextWithNothingToChangeIsNotCopied();
    void listsAreNormalisedEntryByEntry();
    void summaryNamesEveryOptionInForce_data();
    void summaryNamesEveryOptionInForce();
    void namesRoundTrip();
    void outerPunctuation_data();
    void outerPunctuation();
    void wordListDropsWordsOfPunctuationOnly();
};

void TestTextOptions::normalisation_data()
{
    // The column names and types must match the QFETCH lines in normalisation(), since they are
    // looked up by name while the test runs.
    QTest::addColumn<TextOptions>("options");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const TextOptions persian = profile(Profile::Persian);
    const TextOptions arabic = profile(Profile::Arabic);

    // Persian profile.
    QTest::newRow("persian: Arabic keyboard becomes Persian")
        << persian << persianOnArabicKeyboard << persianOnPersianKeyboard;
    QTest::newRow("persian: Persian keyboard stays") << persian << persianOnPersianKeyboard << persianOnPersianKeyboard;
    QTest::newRow("persian: alef maksura becomes Persian yeh")
        << persian << QStringLiteral("موسى") << QStringLiteral("موسی");
    QTest::newRow("persian: tatweel removed, Arabic-Indic digits to Persian")
        << persian << QStringLiteral("كـتـاب سال ١٤٠٢") << QStringLiteral("کتاب سال ۱۴۰۲");
    // The first word is three characters that become four letters, because the lam-alef ligature
    // splits in two. The kaf form in the second word must end as the Persian keheh, so letters
    // that come out of a presentation form still go through the profile's letter mapping.
    QTest::newRow("persian: presentation forms to letters")
        << persian << QStringLiteral("ﺳﻼﻡ ﻛﺘﺎﺏ") << QStringLiteral("سلام کتاب");
    QTest::newRow("persian: diacritics stay unless removed")
        << persian << QStringLiteral("کِتاب") << QStringLiteral("کِتاب");
    QTest::newRow("persian: ZWNJ stays") << persian << zwnjSentence << zwnjSentence;
    // Yeh and kaf change, while the Urdu heh goal, yeh barree and yeh with hamza must stay.
    QTest::newRow("persian: Urdu on an Arabic keyboard")
        << persian << QStringLiteral("اردو ايك ہند آريائی زبان ہے") << QStringLiteral("اردو ایک ہند آریائی زبان ہے");

    // Arabic profile.
    QTest::newRow("arabic: Fatiha, alef wasla to alef, harakat kept")
        << arabic << fatiha << QStringLiteral("بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ");
    QTest::newRow("arabic: Fatiha without diacritics")
        << withDiacritics(arabic, Diacritics::Remove) << fatiha << QStringLiteral("بسم الله الرحمن الرحيم");
    // The small superscript alef counts as a diacritic: it is dropped, not turned into a full
    // alef, so the second word ends up without one.
    QTest::newRow("arabic: Baqara 2, Quranic marks and tanween removed, alef maksura to yeh") << withDiacritics(
        arabic, Diacritics::Remove) << baqara2 << QStringLiteral("ذلك الكتب لا ريب  فيه  هدي للمتقين");
    QTest::newRow("arabic: Baqara 3, teh marbuta to heh")
        << withDiacritics(arabic, Diacritics::Remove) << baqara3 << QStringLiteral("ويقيمون الصلوه");
    // The second word needs two rules at once: its first letter loses the hamza and its final alef
    // maksura becomes yeh.
    QTest::newRow("arabic: alef variants to bare alef")
        << arabic << QStringLiteral("أحمد إلى آخر ٱسم") << QStringLiteral("احمد الي اخر اسم");
    QTest::newRow("arabic: Persian digits to Arabic-Indic")
        << arabic << QStringLiteral("سنة ۱۴۰۲") << QStringLiteral("سنه ١٤٠٢");
    // The mapping is not symmetrical: the Persian profile replaces Arabic yeh and kaf, but the
    // Arabic profile leaves the Persian letters alone.
    QTest::newRow("arabic: Persian letters stay") << arabic << QStringLiteral("کتاب یک") << QStringLiteral("کتاب یک");
    // With both switches off the profile is still in force, so the normalizer is not an identity
    // even though this row's text stays the same.
    TextOptions arabicKeeping = arabic;
    arabicKeeping.alefMaksuraToYeh = false;
    arabicKeeping.tehMarbutaToHeh = false;
    QTest::newRow("arabic: both switches off")
        << arabicKeeping << QStringLiteral("على مدرسة") << QStringLiteral("على مدرسة");
    // The second ligature takes two steps: it splits into lam and alef with madda, and the alef
    // then loses its madda like any other.
    QTest::newRow("arabic: ligature Allah, lam-alef with madda")
        << arabic << QStringLiteral("ﷲ ﻵ") << QStringLiteral("الله لا");

    // Presentation forms that are left alone.
    QTest::newRow("forms with a space in their decomposition stay")
        << arabic << QStringLiteral("ﷺ ﷻ ﹰ") << QStringLiteral("ﷺ ﷻ ﹰ");
    // This is the isolated shadda, whose decomposition also starts with a space. It stays here,
    // but goes when diacritics are removed, as a later row shows.
    QTest::newRow("U+FE7C stays without removing diacritics")
        << arabic << QStringLiteral("\u0628\uFE7C") << QStringLiteral("\u0628\uFE7C");
    // Only one step of decomposition is wanted. U+0677 has a compatibility decomposition of its
    // own, which full NFKC would apply as well.
    QTest::newRow("U+FBDD to U+0677, Persian") << persian << QStringLiteral("\uFBDD") << QStringLiteral("\u0677");
    QTest::newRow("U+FBDD to U+0677, Arabic") << arabic << QStringLiteral("\uFBDD") << QStringLiteral("\u0677");
    // U+FEFF is the last code point of the Arabic Presentation Forms-B block but is no letter
    // form, so handling that block as a plain range must not touch it.
    QTest::newRow("U+FEFF stays") << persian << QStringLiteral("a\uFEFFb") << QStringLiteral("a\uFEFFb");

    // Switches on their own.
    QTest::newRow("diacritics: Fatiha, profile none keeps alef wasla")
        << withDiacritics(TextOptions(), Diacritics::Remove) << fatiha << QStringLiteral("بسم ٱلله ٱلرحمن ٱلرحيم");
    QTest::newRow("diacritics: Urdu zer and pesh")
        << withDiacritics(TextOptions(), Diacritics::Remove) << QStringLiteral("اُردُو") << QStringLiteral("اردو");
    // Each form vanishes whole, without leaving the space from its decomposition. The one space in
    // the result is the one typed in the input.
    QTest::newRow("diacritics: isolated and medial harakat forms")
        << withDiacritics(TextOptions(), Diacritics::Remove) << QStringLiteral("\u0628\uFE7C \uFE70\uFE7F")
        << QStringLiteral("\u0628 ");
    // Removal is limited to Arabic marks, and the letter and its accent are not composed into one
    // character either.
    QTest::newRow("diacritics: Latin combining marks stay")
        << withDiacritics(TextOptions(), Diacritics::Remove) << QStringLiteral("e\u0301") << QStringLiteral("e\u0301");
    TextOptions zwnjSpace;
    zwnjSpace.zwnj = Zwnj::Space;
    TextOptions zwnjRemove;
    zwnjRemove.zwnj = Zwnj::Remove;
    QTest::newRow("zwnj as a space") << zwnjSpace << zwnjSentence
                                     << QStringLiteral("می خواهم کتاب ها را به دانش آموزان بدهم");
    QTest::newRow("zwnj removed") << zwnjRemove << zwnjSentence
                                  << QStringLiteral("میخواهم کتابها را به دانشآموزان بدهم");
    TextOptions fold;
    fold.foldCase = true;
    QTest::newRow("fold case: full folding") << fold << QStringLiteral("Straße İstanbul ΣΊΣΥΦΟΣ ﬁ 𐐀")
                                             << QStringLiteral("strasse i\u0307stanbul σίσυφοσ fi 𐐨");
    // Line ends, tabs and quotes must come through folding untouched, since word splitting depends
    // on them.
    QTest::newRow("fold case: separators, quotes and Arabic untouched")
        << fold << QStringLiteral("A\r\n\"B C\"\tکتاب") << QStringLiteral("a\r\n\"b c\"\tکتاب");
    // 0xD801 is the first half of the pair folded two rows above. Here a plain letter follows it,
    // so the two must not be joined: the half stays and the A is still folded.
    QTest::newRow("fold case: lone surrogate kept")
        << fold << QString(QChar(0xD801)) + QStringLiteral("A") << QString(QChar(0xD801)) + QStringLiteral("a");

    // Each option has something to do in this one text: kaf and the digit for the profile, a
    // kasra, a ZWNJ and a capital B.
    TextOptions everything = profile(Profile::Persian);
    everything.diacritics = Diacritics::Remove;
    everything.zwnj = Zwnj::Remove;
    everything.foldCase = true;
    QTest::newRow("all together") << everything << QStringLiteral("كِتاب\u200Cها Book ١")
                                  << QStringLiteral("کتابها book ۱");
}

void TestTextOptions::normalisation()
{
    QFETCH(TextOptions, options);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const TextNormalizer normalizer(options);
    // Being an identity depends on the options, not on the text, so this must hold even for rows
    // whose text does not change. A row with default options would fail here.
    QVERIFY(!normalizer.isIdentity());
    QCOMPARE(normalizer.apply(text), expected);
}

void TestTextOptions::defaultsLeaveTheTextItself()
{
    const TextOptions defaults;
    QVERIFY(defaults.keepsText());
    QVERIFY(defaults.isExact());
    QVERIFY(defaults.summary().isEmpty());
    const TextNormalizer normalizer(defaults);
    QVERIFY(normalizer.isIdentity());
    // Holds something for each kind of change to act on: Arabic letters, harakat, ZWNJ, capitals
    // and a ligature.
    const QString text = persianOnArabicKeyboard + fatiha + zwnjSentence + QStringLiteral("ABC ﷲ");
    const QString out = normalizer.apply(text);
    QCOMPARE(out, text);
    // Equal addresses show that the result shares the input's buffer. constData() never detaches,
    // so asking for the address does not itself make a copy.
    QCOMPARE(out.constData(), text.constData());

    // The Arabic switches mean nothing outside the Arabic profile.
    TextOptions switchesOnly;
    switchesOnly.alefMaksuraToYeh = false;
    switchesOnly.tehMarbutaToHeh = false;
    QVERIFY(switchesOnly.isExact());
    QVERIFY(TextNormalizer(switchesOnly).isIdentity());
}

void TestTextOptions::aTextWithNothingToChangeIsNotCopied()
{
    const TextNormalizer normalizer(profile(Profile::Persian));
    const QString text = persianOnPersianKeyboard;
    // Unlike the defaults, this normalizer has work to do in general, so it must notice that this
    // text needs none and hand back the same buffer. The input is still alive during the
    // comparison, so a copy could not have the same address.
    QCOMPARE(normalizer.apply(text).constData(), text.constData());
}

void TestTextOptions::listsAreNormalisedEntryByEntry()
{
    TextOptions options = profile(Profile::Persian);
    options.foldCase = true;
    // The empty entry must keep its place and the spaces around a word must survive: entries are
    // neither dropped nor trimmed.
    const QStringList list { QStringLiteral("يك"), QString(), QStringLiteral(" The "), QStringLiteral("ها") };
    const QStringList expected { QStringLiteral("یک"), QString(), QStringLiteral(" the "), QStringLiteral("ها") };
    QCOMPARE(TextNormalizer(options).apply(list), expected);
}

void TestTextOptions::summaryNamesEveryOptionInForce_data()
{
    QTest::addColumn<TextOptions>("options");
    QTest::addColumn<QString>("summary");

    QTest::newRow("persian") << profile(Profile::Persian) << QStringLiteral("normalize persian");
    // The two switches are spelled out for the Arabic profile only; the Persian summary above
    // leaves them out although they have the same values.
    QTest::newRow("arabic") << profile(Profile::Arabic)
                            << QStringLiteral("normalize arabic (alef maksura to yeh, teh marbuta to heh)");
    TextOptions arabicKeeping = profile(Profile::Arabic);
    arabicKeeping.tehMarbutaToHeh = false;
    QTest::newRow("arabic, teh marbuta kept")
        << arabicKeeping << QStringLiteral("normalize arabic (alef maksura to yeh, teh marbuta kept)");
    // Fixes the order of the parts as well as their wording: profile, diacritics, ZWNJ, case,
    // punctuation, then phrase mode.
    TextOptions all = profile(Profile::Persian);
    all.diacritics = Diacritics::Remove;
    all.zwnj = Zwnj::Space;
    all.foldCase = true;
    all.stripPunctuation = true;
    all.phraseMode = PhraseMode::Sliding;
    QTest::newRow("everything")
        << all
        << QStringLiteral(
               "normalize persian, diacritics remove, zwnj space, fold case, strip punctuation, ngrams sliding");
    // The phrase mode changes no letters, yet it must appear in the summary and make the options
    // not exact.
    TextOptions sliding;
    sliding.phraseMode = PhraseMode::Sliding;
    QTest::newRow("sliding alone") << sliding << QStringLiteral("ngrams sliding");
}

void TestTextOptions::summaryNamesEveryOptionInForce()
{
    QFETCH(TextOptions, options);
    QFETCH(QString, summary);
    QCOMPARE(options.summary(), summary);
    QVERIFY(!options.isExact());
}

void TestTextOptions::namesRoundTrip()
{
    for (const Profile p : { Profile::None, Profile::Persian, Profile::Arabic }) {
        // The name functions return whether the name was known and write the value through the
        // second argument.
        Profile back = Profile::None;
        QVERIFY(TextOptions::profileFromName(TextOptions::profileName(p), back));
        QCOMPARE(back, p);
    }
    for (const Zwnj z : { Zwnj::Keep, Zwnj::Space, Zwnj::Remove }) {
        Zwnj back = Zwnj::Keep;
        QVERIFY(TextOptions::zwnjFromName(TextOptions::zwnjName(z), back));
        QCOMPARE(back, z);
    }
    // Names are matched with their case, so the capital P makes this one unknown, and the variable
    // must still hold its value after the failure.
    Profile p = Profile::Persian;
    QVERIFY(!TextOptions::profileFromName(QStringLiteral("Persian"), p));
    QCOMPARE(p, Profile::Persian);
    Diacritics d = Diacritics::Keep;
    QVERIFY(TextOptions::diacriticsFromName(QStringLiteral("remove"), d));
    QCOMPARE(d, Diacritics::Remove);
    PhraseMode m = PhraseMode::Groups;
    QVERIFY(TextOptions::phraseModeFromName(QStringLiteral("sliding"), m));
    QCOMPARE(m, PhraseMode::Sliding);
    QVERIFY(!TextOptions::phraseModeFromName(QStringLiteral("overlap"), m));
}

void TestTextOptions::outerPunctuation_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Persian guillemets and comma") << QStringLiteral("«سلام»،") << QStringLiteral("سلام");
    QTest::newRow("Arabic question mark") << QStringLiteral("لماذا؟") << QStringLiteral("لماذا");
    QTest::newRow("English comma") << QStringLiteral("Hello,") << QStringLiteral("Hello");
    QTest::newRow("apostrophe inside stays") << QStringLiteral("don't!") << QStringLiteral("don't");
    QTest::newRow("ZWNJ word in quotes") << QStringLiteral("“کتاب\u200Cها”") << QStringLiteral("کتاب\u200Cها");
    // Two marks go from each end, and stripping stops at the first character that is not
    // punctuation, so the inner hyphen stays.
    QTest::newRow("brackets and dashes") << QStringLiteral("—(a-b)—") << QStringLiteral("a-b");
    // Unicode classes the dollar and plus signs as symbols, not punctuation.
    QTest::newRow("symbols are not punctuation") << QStringLiteral("$100+") << QStringLiteral("$100+");
    QTest::newRow("punctuation only") << QStringLiteral("...؛") << QString();
    // The mark takes two UTF-16 units, so its class must be read from the whole code point and
    // both units removed.
    QTest::newRow("punctuation outside the BMP") << QStringLiteral("a\U0001144B") << QStringLiteral("a");
    QTest::newRow("letter outside the BMP stays") << QStringLiteral("(\U00010400)") << QStringLiteral("\U00010400");
    QTest::newRow("empty") << QString() << QString();
}

void TestTextOptions::outerPunctuation()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(stripOuterPunctuation(word).toString(), expected);
}

void TestTextOptions::wordListDropsWordsOfPunctuationOnly()
{
    // Seven words go in and five come out. The dash and the dots are dropped because stripping
    // empties them, while the quoted empty word was empty beforehand and stays. In the quoted word
    // the outer quotes go first and the doubled quote becomes one, then the guillemets are
    // stripped, leaving the inner quote.
    WordList words(QStringLiteral("«این» — کتاب، \"\" \"«a\"\"b»\" ... end."));
    words.stripOuterPunctuation();
    QStringList got;
    for (qsizetype i = 0; i < words.size(); ++i)
        got.append(words.at(i).toString());
    const QStringList expected { QStringLiteral("این"), QStringLiteral("کتاب"), QString(), QStringLiteral("a\"b"),
        QStringLiteral("end") };
    QCOMPARE(got, expected);
}

// Runs the tests without creating an application object, so nothing added here may rely on one or
// on its event loop.
QTEST_APPLESS_MAIN(TestTextOptions)
#include "tst_textoptions.moc"
