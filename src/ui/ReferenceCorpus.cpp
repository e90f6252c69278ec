/*
 * Counts a set of files into one CorpusTokens: it finds the files, reads them one by one, evens
 * out their line breaks and passes the text to addText. The outcome is in the returned struct:
 * error is set, stopped is set, or neither when every file was counted. After an error or a stop,
 * tokens may still hold the files counted before it, so check both fields first.
 */
#include "ui/ReferenceCorpus.h"

#include "documents/DocumentReader.h"
#include "lists/CorpusFiles.h"
#include "lists/TextFile.h"
#include "text/Failure.h"

#include <QDir>

namespace lexo {

ReferenceCorpus countReferenceCorpus(
    const QStringList &paths, const PassSettings &settings, int minimumLength, const std::atomic_bool &stop)
{
    ReferenceCorpus reference;
    const CorpusFiles files = findCorpusFiles(paths, QStringLiteral("*.txt"));
    // One problem is enough to count nothing, even when other files were found; only the first is
    // reported.
    if (!files.problems.isEmpty()) {
        reference.error = files.problems.first();
        return reference;
    }
    try {
        for (const FilePath &path : files.files) {
            QString text;
            if (std::optional<Document> document = readDocument(path.text())) {
                text = normaliseLineBreaks(document->text);
            } else {
                DecodingNotes notes;
                text = normaliseLineBreaks(readTextFile(path, &notes));
                // A file that reads as empty would pass for one without words.
                if (notes.invalidUtf8AfterMark) {
                    reference.error = undecodableFileMessage(path.text());
                    return reference;
                }
            }
            if (!reference.tokens.addText(QDir::toNativeSeparators(path.text()), text, settings, minimumLength, stop)) {
                reference.stopped = true;
                return reference;
            }
        }
    } catch (const Failure &failure) {
        reference.error = failure.message();
    }
    return reference;
}

} // namespace lexo
