#pragma once

#include "text/InterfaceLanguage.h"

#include <QStringList>

namespace lexo::cli {

// The language --lang names among the arguments (the last one counts),
// looked for before the arguments are parsed, so that a usage error is
// already told in it. English when none is named or the word is unknown;
// parsing then reports the unknown word.
InterfaceLanguage requestedCliLanguage(const QStringList &arguments);

// Installs the companion's translation for Persian or Arabic. English
// installs nothing: the source texts are the English ones, whatever the
// system's locale.
void installCliLanguage(InterfaceLanguage language);

} // namespace lexo::cli
