#include "ui/LexoApplication.h"
#include "ui/ListEditor.h"
#include "ui/TForm1.h"
#include "ui/Translations.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    lexo::LexoApplication app(argc, argv);
    lexo::InterfaceLanguage language = lexo::InterfaceLanguage::English;
    QString error;
    if (!app.chooseInterfaceLanguage(language, error)) {
        std::fprintf(stderr, "lexomander: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    // Before the first window: the menus and dialogs are made in it.
    lexo::installInterfaceLanguage(language);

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
