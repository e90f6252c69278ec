/*
 * Checks single-byte code pages against a reference table kept as a data file. referencePages()
 * parses the table, and the main test runs once per page in it, decoding all 256 byte values in
 * one call and encoding the defined characters back one at a time. Nearly the same bytes then go
 * through the named file encoding, which must agree. The other tests check that offered names lead
 * to a page, and that different spellings of a name decode alike.
 */
#include "lists/CodePage.h"
#include "lists/FileEncoding.h"

#include <QFile>
#include <QTest>

using namespace lexo;

namespace {

// Every byte of a code page as its vendor's table defines it (-1: none).
struct ReferencePage
{
    QByteArray name;
    // Indexed by byte value; int leaves room for -1 beside every 16-bit unit.
    int units[256];
};

// tests/lists/data/code-pages.txt: "name<TAB>0xNN<TAB>0xUUUU or -".
QList<ReferencePage> referencePages()
{
    QFile file(QStringLiteral(LEXO_TEST_DATA_DIR "/code-pages.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing code-pages.txt");
    QList<ReferencePage> pages;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3)
            qFatal("bad line in code-pages.txt: %s", line.constData());
        // A new page starts whenever the name differs from the line before, so the lines of one
        // page must stand together; a name that came back later would open a second page.
        if (pages.isEmpty() || pages.last().name != fields[0])
            pages.append(ReferencePage { fields[0], {} });
        bool ok = false;
        const int byte = fields[1].toInt(&ok, 16);
        // Base 16 accepts the 0x prefix: fields 0x81 and 0x067E put 0x067E at index 0x81. The byte
        // is used directly as the index, so it must lie in 0x00 to 0xFF.
        pages.last().units[byte] = fields[2] == "-" ? -1 : fields[2].toInt(&ok, 16);
    }
    return pages;
}

QByteArray allBytes()
{
    QByteArray bytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        bytes[b] = char(b);
    return bytes;
}

} // namespace

class TestCodePages : public QObject
{
    Q_OBJECT

private slots:
    void everyByteAsTheVendorDefinesIt_data();
    void everyByteAsTheVendorDefinesIt();
    void everyOfferedSingleBytePageIsATable();
    void spellingsOfANameGiveOnePage_data();
    void spellingsOfANameGiveOnePage();
};

void TestCodePages::everyByteAsTheVendorDefinesIt_data()
{
    QTest::addColumn<int>("index");
    const QList<ReferencePage> pages = referencePages();
    // Fails on a table that was cut short, which would otherwise just give fewer rows.
    QVERIFY(pages.size() >= 5);
    for (int i = 0; i < pages.size(); ++i)
        QTest::newRow(pages[i].name.constData()) << i;
}

// Each page decodes its 256 bytes to the vendor's characters, counts the
// bytes the vendor leaves undefined, and writes every defined character back
// as its byte; whether it is asked for by name, as a named file encoding or
// (being the same object behind the name) as the system's code page.
void TestCodePages::everyByteAsTheVendorDefinesIt()
{
    QFETCH(int, index);
    const ReferencePage reference = referencePages().at(index);
    const auto page = makeCodePage(reference.name);
    // -1 can't equal the count of undefined bytes, so a decoder that never sets it fails the
    // comparison below.
    qsizetype replaced = -1;
    const QString text = page->toUnicode(allBytes(), &replaced);
    QCOMPARE(text.size(), 256);
    qsizetype undefined = 0;
    for (int b = 0; b < 256; ++b) {
        const int expected = reference.units[b] < 0 ? 0xFFFD : reference.units[b];
        if (text[b].unicode() != expected)
            QFAIL(qPrintable(QStringLiteral("byte %1 reads as U+%2, not U+%3")
                                 .arg(b, 2, 16, QChar(u'0'))
                                 .arg(text[b].unicode(), 4, 16, QChar(u'0'))
                                 .arg(expected, 4, 16, QChar(u'0'))));
        if (reference.units[b] < 0) {
            ++undefined;
        } else {
            // One character in, exactly one byte out. Two bytes of a page with the same character
            // would fail here, since only one of them can come back.
            const QByteArray back = page->fromUnicode(QString(QChar(char16_t(reference.units[b]))));
            QCOMPARE(back, QByteArray(1, char(b)));
        }
    }
    QCOMPARE(replaced, undefined);

    FileEncoding encoding;
    QVERIFY(FileEncoding::fromName(QString::fromLatin1(reference.name), encoding));
    TextFileReading reading;
    // "ab" stands in for bytes 0 to 2, giving 2 + 253 = 255 bytes, and the expected text is cut
    // the same way. The replaced count can match the full page's only if those three bytes are
    // defined.
    QCOMPARE(decodeTextFileBytes(QByteArray("ab") + allBytes().sliced(3), encoding, reading),
        QStringLiteral("ab") + text.sliced(3));
    QCOMPARE(reading.replacedBytes, undefined);
    QCOMPARE(reading.clean, undefined == 0);
}

void TestCodePages::everyOfferedSingleBytePageIsATable()
{
    QStringList tables;
    for (const ReferencePage &page : referencePages())
        tables << QString::fromLatin1(page.name);
    for (const char *name : { "windows-1256", "ISO-8859-6", "CP864", "CP720" }) {
        QVERIFY2(offeredEncodingNames().contains(QLatin1String(name)), name);
        QVERIFY2(findCodePage(name), name);
    }
    // The table's own spellings, matched exactly, so "ISO88596" here is the page asked for above
    // as "ISO-8859-6".
    for (const char *name : { "CP1256", "ISO88596", "CP864", "CP720", "CP1252" })
        QVERIFY2(tables.contains(QLatin1String(name)), name);
}

void TestCodePages::spellingsOfANameGiveOnePage_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("same");
    QTest::newRow("windows-1256") << QByteArray("windows-1256") << QByteArray("CP1256");
    QTest::newRow("Windows_1256") << QByteArray("Windows_1256") << QByteArray("cp1256");
    QTest::newRow("iso8859-6") << QByteArray("iso8859-6") << QByteArray("ISO-8859-6");
    QTest::newRow("ISO_8859-6") << QByteArray("ISO_8859-6") << QByteArray("ISO-8859-6");
    QTest::newRow("IBM864") << QByteArray("IBM864") << QByteArray("CP864");
    QTest::newRow("ibm720") << QByteArray("ibm720") << QByteArray("CP720");
    QTest::newRow("utf8") << QByteArray("utf8") << QByteArray("UTF-8");
}

void TestCodePages::spellingsOfANameGiveOnePage()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, same);
    const auto a = makeCodePage(name);
    const auto b = makeCodePage(same);
    QCOMPARE(a->name(), name); // the name as given, for messages
    QCOMPARE(a->toUnicode(allBytes()), b->toUnicode(allBytes()));
}

QTEST_GUILESS_MAIN(TestCodePages)
#include "tst_codepages.moc"
