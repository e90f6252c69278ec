#pragma once

#include "lists/CodePage.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lexo {

struct DecodingNotes;

// Told about each file whose decoding found something the text does not
// show (see DecodingNotes), as soon as that file has been read.
using DecodingReport = std::function<void(const QString &path, const DecodingNotes &notes)>;

// The remove list and the ignore list: ordered, duplicates and empty entries
// kept, entries exactly as read. The program's window owns the one instance
// and lends it to the list editors; a run takes a copy at Start.
struct WordLists
{
    QStringList RemoveList;
    QStringList IgnoreList;

    // The start-up load: empty both lists, load removelist.list then
    // ignorelist.list from the current directory. Throws at the failing step,
    // so the later steps do not run; a file that reads as empty because it
    // could not be decoded is no failure, and goes to report instead.
    void loadAtStartup(const DecodingReport &report = {}, const CodePage &codePage = ansiCodePage());
};

// File names: read at start-up and when an editor opens; written by Save.
inline QString removeListReadName()
{
    return QStringLiteral("removelist.list");
}
inline QString ignoreListReadName()
{
    return QStringLiteral("ignorelist.list");
}
inline QString removeListSaveName()
{
    return QStringLiteral("RemoveList.list");
}
inline QString ignoreListSaveName()
{
    return QStringLiteral("ignoreList.list");
}

// Current directory + separator + name, the current directory taken anew.
QString pathInCurrentDirectory(const QString &name);

// Whole list text in and out (line-splitting rule / line joining).
void setListText(QStringList &list, QStringView text);
QString listText(const QStringList &list);

// Load replaces the whole list or throws and leaves it as it was: the open
// error, or listTooLargeMessage for a text longer than a text box takes.
QString listTooLargeMessage(const QString &path);
void loadList(
    QStringList &list, const QString &path, DecodingNotes *notes = nullptr, const CodePage &codePage = ansiCodePage());
void saveList(const QStringList &list, const QString &path, const CodePage &codePage = ansiCodePage());

} // namespace lexo
