#pragma once

#include "text/TextOptions.h"

namespace lexo::testing {

// Every text option that changes what is counted, at once: the Persian
// profile's maps, diacritics removed, ZWNJ as a space, case folding and the
// punctuation strip, with the given phrase mode.
inline TextOptions everyTextOption(TextOptions::PhraseMode mode)
{
    TextOptions options;
    options.profile = TextOptions::Profile::Persian;
    options.diacritics = TextOptions::Diacritics::Remove;
    options.zwnj = TextOptions::Zwnj::Space;
    options.foldCase = true;
    options.stripPunctuation = true;
    options.phraseMode = mode;
    return options;
}

} // namespace lexo::testing
