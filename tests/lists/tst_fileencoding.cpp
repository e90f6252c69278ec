/*
 * Checks how bytes become text under a named encoding, under detection, after a byte-order mark
 * and under a system code page. For the named and detected cases, a known text goes through the
 * external iconv tool, and decodeTextFileBytes must give the same text back. The other tests spell
 * their bytes out by hand or encode them with Qt. Besides the text, most tests check the
 * TextFileReading filled in by the call, since its flags and report tell how the text was reached.
 * The iconv path and the scratch folder are shared by the tests and set up before the first of
 * them runs.
 */
#include "ListsTestSupport.h"
#include "TestFiles.h"
#include "lists/EncodingDetector.h"
#include "lists/FileEncoding.h"
#include "lists/TextFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace lexo;

namespace {

// Persian as Windows-1256 writes it: that code page has ARABIC LETTER YEH
// and no FARSI YEH, so Persian text in it carries the Arabic letter.
QString persianAsWindows1256Has()
{
    // A FARSI YEH left in the text would make iconv fail on Windows-1256, and the row would be
    // skipped instead of tested.
    return fixture(QStringLiteral("udhr-fa.txt")).replace(QChar(0x06CC), QChar(0x064A));
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class TestFileEncoding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void namedEncodings_data();
    void namedEncodings();
    void detection_data();
    void detection();
    void textThatDoesNotDecodeSaysSo_data();
    void textThatDoesNotDecodeSaysSo();
    void aByteOrderMarkDecidesWhateverTheChoice();
    void systemCodePageIsTheReadingRule_data();
    void systemCodePageIsTheReadingRule();
    void namesOfTheChoices();
    void textBoxFileInAnEncoding();

private:
    // The text in `encoding`, made by iconv as a user's tools would.
    QByteArray iconvBytes(const QString &text, const QString &encoding);

    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    // Empty when no iconv is on the search path; the tests that need it then skip their rows.
    QString m_iconv;
};

void TestFileEncoding::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
}

// Every failure gives an empty array: no iconv, an unwritable source file, a timeout or a
// conversion error. No row uses an empty text, so callers can take empty to mean "skip".
QByteArray TestFileEncoding::iconvBytes(const QString &text, const QString &encoding)
{
    if (m_iconv.isEmpty())
        return QByteArray();
    // Each call overwrites the same file, which works because the call waits for iconv before it
    // returns.
    const QString source = m_dir.filePath(QStringLiteral("source.txt"));
    if (!testing::writeBytes(source, text.toUtf8()))
        return QByteArray();
    QProcess iconv;
    iconv.start(m_iconv, { QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), encoding, source });
    // waitForFinished also returns false when the process never started. The exit code matters
    // because iconv may have written part of the text before it met a character the target lacks.
    if (!iconv.waitForFinished(30000) || iconv.exitStatus() != QProcess::NormalExit || iconv.exitCode() != 0)
        return QByteArray();
    return iconv.readAllStandardOutput();
}

void TestFileEncoding::namedEncodings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconvName");
    QTest::addColumn<QString>("choice");

    QTest::newRow("Persian in Windows-1256")
        << persianAsWindows1256Has() << QStringLiteral("WINDOWS-1256") << QStringLiteral("windows-1256");
    QTest::newRow("Arabic in Windows-1256")
        << fixture(QStringLiteral("udhr-ar.txt")) << QStringLiteral("WINDOWS-1256") << QStringLiteral("windows-1256");
    QTest::newRow("Arabic in ISO-8859-6")
        << fixture(QStringLiteral("udhr-ar.txt")) << QStringLiteral("ISO-8859-6") << QStringLiteral("ISO-8859-6");
    // iconv writes no mark when the byte order is part of the name, so only the choice tells the
    // decoder the order. The lower-case choice also checks that case is ignored.
    QTest::newRow("Persian in UTF-16BE without a mark")
        << fixture(QStringLiteral("udhr-fa.txt")) << QStringLiteral("UTF-16BE") << QStringLiteral("utf-16be");
    QTest::newRow("Persian in UTF-8 without a mark")
        << fixture(QStringLiteral("udhr-fa.txt")) << QStringLiteral("UTF-8") << QStringLiteral("UTF-8");
}

