#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace lexo {

struct DetectedEncoding
{
    QByteArray name; // as the converter knows it: "UTF-8", "windows-1256", ...
    int confidence = 0; // 0 to 100
};

// Guesses the encoding of text bytes that carry no byte-order mark. Valid
// UTF-8 is UTF-8; otherwise ICU's charset detector ranks its candidates and
// the first whose decoding holds neither undecodable bytes nor control
// characters (other than tab, line and page breaks) is taken: that keeps a
// Persian text in windows-1256, whose letters ISO-8859-6 lacks, from being
// read as ISO-8859-6. Nothing when no candidate passes.
std::optional<DetectedEncoding> detectEncoding(QByteArrayView bytes);

} // namespace lexo
