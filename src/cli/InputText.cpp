/*
 * Turns an input into text for counting and decides which decoding troubles end the run and which
 * are only reported. readInputContent tries the input as a document first and falls back to
 * readInput, which passes its notes to checkDecoding. openInputStream makes the same refusal for
 * files read in pieces.
 */
#include "cli/InputText.h"

#include "cli/CliText.h"
#include "documents/DocumentReader.h"
#include "lists/TextFile.h"
#include "lists/TextFileStream.h"
#include "text/Failure.h"

namespace lexo::cli {

void checkDecoding(const QString &path, const DecodingNotes &notes, ErrorOutput &err)
{
    // Checked first, so a file that is refused gets no warnings besides.
    if (notes.invalidUtf8AfterMark)
        throw Failure(undecodableFileMessage(path));
    if (notes.replacedBytes > 0)
        err.line(QStringLiteral("lexomander-cli: ")
            + CliText::tr("warning: %1").arg(replacedBytesMessage(path, notes.replacedBytes)));
    if (notes.changedWhileRead)
        err.line(QStringLiteral("lexomander-cli: ") + CliText::tr("warning: %1").arg(changedWhileReadMessage(path)));
}

QString readInput(const FilePath &input, const FileEncoding &encoding, TextFileReading &reading, ErrorOutput &err)
{
    TextReadOptions options;
    options.encoding = encoding;
    DecodingNotes notes;
    QString text = readWholeText(input, options, &notes, &reading);
    const QString path = input.isStandardInput() ? QString() : input.text();
    if (encoding.isSystemCodePage()) {
        checkDecoding(path, notes, err);
    } else {
        // The encoding's report, which the caller prints, tells of replaced
        // bytes already.
        DecodingNotes rest = notes;
        // Cleared in a copy, so that checkDecoding still refuses the file or tells of a change
        // while reading, but does not report the same bytes twice.
        rest.replacedBytes = 0;
        checkDecoding(path, rest, err);
    }
    return text;
}

QString readInputContent(const FilePath &input, const FileEncoding &encoding, bool quiet, ErrorOutput &err)
{
    // A document returns from here, so encoding plays no part in reading it.
    if (std::optional<Document> document = readDocument(input.text())) {
        if (!quiet)
            err.line(openedDocumentLine(input.text(), *document));
        return normaliseLineBreaks(document->text);
    }
    TextFileReading reading;
    QString content = readInput(input, encoding, reading, err);
    if (!encoding.isSystemCodePage()) {
        // Printed only after readInput has returned; a file it refuses throws before this.
        err.line(reading.report());
        if (const QString warning = reading.warning(input.isStandardInput() ? QString() : input.text());
            !warning.isEmpty())
            err.line(QStringLiteral("lexomander-cli: ") + CliText::tr("warning: %1").arg(warning));
    }
    return content;
}

std::unique_ptr<TextFileStream> openInputStream(const QString &input)
{
    auto stream = std::make_unique<TextFileStream>(input); // refuses what is not a regular file, at once
    // The stream is already open here. When this throws, the unique_ptr releases it.
    if (holdsUndecodableText(input))
        throw Failure(undecodableFileMessage(input));
    return stream;
}

} // namespace lexo::cli
