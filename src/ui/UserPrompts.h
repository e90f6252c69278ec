#pragma once

#include <QQueue>
#include <QString>
#include <QStringList>
#include <utility>

class QWidget;

namespace lexo {

struct FileDialogOptions
{
    QString title;
    QString directory;
    QString filter; // Qt filter list, e.g. "Text file (*.txt);;ALL Text file (*)"
    // Added to a chosen name that has no extension, unless the file type
    // chosen in the dialog names its own ("SVG image (*.svg)" adds svg).
    QString defaultSuffix;
};

// Every modal question the program asks goes through here, so tests can
// answer them: an answer queued with setNext... is taken instead of showing
// the box or dialog. The main window owns the program's instance.
class UserPrompts
{
public:
    // Modal "Confirm" box with Yes and No, Yes the default, centred on the
    // screen. True only for Yes.
    bool confirm(QWidget *parent, const QString &text);

    // Open and save dialogs; an empty result means cancelled.
    QString openFileName(QWidget *parent, const FileDialogOptions &options);
    QString saveFileName(QWidget *parent, const FileDialogOptions &options);
    // Several existing files, or one existing folder; empty when cancelled.
    QStringList openFileNames(QWidget *parent, const FileDialogOptions &options);
    QString existingFolder(QWidget *parent, const FileDialogOptions &options);

    // Test seam. Answers are used in the order queued, one per question.
    void setNextConfirmAnswer(bool yes);
    // empty: cancel; also a folder. nameFilter: the file type chosen with
    // it (one of the dialog's filters; empty, the first).
    void setNextFileName(const QString &fileName, const QString &nameFilter = {});
    void setNextFileNames(const QStringList &fileNames); // empty: cancel
    void clearNextAnswers();
    // Number of questions asked since the last clearNextAnswers().
    int questionsAsked() const { return m_asked; }

    // The options the last file dialog was shown with (for tests).
    FileDialogOptions lastFileDialogOptions() const { return m_lastOptions; }
    // The text of the last confirmation asked (for tests).
    QString lastQuestion() const { return m_lastQuestion; }

private:
    QString askFileName(QWidget *parent, const FileDialogOptions &options, int acceptMode);

    QQueue<bool> m_confirmAnswers;
    QQueue<std::pair<QString, QString>> m_fileNames; // name, file type
    QQueue<QStringList> m_fileNameLists;
    int m_asked = 0;
    FileDialogOptions m_lastOptions;
    QString m_lastQuestion;
};

} // namespace lexo
