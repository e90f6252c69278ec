#pragma once

#include <QString>
#include <QStringList>

namespace lexo {

// The language of the menus, dialogs and messages of both programs. English
// is the default and the language of the source texts; Persian and Arabic
// are laid out right to left. What a program writes for other programs or
// for files (exports, the saved log's fixed lines, machine formats) does not
// depend on it.
enum class InterfaceLanguage { English, Persian, Arabic };

// The word of --lang and of the saved setting: "en", "fa", "ar".
QString interfaceLanguageCode(InterfaceLanguage language);
// False, leaving language as it is, for a word that names no language.
bool interfaceLanguageFromCode(const QString &code, InterfaceLanguage &language);
// "en|fa|ar", for usage lines and error messages.
QString interfaceLanguageCodes();
// The language's own name, as a speaker writes it: "English", "فارسی",
// "العربية".
QString interfaceLanguageNativeName(InterfaceLanguage language);
bool isRightToLeft(InterfaceLanguage language);

// Installs into the running application the translator of the program
// (resource folder `folder`, files `<baseName>_<code>.qm`), the catalogue of
// the messages both programs share (files, stores, documents, the pass) and
// Qt's own for the language where the system has it, replacing any the call
// installed before. English installs the program's English file only, which resolves
// plural forms. Persian also becomes the default QLocale, so that numbers
// formatted for the interface use Persian digits. False when the program's
// file could not be loaded; the source texts then stay in force.
bool installInterfaceTranslations(InterfaceLanguage language, const QString &baseName, const QString &folder);

// True once installInterfaceTranslations() has installed the program's file.
bool interfaceTranslationsInstalled();
// The language of the program's installed file; English when none is.
InterfaceLanguage installedInterfaceLanguage();
// A whole number as the interface shows it in captions and status lines:
// in Persian digits under the Persian interface, else as decimalText().
QString interfaceNumber(qint64 value);

} // namespace lexo