void TestFileEncoding::namedEncodings()
{
    QFETCH(QString, text);
    QFETCH(QString, iconvName);
    QFETCH(QString, choice);
    const QByteArray bytes = iconvBytes(text, iconvName);
    if (bytes.isEmpty())
        QSKIP("iconv cannot make the file here");

    FileEncoding encoding;
    QVERIFY(FileEncoding::fromName(choice, encoding));
    TextFileReading reading;
    QCOMPARE(decodeTextFileBytes(bytes, encoding, reading), text);
    QVERIFY(reading.clean);
    QVERIFY(!reading.detected);
    QVERIFY(!reading.byMark);
    // The report must use the encoding's own spelling, not the one typed: a choice of "utf-16be"
    // is compared through encoding.name().
    QCOMPARE(reading.report(), QStringLiteral("Encoding : %1.").arg(encoding.name()));
}

void TestFileEncoding::detection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconvName");
    QTest::addColumn<QString>("detected");

    QTest::newRow("Persian, Windows-1256")
        << persianAsWindows1256Has() << QStringLiteral("WINDOWS-1256") << QStringLiteral("windows-1256");
    QTest::newRow("Arabic, Windows-1256")
        << fixture(QStringLiteral("udhr-ar.txt")) << QStringLiteral("WINDOWS-1256") << QStringLiteral("windows-1256");
    QTest::newRow("Arabic, ISO-8859-6") << fixture(QStringLiteral("udhr-ar.txt")) << QStringLiteral("ISO-8859-6")
                                        << QStringLiteral("ISO-8859-6");
    QTest::newRow("Persian, UTF-8 without a mark")
        << fixture(QStringLiteral("udhr-fa.txt")) << QStringLiteral("UTF-8") << QStringLiteral("UTF-8");
    QTest::newRow("Arabic, UTF-16LE without a mark")
        << fixture(QStringLiteral("udhr-ar.txt")) << QStringLiteral("UTF-16LE") << QStringLiteral("UTF-16LE");
    // ASCII bytes are the same in UTF-8, so UTF-8 is the expected answer for them.
    QTest::newRow("plain ASCII") << QStringLiteral("Hello & Welcome\nto a text of ASCII only.\n")
                                 << QStringLiteral("ASCII") << QStringLiteral("UTF-8");
}

void TestFileEncoding::detection()
{
    QFETCH(QString, text);
    QFETCH(QString, iconvName);
    QFETCH(QString, detected);
    const QByteArray bytes = iconvBytes(text, iconvName);
    if (bytes.isEmpty())
        QSKIP("iconv cannot make the file here");

    TextFileReading reading;
    QCOMPARE(decodeTextFileBytes(bytes, FileEncoding::automatic(), reading), text);
    QCOMPARE(reading.encoding, detected);
    QVERIFY(reading.detected);
    QVERIFY(reading.clean);
    QVERIFY(reading.confidence > 0 && reading.confidence <= 100);
    // Only the start is compared, so the rest of the detection note can change without breaking
    // this test.
    QVERIFY(reading.report().startsWith(QStringLiteral("Encoding : %1 (detected, ").arg(detected)));
}

