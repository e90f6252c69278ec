#pragma once

#include "text/InterfaceLanguage.h"

class QSettings;

namespace lexo {

// Installs the interface language into the running application: the
// program's translation, Qt's own for its dialogs where the system has it,
// and for Persian and Arabic the right-to-left layout of menus, dialogs and
// status bars. Called before the first window is made; a second call
// replaces the first.
void installInterfaceLanguage(InterfaceLanguage language);

// Makes sure a translation is installed, once: where no language was
// installed, English is, which resolves plural forms ("1 row", "2 rows")
// that the source texts leave as "%n rows". Windows made without main()
// (tests) thereby get the English texts.
void ensureTranslations();

// The language Tools > Options chose, for the next start; English when
// missing or unknown.
InterfaceLanguage loadInterfaceLanguage(QSettings &settings);
void saveInterfaceLanguage(QSettings &settings, InterfaceLanguage language);

} // namespace lexo
