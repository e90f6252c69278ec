/*
 * Checks the interface language from several sides: its code words, the value kept in QSettings,
 * the combo box of the options dialog and what installing a language does to the running
 * application. The last test starts the real program as a child process and judges it by exit code
 * and standard error. Settings and the installed language belong to the whole process, so init()
 * clears the first and cleanup() puts English back. The data functions feed the tests of the same
 * name, with languages carried as int.
 */
#include "PrivateSettings.h"
#include "text/InterfaceLanguage.h"
#include "ui/OptionsDialog.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTranslator>

using namespace lexo;

// The interface language's plumbing: its words, the remembered setting, the
// control in Tools > Options, what installing a language changes, and
// --lang of the program.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void codes_data();
    void codes();
    void settingRoundTrip_data();
    void settingRoundTrip();
    void optionsDialogShowsAndReturnsTheLanguage();
    void restoreDefaultsChoosesEnglish();
    void installingSetsTheLayoutDirection_data();
    void installingSetsTheLayoutDirection();
    void programRejectsAnUnknownLanguage_data();
    void programRejectsAnUnknownLanguage();
};

void TestInterfaceLanguage::initTestCase()
{
    testing::usePrivateSettings();
    // A QSettings built without arguments finds its place through these two names, so they must be
    // set before init() clears it for the first time.
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvelTest"));
    QCoreApplication::setApplicationName(QStringLiteral("LexomanderLanguageTest"));
}

void TestInterfaceLanguage::init()
{
    // Runs before every data row too, so a language saved by one row of settingRoundTrip() cannot
    // be found by the next.
    QSettings().clear();
}

void TestInterfaceLanguage::cleanup()
{
    // Runs after a failed check as well, since QCOMPARE only returns from the test. Without it a
    // right-to-left layout or Persian digits would carry over to the next test.
    installInterfaceLanguage(InterfaceLanguage::English);
}

void TestInterfaceLanguage::codes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("language");
    QTest::newRow("en") << "en" << true << int(InterfaceLanguage::English);
    QTest::newRow("fa") << "fa" << true << int(InterfaceLanguage::Persian);
    QTest::newRow("ar") << "ar" << true << int(InterfaceLanguage::Arabic);
    // Codes are matched exactly: capitals, a region suffix and the empty string are refused.
    // English is expected then because the variable in codes() starts with it.
    QTest::newRow("capitals") << "FA" << false << int(InterfaceLanguage::English);
    QTest::newRow("region") << "fa_IR" << false << int(InterfaceLanguage::English);
    QTest::newRow("empty") << "" << false << int(InterfaceLanguage::English);
    QTest::newRow("other") << "de" << false << int(InterfaceLanguage::English);
}

void TestInterfaceLanguage::codes()
{
    QFETCH(QString, code);
    QFETCH(bool, known);
    QFETCH(int, language);
    InterfaceLanguage parsed = InterfaceLanguage::English;
    QCOMPARE(interfaceLanguageFromCode(code, parsed), known);
    QCOMPARE(int(parsed), language);
    // Only a known code must map back to itself. "FA" leaves English, whose own code is "en".
    if (known)
        QCOMPARE(interfaceLanguageCode(parsed), code);
    QCOMPARE(interfaceLanguageCodes(), QStringLiteral("en|fa|ar"));
}

void TestInterfaceLanguage::settingRoundTrip_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("language");
    // An invalid QVariant means that no key is written at all, which is a different case from a
    // key holding an unknown word. Both must load as English.
    QTest::newRow("missing") << QVariant() << int(InterfaceLanguage::English);
    QTest::newRow("broken") << QVariant(QStringLiteral("klingon")) << int(InterfaceLanguage::English);
    QTest::newRow("fa") << QVariant(QStringLiteral("fa")) << int(InterfaceLanguage::Persian);
    QTest::newRow("ar") << QVariant(QStringLiteral("ar")) << int(InterfaceLanguage::Arabic);
}

void TestInterfaceLanguage::settingRoundTrip()
{
    QFETCH(QVariant, stored);
    QFETCH(int, language);
    QSettings settings;
    if (stored.isValid())
        settings.setValue(QStringLiteral("Interface/language"), stored);
    QCOMPARE(int(loadInterfaceLanguage(settings)), language);
    // Saves what was expected from the first load and reads it again, so a fallback to English
    // must also survive being stored.
    saveInterfaceLanguage(settings, InterfaceLanguage(language));
    QCOMPARE(int(loadInterfaceLanguage(settings)), language);
}

