#include "lists/WordLists.h"

#include "lists/TextFile.h"
#include "lists/TextFileStream.h"

#include <QCoreApplication>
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

QString listTooLargeMessage(const QString &path)
{
    // The sentence around the reason is the one every open error has.
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(FilePath(path).shown(),
            QCoreApplication::translate("WordLists", "Its text is longer than a list can take (%1 characters)")
                .arg(textBoxCapacity()));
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
    // Read first: a failure leaves the list as it was. A list holds no more
    // than its editor's box could show, so that a huge file cannot take the
    // memory a whole text of it would.
    TextReadOptions options;
    options.codePage = &codePage;
    options.textBoxLineBreaks = false;
    options.maxUnits = textBoxCapacity();
    options.tooLargeMessage = listTooLargeMessage(path);
    const QString text = readWholeText(path, options, notes);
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
        if (report && (notes.invalidUtf8AfterMark || notes.replacedBytes > 0 || notes.changedWhileRead))
            report(path, notes);
    };
    load(RemoveList, pathInCurrentDirectory(removeListReadName()));
    load(IgnoreList, pathInCurrentDirectory(ignoreListReadName()));
}

} // namespace lexo
