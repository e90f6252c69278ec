/*
 * Sets up the application's identity, picks the interface language and catches what escapes event
 * handlers. All events pass through notify(), where an escaped exception is reported, marks the
 * program as failed and asks the event loops to end.
 */
#include "ui/LexoApplication.h"

#include "run/FailureHandler.h"
#include "ui/Translations.h"

#include <QSettings>
#include <cstdio>
#include <cstdlib>

namespace lexo {

LexoApplication::LexoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // A default-constructed QSettings finds its store by these names, so they must be set before
    // chooseInterfaceLanguage() reads the saved language.
    setApplicationName(QStringLiteral("Lexomander"));
    setOrganizationName(QStringLiteral("Quorvel"));
    setDesktopFileName(QStringLiteral("lexomander"));
}

bool LexoApplication::chooseInterfaceLanguage(InterfaceLanguage &language, QString &error) const
{
    const QStringList args = arguments();
    const QString option = QStringLiteral("--lang");
    // Index 0 is the program's own name. The first --lang decides, in either form, "--lang fa" or
    // "--lang=fa"; later ones are not looked at.
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString code;
        if (args[i] == option) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("--lang needs a language: %1").arg(interfaceLanguageCodes());
                return false;
            }
            code = args[i + 1];
        } else if (args[i].startsWith(option + QLatin1Char('='))) {
            code = args[i].mid(option.size() + 1);
        } else {
            continue;
        }
        if (!interfaceLanguageFromCode(code, language)) {
            error = QStringLiteral("unknown interface language \"%1\" for --lang: use %2")
                        .arg(code, interfaceLanguageCodes());
            return false;
        }
        return true;
    }
    QSettings settings;
    language = loadInterfaceLanguage(settings);
    return true;
}

void LexoApplication::setEventLog(EventLog eventLog)
{
    m_eventLog = std::move(eventLog);
}

bool LexoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const QString line = QStringLiteral("Error : ") + FailureHandler::currentExceptionMessage();
        // Standard error comes first, because the event log may itself throw.
        std::fprintf(stderr, "lexomander: %s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        m_failed = true;
        if (m_eventLog) {
            try {
                m_eventLog(line);
            } catch (...) {
                // The window may be what failed; standard error has the line.
            }
        }
        // This is QCoreApplication::exit(), not the C function: it only tells the event loops to
        // leave and then returns, so the handler still needs a result.
        exit(EXIT_FAILURE);
        return false;
    }
}

} // namespace lexo
