#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace lexo {

class StoredRows;

// What one pass did, handed back to whoever ran it (the completion handler,
// the command-line companion).
struct PassResult
{
    qint32 rowsStored = 0; // rows the pass inserted into the store
    qint32 rowsShown = 0; // report rows added
    bool stopped = false; // the stop flag ended the pass
    std::optional<QString> failure; // the failure's message when the pass failed
    // With PassSettings::recordSources: every stored row's phrase and its
    // place in the content text, in store order.
    std::shared_ptr<const StoredRows> storedRows;
};

} // namespace lexo
