/*
 * Joins words into translated lists and builds usage errors from them.
 */
#include "cli/CliText.h"

namespace lexo::cli {

QString listText(const QStringList &items)
{
    return items.join(CliText::tr(", ", "between the items of a list"));
}

QString notOneOfText(const QString &option, QStringList words, const QString &value)
{
    // Taken from the by-value copy: a, b, c gives "a, b or c".
    const QString last = words.takeLast();
    return CliText::tr("%1 takes %2 or %3, not \"%4\"").arg(option, listText(words), last, value);
}

} // namespace lexo::cli
