/*
 * Reads, writes and updates the list of recent files. withRecentFile only returns the new list; it
 * lasts only once it is passed to saveRecentFiles.
 */
#include "ui/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace lexo {

namespace {
const QString recentFilesKey = QStringLiteral("recentFiles");
} // namespace

QStringList loadRecentFiles(QSettings &settings)
{
    QStringList files = settings.value(recentFilesKey).toStringList();
    // Empty entries go before the cut, so they take none of the places.
    files.removeAll(QString());
    if (files.size() > recentFilesCapacity)
        files.resize(recentFilesCapacity);
    return files;
}

void saveRecentFiles(QSettings &settings, const QStringList &files)
{
    settings.setValue(recentFilesKey, files);
}

QStringList withRecentFile(QStringList files, const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removed before the prepend, which would otherwise be undone.
    files.removeAll(absolute);
    files.prepend(absolute);
    if (files.size() > recentFilesCapacity)
        files.resize(recentFilesCapacity);
    return files;
}

} // namespace lexo
