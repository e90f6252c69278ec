/*
 * Checks the path of list text between disk and memory: bytes are decoded by their mark or a code
 * page, then split into lines or normalised for a text box, and text is encoded and written back
 * as it stands. The first tests call the conversions on data in memory; the later ones go through
 * real files in temporary folders. Expected failures are caught by failureOf and compared as
 * message text. Several tests share the folder m_dir, so the order of the slots matters, and Qt
 * Test runs them in the order of declaration.
 */
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "ListsTestSupport.h"
#include "TestFiles.h"
#include "lists/CodePage.h"
#include "lists/TextFile.h"
#include "text/Failure.h"

using namespace lexo;
using testing::CurrentDirectory;
using testing::failureOf;
using testing::readBytes;
using testing::writeBytes;

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systemCodePageFollowsLocale();
    void unknownCodePageFails();

    void decode_data();
    void decode();

    void encode_data();
    void encode();

    void splitLines_data();
    void splitLines();

    void joinLines_data();
    void joinLines();

    void normaliseLineBreaks_data();
    void normaliseLineBreaks();

    // This has to stay ahead of the other tests that put files into m_dir: it lists the folder and
    // accepts only out.txt there, so a file left by an earlier test would fail it.
    void writeIsByteForByte_data();
    void writeIsByteForByte();
    void writeThenReadRoundTrips_data();
    void writeThenReadRoundTrips();

    void openErrors_data();
    void openErrors();
    void createErrors_data();
    void createErrors();
    void failedWriteLeavesOldFileWhole();
    void saveKeepsPermissions();

    void namesMatchIgnoringAsciiCase_data();
    void namesMatchIgnoringAsciiCase();
    void saveUsesExistingNameOrItsOwn();

    void textBoxFileIsNormalised();
    void textBoxCapacityIsEnforced_data();
    void textBoxCapacityIsEnforced();

private:
    // One folder serves the whole run and is removed with the test object. Files left by one row
    // are still there for the next, so a test that checks a folder's full contents after others
    // have used m_dir needs a folder of its own.
    QTemporaryDir m_dir;
};

void TestTextFile::systemCodePageFollowsLocale()
{
    // The expected system page holds only for this locale. QSKIP returns from the function, so
    // under another locale none of the comparisons below are made.
    if (qgetenv("LC_ALL") != "C.UTF-8")
        QSKIP("runs under the test environment's LC_ALL=C.UTF-8");
    QCOMPARE(ansiCodePage().name(), QByteArray("UTF-8"));
    // Another page belongs to whoever made it; the system's stays as it is.
    const auto page = makeCodePage("WINDOWS-1256");
    QCOMPARE(page->name(), QByteArray("WINDOWS-1256"));
    QCOMPARE(ansiCodePage().name(), QByteArray("UTF-8"));
}

void TestTextFile::unknownCodePageFails()
{
    // The failure comes from making the page, before any text is converted, and its message quotes
    // the name that was asked for.
    QCOMPARE(failureOf([] { makeCodePage("NO-SUCH-CODE-PAGE"); }),
        QStringLiteral("Unknown code page \"NO-SUCH-CODE-PAGE\""));
}

