#include "lists/WordLists.h"

#include "lists/TextFile.h"

#include <QDir>

namespace lexo {

QString pathInCurrentDirectory(const QString &name)
{
    QString folder = QDir::currentPath();
    // A current directory that has been deleted has no path: the bare name
    // then fails to open there, instead of naming a file in the root.
    if (folder.isEmpty())
        return name;
    // At the root the current directory already ends with a separator.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return QDir::toNativeSeparators(folder + name);
}

void setListText(QStringList &list, QStringView text)
{
    list = splitLines(text);
}

QString listText(const QStringList &list)
{
    return joinLines(list);
}

void loadList(QStringList &list, const QString &path, DecodingNotes *notes, const CodePage &codePage)
{
    // Read first: a failure leaves the list as it was.
    const QString text = readTextFile(path, notes, codePage);
    setListText(list, text);
}

void saveList(const QStringList &list, const QString &path, const CodePage &codePage)
{
    writeTextFile(path, listText(list), codePage);
}

void WordLists::loadAtStartup(const DecodingReport &report, const CodePage &codePage)
{
    RemoveList.clear();
    IgnoreList.clear();
    const auto load = [&report, &codePage](QStringList &list, const QString &path) {
        DecodingNotes notes;
        loadList(list, path, &notes, codePage);
        if (report && (notes.invalidUtf8AfterMark || notes.replacedBytes > 0))
            report(path, notes);
    };
    load(RemoveList, pathInCurrentDirectory(removeListReadName()));
    load(IgnoreList, pathInCurrentDirectory(ignoreListReadName()));
}

} // namespace lexo
