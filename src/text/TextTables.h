#pragma once

#include <QtGlobal>
#include <string_view>

namespace lexo::tables {

// One character and the text it becomes (empty: removed).
struct CharMapping
{
    char32_t from;
    std::u16string_view to;
};

// Generated from the Unicode Character Database (scripts/gen-text-tables).
extern const CharMapping arabicPresentationForms[];
extern const qsizetype arabicPresentationFormsSize;
extern const CharMapping arabicDiacritics[];
extern const qsizetype arabicDiacriticsSize;
extern const CharMapping fullCaseFolding[];
extern const qsizetype fullCaseFoldingSize;

} // namespace lexo::tables
