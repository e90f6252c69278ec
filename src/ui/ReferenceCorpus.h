#pragma once

#include "engine/CorpusTokens.h"
#include "engine/PassSettings.h"

#include <QString>
#include <QStringList>
#include <atomic>

namespace lexo {

// A reference corpus for the explorer's keywords, counted with a run's
// settings: its files (a folder stands for every *.txt file under it, in
// path order), each read as Open File reads it (a document's body text, or
// a text file by the text-file rules) and counted by the pass.
struct ReferenceCorpus
{
    CorpusTokens tokens;
    QString error; // why it could not be counted; empty when it was
    bool stopped = false;
};

ReferenceCorpus countReferenceCorpus(
    const QStringList &paths, const PassSettings &settings, int minimumLength, const std::atomic_bool &stop);

} // namespace lexo
