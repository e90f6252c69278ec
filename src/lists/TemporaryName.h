#pragma once

#include <QChar>
#include <QStringView>
#include <QtGlobal>

namespace lexo {

// The process id in one of the program's temporary file names,
// "<lead><file>.<pid>.<random>.tmp" with a decimal pid of at most nine digits
// and a base-36 random part of at most seven (a 32-bit number), or 0 when the
// name is not of that pattern. Each system has its own lead character ('.'
// hides the file on POSIX, '~' marks it on Windows) and its own case rule for
// the suffix.
quint32 temporaryFileWriter(QStringView entry, QChar lead, Qt::CaseSensitivity suffixCase);

} // namespace lexo
