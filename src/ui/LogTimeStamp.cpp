/*
 * Formats the time stamps of log lines, with a separator that timeSeparatorOf() takes from the
 * character after the hour field of a time format.
 */
#include "ui/LogTimeStamp.h"

#include <QLocale>

namespace lexo {

QChar timeSeparatorOf(const QString &timeFormat)
{
    qsizetype i = 0;
    // Skips whatever stands before the hours, so "AP h.mm" still gives the full stop.
    while (i < timeFormat.size() && timeFormat.at(i).toLower() != QLatin1Char('h'))
        ++i;
    while (i < timeFormat.size() && timeFormat.at(i).toLower() == QLatin1Char('h'))
        ++i;
    if (i < timeFormat.size()) {
        const QChar c = timeFormat.at(i);
        // A letter, digit, space or the quote that opens literal text is no separator; the colon
        // stands in.
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    }
    return QLatin1Char(':');
}

QChar systemTimeSeparator()
{
    return timeSeparatorOf(QLocale::system().timeFormat(QLocale::ShortFormat));
}

QString logTimeStamp(const QTime &time, QChar separator)
{
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return two(time.hour()) + separator + two(time.minute()) + separator + two(time.second()) + QLatin1Char('.')
        + QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
}

} // namespace lexo
