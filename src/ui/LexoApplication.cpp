#include "ui/LexoApplication.h"

#include "run/FailureHandler.h"

#include <cstdio>
#include <cstdlib>

namespace lexo {

LexoApplication::LexoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Lexomander"));
    setOrganizationName(QStringLiteral("Quorvel"));
    setDesktopFileName(QStringLiteral("lexomander"));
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
        exit(EXIT_FAILURE);
        return false;
    }
}

} // namespace lexo
