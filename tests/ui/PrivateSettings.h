#pragma once

// Settings of a test program in a folder of its own, made when first asked
// for and removed when the program ends. Test programs of several
// worktrees run at once under one home folder; with the shared test
// location (~/.qttest) one program's clear() or saved geometry would reach
// into another's run.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testing {

inline void usePrivateSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir folder; // lives until the program ends
    static const bool placed = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(placed);
}

} // namespace testing
