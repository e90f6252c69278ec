#pragma once

#include <QStringView>

namespace lexo {

// The word without the punctuation (Unicode categories Pc, Pd, Ps, Pe, Pi, Pf
// and Po) at either end: ‹«سلام»،› gives ‹سلام›, ‹don't!› gives ‹don't›.
// Punctuation inside the word stays; a word of punctuation only gives an
// empty view.
QStringView stripOuterPunctuation(QStringView word);

} // namespace lexo
