#pragma once

#include "store/ReportRow.h"

#include <QStringList>

namespace lexo {

// Comma text of items: a lone empty item is "", otherwise the items joined by
// ',' with an item quoted (inner '"' doubled) when it holds a code unit in
// U+0001..U+0020, '"' or ','. Whole code units are compared, so no character
// above U+00FF ever causes quoting.
QString commaText(const QStringList &items);

// Export line of a report row: caption, " _ ", comma text of phrase and count.
QString exportLine(const ReportRow &row);
// The same line appended to out, for writing many rows without a string each.
void appendExportLine(QString &out, QStringView caption, QStringView phrase, QStringView count);

} // namespace lexo