// Marked rows name UTF-8 as the code page even where the data is UTF-16, which shows that the mark
// decides. The two ways also differ on faulty UTF-8: after a mark a fault gives empty text, while
// the UTF-8 code page puts U+FFFD in place of the bad bytes and keeps the rest.
void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");

    // Byte-order marks, tested in the order FF FE, FE FF, EF BB BF.
    QTest::newRow("empty file") << QByteArray("UTF-8") << QByteArray() << QString();
    QTest::newRow("UTF-16 LE mark only") << QByteArray("UTF-8") << bytes("\xFF\xFE") << QString();
    QTest::newRow("UTF-16 BE mark only") << QByteArray("UTF-8") << bytes("\xFE\xFF") << QString();
    QTest::newRow("UTF-8 mark only") << QByteArray("UTF-8") << bytes("\xEF\xBB\xBF") << QString();
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the letter a is one. The bytes 61 00 27 06 are two little-endian units, U+0061
    // and U+0627.
    QTest::newRow("UTF-16 LE") << QByteArray("UTF-8")
                               << bytes("\xFF\xFE"
                                        "a\0\x27\x06")
                               << u16(u"a\u0627");
    QTest::newRow("UTF-16 BE") << QByteArray("UTF-8")
                               << bytes("\xFE\xFF"
                                        "\0a\x06\x27")
                               << u16(u"a\u0627");
    // Once FF FE has set the byte order, the next two bytes are text: FE FF read low byte first is
    // the unit U+FFFE, not a second mark.
    QTest::newRow("FF FE wins over a following FE FF")
        << QByteArray("UTF-8") << bytes("\xFF\xFE\xFE\xFF") << u16(u"\uFFFE");
    QTest::newRow("UTF-8 mark is skipped")
        << QByteArray("UTF-8") << bytes("\xEF\xBB\xBF\xD8\xA7\xD8\xB2") << u16(u"\u0627\u0632");
    QTest::newRow("UTF-8 four-byte sequence")
        << QByteArray("UTF-8") << bytes("\xEF\xBB\xBF\xF0\x9F\x98\x80") << u16(u"\U0001F600");
    // The second EF BB BF is decoded like any other three-byte sequence and stays in the text as
    // U+FEFF.
    QTest::newRow("only the first mark is skipped") << QByteArray("UTF-8")
                                                    << bytes("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                             "a")
                                                    << u16(u"\uFEFFa");

    // Strict UTF-8 after the mark: any fault empties the whole text.
    QTest::newRow("UTF-8 mark then FF") << QByteArray("UTF-8") << bytes("\xEF\xBB\xBF\xFF") << QString();
    // C0 AF spells the slash 2F in two bytes where one is enough, which UTF-8 forbids. The valid
    // "ab" before it is lost as well.
    QTest::newRow("UTF-8 overlong slash") << QByteArray("UTF-8")
                                          << bytes("\xEF\xBB\xBF"
                                                   "ab\xC0\xAF")
                                          << QString();
    QTest::newRow("UTF-8 overlong three bytes")
        << QByteArray("UTF-8") << bytes("\xEF\xBB\xBF\xE0\x80\xAF") << QString();
    // ED A0 80 would decode to U+D800, a surrogate, which has no place in UTF-8.
    QTest::newRow("UTF-8 encoded surrogate") << QByteArray("UTF-8") << bytes("\xEF\xBB\xBF\xED\xA0\x80") << QString();
    // F4 90 80 80 would be U+110000, the first value past the end of Unicode.
    QTest::newRow("UTF-8 above U+10FFFF") << QByteArray("UTF-8") << bytes("\xEF\xBB\xBF\xF4\x90\x80\x80") << QString();
    // E2 announces three bytes but only two are present, so a text cut off in the middle of a
    // character also comes out empty.
    QTest::newRow("UTF-8 truncated at the end") << QByteArray("UTF-8")
                                                << bytes("\xEF\xBB\xBF"
                                                         "abc\xE2\x82")
                                                << QString();
    QTest::newRow("UTF-8 stray continuation byte") << QByteArray("UTF-8")
                                                   << bytes("\xEF\xBB\xBF"
                                                            "a\x80"
                                                            "b")
                                                   << QString();
    QTest::newRow("UTF-8 lead byte without continuation") << QByteArray("UTF-8")
                                                          << bytes("\xEF\xBB\xBF\xD8"
                                                                   "a")
                                                          << QString();

    // UTF-16: an odd last byte is ignored, surrogates are taken unchanged.
    QTest::newRow("UTF-16 LE odd length") << QByteArray("UTF-8")
                                          << bytes("\xFF\xFE"
                                                   "a\0b")
                                          << u16(u"a");
    // After the mark come 00 61 00: the first two bytes make the letter a, and the third has no
    // partner.
    QTest::newRow("UTF-16 BE odd length") << QByteArray("UTF-8") << bytes("\xFE\xFF\0a\0") << u16(u"a");
    QTest::newRow("UTF-16 LE mark and one byte") << QByteArray("UTF-8")
                                                 << bytes("\xFF\xFE"
                                                          "a")
                                                 << QString();
    // The units are D800, 0061 and DC00. The letter in between matters: side by side the two
    // surrogates would form the valid pair for U+10000 and the row would test nothing unpaired.
    QTest::newRow("UTF-16 LE unpaired surrogates kept") << QByteArray("UTF-8")
                                                        << bytes("\xFF\xFE\x00\xD8"
                                                                 "a\0\x00\xDC")
                                                        << u16(u"\xD800"
                                                               u"a"
                                                               u"\xDC00");
    // Decoding keeps the zero unit and what follows it. The cut at U+0000 is made later, by
    // splitLines and normaliseLineBreaks.
    QTest::newRow("UTF-16 keeps U+0000") << QByteArray("UTF-8")
                                         << bytes("\xFF\xFE"
                                                  "a\0\0\0b\0")
                                         << u16(u"a\0b");

    // No mark: the ANSI code page, and never a guess from the content.
    QTest::newRow("UTF-8 without mark in UTF-8")
        << QByteArray("UTF-8") << bytes("\xD8\xA7\xD8\xB2") << u16(u"\u0627\u0632");
    // The same bytes as in the row above, valid as UTF-8, are taken one at a time here: D8 gives
    // U+0637, A7 gives U+00A7 and B2 gives U+00B2.
    QTest::newRow("UTF-8 without mark in 1256 is four characters")
        << QByteArray("WINDOWS-1256") << bytes("\xD8\xA7\xD8\xB2") << u16(u"\u0637\u00A7\u0637\u00B2");
    QTest::newRow("1256 Persian word") << QByteArray("WINDOWS-1256") << bytes("\xC7\xD2") << u16(u"\u0627\u0632");
    QTest::newRow("1256 euro sign") << QByteArray("WINDOWS-1256") << bytes("\x80") << u16(u"\u20AC");
    QTest::newRow("ANSI first byte 00") << QByteArray("WINDOWS-1256") << bytes("\0ab") << u16(u"\0ab");
    // A mark needs both of its bytes. With FF missing, FE is an ordinary character of the page,
    // the right-to-left mark U+200F.
    QTest::newRow("FE alone is not a mark") << QByteArray("WINDOWS-1256") << bytes("\xFE") << u16(u"\u200F");
    // Here each bad byte gets its own U+FFFD: one for FF, two for C0 AF and two for the unfinished
    // E2 82. A decoder that gave one replacement for a whole faulty sequence would fail this row.
    QTest::newRow("invalid bytes in the UTF-8 code page") << QByteArray("UTF-8")
                                                          << bytes("a\xFF"
                                                                   "b\xC0\xAF"
                                                                   "c\xE2\x82")
                                                          << u16(u"a\uFFFDb\uFFFD\uFFFDc\uFFFD\uFFFD");
    QTest::newRow("UTF-8 code page keeps a mark inside the text") << QByteArray("UTF-8")
                                                                  << bytes("a\xEF\xBB\xBF"
                                                                           "b")
                                                                  << u16(u"a\uFEFFb");
    // EF BF BF is the correct encoding of U+FFFF. A noncharacter is still a valid code point, so
    // it must not be replaced as a fault.
    QTest::newRow("UTF-8 code page keeps noncharacters")
        << QByteArray("UTF-8") << bytes("\xEF\xBF\xBF\xF0\x9F\x98\x80") << u16(u"\uFFFF\U0001F600");
    // ASCII ends at 7F, so 80 and FF are each replaced by one U+FFFD while the letters around them
    // stay.
    QTest::newRow("high bytes in the C locale's ASCII") << QByteArray("ANSI_X3.4-1968")
                                                        << bytes("a\x80\xFF"
                                                                 "b")
                                                        << u16(u"a\uFFFD\uFFFDb");
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);

    const auto page = makeCodePage(codePage);
    const QString text = decodeTextFileBytes(input, nullptr, *page);
    QCOMPARE(text, expected);
    QVERIFY(!text.isNull() || expected.isEmpty());
}

