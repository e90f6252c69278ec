/*
 * Turns a stop-word choice into a list. A built-in code wins over a file of the same name, and a
 * file must yield at least one word or the call throws.
 */
#include "lists/StopWordList.h"

#include "text/Failure.h"
#include "text/StopWords.h"
#include "text/StringRules.h"

#include <QCoreApplication>

namespace lexo {

QStringList readStopWordList(const QString &choice, DecodingNotes *notes, const CodePage &codePage)
{
    if (choice.isEmpty())
        return {};
    if (StopWords::builtInCodes().contains(choice))
        return StopWords::builtIn(choice);

    DecodingNotes own;
    DecodingNotes &seen = notes ? *notes : own;
    QStringList words;
    // controlTrim only decides whether the line is blank; the line itself is kept untrimmed.
    for (const QString &line : splitLines(readTextFile(choice, &seen, codePage)))
        if (!controlTrim(line).isEmpty())
            words.append(line);
    // Checked before the empty list, since such a file also reads as empty and would get the wrong
    // message.
    if (seen.invalidUtf8AfterMark)
        throw Failure(undecodableFileMessage(choice));
    if (words.isEmpty())
        throw Failure(QCoreApplication::translate("StopWordList", "The stop-word file \"%1\" holds no words")
                          .arg(fileNameForMessages(choice)));
    return words;
}

} // namespace lexo
