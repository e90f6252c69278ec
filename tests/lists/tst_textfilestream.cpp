/*
 * Checks that a text file read in pieces gives the same text as decoding all its bytes at once.
 * Most tests write bytes to a temporary file, take the expected text from wholeText or the
 * whole-bytes decoder, then read the file with several piece sizes so that marks, characters and
 * line breaks are cut at the joins. The flags and notes of a stream are looked at after its last
 * piece, since bad bytes or a changed file may show up late. The code page made before each test
 * is lent to the streams.
 */
#include "TestFiles.h"
#include "lists/CodePage.h"
#include "lists/FileEncoding.h"
#include "lists/TextFile.h"
#include "lists/TextFileStream.h"
#include "text/Failure.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace lexo;

namespace {

struct Streamed
{
    QString text;
    // When this is set the text counts as empty, whatever pieces had already been added to it.
    bool emptiedByBadUtf8 = false;
    qint64 bytes = 0;
};

// Calls next() until it returns false and only then copies the flag and the byte count, because a
// bad byte at the very end of the file can still empty the text.
Streamed readInPieces(const QString &path, qsizetype pieceBytes, const CodePage &codePage)
{
    TextFileStream stream(path, pieceBytes, codePage);
    Streamed out;
    QString piece;
    while (stream.next(piece)) {
        // A successful next() must bring some text. The marker makes an empty piece visible, as
        // the joined text then no longer equals the expected one.
        if (piece.isEmpty())
            out.text += u"<empty piece>"_qs;
        out.text += piece;
    }
    out.emptiedByBadUtf8 = stream.isEmptiedByBadUtf8();
    out.bytes = stream.bytesRead();
    return out;
}

// What File > Open File puts in the content box for these bytes.
QString wholeText(const QByteArray &bytes, const CodePage &codePage)
{
    return normaliseLineBreaks(decodeTextFileBytes(bytes, nullptr, codePage));
}

// Writes the byte order mark and then two bytes for each code unit. For U+06A9 the low byte is A9
// and the high byte 06, so little endian gives A9 06 and big endian 06 A9. A character outside the
// first 65536 goes out as its two surrogates.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray bytes(littleEndian ? "\xFF\xFE" : "\xFE\xFF", 2);
    for (const QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        bytes.append(littleEndian ? lo : hi).append(littleEndian ? hi : lo);
    }
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data slots, which
// fill the rows for the test of the same name.
class TestTextFileStream : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPieceSizeGivesTheWholeText_data();
    void everyPieceSizeGivesTheWholeText();
    void randomBytesInRandomPieceSizes();
    void lineBreaksAfterRunsOfEveryLength();
    void badUtf8AfterTheMarkEmptiesTheWholeText_data();
    void badUtf8AfterTheMarkEmptiesTheWholeText();
    void missingFileAndFolderFailToOpen();
    void namedEncodingsGiveTheWholeTextInEveryPieceSize_data();
    void namedEncodingsGiveTheWholeTextInEveryPieceSize();
    void textEndsAtTheFirstNulAndTheRestIsNotRead();
    void changeWhileReadIsNoted_data();
    void changeWhileReadIsNoted();
    void sequenceCutByTheEndIsReplacedNotDropped();

private:
    // Held by pointer so that init can make a new folder each time; no test sees files left by
    // another.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Files without a mark are read in it: UTF-8 unless a test says otherwise.
    std::unique_ptr<CodePage> m_codePage;
};

// Qt Test calls this before each test function and again before each data row, so a test may
// replace the code page without touching the next row.
void TestTextFileStream::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_codePage = makeCodePage("UTF-8");
}

void TestTextFileStream::cleanup()
{
    m_codePage.reset();
    m_dir.reset();
}

