#pragma once

#include <QString>
#include <functional>

namespace lexo {

// The one place where failures raised on the user-interface thread end up.
// The main window installs its ApplicationEvents1Exception as the sink; the
// application's event dispatch (and any handler that catches a lexo::Failure
// itself) reports here, and the program goes on.
class FailureHandler
{
public:
    using Sink = std::function<void(const QString &message)>;

    static void setSink(Sink sink);
    static void report(const QString &message);

    // Runs a handler; a lexo::Failure or std::exception leaving it is reported
    // and goes no further, so the caller carries on with the next event.
    static void runGuarded(const std::function<void()> &handler);
    // The message of the exception being handled (call inside a catch block).
    static QString currentExceptionMessage();
};

} // namespace lexo
