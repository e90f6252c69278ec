#pragma once

#include "lists/FileEncoding.h"
#include "text/TextOptions.h"

#include <QString>
#include <vector>

namespace lexo::cli {

// The companion's text options and the encoding of its input file.
struct TextOptionSettings
{
    TextOptions text;
    FileEncoding encoding;
};

// One command-line option of the text options.
struct TextOptionArgument
{
    QString name; // without the leading dashes: "normalize"
    QString valueName; // empty for a switch without a value
    QString description; // for --help
};

// --normalize, --alef-maksura, --teh-marbuta, --diacritics, --zwnj,
// --strip-punctuation, --fold-case, --ngrams, --stop-words, --stem and
// --encoding, in that order.
std::vector<TextOptionArgument> textOptionArguments();

// Sets what the option named `name` (no dashes) says; value is ignored for a
// switch. Returns the usage error's text, empty when the value is good.
QString applyTextOptionArgument(const QString &name, const QString &value, TextOptionSettings &settings);

} // namespace lexo::cli