void TestTextFileStream::everyPieceSizeGivesTheWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("codePage");
    // Holds characters of one to four UTF-8 bytes and all three line breaks. The end, LF CR CR LF,
    // counts as three breaks: LF, CR and the pair CR LF.
    const QString mixed = u"این کتاب\u200Cها\r\nis \U0001F4D6 a\rbook\n\"quoted\nline\"\n\r\r\n"_qs;
    QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF" + mixed.toUtf8() << QByteArray("UTF-8");
    // The second EF BB BF is not a mark any more but the character U+FEFF.
    QTest::newRow("UTF-8 with mark, then U+FEFF kept")
        << "\xEF\xBB\xBF\xEF\xBB\xBFx y" + mixed.toUtf8() << QByteArray("UTF-8");
    QTest::newRow("UTF-16 LE") << utf16(mixed, true) << QByteArray("UTF-8");
    QTest::newRow("UTF-16 BE") << utf16(mixed, false) << QByteArray("UTF-8");
    QTest::newRow("UTF-16 LE, odd last byte") << utf16(mixed, true) + 'x' << QByteArray("UTF-8");
    QTest::newRow("UTF-16 LE, lone surrogates")
        << utf16(u"a\U0001F4D6b"_qs.left(2), true) + QByteArray("\x00\xDC", 2) << QByteArray("UTF-8");
    QTest::newRow("no mark, UTF-8 code page") << mixed.toUtf8() << QByteArray("UTF-8");
    // Three sequences are cut short by a plain byte: C3 and E2 82 by a space, F0 9F 93 by CR. As
    // there is no mark, they must not empty the text.
    QTest::newRow("no mark, bad bytes in a UTF-8 code page")
        << QByteArray("ab\xC3 \xE2\x82 c\xF0\x9F\x93\r\n") << QByteArray("UTF-8");
    QTest::newRow("no mark, Windows-1256")
        << QByteArray("\xC7\xE1\xDA\xD1\xC8\xED\xC9 text\r\nline\r") << QByteArray("WINDOWS-1256");
    QTest::newRow("only a mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("UTF-8");
    QTest::newRow("empty") << QByteArray() << QByteArray("UTF-8");
    QTest::newRow("two bytes") << QByteArray("ab") << QByteArray("UTF-8");
    // Four breaks stand before the a (CR, CR LF, LF, CR LF), one between a and b, two between b
    // and c, and one at the end. The last CR has no byte after it to settle whether it begins a
    // pair, yet it must still come out.
    QTest::newRow("CR at every place") << QByteArray("\r\r\n\n\r\na\rb\n\rc\r") << QByteArray("UTF-8");
}

void TestTextFileStream::everyPieceSizeGivesTheWholeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, codePage);
    m_codePage = makeCodePage(codePage);
    const QString path = m_dir->filePath(u"text.txt"_qs);
    QVERIFY(testing::writeBytes(path, bytes));
    const QString expected = wholeText(bytes, *m_codePage);
    // One byte cuts every sequence and every CR LF pair, and size + 1 takes the whole file with
    // room to spare. The 13 bytes of the last row are read with sizes 1 to 14, an empty file with
    // size 1 alone.
    for (qsizetype pieceBytes = 1; pieceBytes <= bytes.size() + 1; ++pieceBytes) {
        const Streamed streamed = readInPieces(path, pieceBytes, *m_codePage);
        QVERIFY(!streamed.emptiedByBadUtf8);
        // Both texts are shown as the hex of their UTF-8 bytes, because differences in line breaks
        // and invisible characters could not be seen in plain output.
        if (streamed.text != expected)
            QFAIL(qPrintable(u"pieces of %1 bytes: [%2], whole [%3]"_qs.arg(pieceBytes)
                                 .arg(QString::fromLatin1(streamed.text.toUtf8().toHex(' ')),
                                     QString::fromLatin1(expected.toUtf8().toHex(' ')))));
        // No row holds the character U+0000, which would end the reading early, so the count must
        // reach the file's size.
        QCOMPARE(streamed.bytes, bytes.size());
    }
}

