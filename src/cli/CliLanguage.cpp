#include "cli/CliLanguage.h"

#include <QCoreApplication>

// The .qm files are compiled into lexo_cli; a static library's resources
// are registered by name.
static void registerCliTranslationResources()
{
    Q_INIT_RESOURCE(lexomander_cli_translations);
}

namespace lexo::cli {

InterfaceLanguage requestedCliLanguage(const QStringList &arguments)
{
    InterfaceLanguage language = InterfaceLanguage::English;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            break; // file names from here on
        if (argument == u"--lang" && i + 1 < arguments.size())
            interfaceLanguageFromCode(arguments[++i], language);
        else if (argument.startsWith(u"--lang="))
            interfaceLanguageFromCode(argument.mid(7), language);
    }
    return language;
}

void installCliLanguage(InterfaceLanguage language)
{
    if (language == InterfaceLanguage::English)
        return;
    registerCliTranslationResources();
    installInterfaceTranslations(language, QStringLiteral("lexomander-cli"), QStringLiteral(":/i18n-cli"));
}

} // namespace lexo::cli
