#pragma once

// The main window as every window test sets it up: a temporary folder made
// current (the word lists and Lexomander.mdb live in the current folder),
// empty list files there, the window created on first use so that a test
// can put its own files in place before the start-up load reads them, and at
// the end the worker shut down before the window goes, as the program does
// once its message loop has ended.
//
// A test class derives from it beside QObject and calls setUp() from init()
// (or initTestCase()) and tearDown() from the matching clean-up; a test that
// needs the window in a few of its functions only makes one on the stack
// there, whose end tears it down.

#include "MainWindowUnderTest.h"
#include "TestFiles.h"
#include "run/BackgroundThread.h"
#include "store/ReportRow.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

namespace testing {

class MainWindowFixture
{
public:
    MainWindowFixture() = default;
    ~MainWindowFixture() { tearDown(); }
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    // A fresh folder, made current, holding empty removelist.list and
    // ignorelist.list. Fails the test when any of it cannot be made.
    void setUp()
    {
        m_folder = std::make_unique<CurrentTemporaryFolder>();
        QVERIFY(m_folder->isValid());
        QVERIFY(m_folder->write(QStringLiteral("removelist.list"), {}));
        QVERIFY(m_folder->write(QStringLiteral("ignorelist.list"), {}));
    }

    // The window closed (see closeForm), the folder current before setUp()
    // current again, the temporary folder gone. Nothing when already done.
    void tearDown()
    {
        closeForm();
        m_folder.reset();
    }

    // The window, created on first use in the current folder.
    MainWindowUnderTest &form()
    {
        if (!m_form)
            m_form = std::make_unique<MainWindowUnderTest>();
        return *m_form;
    }

    // Shuts the worker down and destroys the window, with the editors and
    // dialogs it owns; the next form() makes a new one.
    void closeForm()
    {
        if (m_form)
            m_form->shutdownWorker();
        m_form.reset();
    }

    // The test's folder, where its files are written and read by name.
    const TemporaryFolder &folder() const { return *m_folder; }
    QString filePath(const QString &name) const { return m_folder->filePath(name); }

    // The event log's messages, without their time stamps (each line: a
    // twelve-character time stamp, " - ", the message).
    QStringList logMessages() const
    {
        QStringList messages;
        const QString text = m_form ? m_form->Memo_Log->toPlainText() : QString();
        if (text.isEmpty())
            return messages;
        for (const QString &line : text.split(QLatin1Char('\n')))
            messages << line.mid(15);
        return messages;
    }

    // Tools > Start, then waits until the run has ended and its thread is gone.
    void startRunAndWait()
    {
        form().Start1->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(form().Start1->isEnabled(), 60000);
        QVERIFY(!form().backgroundThread()->isRunning());
    }

    // The rows the report view shows.
    lexo::ReportRows rows() { return form().rows(); }

private:
    std::unique_ptr<CurrentTemporaryFolder> m_folder;
    std::unique_ptr<MainWindowUnderTest> m_form; // goes before the folder
};

} // namespace testing