void TestInterfaceLanguage::optionsDialogShowsAndReturnsTheLanguage()
{
    OptionsDialog dialog { WindowOptions() };
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cmbLanguage"));
    QVERIFY(box);
    QCOMPARE(box->count(), 3);
    // Each language by its own name.
    QCOMPARE(box->itemText(0), QStringLiteral("English"));
    QCOMPARE(box->itemText(1), QStringLiteral("فارسی"));
    QCOMPARE(box->itemText(2), QStringLiteral("العربية"));
    QCOMPARE(int(dialog.interfaceLanguage()), int(InterfaceLanguage::English));
    // Both directions are covered: the setter moves the box to Arabic, then picking index 1 in the
    // box makes the getter return Persian.
    dialog.setInterfaceLanguage(InterfaceLanguage::Arabic);
    QCOMPARE(box->currentText(), QStringLiteral("العربية"));
    box->setCurrentIndex(1);
    QCOMPARE(int(dialog.interfaceLanguage()), int(InterfaceLanguage::Persian));
    auto *note = dialog.findChild<QLabel *>(QStringLiteral("lblLanguageNote"));
    QVERIFY(note);
    QVERIFY(note->text().contains(QStringLiteral("next start")));
    // The other options are not touched by the language.
    QCOMPARE(dialog.options(), WindowOptions());
}

void TestInterfaceLanguage::restoreDefaultsChoosesEnglish()
{
    OptionsDialog dialog { WindowOptions() };
    dialog.setInterfaceLanguage(InterfaceLanguage::Persian);
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("optionsButtons"));
    QVERIFY(buttons);
    // The dialog is not shown for this; click() works on a hidden button as long as it is enabled.
    buttons->button(QDialogButtonBox::RestoreDefaults)->click();
    QCOMPARE(int(dialog.interfaceLanguage()), int(InterfaceLanguage::English));
}

void TestInterfaceLanguage::installingSetsTheLayoutDirection_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("direction");
    QTest::newRow("en") << int(InterfaceLanguage::English) << int(Qt::LeftToRight);
    QTest::newRow("fa") << int(InterfaceLanguage::Persian) << int(Qt::RightToLeft);
    QTest::newRow("ar") << int(InterfaceLanguage::Arabic) << int(Qt::RightToLeft);
}

void TestInterfaceLanguage::installingSetsTheLayoutDirection()
{
    QFETCH(int, language);
    QFETCH(int, direction);
    installInterfaceLanguage(InterfaceLanguage(language));
    QVERIFY(interfaceTranslationsInstalled());
    QCOMPARE(int(QGuiApplication::layoutDirection()), direction);
    // Persian numbers in the interface are written in Persian digits.
    const bool persian = InterfaceLanguage(language) == InterfaceLanguage::Persian;
    // Comparing against a bool checks both outcomes: Persian must write 42 in its own digits,
    // English and Arabic must not.
    QCOMPARE(QLocale().toString(42) == QStringLiteral("۴۲"), persian);
    // A second install replaces the first: one program translator only.
    installInterfaceLanguage(InterfaceLanguage(language));
    // The translator is a named child of the application object, so one left over from the first
    // install would make this 2.
    QCOMPARE(qApp->findChildren<QTranslator *>(QStringLiteral("LexomanderTranslator")).size(), 1);
}

void TestInterfaceLanguage::programRejectsAnUnknownLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The leading line break makes the later endsWith() match a whole line and not just the tail
    // of a longer one.
    QTest::newRow("unknown") << QStringList { QStringLiteral("--lang"), QStringLiteral("de") }
                             << "\nlexomander: unknown interface language \"de\" for --lang: use en|fa|ar\n";
    QTest::newRow("joined") << QStringList { QStringLiteral("--lang=xx") }
                            << "\nlexomander: unknown interface language \"xx\" for --lang: use en|fa|ar\n";
    QTest::newRow("missing") << QStringList { QStringLiteral("--lang") }
                             << "\nlexomander: --lang needs a language: en|fa|ar\n";
}

void TestInterfaceLanguage::programRejectsAnUnknownLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the program start where there is no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LEXO_GUI_PATH), arguments);
    // False if the program did not start or still runs after 20 seconds. A program that accepted
    // the language and opened its window would fail here instead of holding the test.
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 2);
    // Qt may warn before the program speaks; its own line is the last.
    QVERIFY((u'\n' + QString::fromLocal8Bit(program.readAllStandardError())).endsWith(message));
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
