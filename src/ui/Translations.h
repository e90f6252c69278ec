#pragma once

namespace lexo {

// Installs the program's translation for the user's interface language into
// the running application, once: the first call loads it, later calls find
// it installed. Where no file for that language exists, the English one is
// used; it also resolves plural forms ("1 row", "2 rows") that the source
// texts leave as "%n rows". The translator belongs to the application
// object.
void ensureTranslations();

} // namespace lexo
