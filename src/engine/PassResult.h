#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace lexo {

// What one pass did, handed back to whoever ran it (the completion handler,
// the command-line companion).
struct PassResult
{
    qint32 rowsStored = 0; // rows the pass inserted into the store
    qint32 rowsShown = 0; // report rows added
    bool stopped = false; // the stop flag ended the pass
    std::optional<QString> failure; // the failure's message when the pass failed
    // With PassSettings::recordSources: the first word of every stored row,
    // in store order (one per row stored).
    std::vector<qint32> sources;
};

} // namespace lexo
