#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace lexo {

// What "auto" makes of the bytes of a file that carries no byte-order mark.
struct DetectedEncoding
{
    // The encoding to read the file in, as the converter knows it ("UTF-8",
    // "windows-1256", ...); empty when no guess reached the threshold and the
    // file is to be read in the system's code page.
    QByteArray name;
    int confidence = 0; // 0 to 100: of the name, or of the best guess
    QByteArray bestGuess; // with an empty name: the guess that fell short
    // The file holds text of two encodings (UTF-8 lines among lines of a
    // code page); it is read in `name`, the one most of it is in.
    bool mixed = false;
    QByteArray otherName; // mixed: the encoding of the rest
};

// Below this certainty "auto" does not guess: the file is read in the
// system's code page, and the report says so.
constexpr int detectionThreshold = 50;

// Guesses the encoding of text bytes that carry no byte-order mark, never
// against what the bytes show:
// - UTF-16 without a mark only on strong evidence: NUL bytes (or a few
//   repeated values) in one byte of each pair and text that decodes cleanly;
// - UTF-8 when the whole file is valid UTF-8, or when the bytes that are not
//   sit among many well-formed sequences (they are then reported as
//   replaced); lines of UTF-8 among lines of another encoding make the file
//   mixed;
// - otherwise the code page whose reading looks most like Arabic-script text
//   (windows-1256, ISO-8859-6, CP864, CP720), and for other scripts ICU's
//   charset detector, whose candidate must decode without undefined bytes or
//   control characters.
// Large files are judged from samples spread through the whole file; the
// UTF-8 test reads every byte.
DetectedEncoding detectEncoding(QByteArrayView bytes);

} // namespace lexo
