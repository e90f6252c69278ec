#pragma once

#include "text/InterfaceLanguage.h"

#include <QApplication>
#include <functional>

namespace lexo {

// The application, with the last-resort failure hook. Handlers that can fail
// go through the window's FailureHandler, which logs and goes on; an exception
// that still escapes an event handler is a programming error, after which the
// program's state is not known. Its message goes to the event log while the
// window stands and to standard error, and the program ends with exit status
// 1: every event loop is left, and main() stops the worker as at any end.
class LexoApplication : public QApplication
{
    Q_OBJECT

public:
    using EventLog = std::function<void(const QString &line)>;

    LexoApplication(int &argc, char **argv);

    // The interface language of this run: --lang en|fa|ar where given, else
    // the one Tools > Options saved. False, with error set, for a --lang
    // without a known language.
    bool chooseInterfaceLanguage(InterfaceLanguage &language, QString &error) const;

    // The window's event log; an empty function once the window is gone.
    void setEventLog(EventLog eventLog);
    // An exception has escaped every guard: the program is ending.
    bool hasFailed() const { return m_failed; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    EventLog m_eventLog;
    bool m_failed = false;
};

} // namespace lexo
