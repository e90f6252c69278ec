#pragma once

#include "PrivateSettings.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>

namespace testing {

// The real main window, with its controls reached the way a user's tools
// reach them: by object name. The names below are the window's own; a
// control that cannot be found ends the test program at once.
// Settings go to the test's own place before the window reads them.
struct IsolatedSettings
{
    IsolatedSettings() { usePrivateSettings(); }
};

class MainWindowUnderTest : private IsolatedSettings, public TForm1
{
public:
    MainWindowUnderTest() = default;

    QTabWidget *pgc1 = find<QTabWidget>("pgc1");
    QWidget *ts1 = find<QWidget>("ts1");
    QWidget *ts2 = find<QWidget>("ts2");
    QGroupBox *grp1 = find<QGroupBox>("grp1");
    QLabel *Label1 = find<QLabel>("Label1");
    QLabel *Label2 = find<QLabel>("Label2");
    QLabel *Label3 = find<QLabel>("Label3");
    QLabel *Label4 = find<QLabel>("Label4");
    QLabel *Label5 = find<QLabel>("Label5");
    QSlider *TrackBar1 = find<QSlider>("TrackBar1");
    QSlider *TrackBar2 = find<QSlider>("TrackBar2");
    QLineEdit *Edit1 = find<QLineEdit>("Edit1");
    QCheckBox *chk1 = find<QCheckBox>("chk1");
    QCheckBox *chk2 = find<QCheckBox>("chk2");
    QPlainTextEdit *Memo_Content = find<QPlainTextEdit>("Memo_Content");
    QTreeView *ListView1 = find<QTreeView>("ListView1");
    QPlainTextEdit *Memo_Log = find<QPlainTextEdit>("Memo_Log");
    QStatusBar *stat1 = find<QStatusBar>("stat1");

    QMenu *File2 = find<QMenu>("File2");
    QAction *OpenFile1 = find<QAction>("OpenFile1");
    QAction *N3 = find<QAction>("N3");
    QAction *ExportResult1 = find<QAction>("ExportResult1");
    QAction *Exit1 = find<QAction>("Exit1");
    QMenu *File1 = find<QMenu>("File1");
    QAction *Start1 = find<QAction>("Start1");
    QAction *Stop1 = find<QAction>("Stop1");
    QAction *N1 = find<QAction>("N1");
    QAction *Clear1 = find<QAction>("Clear1");
    QAction *RTLLTR1 = find<QAction>("RTLLTR1");
    QAction *N2 = find<QAction>("N2");
    QAction *EditRemoveList1 = find<QAction>("EditRemoveList1");
    QAction *EditIgnoreList1 = find<QAction>("EditIgnoreList1");
    QMenu *Help1 = find<QMenu>("Help1");
    QAction *MyBlog1 = find<QAction>("MyBlog1");

private:
    template <typename T> T *find(const char *name) const
    {
        T *child = findChild<T *>(QLatin1String(name));
        if (!child) {
            std::fprintf(stderr, "The main window has no %s named %s\n", T::staticMetaObject.className(), name);
            std::abort();
        }
        return child;
    }
};

} // namespace testing