void TestTextFile::encode_data()
{
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("1256 Persian") << QByteArray("WINDOWS-1256") << u16(u"\u0627\u0632 a\r\n")
                                  << bytes("\xC7\xD2 a\r\n");
    QTest::newRow("1256 lacks Cyrillic") << QByteArray("WINDOWS-1256") << u16(u"a\u0436b") << bytes("a?b");
    // U+1F600 is two code units in a QString but one character, so it must become one question
    // mark and not two.
    QTest::newRow("1256 lacks a pair: one ?") << QByteArray("WINDOWS-1256") << u16(u"a\U0001F600b") << bytes("a?b");
    QTest::newRow("1256 lone surrogate") << QByteArray("WINDOWS-1256")
                                         << u16(u"a\xD800"
                                                u"b")
                                         << bytes("a?b");
    // The high surrogate is the last unit, so there is no following one to pair it with; it still
    // yields exactly one question mark.
    QTest::newRow("1256 lone surrogate at the end") << QByteArray("WINDOWS-1256") << u16(u"a\xD800") << bytes("a?");
    QTest::newRow("UTF-8 Persian") << QByteArray("UTF-8") << u16(u"\u0627\u0632") << bytes("\xD8\xA7\xD8\xB2");
    QTest::newRow("UTF-8 pair") << QByteArray("UTF-8") << u16(u"\U0001F600") << bytes("\xF0\x9F\x98\x80");
    // A lone surrogate has no valid UTF-8 form. It is written as a question mark, as in the other
    // pages, and not as the three bytes of U+FFFD.
    QTest::newRow("UTF-8 lone surrogate") << QByteArray("UTF-8")
                                          << u16(u"a\xDC00"
                                                 u"b")
                                          << bytes("a?b");
    QTest::newRow("UTF-8 keeps U+0000") << QByteArray("UTF-8") << u16(u"a\0b") << bytes("a\0b");
    QTest::newRow("ASCII lacks Persian") << QByteArray("ANSI_X3.4-1968") << u16(u"\u0627\u0632.") << bytes("??.");
    QTest::newRow("empty") << QByteArray("WINDOWS-1256") << QString() << QByteArray();
}

