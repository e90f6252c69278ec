#pragma once

#include "lists/CodePage.h"
#include "ui/UserPrompts.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace lexo {
class FailureHandler;
struct WordLists;
} // namespace lexo

// The modal editor of one word list: a text box and a Save button. The two
// instances differ only in their settings.
class TListEditor : public QDialog
{
    Q_OBJECT

public:
    struct Settings
    {
        QString caption; // window title
        QString memoName; // object name of the text box
        QString accessibleName;
        bool wordWrap;
        QStringList *list; // the in-memory list the box's text becomes (borrowed)
        QString readName; // file read when shown (current directory)
        QString saveName; // file written by Save (relative name)
    };

    // A failing Show or Save is reported to `failureHandler`, which must
    // outlive the editor. The list file is read and written in codePage,
    // which must outlive it too.
    TListEditor(const Settings &settings, const lexo::FailureHandler &failureHandler, QWidget *mainWindow,
        const lexo::CodePage &codePage = lexo::ansiCodePage());

    QPushButton *button1() const { return m_button1; }

    // The box's text as the lists see it: its lines joined by CR LF, nothing
    // after the last line.
    QString memoText() const;
    void setMemoText(const QString &text);

    void setVisible(bool visible) override;

    // The questions Save asks go through the main window's prompts once it
    // has lent them; until then through the editor's own.
    void setUserPrompts(lexo::UserPrompts *prompts) { m_prompts = prompts; }

Q_SIGNALS:
    // A line for the main window's event log: what reading the list file
    // found that the box alone does not show.
    void logLine(const QString &line);

public Q_SLOTS:
    void FormShow();
    void Button1Click();
    void FormCloseQuery();

    // Every way of closing (Save, close box, Alt+F4) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    // Escape neither closes the editor nor applies its edits: users read it
    // as cancel, and closing would put the edits into the list.
    void keyPressEvent(QKeyEvent *event) override;

    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_button1 = nullptr;
    Settings m_settings;

private:
    const lexo::FailureHandler &m_failureHandler;
    const lexo::CodePage &m_codePage;
    void placeOverMainWindow();

    // Why the box does not hold the list file whole and exactly, as the last
    // showing found it; empty when it does. Save asks before it replaces
    // such a file.
    QString m_loadProblem;
    bool m_placed = false;
    lexo::UserPrompts *m_prompts = nullptr; // borrowed
    lexo::UserPrompts m_ownPrompts;
};

// Remove-list editor ("Remove List"); edits lists.RemoveList, which must
// outlive it.
class TForm2 : public TListEditor
{
    Q_OBJECT
public:
    TForm2(lexo::WordLists &lists, const lexo::FailureHandler &failureHandler, QWidget *mainWindow,
        const lexo::CodePage &codePage = lexo::ansiCodePage());
};

// Ignore-list editor ("Ignore List"); edits lists.IgnoreList, which must
// outlive it.
class TForm3 : public TListEditor
{
    Q_OBJECT
public:
    TForm3(lexo::WordLists &lists, const lexo::FailureHandler &failureHandler, QWidget *mainWindow,
        const lexo::CodePage &codePage = lexo::ansiCodePage());
};
