/*
 * Checks how the text options and the file encoding move between three holders: a WindowOptions
 * value, the QSettings store and the controls of OptionsDialog. The round-trip tests save a value,
 * load it through a second QSettings object and compare the two, while the dialog tests find
 * controls by object name, change them and read the outcome back with options(). All tests share
 * one settings store, which init() empties before each of them. Stored words that the loader does
 * not know must come back as defaults.
 */
#include "PrivateSettings.h"
#include "ui/OptionsDialog.h"
#include "ui/TextOptionsSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace lexo;

namespace {

// Picks an entry by its item data, the untranslated word, so the visible label does not matter. A
// failed QVERIFY returns from this helper alone; the calling test runs on and is still reported as
// failed.
void choose(QComboBox *box, const QString &word)
{
    QVERIFY(box);
    const int index = box->findData(word);
    QVERIFY2(index >= 0, qPrintable(word));
    box->setCurrentIndex(index);
}

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void settingsRoundTrip();
    void missingOrBrokenSettingsAreDefaults();
    void dialogShowsAndReturnsTheOptions();
    void arabicSwitchesOnlyForTheArabicProfile();
    void restoreDefaults();
    void stopWordsAndStemsRoundTrip();
};

void TestOptionsDialog::initTestCase()
{
    testing::usePrivateSettings();
    // A default-constructed QSettings takes its location from these two names, so they must be set
    // before init() makes the first one.
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvelTest"));
    QCoreApplication::setApplicationName(QStringLiteral("LexomanderOptionsTest"));
}

void TestOptionsDialog::init()
{
    // Without this, keys saved by one test would reach the next, and the check that an empty store
    // loads as defaults would depend on test order.
    QSettings().clear();
}

void TestOptionsDialog::settingsRoundTrip()
{
    WindowOptions options;
    options.text.profile = TextOptions::Profile::Arabic;
    // One Arabic switch is turned off and the other left alone, so the summary has to word both
    // states: "alef maksura to yeh" and "teh marbuta kept".
    options.text.tehMarbutaToHeh = false;
    options.text.diacritics = TextOptions::Diacritics::Remove;
    options.text.zwnj = TextOptions::Zwnj::Space;
    options.text.foldCase = true;
    options.text.stripPunctuation = true;
    options.text.phraseMode = TextOptions::PhraseMode::Sliding;
    QVERIFY(FileEncoding::fromName(QStringLiteral("windows-1256"), options.encoding));
    {
        // The block destroys the writing object, which flushes its changes, before a second object
        // reads them.
        QSettings settings;
        saveWindowOptions(settings, options);
    }
    QSettings settings;
    QCOMPARE(loadWindowOptions(settings), options);
    QCOMPARE(options.summary(),
        QStringLiteral("normalize arabic (alef maksura to yeh, teh marbuta kept), diacritics remove, zwnj space, "
                       "fold case, strip punctuation, ngrams sliding, encoding windows-1256"));
}

void TestOptionsDialog::missingOrBrokenSettingsAreDefaults()
{
    QSettings settings;
    // First the empty store, then one with three unknown words; both must load as the same
    // defaults.
    QCOMPARE(loadWindowOptions(settings), WindowOptions());
    settings.setValue(QStringLiteral("TextOptions/normalize"), QStringLiteral("klingon"));
    settings.setValue(QStringLiteral("TextOptions/foldCase"), QStringLiteral("maybe"));
    settings.setValue(QStringLiteral("TextOptions/encoding"), QStringLiteral("no-such-encoding"));
    const WindowOptions loaded = loadWindowOptions(settings);
    QCOMPARE(loaded, WindowOptions());
    QVERIFY(loaded.isExact());
    QVERIFY(loaded.summary().isEmpty());
}