void TestTextFile::encode()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(makeCodePage(codePage)->fromUnicode(text), expected);
}

// A line end closes the line before it and does not open a new one. So "a\r\n" is one line,
// "a\r\n\r\n" is two with the second empty, and empty text has none.
void TestTextFile::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << u16(u"a\r\nb") << QStringList { "a", "b" };
    QTest::newRow("lone CR") << u16(u"a\rb") << QStringList { "a", "b" };
    QTest::newRow("lone LF") << u16(u"a\nb") << QStringList { "a", "b" };
    // Only CR followed by LF counts as one line end. In the reverse order LF closes "a" and CR
    // closes an empty line.
    QTest::newRow("LF CR is two line ends") << u16(u"a\n\rb") << QStringList { "a", "", "b" };
    // The first CR stands alone and the second pairs with the LF, which makes two line ends and
    // not three.
    QTest::newRow("CR CR LF") << u16(u"a\r\r\nb") << QStringList { "a", "", "b" };
    QTest::newRow("final line end adds nothing") << u16(u"a\r\nb\r\n") << QStringList { "a", "b" };
    QTest::newRow("final lone CR") << u16(u"a\r") << QStringList { "a" };
    QTest::newRow("blank last line") << u16(u"a\r\n\r\n") << QStringList { "a", "" };
    QTest::newRow("line end alone") << u16(u"\r\n") << QStringList { "" };
    QTest::newRow("empty text") << QString() << QStringList {};
    QTest::newRow("empty line between") << u16(u"a\r\n\r\nb") << QStringList { "a", "", "b" };
    QTest::newRow("spaces kept") << u16(u" the \r\n   ") << QStringList { " the ", "   " };
    QTest::newRow("duplicates kept") << u16(u"x\ny\nx") << QStringList { "x", "y", "x" };
    QTest::newRow("U+0000 ends the text") << u16(u"a\0b") << QStringList { "a" };
    QTest::newRow("U+0000 after a line end") << u16(u"a\r\n\0b") << QStringList { "a" };
    // Nothing comes before the zero unit, so the result is an empty list, not a list with one
    // empty line.
    QTest::newRow("U+0000 first") << u16(u"\0a\r\nb") << QStringList {};
    // These characters have 0D or 0A as one of their bytes, and U+0D0A has both. Line ends must be
    // sought among whole code units; a search by bytes would split here.
    QTest::newRow("U+060D and U+010A are characters")
        << u16(u"\u060D\u010A\r\n\u0D0A") << QStringList { u16(u"\u060D\u010A"), u16(u"\u0D0A") };
}

