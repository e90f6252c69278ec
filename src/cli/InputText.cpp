#include "cli/InputText.h"

#include "lists/TextFile.h"
#include "lists/TextFileStream.h"
#include "lists/platform/SystemText.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
QString readInput(const QString &input, const FileEncoding &encoding, TextFileReading &reading)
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
        checkDecoding(input, notes);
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
    checkDecoding(QString(), notes);
    return normaliseLineBreaks(text);
}

bool isReadAsEmptyAfterItsMark(const QString &path)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.read(3) != QByteArrayView("\xEF\xBB\xBF"))
            return false;
    }
    try {
        TextFileStream stream(path);
        QString piece;
        while (stream.next(piece)) { }
        return stream.isEmptiedByBadUtf8();
    } catch (const Failure &) {
        return false;
    }
}

std::unique_ptr<TextFileStream> openInputStream(const QString &input)
{
    const QString path = resolveFileNameIgnoringCase(input);
    // Nothing is read here: a limit of no bytes tells a regular file from
    // everything else, and a missing file from both, without waiting.
    QByteArray none;
    const auto outcome = platform::readRegularFile(path, none, [](QByteArrayView) { return qint64(0); });
    switch (outcome.status) {
    case platform::ReadOutcome::Read:
    case platform::ReadOutcome::TooLarge:
        break;
    case platform::ReadOutcome::CannotOpen:
        throw Failure(cannotOpenFileMessage(input, outcome.errorCode));
    case platform::ReadOutcome::NotRegular:
        throw Failure(QStringLiteral("Cannot open file \"%1\". %2")
                          .arg(QDir::toNativeSeparators(QFileInfo(input).absoluteFilePath()),
                              notRegularFileReason(outcome.kind)));
    }
    if (isReadAsEmptyAfterItsMark(path))
        throw Failure(undecodableFileMessage(input));
    return std::make_unique<TextFileStream>(path);
}

} // namespace lexo::cli
