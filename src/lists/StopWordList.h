#pragma once

#include "lists/CodePage.h"
#include "lists/TextFile.h"

#include <QString>
#include <QStringList>

namespace lexo {

// The stop words a stop-word choice names (TextOptions::stopWords): "fa",
// "ar" or "en" for a list shipped with the program, anything else a file
// read by the text-file rules, one word a line (blank lines left out). An
// empty choice names no list. A file that cannot be read, reads as empty or
// holds no word throws a Failure naming it: a run with stop words asked for
// never goes on without them. notes gets what decoding the file noticed.
QStringList readStopWordList(
    const QString &choice, DecodingNotes *notes = nullptr, const CodePage &codePage = ansiCodePage());

} // namespace lexo