void TestTextFile::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(lexo::splitLines(text), lines);
}

// CR LF follows each entry, the last one included. This keeps a list of one empty entry, "\r\n",
// distinct from an empty list, "".
void TestTextFile::joinLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("two entries") << QStringList { "a", "b" } << u16(u"a\r\nb\r\n");
    QTest::newRow("one empty entry") << QStringList { "" } << u16(u"\r\n");
    QTest::newRow("empty list") << QStringList {} << QString();
    QTest::newRow("spaces and duplicates") << QStringList { " a", "a", "a " } << u16(u" a\r\na\r\na \r\n");
}

void TestTextFile::joinLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QCOMPARE(lexo::joinLines(lines), text);
    // Splitting must undo joining. That holds for entries without CR, LF or U+0000, as in these
    // rows; an entry "a\nb" would come back as two.
    QCOMPARE(lexo::splitLines(lexo::joinLines(lines)), lines);
}

// Lone CR and lone LF become CR LF, and existing CR LF pairs are left alone. Unlike joinLines,
// nothing is added at the end: "a\r\nb" stays without a final line end.
void TestTextFile::normaliseLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("CR LF stays") << u16(u"a\r\nb") << u16(u"a\r\nb");
    QTest::newRow("lone LF") << u16(u"a\nb") << u16(u"a\r\nb");
    QTest::newRow("lone CR") << u16(u"a\rb") << u16(u"a\r\nb");
    QTest::newRow("LF CR") << u16(u"a\n\rb") << u16(u"a\r\n\r\nb");
    QTest::newRow("CR CR LF") << u16(u"a\r\r\nb") << u16(u"a\r\n\r\nb");
    QTest::newRow("trailing CR") << u16(u"a\r") << u16(u"a\r\n");
    QTest::newRow("leading LF") << u16(u"\na") << u16(u"\r\na");
    // The LF before the zero unit is widened to CR LF; the zero unit and all that follows, with
    // its own LF, is dropped.
    QTest::newRow("U+0000 ends the text") << u16(u"a\nb\0c\nd") << u16(u"a\r\nb");
    QTest::newRow("U+060D untouched") << u16(u"\u060D\u010A") << u16(u"\u060D\u010A");
    QTest::newRow("empty") << QString() << QString();
}

void TestTextFile::normaliseLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(lexo::normaliseLineBreaks(text), expected);
}

void TestTextFile::writeIsByteForByte_data()
{
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no final line end added") << QByteArray("UTF-8") << u16(u"the\r\nof") << bytes("the\r\nof");
    QTest::newRow("empty text, empty file") << QByteArray("UTF-8") << QString() << QByteArray();
    // No byte-order mark is written, so a later read has to be given the same code page to get the
    // text back.
    QTest::newRow("no mark in UTF-8") << QByteArray("UTF-8") << u16(u"\u0627\u0632\r\n")
                                      << bytes("\xD8\xA7\xD8\xB2\r\n");
    QTest::newRow("1256") << QByteArray("WINDOWS-1256") << u16(u"\u0627\u0632\r\n") << bytes("\xC7\xD2\r\n");
    // Writing leaves line ends alone. Text that needs CR LF must have it before it reaches
    // writeTextFile.
    QTest::newRow("lone LF kept") << QByteArray("UTF-8") << u16(u"a\nb") << bytes("a\nb");
}