void TestFileEncoding::textThatDoesNotDecodeSaysSo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("report");

    // ک (0x98) and ف (0xDD) in Windows-1256; ISO-8859-6 has neither byte
    // as a letter, and UTF-8 takes neither alone.
    QTest::newRow("Windows-1256 read as ISO-8859-6")
        << QByteArray("\xDD\x98") << QStringLiteral("ISO-8859-6") << QStringLiteral("\uFFFD\u0098")
        << QStringLiteral("Encoding : ISO-8859-6. 1 byte replaced by U+FFFD, not valid in ISO-8859-6.");
    // C7 opens a two-byte sequence, but E1 cannot continue it, and E1 itself has nothing after it.
    // Each is replaced separately, hence two U+FFFD and a count of 2.
    QTest::newRow("Windows-1256 read as UTF-8")
        << QByteArray("a\xC7\xE1") << QStringLiteral("UTF-8") << QStringLiteral("a\uFFFD\uFFFD")
        << QStringLiteral("Encoding : UTF-8. 2 bytes replaced by U+FFFD, not valid in UTF-8.");
    // The mark overrides the windows-1256 choice. The null QString as expected text tells the test
    // to require an empty result.
    QTest::newRow("UTF-8 mark, then a bad byte")
        << QByteArray("\xEF\xBB\xBF\xFF") << QStringLiteral("windows-1256") << QString()
        << QStringLiteral("Encoding : UTF-8 (byte-order mark). The bytes after the mark are not valid UTF-8: "
                          "the text is empty.");
    // The literal is split because "\xFE" followed directly by "a" would be read as one longer hex
    // escape. The length 5 is given because the text holds a zero byte: two bytes of mark, two for
    // "a", and a lone "b" that is dropped.
    QTest::newRow("UTF-16 mark, odd length")
        << QByteArray("\xFF\xFE"
                      "a\0b",
               5)
        << QStringLiteral("auto") << QStringLiteral("a")
        << QStringLiteral("Encoding : UTF-16LE (byte-order mark). The file ends in half a character, which is left "
                          "out.");
    // Without a mark the odd byte is left out the same way, and said so.
    QTest::newRow("UTF-16LE chosen, odd length")
        << QByteArray("a\0b\0c", 5) << QStringLiteral("UTF-16LE") << QStringLiteral("ab")
        << QStringLiteral("Encoding : UTF-16LE. The file ends in half a character, which is left out.");
}

void TestFileEncoding::textThatDoesNotDecodeSaysSo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, choice);
    QFETCH(QString, expected);
    QFETCH(QString, report);
    FileEncoding encoding;
    QVERIFY(FileEncoding::fromName(choice, encoding));
    TextFileReading reading;
    const QString text = decodeTextFileBytes(bytes, encoding, reading);
    QVERIFY(!reading.clean);
    QCOMPARE(reading.report(), report);
    // Without a mark the file is read, and what was lost is a warning.
    QCOMPARE(reading.warning(QString()).isEmpty(), reading.byMark);
    if (!expected.isNull())
        QCOMPARE(text, expected);
    else
        QVERIFY(text.isEmpty());
}

void TestFileEncoding::aByteOrderMarkDecidesWhateverTheChoice()
{
    const QString persian = QStringLiteral("کتاب");
    const QByteArray marked = QByteArray("\xEF\xBB\xBF") + persian.toUtf8();
    // Goes through all the offered names, so a newly offered encoding is covered without a change
    // here.
    for (const QString &choice : offeredEncodingNames()) {
        FileEncoding encoding;
        QVERIFY(FileEncoding::fromName(choice, encoding));
        TextFileReading reading;
        QCOMPARE(decodeTextFileBytes(marked, encoding, reading), persian);
        QVERIFY(reading.clean);
        // The system choice must decode the same text, but the wording of its report is not
        // checked here.
        if (!encoding.isSystemCodePage())
            QCOMPARE(reading.report(), QStringLiteral("Encoding : UTF-8 (byte-order mark)."));
    }
}

void TestFileEncoding::systemCodePageIsTheReadingRule_data()
{
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("UTF-8 page, Persian") << QByteArray("UTF-8") << QByteArray("\xDA\xA9\xD8\xAA\xD8\xA7\xD8\xA8");
    QTest::newRow("UTF-8 page, bad byte") << QByteArray("UTF-8") << QByteArray("a\xFF");
    QTest::newRow("Windows-1256 page") << QByteArray("WINDOWS-1256") << QByteArray("\xDD\x98\xC7\xC8");
    QTest::newRow("ASCII page") << QByteArray("ANSI_X3.4-1968") << QByteArray("a\xE9");
    QTest::newRow("UTF-16LE mark") << QByteArray("UTF-8")
                                   << QByteArray("\xFF\xFE"
                                                 "a\0",
                                          4);
    QTest::newRow("bad UTF-8 after its mark") << QByteArray("UTF-8") << QByteArray("\xEF\xBB\xBF\xC0");
}

