/*
 * Puts the interface language into effect and keeps the choice in the settings. Both installing
 * functions register the compiled-in translations before asking for them from the resource folder,
 * and only the one that is given a language sets the layout direction. Loading and saving share
 * one key and store the language as its code.
 */
#include "ui/Translations.h"

#include <QGuiApplication>
#include <QSettings>

// The .qm files are compiled into lexo_ui; a static library's resources are
// registered by name.
static void registerTranslationResources()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside lexo.
    Q_INIT_RESOURCE(lexomander_translations);
}

namespace lexo {

namespace {

const char resourceFolder[] = ":/i18n";
const char languageKey[] = "Interface/language";

} // namespace

void installInterfaceLanguage(InterfaceLanguage language)
{
    registerTranslationResources();
    installInterfaceTranslations(language, QStringLiteral("lexomander"), QLatin1StringView(resourceFolder));
    QGuiApplication::setLayoutDirection(isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
}

void ensureTranslations()
{
    if (!QCoreApplication::instance() || interfaceTranslationsInstalled())
        return;
    registerTranslationResources();
    installInterfaceTranslations(
        InterfaceLanguage::English, QStringLiteral("lexomander"), QLatin1StringView(resourceFolder));
}

InterfaceLanguage loadInterfaceLanguage(QSettings &settings)
{
    InterfaceLanguage language = InterfaceLanguage::English;
    // The call's result is not looked at: English stays unless the call writes another language.
    interfaceLanguageFromCode(settings.value(QLatin1StringView(languageKey)).toString(), language);
    return language;
}

void saveInterfaceLanguage(QSettings &settings, InterfaceLanguage language)
{
    settings.setValue(QLatin1StringView(languageKey), interfaceLanguageCode(language));
}

} // namespace lexo