void TestTextFile::writeIsByteForByte()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    const auto page = makeCodePage(codePage);
    const QString path = m_dir.filePath(QStringLiteral("out.txt"));
    // A longer old file must not leave a tail behind.
    QVERIFY(writeBytes(path, QByteArray(100, 'x')));
    writeTextFile(path, text, *page);
    QCOMPARE(readBytes(path), expected);
    // Only the file itself is left in the folder, no temporary beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out.txt" });
}

void TestTextFile::writeThenReadRoundTrips_data()
{
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("1256 Persian survives")
        << QByteArray("WINDOWS-1256") << u16(u"\u0627\u0632 \u06A9\u0647\r\n") << u16(u"\u0627\u0632 \u06A9\u0647\r\n");
    // The Cyrillic letter is already a question mark in the file, so the loss happens on writing
    // and no choice of page on reading can restore it.
    QTest::newRow("1256 loses Cyrillic") << QByteArray("WINDOWS-1256") << u16(u"\u0436\u0627") << u16(u"?\u0627");
    QTest::newRow("UTF-8 keeps everything")
        << QByteArray("UTF-8") << u16(u"\u0436\u0627\U0001F600") << u16(u"\u0436\u0627\U0001F600");
}

void TestTextFile::writeThenReadRoundTrips()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QString, text);
    QFETCH(QString, readBack);

    const auto page = makeCodePage(codePage);
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.txt"));
    writeTextFile(path, text, *page);
    QCOMPARE(readTextFile(path, nullptr, *page), readBack);
}

void TestTextFile::openErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("missing") << QStringLiteral("missing.list") << QStringLiteral("No such file or directory");
    QTest::newRow("a folder") << QStringLiteral("folder.list") << QStringLiteral("Is a directory");
    // The parent exists but is a regular file, which the system reports differently from a missing
    // path.
    QTest::newRow("under a file") << QStringLiteral("plain.txt/x.list") << QStringLiteral("Not a directory");
}

void TestTextFile::openErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, description);

    // Runs again for each row in the shared folder. mkpath also succeeds when the folder exists,
    // where mkdir would report failure from the second row on.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.list")));
    QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("plain.txt")), "x"));
    const QString path = m_dir.filePath(name);
    // Giving both values to one arg call fills the two places in a single pass, so a percent sign
    // with a digit in the path is not taken for a place marker.
    QCOMPARE(
        failureOf([&] { readTextFile(path); }), QStringLiteral("Cannot open file \"%1\". %2").arg(path, description));

    // A relative name is reported with its full path.
    CurrentDirectory here(m_dir.path());
    QCOMPARE(
        failureOf([&] { readTextFile(name); }), QStringLiteral("Cannot open file \"%1\". %2").arg(path, description));
}

void TestTextFile::createErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("missing folder") << QStringLiteral("nowhere/RemoveList.list")
                                    << QStringLiteral("No such file or directory");
    QTest::newRow("a folder in the way") << QStringLiteral("taken.list") << QStringLiteral("Is a directory");
    QTest::newRow("a file in place of a folder")
        << QStringLiteral("plain.txt/RemoveList.list") << QStringLiteral("Not a directory");
}

void TestTextFile::createErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, description);

    // A fresh folder for each row, because the listing below must match its whole contents.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken.list")));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("plain.txt")), "old"));
    const QString path = dir.filePath(name);
    QCOMPARE(failureOf([&] { writeTextFile(path, QStringLiteral("a\r\n")); }),
        QStringLiteral("Cannot create file \"%1\". %2").arg(path, description));

    // Nothing was created or changed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { "plain.txt", "taken.list" }));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("plain.txt"))), QByteArray("old"));
    // The listing above does not look into taken.list, so this catches a file put inside the
    // folder in place of the refused one.
    QVERIFY(QDir(dir.filePath(QStringLiteral("taken.list"))).isEmpty());
}

