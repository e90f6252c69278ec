/*
 * Maps encoding names to FileEncoding values, decodes a file's bytes accordingly and puts into
 * words how they were read. In decodeTextFileBytes the system code page is handled first, then a
 * byte-order mark, which overrides both a named encoding and detection; after that the detector or
 * the given name picks the converter. Each path fills in the TextFileReading from which report()
 * and warning() later build their sentences, so its fields and those texts have to change
 * together. The two read functions only set options and leave the work to readWholeText.
 */
#include "lists/FileEncoding.h"

#include "lists/CodePage.h"
#include "lists/EncodingDetector.h"
#include "lists/TextFile.h"
#include "lists/TextFileStream.h"
#include "lists/platform/SystemText.h"
#include "text/Failure.h"
#include "text/Utf8.h"

#include <QCoreApplication>

namespace lexo {

namespace {

// The converter's names for the encodings of Persian and Arabic files, and
// the shorter names people know some of them by.
const char *const namedEncodings[]
    = { "UTF-8", "windows-1256", "ISO-8859-6", "CP864", "CP720", "UTF-16LE", "UTF-16BE" };

// Only printable ASCII without spaces gets as far as the lookup, so toLatin1 cannot turn a foreign
// character into '?' and look up a different name. An empty name is refused.
bool converterKnows(const QString &name)
{
    for (const QChar c : name)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false;
    return !name.isEmpty() && findCodePage(name.toLatin1()) != nullptr;
}

// The named encoding through the same converter the system's code page uses.
QString decodeNamed(QByteArrayView bytes, const QString &name, TextFileReading &reading)
{
    // Throws for a name nothing knows. Names from fromName have passed converterKnows, and those
    // from the detector come from its own candidates.
    const auto page = makeCodePage(name.toLatin1());
    QString text = page->toUnicode(bytes, &reading.replacedBytes);
    reading.clean = reading.replacedBytes == 0;
    return text;
}

} // namespace

// Returns false and leaves encoding untouched when nothing knows the word. The words for the
// system's code page and for detection are compared first, so they never reach the converter
// lookup.
bool FileEncoding::fromName(const QString &word, FileEncoding &encoding)
{
    if (word.compare(systemName(), Qt::CaseInsensitive) == 0) {
        encoding = systemCodePage();
        return true;
    }
    if (word.compare(autoName(), Qt::CaseInsensitive) == 0) {
        encoding = automatic();
        return true;
    }
    for (const char *name : namedEncodings)
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && converterKnows(word)) {
            // Stores the list's spelling, not the typed one: "utf-8" becomes "UTF-8", which is
            // what report() compares with. Other known names, such as "CP1256", keep the user's
            // spelling below.
            encoding = FileEncoding(QLatin1String(name));
            return true;
        }
    if (!converterKnows(word))
        return false;
    encoding = FileEncoding(word);
    return true;
}

// The system and automatic choices come first; a listed name is offered only if a converter for it
// is found here.
QStringList offeredEncodingNames()
{
    QStringList names { FileEncoding::systemName(), FileEncoding::autoName() };
    for (const char *name : namedEncodings)
        if (converterKnows(QLatin1String(name)))
            names.append(QLatin1String(name));
    return names;
}

namespace {

bool isUtf16(const QString &name)
{
    return name.startsWith(QStringLiteral("UTF-16"), Qt::CaseInsensitive);
}

} // namespace

QString TextFileReading::report() const
{
    QString text = QStringLiteral("Encoding : ");
    if (fellBack) {
        text += QStringLiteral("not detected");
        if (!bestGuess.isEmpty())
            text += QStringLiteral(" (the best guess, %1, is %2% sure, below the %3% needed)")
                        .arg(bestGuess)
                        .arg(confidence)
                        .arg(detectionThreshold);
        text += QStringLiteral(", read in the system's code page (%1).").arg(encoding);
    } else {
        text += encoding;
        if (byMark)
            text += QStringLiteral(" (byte-order mark)");
        else if (detected)
            text += QStringLiteral(" (detected, %1% sure)").arg(confidence);
        text += u'.';
    }
    if (mixed)
        text += QStringLiteral(" The file mixes %1 and %2 text; the %2 part does not read right.")
                    .arg(encoding, otherEncoding);
    if (!clean) {
        // The order of these tests matters: once a marked UTF-8 file is dealt with, any other mark
        // means UTF-16, where the only defect recorded is an odd last byte. What remains is a
        // count of replaced bytes.
        if (byMark && encoding == u"UTF-8")
            text += QStringLiteral(" The bytes after the mark are not valid UTF-8: the text is empty.");
        else if (byMark || isUtf16(encoding))
            text += QStringLiteral(" The file ends in half a character, which is left out.");
        else
            text += QStringLiteral(" %1 replaced by U+FFFD, not valid in %2.")
                        .arg(replacedBytes == 1 ? QStringLiteral("1 byte")
                                                : QStringLiteral("%1 bytes").arg(replacedBytes),
                            encoding);
    }
    return text;
}