void TestTextFileStream::randomBytesInRandomPieceSizes()
{
    // Bytes that make marks, CR LF pairs and UTF-8 sequences, valid or not.
    const char alphabet[] = { 'a', ' ', '\r', '\n', '\xEF', '\xBB', '\xBF', '\xFF', '\xFE', '\xC3', '\xA9', '\x80',
        '\xE2', '\x82', '\xAC', '\xF0', '\x9F', '\x93', '\x96', '\0' };
    // The fixed seed gives the same rounds in every run, so a round number from a failure can be
    // reproduced.
    QRandomGenerator random(1616);
    const QString path = m_dir->filePath(u"random.txt"_qs);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        // About one round in three starts with the UTF-8 mark, which random bytes would seldom
        // form; only those rounds can reach the rule that a bad byte empties the text.
        if (random.bounded(3) == 0)
            bytes = "\xEF\xBB\xBF";
        const int length = int(random.bounded(30));
        // A char has size 1, so sizeof is the number of entries, 20. The array is a list and not a
        // string literal, so its only zero byte is the one written in it.
        for (int i = 0; i < length; ++i)
            bytes += alphabet[random.bounded(int(sizeof alphabet))];
        QVERIFY(testing::writeBytes(path, bytes));
        const qsizetype pieceBytes = 1 + random.bounded(8);
        const Streamed streamed = readInPieces(path, pieceBytes, *m_codePage);
        const QString expected = wholeText(bytes, *m_codePage);
        // The stream ends its text at the first U+0000, as the box's text
        // and the word split do.
        QString got = streamed.emptiedByBadUtf8 ? QString() : streamed.text;
        // The check is needed because indexOf gives -1 when nothing is found, and truncate would
        // then empty the text. The expected text is not cut here, so the whole decoding has to end
        // at U+0000 by itself.
        if (got.contains(QChar(u'\0')))
            got.truncate(got.indexOf(QChar(u'\0')));
        if (got != expected)
            QFAIL(qPrintable(u"round %1: bytes %2 in pieces of %3"_qs.arg(round)
                                 .arg(QString::fromLatin1(bytes.toHex(' ')))
                                 .arg(pieceBytes)));
        // A text the rules read as empty is only ever so for a bad UTF-8 text after the mark.
        if (streamed.emptiedByBadUtf8)
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF") && !isStrictUtf8(QByteArrayView(bytes).sliced(3)));
    }
}

// Line breaks are found several code units at a time: a break at every place
// in such a group, next to tabs and other low controls and to units whose top
// bit is set, is still found, streamed and whole.
void TestTextFileStream::lineBreaksAfterRunsOfEveryLength()
{
    const QStringList breaks { u"\r"_qs, u"\n"_qs, u"\r\n"_qs, u"\n\r"_qs, u"\r\r"_qs };
    // U+000B and U+000E lie right beside LF and CR, U+FFFF and U+8000 have the top bit set, and
    // U+0D0A and U+0A0D hold the values of both breaks within one unit. None of them may count as
    // a line break.
    const QStringList fillers { u"a"_qs, u"\t"_qs, u"\u000B"_qs, u"\u000E"_qs, u"\uFFFF"_qs, u"\u8000"_qs, u"\u0D0A"_qs,
        u"\u0A0D"_qs };
    QString text;
    // In run 0 the breaks stand side by side and join: the lone CR and the lone LF that follows
    // become one pair, so the five strings make six breaks.
    for (int run = 0; run < 10; ++run)
        for (const QString &lineBreak : breaks) {
            // The starting filler moves with the run, so different units stand next to the breaks.
            // Run 3 takes entries 3, 4 and 5: U+000E, U+FFFF and U+8000.
            for (int i = 0; i < run; ++i)
                text += fillers[(run + i) % fillers.size()];
            text += lineBreak;
        }
    QString expected = text;
    // The order matters. Pairs shrink to one LF first, or each would end as two breaks; then lone
    // CRs become LF, and last every LF becomes CR LF.
    expected.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n').replace(u"\n"_qs, u"\r\n"_qs);
    const QString path = m_dir->filePath(u"runs.txt"_qs);
    QVERIFY(testing::writeBytes(path, "\xEF\xBB\xBF" + text.toUtf8()));
    QCOMPARE(normaliseLineBreaks(text), expected);
    for (const qsizetype pieceBytes : { 1, 5, 13, 64, 4096 })
        QCOMPARE(readInPieces(path, pieceBytes, *m_codePage).text, expected);
}

void TestTextFileStream::badUtf8AfterTheMarkEmptiesTheWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each repeat is 14 bytes, four letters of two bytes and six plain ones, so this is 700 bytes.
    // With small pieces much good text has been handed out before a late bad byte is met.
    const QByteArray good = QString(u"کتاب book "_qs).repeated(50).toUtf8();
    QTest::newRow("bad byte at the start") << "\xEF\xBB\xBF\xFF" + good;
    QTest::newRow("bad byte at the end") << "\xEF\xBB\xBF" + good + "\xFF";
    // D9 starts a two-byte sequence whose second byte never comes. After a mark this empties the
    // text, while without one it would give a replacement character.
    QTest::newRow("cut sequence at the end") << "\xEF\xBB\xBF" + good + "\xD9";
    QTest::newRow("encoded surrogate in the middle") << "\xEF\xBB\xBF" + good + "\xED\xA0\x80" + good;
    QTest::newRow("overlong form") << "\xEF\xBB\xBF" + good + "\xC0\xAF" + good;
}