void TestTextFile::failedWriteLeavesOldFileWhole()
{
#ifdef Q_OS_UNIX
    // A file-size limit makes the system refuse the write part-way, as a full
    // disk would, without needing one.
    const QString path = m_dir.filePath(QStringLiteral("whole.list"));
    const QByteArray old("the\r\nof\r\n");
    QVERIFY(writeBytes(path, old));

    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write returns an error instead, which writeTextFile can report.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit keeps its value, so the process may raise the
    // soft one again without special rights.
    struct rlimit limited = saved;
    limited.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // 100000 letters need far more than the 4096 bytes allowed, so the write cannot complete.
    // failureOf keeps the failure from leaving the test before the limit is restored.
    const QString message = failureOf([&] { writeTextFile(path, QString(100000, u'x')); });
    // Limit and handler go back before the results are compared: a failed QCOMPARE returns at
    // once, and the later tests would then run with the small limit still in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    QCOMPARE(message, QStringLiteral("Stream write error"));
    QCOMPARE(readBytes(path), old);
    // QDir::Hidden is needed because a temporary name may begin with a dot, which an ordinary
    // listing leaves out.
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(!left.join(u' ').contains(QStringLiteral(".tmp")), qPrintable(left.join(u' ')));
#else
    QSKIP("needs a POSIX file-size limit");
#endif
}

void TestTextFile::saveKeepsPermissions()
{
#ifdef Q_OS_UNIX
    const QString path = m_dir.filePath(QStringLiteral("mode.list"));
    QVERIFY(writeBytes(path, "old"));
    // 0640 is neither the 0600 common for private temporary files nor the 0644 that a usual umask
    // gives, so a save that replaced the file without carrying its mode over would show.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    writeTextFile(path, QStringLiteral("new"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file-type bits that st_mode also holds and keeps the permission, set-id
    // and sticky bits.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QCOMPARE(readBytes(path), QByteArray("new"));
#else
    QSKIP("POSIX permissions");
#endif
}

// The rows need a file system that tells case apart: "A.list", "a.list" and "a.LIST" have to exist
// side by side. A trailing slash in the first column asks for a folder instead of a file.
void TestTextFile::namesMatchIgnoringAsciiCase_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");

    QTest::newRow("capitals") << QStringList { "REMOVELIST.LIST" } << "removelist.list"
                              << "REMOVELIST.LIST";
    QTest::newRow("mixed case") << QStringList { "ignoreList.list" } << "ignorelist.list"
                                << "ignoreList.list";
    QTest::newRow("exact name first") << QStringList { "A.list", "a.list", "a.LIST" } << "a.list"
                                      << "a.list";
    // With no exact match the choice must not depend on the order of the directory listing.
    // "A.list" wins because capital A (41) sorts before small a (61).
    QTest::newRow("lowest name of several") << QStringList { "a.LIST", "A.list" } << "a.list"
                                            << "A.list";
    // A name without a match comes back as it was asked for, which lets a save create the file
    // under that name.
    QTest::newRow("not found") << QStringList { "other.list" } << "removelist.list"
                               << "removelist.list";
    // The two names differ only in the case of an accented letter, and that is not folded, so the
    // existing file is not found.
    QTest::newRow("only ASCII letters fold")
        << QStringList { u16(u"\u00C9.list") } << u16(u"\u00E9.list") << u16(u"\u00E9.list");
    QTest::newRow("a folder name matches too") << QStringList { "SUB/" } << "sub"
                                               << "SUB";
}

void TestTextFile::namesMatchIgnoringAsciiCase()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, asked);
    QFETCH(QString, found);

    QTemporaryDir dir;
    for (const QString &name : existing) {
        if (name.endsWith(u'/'))
            QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
        else
            QVERIFY(writeBytes(dir.filePath(name), name.toUtf8()));
    }
    QCOMPARE(resolveFileNameIgnoringCase(dir.filePath(asked)), dir.filePath(found));
    // A relative name stays relative.
    CurrentDirectory here(dir.path());
    QCOMPARE(resolveFileNameIgnoringCase(asked), found);
    // Each file holds its own name as text, so the content read back tells which file was opened.
    // The folder row and the rows without a match have no such file to read and are passed over.
    if (!found.endsWith(QStringLiteral("SUB")) && existing.contains(found))
        QCOMPARE(readTextFile(asked), found);
}

