#include "FailureHandler.h"

#include "Failure.h"

#include <QtGlobal>
#include <exception>

namespace lexo {

namespace {
FailureHandler::Sink &sink()
{
    static FailureHandler::Sink s_sink;
    return s_sink;
}
} // namespace

void FailureHandler::setSink(Sink sink)
{
    lexo::sink() = std::move(sink);
}

void FailureHandler::report(const QString &message)
{
    if (lexo::sink())
        lexo::sink()(message);
    else
        qWarning("Error : %s", qUtf8Printable(message));
}

void FailureHandler::runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        report(currentExceptionMessage());
    }
}

QString FailureHandler::currentExceptionMessage()
{
    try {
        throw;
    } catch (const Failure &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

} // namespace lexo
