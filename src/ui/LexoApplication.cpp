#include "LexoApplication.h"

#include "FailureHandler.h"

namespace lexo {

LexoApplication::LexoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Lexomander"));
    setOrganizationName(QStringLiteral("Quorvel"));
    setDesktopFileName(QStringLiteral("lexomander"));
}

bool LexoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        FailureHandler::report(FailureHandler::currentExceptionMessage());
        return false;
    }
}

} // namespace lexo
