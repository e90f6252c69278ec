#pragma once

#include <QApplication>

namespace lexo {

// The application, with the application-wide failure hook: a failure that
// escapes any event handler on the user-interface thread is caught here and
// handed to the failure handler; the handler that raised it ends there and
// the program goes on with the next event.
class LexoApplication : public QApplication
{
    Q_OBJECT

public:
    LexoApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace lexo
