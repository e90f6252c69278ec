#pragma once

#include <QString>
#include <initializer_list>

namespace testing {

// A text given code unit by code unit, so a test can hold what no literal
// can: unpaired surrogates, noncharacters, a lone U+0000.
inline QString units(std::initializer_list<char16_t> list)
{
    return QString(reinterpret_cast<const QChar *>(list.begin()), qsizetype(list.size()));
}

} // namespace testing
