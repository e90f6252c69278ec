#pragma once

#include "cli/ErrorOutput.h"
#include "lists/FileEncoding.h"
#include "lists/FilePath.h"

#include <QString>
#include <memory>

namespace lexo {
struct DecodingNotes;
class TextFileStream;
} // namespace lexo

namespace lexo::cli {

// A file that reads as empty because it could not be decoded ends the run
// (lexo::Failure): counting nothing, or counting without the list, would
// pass for a result. Bytes the code page could not read are counted on
// err, and a file that changed while it was read is named there. An empty
// path stands for standard input.
void checkDecoding(const QString &path, const DecodingNotes &notes, ErrorOutput &err);

// The content of one input (a file, or "-" for standard input) as File >
// Open File would put it into the content box, in the encoding chosen for a
// file without a byte-order mark, by the one text reader. A file that reads
// as empty because it could not be decoded throws lexo::Failure; bytes the
// code page could not read are counted on err.
QString readInput(const FilePath &input, const FileEncoding &encoding, TextFileReading &reading, ErrorOutput &err);

// The content of one input as the companion counts it: a document (DOCX,
// ODT, EPUB, HTML, PDF, by its name and signature) as its body text, named
// on err unless quiet; otherwise readInput() in encoding, whose report is
// written on err when it is not the system's.
QString readInputContent(const FilePath &input, const FileEncoding &encoding, bool quiet, ErrorOutput &err);

// One named text file, to be read a piece at a time in the system's code
// page rather than whole: refused at once, as readInput refuses it, when it
// cannot be opened or is not a regular file, and failed here, before anything
// is counted, when its UTF-8 mark is followed by bytes that are not UTF-8.
std::unique_ptr<TextFileStream> openInputStream(const QString &input);

} // namespace lexo::cli