void TestTextFileStream::badUtf8AfterTheMarkEmptiesTheWholeText()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir->filePath(u"bad.txt"_qs);
    QVERIFY(testing::writeBytes(path, bytes));
    QCOMPARE(wholeText(bytes, *m_codePage), QString());
    // Only the flag is compared, since pieces handed out earlier cannot be taken back. The largest
    // size holds each of these files in one piece.
    for (const qsizetype pieceBytes : { 1, 7, 64, 4096 }) {
        const Streamed streamed = readInPieces(path, pieceBytes, *m_codePage);
        QVERIFY(streamed.emptiedByBadUtf8);
    }
}

void TestTextFileStream::missingFileAndFolderFailToOpen()
{
    // The constructor opens the file, so it fails before any call of next().
    const QString missing = m_dir->filePath(u"missing.txt"_qs);
    QCOMPARE(testing::failureOf([&] { TextFileStream stream(missing); }),
        u"Cannot open file \"%1\". No such file or directory"_qs.arg(missing));
    // Only the start of the message is fixed; the reason given for a folder is left open.
    const QString failure = testing::failureOf([&] { TextFileStream stream(m_dir->path()); });
    QVERIFY2(failure.startsWith(u"Cannot open file \"%1\". "_qs.arg(m_dir->path())), qPrintable(failure));
}

void TestTextFileStream::sequenceCutByTheEndIsReplacedNotDropped()
{
    // Without a mark, in a UTF-8 code page: the last two bytes begin a
    // character that never ends. They become replacement characters, as
    // bad bytes anywhere else do, whether the rest is well-formed or not.
    QCOMPARE(decodeTextFileBytes("A\xEF\x82", nullptr, *m_codePage), u"A\uFFFD\uFFFD"_qs);
    // FF, EF and 82 each give one replacement character, three in all.
    QCOMPARE(decodeTextFileBytes("\xFF A\xEF\x82", nullptr, *m_codePage), u"\uFFFD A\uFFFD\uFFFD"_qs);
}

void TestTextFileStream::namedEncodingsGiveTheWholeTextInEveryPieceSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    const QString persian = u"کتاب‌ها\r\nسلام دنیا \"نقل\nقول\"\r"_qs;
    QTest::newRow("windows-1256") << QByteArray("\xDF\xCA\xC7\xC8 \xD3\xE1\xC7\xE3\r\n\xC7\r") << u"windows-1256"_qs;
    // Built without a mark, unlike utf16(), because here the encoding is given by name.
    QByteArray le;
    // The book character is the pair D83D DCD6, stored as 3D D8 D6 DC, so pieces of one to three
    // bytes are sure to cut it.
    for (const QChar c : persian + u"📖 end"_qs)
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    QTest::newRow("UTF-16LE by name, a pair of surrogates") << le << u"UTF-16LE"_qs;
    QTest::newRow("UTF-16LE by name, an odd last byte") << le + 'x' << u"UTF-16LE"_qs;
    QTest::newRow("UTF-8 by name, bad bytes")
        << QByteArray("ab\xC3 \xE2\x82 c\xF0\x9F\x93\r\n") + persian.toUtf8() << u"UTF-8"_qs;
    QTest::newRow("auto, UTF-8") << persian.toUtf8() << u"auto"_qs;
    // These bytes are not valid UTF-8 and have no mark, although the code page at hand is UTF-8.
    // The test asks that the streamed reading settles on the same encoding as the whole one.
    QTest::newRow("auto, windows-1256") << QByteArray("\xDF\xCA\xC7\xC8 \xD3\xE1\xC7\xE3 \xDF\xCA\xC7\xC8\r\n")
                                        << u"auto"_qs;
}