void TestOptionsDialog::dialogShowsAndReturnsTheOptions()
{
    WindowOptions options;
    options.text.profile = TextOptions::Profile::Persian;
    options.encoding = FileEncoding::automatic();
    OptionsDialog dialog(options);
    // Nothing has been touched yet, so filling the controls and reading them back must lose
    // nothing.
    QCOMPARE(dialog.options(), options);

    choose(dialog.findChild<QComboBox *>(QStringLiteral("cmbZwnj")), QStringLiteral("remove"));
    choose(dialog.findChild<QComboBox *>(QStringLiteral("cmbNgrams")), QStringLiteral("sliding"));
    choose(dialog.findChild<QComboBox *>(QStringLiteral("cmbEncoding")), QStringLiteral("ISO-8859-6"));
    dialog.findChild<QCheckBox *>(QStringLiteral("chkRemoveDiacritics"))->setChecked(true);
    dialog.findChild<QCheckBox *>(QStringLiteral("chkStripPunctuation"))->setChecked(true);
    dialog.findChild<QCheckBox *>(QStringLiteral("chkFoldCase"))->setChecked(true);

    const WindowOptions edited = dialog.options();
    QCOMPARE(edited.text.profile, TextOptions::Profile::Persian);
    QCOMPARE(edited.text.zwnj, TextOptions::Zwnj::Remove);
    QCOMPARE(edited.text.phraseMode, TextOptions::PhraseMode::Sliding);
    QCOMPARE(edited.text.diacritics, TextOptions::Diacritics::Remove);
    QVERIFY(edited.text.stripPunctuation);
    QVERIFY(edited.text.foldCase);
    QCOMPARE(edited.encoding.name(), QStringLiteral("ISO-8859-6"));
}

void TestOptionsDialog::arabicSwitchesOnlyForTheArabicProfile()
{
    // The braces matter: with parentheses around WindowOptions() this line would declare a
    // function instead of a dialog.
    OptionsDialog dialog { WindowOptions() };
    auto *normalize = dialog.findChild<QComboBox *>(QStringLiteral("cmbNormalize"));
    auto *maksura = dialog.findChild<QCheckBox *>(QStringLiteral("chkAlefMaksura"));
    auto *marbuta = dialog.findChild<QCheckBox *>(QStringLiteral("chkTehMarbuta"));
    QVERIFY(!maksura->isEnabled());
    QVERIFY(!marbuta->isEnabled());
    choose(normalize, QStringLiteral("arabic"));
    QVERIFY(maksura->isEnabled());
    QVERIFY(marbuta->isEnabled());
    maksura->setChecked(false);
    // options() reads the controls at the time of the call, so the cleared box shows at once
    // without pressing OK.
    QCOMPARE(dialog.options().text.alefMaksuraToYeh, false);
    QCOMPARE(dialog.options().text.profile, TextOptions::Profile::Arabic);
    choose(normalize, QStringLiteral("persian"));
    QVERIFY(!maksura->isEnabled());
}

void TestOptionsDialog::restoreDefaults()
{
    WindowOptions options;
    options.text.profile = TextOptions::Profile::Arabic;
    options.text.foldCase = true;
    options.encoding = FileEncoding::automatic();
    OptionsDialog dialog(options);
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("optionsButtons"));
    QVERIFY(buttons);
    // The click changes the controls of the open dialog; the result is read from them, not from
    // the settings.
    buttons->button(QDialogButtonBox::RestoreDefaults)->click();
    QCOMPARE(dialog.options(), WindowOptions());
}

void TestOptionsDialog::stopWordsAndStemsRoundTrip()
{
    WindowOptions options;
    // stopWords holds either the path of a file or the word of a shipped list, such as "fa" below.
    // The spaces in this name check that the path survives storage whole.
    options.text.stopWords = QDir::current().absoluteFilePath(QStringLiteral("my stop words.txt"));
    options.text.stem = QStringLiteral("arabic");
    {
        QSettings settings;
        saveWindowOptions(settings, options);
    }
    QSettings settings;
    QCOMPARE(loadWindowOptions(settings), options);
    QVERIFY(!options.isExact());

    // A file of one's own shows in the path box; a shipped list does not.
    OptionsDialog dialog(options);
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("edtStopWordFile"));
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->text(), options.text.stopWords);
    QCOMPARE(dialog.options(), options);
    choose(dialog.findChild<QComboBox *>(QStringLiteral("cmbStopWords")), QStringLiteral("fa"));
    QVERIFY(!edit->isEnabled());
    QCOMPARE(dialog.options().text.stopWords, QStringLiteral("fa"));
    // findData() gives -1 for an absent entry: no Persian stemmer is on offer, though there is a
    // Persian stop word list.
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cmbStem"))->findData(QStringLiteral("persian")), -1);

    // A stemmer this build lacks is read as off.
    settings.setValue(QStringLiteral("TextOptions/stem"), QStringLiteral("klingon"));
    QVERIFY(loadWindowOptions(settings).text.stem.isEmpty());
}

QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
