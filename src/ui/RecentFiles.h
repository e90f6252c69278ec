#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace lexo {

// File > Recent Files: the files opened last, newest first, each once, at
// most eight; kept in the settings under "recentFiles".
constexpr qsizetype recentFilesCapacity = 8;

QStringList loadRecentFiles(QSettings &settings);
void saveRecentFiles(QSettings &settings, const QStringList &files);
// files with path (made absolute) in front, its older place dropped, cut to
// the capacity.
QStringList withRecentFile(QStringList files, const QString &path);

} // namespace lexo
