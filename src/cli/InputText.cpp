#include "cli/InputText.h"

#include "documents/DocumentReader.h"
#include "lists/TextFile.h"
#include "lists/TextFileStream.h"
#include "text/Failure.h"

#include <QFile>

namespace lexo::cli {

void checkDecoding(const QString &path, const DecodingNotes &notes, ErrorOutput &err)
{
    if (notes.invalidUtf8AfterMark)
        throw Failure(undecodableFileMessage(path));
    if (notes.replacedBytes > 0)
        err.line(QStringLiteral("lexomander-cli: warning: ") + replacedBytesMessage(path, notes.replacedBytes));
}

namespace {

// The same for a named encoding, whose report (printed by the caller) tells
// of replaced bytes already.
void checkDecoding(const QString &path, const TextFileReading &reading)
{
    if (!reading.clean && reading.byMark && reading.encoding == u"UTF-8")
        throw Failure(undecodableFileMessage(path));
}

} // namespace

// The content as File > Open File would put it into the content box, in
// the encoding chosen for a file without a byte-order mark.
QString readInput(const QString &input, const FileEncoding &encoding, TextFileReading &reading, ErrorOutput &err)
{
    const bool systemCodePage = encoding.isSystemCodePage();
    DecodingNotes notes;
    if (input != u"-") {
        if (!systemCodePage) {
            QString text = readTextFile(input, encoding, reading);
            checkDecoding(input, reading);
            return normaliseLineBreaks(text);
        }
        QString text = readTextFile(input, &notes);
        checkDecoding(input, notes, err);
        return normaliseLineBreaks(text);
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot read standard input. %1").arg(in.errorString()));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw Failure(QStringLiteral("Cannot read standard input. %1").arg(in.errorString()));
    if (!systemCodePage) {
        QString text = decodeTextFileBytes(bytes, encoding, reading);
        checkDecoding(QString(), reading);
        return normaliseLineBreaks(text);
    }
    QString text = decodeTextFileBytes(bytes, &notes);
    checkDecoding(QString(), notes, err);
    return normaliseLineBreaks(text);
}

QString readInputContent(const QString &input, const FileEncoding &encoding, bool quiet, ErrorOutput &err)
{
    if (std::optional<Document> document = readDocument(input)) {
        if (!quiet)
            err.line(openedDocumentLine(input, *document));
        return normaliseLineBreaks(document->text);
    }
    TextFileReading reading;
    QString content = readInput(input, encoding, reading, err);
    if (!encoding.isSystemCodePage()) {
        err.line(reading.report());
        if (const QString warning = reading.warning(input == u"-" ? QString() : input); !warning.isEmpty())
            err.line(QStringLiteral("lexomander-cli: warning: ") + warning);
    }
    return content;
}

bool isReadAsEmptyAfterItsMark(const QString &path)
{
    try {
        TextFileStream probe(path);
        QString piece;
        probe.next(piece);
        if (!probe.mayStillBeEmptied())
            return false; // no UTF-8 mark: its end cannot empty the text
        while (probe.next(piece)) { }
        return probe.isEmptiedByBadUtf8();
    } catch (const Failure &) {
        return false;
    }
}

std::unique_ptr<TextFileStream> openInputStream(const QString &input)
{
    auto stream = std::make_unique<TextFileStream>(input); // refuses what is not a regular file, at once
    if (isReadAsEmptyAfterItsMark(input))
        throw Failure(undecodableFileMessage(input));
    return stream;
}

} // namespace lexo::cli
