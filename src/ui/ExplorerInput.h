#pragma once

#include "store/ReportRow.h"
#include "text/TextOptions.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lexo {

// Everything the result explorer works on, copied when a pass has ended, so
// that the explorer stays valid while the next pass runs.
struct ExplorerInput
{
    ReportRows rows; // the ranked rows, in rank order
    QString contentText; // the content text as the pass took it
    qint32 splitNumber = 1;
    bool removeListChecked = false;
    QStringList removeList; // as the pass took it, before the text options' maps
    TextOptions textOptions; // as the pass used them
    // The first word of every row the pass stored, in store order.
    std::vector<qint32> sources;
    bool stopped = false; // the pass was stopped before its end
};

} // namespace lexo