// Empty when there is nothing to warn of, which readingLogLines relies on to leave out the warning
// line. A file can be both mixed and hold replaced bytes; the two notes are then joined into one
// text.
QString TextFileReading::warning(const QString &path) const
{
    const QString file = fileNameForMessages(path);
    QStringList notes;
    if (mixed)
        notes << QCoreApplication::translate("FileEncoding", "File \"%1\": it mixes %2 and %3 text, read as %2")
                     .arg(file, encoding, otherEncoding);
    if (!byMark && replacedBytes > 0) {
        if (isUtf16(encoding))
            notes << QCoreApplication::translate(
                "FileEncoding", "File \"%1\": its last byte, half a UTF-16 character, is left out")
                         .arg(file);
        else
            notes << replacedBytesMessage(path, replacedBytes, encoding);
    }
    return notes.join(QStringLiteral(". "));
}

QStringList readingLogLines(const QString &path, const TextFileReading &reading)
{
    QStringList lines { reading.report() };
    if (const QString warning = reading.warning(path); !warning.isEmpty())
        lines << QStringLiteral("Warning : ") + warning;
    return lines;
}

QString decodeTextFileBytes(
    const QByteArray &bytes, const FileEncoding &encoding, TextFileReading &reading, const CodePage &codePage)
{
    // Reset first, so a TextFileReading used for an earlier file cannot carry its flags or counts
    // into this one.
    reading = TextFileReading();
    if (encoding.isSystemCodePage()) {
        // Only the name is recorded on this path; the other fields keep their defaults.
        reading.encoding = QString::fromLatin1(codePage.name());
        return decodeTextFileBytes(bytes, nullptr, codePage);
    }

    // A mark decides as the reading rule says; only the report is new.
    const QByteArrayView all(bytes);
    if (all.startsWith("\xFF\xFE") || all.startsWith("\xFE\xFF")) {
        reading.encoding = all.startsWith("\xFF\xFE") ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE");
        reading.byMark = true;
        // The mark is two bytes, so the parity of the whole equals that of the text: 7 bytes are
        // the mark, two code units and one byte left over.
        reading.clean = all.size() % 2 == 0;
        return decodeTextFileBytes(bytes);
    }
    if (all.startsWith("\xEF\xBB\xBF")) {
        reading.encoding = QStringLiteral("UTF-8");
        reading.byMark = true;
        // Checked without the three mark bytes. A mark with nothing after it leaves an empty view
        // to test.
        reading.clean = isStrictUtf8(all.sliced(3));
        return decodeTextFileBytes(bytes);
    }

    QString name = encoding.name();
    if (encoding.isAutomatic()) {
        const DetectedEncoding detected = detectEncoding(all);
        reading.confidence = detected.confidence;
        // The detector leaves the name empty when its guess is below detectionThreshold: a guess
        // at 40 arrives as bestGuess with confidence 40, and no guess at all as an empty bestGuess
        // with 0.
        if (detected.name.isEmpty()) {
            // Nothing sure enough: the rule's own code page, and the report
            // says so.
            reading.fellBack = true;
            reading.bestGuess = QString::fromLatin1(detected.bestGuess);
            reading.encoding = QString::fromLatin1(codePage.name());
            QString text = codePage.toUnicode(all, &reading.replacedBytes);
            reading.clean = reading.replacedBytes == 0;
            return text;
        }
        name = QString::fromLatin1(detected.name);
        reading.detected = true;
        // With 700 non-ASCII bytes in UTF-8 lines and 300 in others, the detector returns "UTF-8",
        // mixed, at 70; the whole file is then decoded as UTF-8 and the other lines show up in
        // replacedBytes as far as their bytes are invalid.
        reading.mixed = detected.mixed;
        reading.otherEncoding = QString::fromLatin1(detected.otherName);
    }
    reading.encoding = name;
    return decodeNamed(all, name, reading);
}

QString readTextFile(
    const QString &path, const FileEncoding &encoding, TextFileReading &reading, const CodePage &codePage)
{
    TextReadOptions options;
    options.encoding = encoding;
    // Only the address is kept, so the code page has to live until readWholeText returns.
    options.codePage = &codePage;
    options.textBoxLineBreaks = false;
    return readWholeText(path, options, nullptr, &reading);
}

QString readTextBoxFile(
    const QString &path, const FileEncoding &encoding, TextFileReading &reading, const CodePage &codePage)
{
    TextReadOptions options;
    options.encoding = encoding;
    options.codePage = &codePage;
    options.maxUnits = textBoxCapacity();
    // Filled in locally and copied after the read, so that if readWholeText throws, the caller's
    // reading still describes the text it had before.
    TextFileReading how;
    QString text = readWholeText(path, options, nullptr, &how);
    reading = how;
    return text;
}

} // namespace lexo
