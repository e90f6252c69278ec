#pragma once

#include "text/TextOptions.h"

#include <QStringList>
#include <QtGlobal>

namespace lexo {

// What is locked while a pass runs, taken as a value when the run starts: the
// window cannot change it under the pass, and the pass reads no control for it.
struct PassSettings
{
    qint32 splitNumber = 1; // SplitNumber at Start
    bool useRemoveList = false; // chk1
    bool useIgnoreList = false; // chk2
    QStringList removeList; // RemoveList as it was at Start
    QStringList ignoreList; // IgnoreList as it was at Start
    TextOptions textOptions; // at its defaults: the exact rules
    QStringList stopWords; // the list textOptions.stopWords names, as the host read it
    // Note every stored row with its place in the text (PassResult::storedRows),
    // for the result explorer's concordance; off, the pass keeps nothing extra.
    bool recordSources = false;
};

} // namespace lexo
