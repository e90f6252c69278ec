#pragma once

#include <QString>

class QWidget;

namespace lexo {

struct FileDialogOptions
{
    QString title;
    QString directory;
    QString filter; // Qt filter list, e.g. "Text file (*.txt);;ALL Text file (*)"
    QString defaultSuffix; // added to a chosen name that has no extension
};

// Every modal question the program asks goes through here, so tests can
// answer them: an answer queued with setNext... is taken instead of showing
// the box or dialog.
class UserPrompts
{
public:
    // Modal "Confirm" box with Yes and No, Yes the default, centred on the
    // screen. True only for Yes.
    static bool confirm(QWidget *parent, const QString &text);

    // Open and save dialogs; an empty result means cancelled.
    static QString openFileName(QWidget *parent, const FileDialogOptions &options);
    static QString saveFileName(QWidget *parent, const FileDialogOptions &options);

    // Test seam. Answers are used in the order queued, one per question.
    static void setNextConfirmAnswer(bool yes);
    static void setNextFileName(const QString &fileName); // empty: cancel
    static void clearNextAnswers();
    // Number of questions asked since the last clearNextAnswers().
    static int questionsAsked();

    // The options the last file dialog was shown with (for tests).
    static FileDialogOptions lastFileDialogOptions();
};

} // namespace lexo
