#include "ui/LexoApplication.h"
#include "ui/ListEditor.h"
#include "ui/TForm1.h"

#include <cstdlib>

int main(int argc, char *argv[])
{
    lexo::LexoApplication app(argc, argv);

    TForm1 form1; // FormCreate runs here: the start-up load
    app.setEventLog([&form1](const QString &line) { form1.add_log(line); });
    // The editors borrow the window's lists and failure handler; the window
    // outlives them.
    TForm2 form2(form1.wordLists(), form1.failureHandler(), &form1);
    TForm3 form3(form1.wordLists(), form1.failureHandler(), &form1);
    form1.setListEditors(&form2, &form3);

    form1.show();
    const int result = app.exec();
    // Program end: a running worker is stopped and waited for before any
    // window is released; its completion handler does not run.
    form1.shutdownWorker();
    app.setEventLog({});
    return app.hasFailed() ? EXIT_FAILURE : result;
}
