/*
 * Recognises a temporary file name by cutting it from the right, so that dots in the file part do
 * no harm, and returns the process id it holds.
 */
#include "lists/TemporaryName.h"

#include <QLatin1StringView>

namespace lexo {

quint32 temporaryFileWriter(QStringView entry, QChar lead, Qt::CaseSensitivity suffixCase)
{
    const QLatin1StringView suffix(".tmp");
    if (!entry.startsWith(lead) || !entry.endsWith(suffix, suffixCase))
        return 0;
    const QStringView body = entry.sliced(1, entry.size() - 1 - suffix.size());
    // With lead '.', ".a.txt.1234.k3x.tmp" has the body "a.txt.1234.k3x", which splits into random
    // "k3x", pid "1234" and the file part "a.txt".
    const qsizetype randomDot = body.lastIndexOf(u'.');
    if (randomDot <= 0)
        return 0;
    const QStringView random = body.sliced(randomDot + 1);
    const QStringView rest = body.first(randomDot);
    const qsizetype pidDot = rest.lastIndexOf(u'.');
    if (pidDot <= 0)
        return 0;
    const QStringView pid = rest.sliced(pidDot + 1);
    // Refusing a leading zero keeps 0 free as the answer for no match, and nine digits fit in 32
    // bits.
    if (random.isEmpty() || random.size() > 7 || pid.isEmpty() || pid.size() > 9 || pid.front() == u'0')
        return 0;
    for (const QChar c : pid)
        if (c < u'0' || c > u'9')
            return 0;
    for (const QChar c : random)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')))
            return 0;
    return quint32(pid.toULong());
}

} // namespace lexo
