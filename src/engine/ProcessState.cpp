/*
 * Holds the one definition of each shared value, zero at start.
 */
#include "ProcessState.h"

namespace lexo {

qint32 SplitNumber = 0;
qint32 InsertCount = 0;
qint32 ResultCount = 0;

} // namespace lexo
