#pragma once

#include <QString>
#include <functional>

namespace lexo {

// Where failures raised on the user-interface thread end up. The main window
// owns the one instance, with its ApplicationEvents1Exception as the sink, and
// lends it to the run control and the list editors: a handler that fails is
// reported here and the program goes on with the next event.
class FailureHandler
{
public:
    using Sink = std::function<void(const QString &message)>;

    // Without a sink a report goes to the warning log as "Error : message".
    explicit FailureHandler(Sink sink = {});

    void report(const QString &message) const;

    // Runs a handler; a lexo::Failure or std::exception leaving it is reported
    // and goes no further, so the caller carries on with the next event.
    void runGuarded(const std::function<void()> &handler) const;

    // The message of the exception being handled (call inside a catch block).
    static QString currentExceptionMessage();

private:
    Sink m_sink;
};

} // namespace lexo
