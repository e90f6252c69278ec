/*
 * Maps the interface languages to their codes and names, and swaps the application's translators
 * when a language is chosen. The installed translators are the only record of the current choice:
 * they hang on the application object under fixed names, and later queries find the program's one
 * there and read its language. Installing therefore needs a QCoreApplication, and number
 * formatting follows whatever was installed last.
 */
#include "text/InterfaceLanguage.h"

#include "text/StringRules.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The lower layers' catalogue is compiled into lexo_text; a static
// library's resources are registered by name.
static void registerCommonTranslationResources()
{
    // The macro declares a function that must resolve at global scope, so this wrapper has to stay
    // outside namespace lexo.
    Q_INIT_RESOURCE(lexomander_common_translations);
}

namespace lexo {

namespace {

struct LanguageEntry
{
    InterfaceLanguage language;
    const char *code;
    const char16_t *nativeName;
};

// English has to stay first, since entryOf() falls back to the first row. The codes also form the
// translation file names, as in "qtbase_fa".
constexpr LanguageEntry languages[] = {
    { InterfaceLanguage::English, "en", u"English" },
    { InterfaceLanguage::Persian, "fa", u"فارسی" },
    { InterfaceLanguage::Arabic, "ar", u"العربية" },
};

const LanguageEntry &entryOf(InterfaceLanguage language)
{
    for (const LanguageEntry &entry : languages)
        if (entry.language == language)
            return entry;
    return languages[0];
}

// The translators are children of the application object, found again by
// name when the language is installed a second time.
const char programTranslatorName[] = "LexomanderTranslator";
const char qtTranslatorName[] = "LexomanderQtTranslator";
const char commonTranslatorName[] = "LexomanderCommonTranslator";

void removeTranslator(QCoreApplication *app, const char *name)
{
    if (auto *old = app->findChild<QTranslator *>(QLatin1StringView(name), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
}

// A translator that fails to load is deleted at once; left as a named child, it would make
// programTranslator() report a language that is not in force.
bool installTranslator(QCoreApplication *app, const char *name, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(app);
    translator->setObjectName(QLatin1StringView(name));
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString interfaceLanguageCode(InterfaceLanguage language)
{
    return QLatin1StringView(entryOf(language).code);
}

// The comparison is exact and case-sensitive, so "FA" or "fa_IR" is refused.
bool interfaceLanguageFromCode(const QString &code, InterfaceLanguage &language)
{
    for (const LanguageEntry &entry : languages)
        if (code == QLatin1StringView(entry.code)) {
            language = entry.language;
            return true;
        }
    return false;
}

QString interfaceLanguageCodes()
{
    QStringList codes;
    for (const LanguageEntry &entry : languages)
        codes << QLatin1StringView(entry.code);
    return codes.join(QLatin1Char('|'));
}

QString interfaceLanguageNativeName(InterfaceLanguage language)
{
    return QString::fromUtf16(entryOf(language).nativeName);
}

// Any language added to the enum counts as right to left until it is excluded here.
bool isRightToLeft(InterfaceLanguage language)
{
    return language != InterfaceLanguage::English;
}

bool installInterfaceTranslations(InterfaceLanguage language, const QString &baseName, const QString &folder)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // All three go even when English follows, or Qt's and the shared texts would stay in the
    // previous language.
    removeTranslator(app, programTranslatorName);
    removeTranslator(app, qtTranslatorName);
    removeTranslator(app, commonTranslatorName);
    const QString code = interfaceLanguageCode(language);
    // Qt's own texts (standard buttons, file dialogs) and the lower layers'
    // messages are English already.
    if (language != InterfaceLanguage::English) {
        // The results of these two calls are ignored: a missing Qt or shared catalogue leaves
        // those texts in English and does not fail the switch.
        installTranslator(app, qtTranslatorName, QStringLiteral("qtbase_") + code,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        registerCommonTranslationResources();
        installTranslator(
            app, commonTranslatorName, QStringLiteral("lexomander-common_") + code, QStringLiteral(":/i18n-common"));
    }
    // Setting the system locale for the others also undoes an earlier switch to Persian.
    QLocale::setDefault(
        language == InterfaceLanguage::Persian ? QLocale(QLocale::Persian, QLocale::Iran) : QLocale::system());
    // Qt searches the translator installed last first, so the program's own texts win over the
    // other two catalogues.
    return installTranslator(app, programTranslatorName, baseName + QLatin1Char('_') + code, folder);
}

namespace {

const QTranslator *programTranslator()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->findChild<QTranslator *>(QLatin1StringView(programTranslatorName), Qt::FindDirectChildrenOnly)
               : nullptr;
}

} // namespace

bool interfaceTranslationsInstalled()
{
    return programTranslator() != nullptr;
}

InterfaceLanguage installedInterfaceLanguage()
{
    const QTranslator *translator = programTranslator();
    InterfaceLanguage language = InterfaceLanguage::English;
    // Only the part before the underscore counts, so "fa_IR" gives "fa"; an unknown code leaves
    // English.
    if (translator)
        interfaceLanguageFromCode(translator->language().section(QLatin1Char('_'), 0, 0), language);
    return language;
}

QString interfaceNumber(qint64 value)
{
    if (installedInterfaceLanguage() != InterfaceLanguage::Persian)
        return decimalText(value);
    QLocale persian(QLocale::Persian, QLocale::Iran);
    // Without this, 1234567 would be shown with separators between its groups of digits.
    persian.setNumberOptions(QLocale::OmitGroupSeparator);
    return persian.toString(value);
}

} // namespace lexo