void TestTextFileStream::namedEncodingsGiveTheWholeTextInEveryPieceSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    FileEncoding chosen;
    QVERIFY(FileEncoding::fromName(encoding, chosen));
    TextFileReading whole;
    // The whole-bytes decoding fills in the reading as well as the text, and both serve as the
    // reference for every piece size.
    const QString expected = normaliseLineBreaks(decodeTextFileBytes(bytes, chosen, whole, *m_codePage));
    const QString path = m_dir->filePath(u"named.txt"_qs);
    QVERIFY(testing::writeBytes(path, bytes));
    for (qsizetype pieceBytes = 1; pieceBytes <= bytes.size() + 1; ++pieceBytes) {
        TextReadOptions options;
        options.encoding = chosen;
        // The options hold a plain pointer, so the page must live as long as the reading that uses
        // them.
        options.codePage = m_codePage.get();
        options.pieceBytes = pieceBytes;
        // Made anew for each size, so that no value from an earlier reading can pass the
        // comparisons.
        TextFileReading streamed;
        QCOMPARE(readWholeText(path, options, nullptr, &streamed), expected);
        QCOMPARE(streamed.encoding, whole.encoding);
        QCOMPARE(streamed.clean, whole.clean);
    }
}

void TestTextFileStream::textEndsAtTheFirstNulAndTheRestIsNotRead()
{
    const QString path = m_dir->filePath(u"nul.txt"_qs);
    const QByteArray rest = QByteArray(4 << 20, 'x');
    // The length is given because the constructor would otherwise stop at the first zero. Nine
    // bytes are the eight characters and the closing zero of the literal.
    QVERIFY(testing::writeBytes(path, QByteArray("ab\ncd\0ef", 9) + rest));
    TextReadOptions options;
    options.pieceBytes = 4096;
    options.codePage = m_codePage.get();
    TextFileStream stream(path, options);
    QString text, piece;
    while (stream.next(piece))
        text += piece;
    QCOMPARE(text, u"ab\r\ncd"_qs);
    // The file has 4194313 bytes and U+0000 lies in the first piece, so reading may take at most
    // 8192 of them.
    QVERIFY2(stream.bytesRead() <= 2 * 4096, qPrintable(QString::number(stream.bytesRead())));

    // After a UTF-8 mark the rest is still checked: a bad byte far on
    // empties the text.
    QVERIFY(testing::writeBytes(path,
        QByteArray("\xEF\xBB\xBF"
                   "ab\0",
            6)
            + rest + "\xFF"));
    DecodingNotes notes;
    // The FF lies more than 4 MiB behind the U+0000, so it is found only if the bytes are followed
    // to the end. The result is then empty and not "ab".
    QCOMPARE(readWholeText(path, options, &notes), QString());
    QVERIFY(notes.invalidUtf8AfterMark);
}

void TestTextFileStream::changeWhileReadIsNoted_data()
{
    QTest::addColumn<int>("change"); // 0 none, 1 grows, 2 shrinks
    QTest::newRow("unchanged") << 0;
    QTest::newRow("grows") << 1;
    QTest::newRow("cut short") << 2;
}

void TestTextFileStream::changeWhileReadIsNoted()
{
    QFETCH(int, change);
    const QString path = m_dir->filePath(u"changing.txt"_qs);
    // This makes 500 bytes, far more than one piece of 16.
    QVERIFY(testing::writeBytes(path, QByteArray("word ").repeated(100)));
    TextReadOptions options;
    options.pieceBytes = 16;
    options.codePage = m_codePage.get();
    TextFileStream stream(path, options);
    QString piece;
    // One piece has to be read before the change, so that the file alters under a stream already
    // at work.
    QVERIFY(stream.next(piece));
    if (change == 1) {
        // The file object closes at the end of this block, which puts its ten bytes on disk before
        // the reading goes on.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("more words");
    } else if (change == 2) {
        // The new end at 100 lies behind the first piece but well before the 500 bytes the file
        // had when it was opened.
        QVERIFY(QFile::resize(path, 100));
    }
    // The notes are compared after the stream has run to its end.
    while (stream.next(piece)) { }
    QCOMPARE(stream.notes().changedWhileRead, change != 0);
    QCOMPARE(decodingLogLines(path, stream.notes()).size(), change != 0 ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestTextFileStream)
#include "tst_textfilestream.moc"