void TestTextFile::saveUsesExistingNameOrItsOwn()
{
    // Declared before the CurrentDirectory object, so it is destroyed after it: the folder still
    // exists when that object's destructor runs.
    QTemporaryDir dir;
    CurrentDirectory here(dir.path());

    // No file yet: created with the save's own capitalisation.
    writeTextFile(QStringLiteral("RemoveList.list"), QStringLiteral("a\r\n"));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList { "RemoveList.list" });
    // Read back under the lower-case name, and saved into the same file.
    QCOMPARE(readTextFile(QStringLiteral("removelist.list")), QStringLiteral("a\r\n"));
    // A third capitalisation must reach the same file. A second entry in the listing below would
    // mean that the save had made a new file beside the old one.
    writeTextFile(QStringLiteral("REMOVELIST.LIST"), QStringLiteral("b"));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList { "RemoveList.list" });
    QCOMPARE(readBytes(QStringLiteral("RemoveList.list")), QByteArray("b"));
}

void TestTextFile::textBoxFileIsNormalised()
{
    const QString path = m_dir.filePath(QStringLiteral("box.txt"));
    // Little-endian units: a, LF, b, CR, U+0000, c. The lone LF and the lone CR each become CR LF,
    // and the zero unit cuts off the c.
    QVERIFY(writeBytes(path,
        bytes("\xFF\xFE"
              "a\0\n\0b\0\r\0\0\0c\0")));
    QCOMPARE(readTextBoxFile(path), u16(u"a\r\nb\r\n"));

    // The FF breaks the strict UTF-8 that the mark calls for, so the valid "a\nb" before it is not
    // shown either; the result is empty text, not a failure.
    QVERIFY(writeBytes(path,
        bytes("\xEF\xBB\xBF"
              "a\nb\xFF")));
    QCOMPARE(readTextBoxFile(path), QString());

    writeTextFile(path, u16(u"the\r\nof"));
    QCOMPARE(readBytes(path), QByteArray("the\r\nof"));
}

void TestTextFile::textBoxCapacityIsEnforced_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<qsizetype>("extra");
    QTest::addColumn<bool>("fits");

    // The file holds capacity + extra plain letters, then the tail.
    QTest::newRow("exactly the capacity") << QByteArray() << qsizetype(0) << true;
    QTest::newRow("one code unit more") << QByteArray() << qsizetype(1) << false;
    // Capacity - 1 letters and one LF fill the capacity exactly in the file, but the LF grows to
    // CR LF and makes capacity + 1. The limit therefore applies to the normalised text.
    QTest::newRow("a lone LF growing past it") << QByteArray("\n") << qsizetype(-1) << false;
    // The file is three bytes over the capacity, yet only capacity - 1 letters are left after the
    // cut. The length 4 is given because QByteArray would otherwise stop at the leading zero byte.
    QTest::newRow("cut short by U+0000") << QByteArray("\0abc", 4) << qsizetype(-1) << true;
}

void TestTextFile::textBoxCapacityIsEnforced()
{
    QFETCH(QByteArray, tail);
    QFETCH(qsizetype, extra);
    QFETCH(bool, fits);

    const QString path = m_dir.filePath(QStringLiteral("big.txt"));
    // Plain ASCII letters take one byte in the file and one code unit in memory, so the byte count
    // here can be set directly against the capacity.
    QVERIFY(writeBytes(path, QByteArray(textBoxCapacity() + extra, 'a') + tail));
    // A known value to start from: if the read fails, the assignment is not reached and this text
    // must still be there, as with a box that keeps its old contents.
    QString box = QStringLiteral("previous");
    const QString message = failureOf([&] { box = readTextBoxFile(path); });
    // Removed before the comparisons, because a failed one returns at once and would leave the
    // large file in the shared folder.
    QFile::remove(path);
    if (fits) {
        QCOMPARE(message, QString());
        // Holds for both rows that fit, since their tail adds nothing: it is empty in one and cut
        // off whole in the other.
        QCOMPARE(box.size(), textBoxCapacity() + extra);
    } else {
        QCOMPARE(message, QStringLiteral("Text exceeds memo capacity"));
        QCOMPARE(box, QStringLiteral("previous"));
    }
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
