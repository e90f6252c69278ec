#include "cli/CliText.h"

namespace lexo::cli {

QString notOneOfText(const QString &option, QStringList words, const QString &value)
{
    const QString last = words.takeLast();
    return CliText::tr("%1 takes %2 or %3, not \"%4\"").arg(option, words.join(u", "), last, value);
}

} // namespace lexo::cli
