#include "cli/InputText.h"

#include "documents/DocumentReader.h"
#include "lists/TextFile.h"
#include "lists/TextFileStream.h"
#include "text/Failure.h"

#include <cstdio>

namespace lexo::cli {

namespace {

void printLine(std::FILE *out, const QString &text)
{
    std::fprintf(out, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

void checkDecoding(const QString &path, const DecodingNotes &notes)
{
    if (notes.invalidUtf8AfterMark)
        throw Failure(undecodableFileMessage(path));
    if (notes.replacedBytes > 0)
        printLine(
            stderr, QStringLiteral("lexomander-cli: warning: ") + replacedBytesMessage(path, notes.replacedBytes));
    if (notes.changedWhileRead)
        printLine(stderr, QStringLiteral("lexomander-cli: warning: ") + changedWhileReadMessage(path));
}

// The content as File > Open File would put it into the content box, in
// the encoding chosen for a file without a byte-order mark, by the one
// reader, standard input as well.
QString readInput(const FilePath &input, const FileEncoding &encoding, TextFileReading &reading)
{
    TextReadOptions options;
    options.encoding = encoding;
    DecodingNotes notes;
    QString text = readWholeText(input, options, &notes, &reading);
    const QString path = input.isStandardInput() ? QString() : input.text();
    if (encoding.isSystemCodePage()) {
        checkDecoding(path, notes);
    } else {
        // The encoding's report, which the caller prints, tells of replaced
        // bytes already.
        DecodingNotes rest = notes;
        rest.replacedBytes = 0;
        checkDecoding(path, rest);
    }
    return text;
}

QString readInputContent(const FilePath &input, const FileEncoding &encoding, bool quiet)
{
    if (std::optional<Document> document = readDocument(input.text())) {
        if (!quiet)
            printLine(stderr, openedDocumentLine(input.text(), *document));
        return normaliseLineBreaks(document->text);
    }
    TextFileReading reading;
    QString content = readInput(input, encoding, reading);
    if (!encoding.isSystemCodePage()) {
        printLine(stderr, reading.report());
        if (const QString warning = reading.warning(input.isStandardInput() ? QString() : input.text());
            !warning.isEmpty())
            printLine(stderr, QStringLiteral("lexomander-cli: warning: ") + warning);
    }
    return content;
}

} // namespace lexo::cli
