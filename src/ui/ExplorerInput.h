#pragma once

#include "store/ReportRow.h"
#include "text/TextOptions.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace lexo {

class StoredRows;

// Everything the result explorer works on, copied when a pass has ended, so
// that the explorer stays valid while the next pass runs.
struct ExplorerInput
{
    ReportRows rows; // the ranked rows, in rank order
    QString contentText; // the content text as the pass took it
    qint32 splitNumber = 1;
    bool removeListChecked = false;
    QStringList removeList; // as the pass took it, before the text options' maps
    bool ignoreListChecked = false;
    QStringList ignoreList; // as the pass took it
    int minimumLength = 1; // the minimum phrase length when the pass started
    TextOptions textOptions; // as the pass used them
    QStringList stopWords; // the stop-word list the text options name, as the pass took it
    // Every row the pass stored, with its place in the content text.
    std::shared_ptr<const StoredRows> storedRows;
    bool stopped = false; // the pass was stopped before its end
};

} // namespace lexo