// Decodes the same bytes through both overloads, with a default FileEncoding and with none, and
// requires equal results. The page is passed in, so the outcome does not hang on the locale of the
// machine.
void TestFileEncoding::systemCodePageIsTheReadingRule()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, bytes);
    const auto page = makeCodePage(codePage);
    TextFileReading reading;
    const QString text = decodeTextFileBytes(bytes, FileEncoding(), reading, *page);
    const QString rule = decodeTextFileBytes(bytes, nullptr, *page);
    QCOMPARE(text, rule);
    // QString's comparison treats null and empty as equal, so the line above would miss a
    // difference between them.
    QCOMPARE(text.isNull(), rule.isNull());
}

void TestFileEncoding::namesOfTheChoices()
{
    const QStringList offered = offeredEncodingNames();
    for (const char *name :
        { "system", "auto", "UTF-8", "windows-1256", "ISO-8859-6", "CP864", "UTF-16LE", "UTF-16BE" })
        QVERIFY2(offered.contains(QLatin1String(name)), name);
    QCOMPARE(offered.first(), QStringLiteral("system"));
    QVERIFY(FileEncoding().isSystemCodePage());

    FileEncoding encoding;
    QVERIFY(FileEncoding::fromName(QStringLiteral("AUTO"), encoding));
    QVERIFY(encoding.isAutomatic());
    QVERIFY(FileEncoding::fromName(QStringLiteral("Windows-1256"), encoding));
    QCOMPARE(encoding.name(), QStringLiteral("windows-1256"));
    QVERIFY(FileEncoding::fromName(QStringLiteral("cp864"), encoding));
    QCOMPARE(encoding.name(), QStringLiteral("CP864"));
    QVERIFY(!FileEncoding::fromName(QStringLiteral("no-such-encoding"), encoding));
    QVERIFY(!FileEncoding::fromName(QString(), encoding));
    QVERIFY(!FileEncoding::fromName(QStringLiteral("UTF 8"), encoding));
    // The three failed lookups above must leave their output argument untouched, so it still holds
    // CP864 from the last one that succeeded.
    QCOMPARE(encoding.name(), QStringLiteral("CP864"));
    // CP720 is tested only where it is offered; elsewhere this part is passed over without a
    // failure.
    if (offered.contains(QStringLiteral("CP720"))) {
        // DOS Arabic, by the converter's own table.
        QVERIFY(FileEncoding::fromName(QStringLiteral("cp720"), encoding));
        QCOMPARE(encoding.name(), QStringLiteral("CP720"));
        const QString arabic = QStringLiteral("سلام عليكم");
        QStringEncoder encoder("IBM720");
        const QByteArray dos = encoder.encode(arabic);
        QVERIFY(!encoder.hasError());
        // One byte per character: the ten characters, space included, must give ten bytes. This
        // shows that a single-byte table was used before the decoder is tried on the result.
        QCOMPARE(dos.size(), arabic.size());
        TextFileReading reading;
        QCOMPARE(decodeTextFileBytes(dos, encoding, reading), arabic);
        QVERIFY(reading.clean);
    }
}

void TestFileEncoding::textBoxFileInAnEncoding()
{
    const QString path = m_dir.filePath(QStringLiteral("box.txt"));
    // ‹سلام␊دنیا› with Windows-1256 letters (dunya with ARABIC LETTER YEH).
    QVERIFY(testing::writeBytes(path, QByteArray("\xD3\xE1\xC7\xE3\n\xCF\xE4\xED\xC7")));
    FileEncoding encoding;
    QVERIFY(FileEncoding::fromName(QStringLiteral("windows-1256"), encoding));
    TextFileReading reading;
    // The lone LF in the file comes back as CR LF, so nine bytes give ten characters.
    QCOMPARE(readTextBoxFile(path, encoding, reading), QStringLiteral("سلام\r\nدنيا"));
    QCOMPARE(reading.encoding, QStringLiteral("windows-1256"));

    const QString missing = m_dir.filePath(QStringLiteral("missing.txt"));
    // The lambda lets failureOf catch the error and return its message. Only the beginning is
    // compared, leaving the path and the reason open.
    const QString failure = testing::failureOf([&] { readTextBoxFile(missing, encoding, reading); });
    QVERIFY2(failure.startsWith(QStringLiteral("Cannot open file \"")), qPrintable(failure));
}

// Runs without a GUI application, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestFileEncoding)
#include "tst_fileencoding.moc"
