#pragma once

#include "engine/PassSettings.h"

#include <QString>

namespace lexo {

// The node word of a collocate search as the single-word pass would store
// it: the text options' maps, the split, the punctuation strip, the remove
// list, the ignore list and the minimum length, in the pass's order.
struct CollocateNode
{
    enum class Outcome {
        Stored, // phrase is what the pass stores for the word
        NotOneWord, // the split makes no word or several of it
        Dropped, // the lists, the strip or the minimum length drop it
    };
    Outcome outcome = Outcome::Dropped;
    QString phrase;
};

CollocateNode collocateNodeOf(const QString &word, const PassSettings &settings, int minimumLength);

} // namespace lexo
