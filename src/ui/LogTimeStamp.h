#pragma once

#include <QString>
#include <QTime>

namespace lexo {

// The separator between hours and minutes in a time format such as "HH:mm"
// or "h.mm"; the colon when the format shows none.
QChar timeSeparatorOf(const QString &timeFormat);
// The separator of the system locale's time format.
QChar systemTimeSeparator();

// hh<sep>mm<sep>ss.zzz, always twelve characters, hours 00 to 23.
QString logTimeStamp(const QTime &time, QChar separator);

} // namespace lexo
