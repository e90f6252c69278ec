/*
 * Turns whatever exception leaves a guarded handler into one line of text and passes it to the
 * sink or the warning log.
 */
#include "run/FailureHandler.h"

#include "text/Failure.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <exception>

namespace lexo {

FailureHandler::FailureHandler(Sink sink)
    : m_sink(std::move(sink))
{
}

void FailureHandler::report(const QString &message) const
{
    if (m_sink)
        m_sink(message);
    else
        qWarning("Error : %s", qUtf8Printable(message));
}

void FailureHandler::runGuarded(const std::function<void()> &handler) const
{
    try {
        handler();
    } catch (...) {
        // Outside the try, so an exception thrown by the sink itself still reaches the caller.
        report(currentExceptionMessage());
    }
}

QString FailureHandler::currentExceptionMessage()
{
    try {
        // Rethrows the current exception to sort it by type; with none active this ends the
        // program through std::terminate.
        throw;
    } catch (const Failure &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QCoreApplication::translate("FailureHandler", "Unknown failure");
    }
}

} // namespace lexo
