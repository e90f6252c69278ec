#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// The .qm files are compiled into lexo_ui; a static library's resources are
// registered by name.
static void registerTranslationResources()
{
    Q_INIT_RESOURCE(lexomander_translations);
}

namespace lexo {

namespace {

const char translatorName[] = "LexomanderTranslator";
const char resourceFolder[] = ":/i18n";

} // namespace

void ensureTranslations()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->findChild<QTranslator *>(QLatin1StringView(translatorName), Qt::FindDirectChildrenOnly))
        return;
    registerTranslationResources();
    auto *translator = new QTranslator(app);
    translator->setObjectName(QLatin1StringView(translatorName));
    const QString folder = QLatin1StringView(resourceFolder);
    if (!translator->load(QLocale(), QStringLiteral("lexomander"), QStringLiteral("_"), folder)
        && !translator->load(QStringLiteral("lexomander_en"), folder)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
}

} // namespace lexo
