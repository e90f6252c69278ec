// lexomander-cli through its real binary: arguments in, bytes out, exit code,
// and the database file it leaves behind.

#include "CliProcess.h"
#include "TestFiles.h"
#include "TestText.h"
#include "WordsTable.h"
#include "engine/ExportLine.h"
#include "lists/WordLists.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <memory>

using testing::units;

namespace {

// Puts the FF FE mark in front of the string's own code units, copied as they lie in memory, so
// the result is UTF-16LE on a little-endian machine. Nothing is converted on the way, so an
// unpaired surrogate survives, which toUtf8() could not carry.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    // The length is in bytes: each code unit takes two, and a character outside the basic plane is
    // two units, so four bytes.
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared. A slot ending in _data supplies
// the rows of the test of the same name, and init and cleanup run around each row. No test relies
// on what another left behind.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpDescribesTheOptions();
    void versionIsShown();
    void optionsEndAtDoubleDash();
    void usageErrors_data();
    void usageErrors();
    void linesAreTheExportFileBytes();
    void linesWithPersianMatchExportOfTheSameRows();
    void databaseKeepsTheRowsAfterTheProgramEnds();
    void dbOptionChoosesTheFile();
    void memoryStoreGivesTheSameBytesWithoutADatabase_data();
    void memoryStoreGivesTheSameBytesWithoutADatabase();
    void settings_data();
    void settings();
    void tsvEscapesItsSeparators();
    void jsonIsValidAndExact();
    void csvHasTheExplorerColumns();
    void csvCellsNeverRunAsFormulas();
    void standardInputIsDecodedLikeAFile();
    void failures_data();
    void failures();
    void killedMidPassLeavesATableOfOnePass_data();
    void killedMidPassLeavesATableOfOnePass();
    void undecodableFileFails_data();
    void undecodableFileFails();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void lossyDecodingIsWarned();
    void fileReadInPiecesGivesWhatTheWholeTextGives();
    void oneLongFileOnThreadsCountsAsOneThread_data();
    void oneLongFileOnThreadsCountsAsOneThread();
    void plainAsciiLocaleReadsUtf8();

private:
    // Not a slot, so Qt Test does not take it for a test.
    Run run(const QStringList &arguments, const QByteArray &input = QByteArray(),
        const QStringList &environment = QStringList());

    // Held by pointer because the folder is made anew for each test row, and destroying the object
    // is what removes it from disk.
    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

// Gives each test row an empty folder. Many tests check that Lexomander.mdb does not exist or hold
// exact rows, so a file left by an earlier row would spoil them.
void TestCli::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
}

// Qt Test calls this after a failed check as well, so the folder goes in either case.
void TestCli::cleanup()
{
    m_dir.reset();
}

// The binary runs with the test's folder as its working directory. Relative names in the arguments
// and the default database Lexomander.mdb therefore land there, where the tests look for them
// through m_dir.
Run TestCli::run(const QStringList &arguments, const QByteArray &input, const QStringList &environment)
{
    return runCli(m_dir->path(), arguments, input, environment);
}

// Help is a successful run: its text goes to standard output, standard error stays empty and no
// database is made.
void TestCli::helpDescribesTheOptions()
{
    const Run r = run({ "--help" });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith("Usage: lexomander-cli"));
    for (const char *option :
        { "--split", "--min-length", "--min-count", "--remove", "--ignore", "--db", "--format", "--store" })
        QVERIFY2(r.out.contains(option), option);
    QVERIFY(r.err.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath("Lexomander.mdb")));
    // The threshold's text is limited as in the window's field.
    QVERIFY(r.out.contains("--min-count TEXT      least count shown, read like the window's field:\n"
                           "                        at most 8 characters, decimal or $hex; other\n"
                           "                        text means 1; longer text is a usage error\n"));
}

// The split of 99 is out of range, as 21 already is in usageErrors, so this also shows that
// --version answers before the other values are judged.
void TestCli::versionIsShown()
{
    const Run r = run({ "--version", "--split", "99" });
    QCOMPARE(r.exitCode, 0);
    // LEXO_VERSION is joined to the text around it by the compiler, so it has to be defined as a
    // string literal.
    QCOMPARE(r.out, QByteArray("lexomander-cli " LEXO_VERSION "\n"));
    QVERIFY(r.err.isEmpty());
    QVERIFY(run({ "--help" }).out.contains("--version"));
}

// Without the double dash, a name such as -x.txt would be taken for an option, as the row "unknown
// short option" in usageErrors_data shows for -x.
void TestCli::optionsEndAtDoubleDash()
{
    QVERIFY(m_dir->write("-x.txt", "b a b"));
    const Run r = run({ "--format=tsv", "--", "-x.txt" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("b\t2\na\t1\n"));
}

// Each row gives a command line to refuse and a piece of text that the first line of the error has
// to contain. Values are given both as "--split 21" and as "--split=2x", since the program accepts
// the two spellings.
void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no file") << QStringList {} << QByteArray("no input file");
    QTest::newRow("standard input twice") << QStringList { "-", "a.txt", "-" } << QByteArray("only once");
    QTest::newRow("empty glob") << QStringList { "--glob=", "a.txt" } << QByteArray("--glob");
    QTest::newRow("mark without csv") << QStringList { "--bom", "--format", "tsv", "a.txt" } << QByteArray("--bom");
    QTest::newRow("raw cells without csv") << QStringList { "--no-spreadsheet-safe", "a.txt" }
                                           << QByteArray("--no-spreadsheet-safe goes with --format csv");
    QTest::newRow("split too large") << QStringList { "--split", "21", "a.txt" } << QByteArray("--split");
    QTest::newRow("split not a number") << QStringList { "--split=2x", "a.txt" } << QByteArray("--split");
    QTest::newRow("split negative") << QStringList { "--split", "-1", "a.txt" } << QByteArray("--split");
    QTest::newRow("min-length 0") << QStringList { "--min-length", "0", "a.txt" } << QByteArray("--min-length");
    QTest::newRow("min-length 31") << QStringList { "--min-length=31", "a.txt" } << QByteArray("--min-length");
    QTest::newRow("unknown format") << QStringList { "--format", "xml", "a.txt" } << QByteArray("--format");
    QTest::newRow("unknown store") << QStringList { "--store", "disk", "a.txt" } << QByteArray("--store");
    QTest::newRow("unknown option") << QStringList { "--verbose", "a.txt" } << QByteArray("--verbose");
    QTest::newRow("missing value") << QStringList { "a.txt", "--remove" }
                                   << QByteArray("Missing value after '--remove'");
    QTest::newRow("unknown short option") << QStringList { "-x", "a.txt" } << QByteArray("unknown option \"-x\"");
    // Longer than the window's field holds: it could only have overflowed
    // into the fallback 1 and shown every row.
    QTest::newRow("min-count of 9 characters") << QStringList { "--min-count", "123456789",
        "a.txt" } << QByteArray("--min-count takes at most 8 characters, like the window's field, not 9");
    // The value is 2 to the power 31, one more than a signed 32-bit number holds. It has ten
    // characters, so it is the length that refuses it and the number is not read.
    QTest::newRow("min-count 2147483648")
        << QStringList { "--min-count=2147483648", "a.txt" } << QByteArray("--min-count takes at most 8 characters");
}

// A usage error exits with 2, while a run that fails on its files exits with 1, as in failures().
// The usage text follows the message, and no database is made.
void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    // The input named by the rows exists, so a refusal cannot come from a missing file.
    QVERIFY(m_dir->write("a.txt", "a b a"));
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    // Only the first line is searched for the message. The usage text printed after it names the
    // options too, so a search of the whole output would succeed whatever the message said.
    const QByteArray firstLine = r.err.left(r.err.indexOf('\n'));
    QVERIFY2(firstLine.startsWith("lexomander-cli: ") && firstLine.contains(message), firstLine.constData());
    QVERIFY(r.err.contains("Usage: lexomander-cli"));
    QVERIFY(!QFile::exists(m_dir->filePath("Lexomander.mdb")));
}

// The input holds eight words, of which five are distinct: a three times, b twice and three others
// once. The quoted ones lose their outer quotes and a doubled quote reads as one. Cells holding a
// space, a quote or a comma are quoted again on output, and lines end in CR LF.
void TestCli::linesAreTheExportFileBytes()
{
    QVERIFY(m_dir->write("in.txt", "a b a \"x y\" b a\n\"say \"\"hi\"\"\" c,d"));
    const Run r = run({ "in.txt" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out,
        QByteArray("- 1 - _ a,3\r\n"
                   "- 2 - _ b,2\r\n"
                   "- 3 - _ \"x y\",1\r\n"
                   "- 4 - _ \"say \"\"hi\"\"\",1\r\n"
                   "- 5 - _ \"c,d\",1\r\n"));
    // The number is that of the rows shown, not of the words read, and goes to standard error so
    // that standard output holds the rows alone.
    QCOMPARE(r.err, QByteArray("Result : 5\n"));
}

// Eight words make seven rows, since only ketab comes twice. ketabha, the same letters followed by
// a zero-width non-joiner and an ending, has to stay one word of its own.
void TestCli::linesWithPersianMatchExportOfTheSameRows()
{
    const QString in = u"\u0627\u06CC\u0646"_qs;
    const QString ketab = u"\u06A9\u062A\u0627\u0628"_qs;
    const QString ketabha = ketab + u"\u200C\u0647\u0627"_qs;
    const QString khub = u"\u062E\u0648\u0628"_qs;
    const QString ast = u"\u0627\u0633\u062A"_qs;
    const QString comma = u"\u060C"_qs;
    const QString ajor = u"\u0622\u062C\u0631"_qs;
    const QString text = QStringList { in, ketab, khub, ast, ketabha, ketab, comma, ajor }.join(u' ');
    // The UTF-8 mark settles the decoding, so the test does not hang on the locale it runs in.
    QVERIFY(m_dir->write("fa.txt", QByteArray("\xEF\xBB\xBF") + text.toUtf8()));
    const Run r = run({ "fa.txt" });
    QCOMPARE(r.exitCode, 0);

    // The same rows through the export's own writing path.
    const QList<lexo::ReportRow> rows { { "- 1 -", ketab, "2" }, { "- 2 -", ketabha, "1" }, { "- 3 -", khub, "1" },
        { "- 4 -", in, "1" }, { "- 5 -", ast, "1" }, { "- 6 -", ajor, "1" }, { "- 7 -", comma, "1" } };
    QStringList lines;
    for (const lexo::ReportRow &row : rows)
        lines.append(lexo::exportLine(row));
    // The expected bytes are made by exportLine and saveList and then read back. Quoting, line
    // ends and encoding are thus compared with what the export really writes, while the order and
    // counts of the rows are fixed above.
    const QString exported = m_dir->filePath("export.txt");
    lexo::saveList(lines, exported);
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(r.out, file.readAll());
    QCOMPARE(r.err, QByteArray("Result : 7\n"));
}

// The table is replaced by each run, not added to. The second text also shows the splitting: two
// spaces give no empty word and CR LF separates like a space, so three rows remain, and "new" is
// stored twice because rows are occurrences, not totals.
void TestCli::databaseKeepsTheRowsAfterTheProgramEnds()
{
    QVERIFY(m_dir->write("one.txt", "old old words"));
    QCOMPARE(run({ "one.txt" }).exitCode, 0);
    QVERIFY(m_dir->write("two.txt", "new  x\r\nnew"));
    QCOMPARE(run({ "two.txt" }).exitCode, 0);
    // The write-ahead log was folded into the file when the program ended
    // (looked at first: a reader of a WAL file leaves its own log behind).
    QVERIFY(!QFile::exists(m_dir->filePath("Lexomander.mdb-wal")));
    // Only the second run's rows, ids from 0, in the file the run left.
    QCOMPARE(testing::idWordLines(m_dir->filePath("Lexomander.mdb")), (QStringList { "0=new", "1=x", "2=new" }));
}

// The path is relative, so it is resolved against the working directory of the run. The folder is
// made first because the program does not make it, as the missing folder in failures_data() shows.
void TestCli::dbOptionChoosesTheFile()
{
    QVERIFY(m_dir->write("in.txt", "a b"));
    QVERIFY(QDir(m_dir->path()).mkdir("data"));
    const Run r = run({ "--db", "data/words.db", "in.txt" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(testing::idWordLines(m_dir->filePath("data/words.db")), (QStringList { "0=a", "1=b" }));
    QVERIFY(!QFile::exists(m_dir->filePath("Lexomander.mdb")));
}

void TestCli::memoryStoreGivesTheSameBytesWithoutADatabase_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("lines") << "lines" << QStringList {};
    QTest::newRow("tsv, pairs") << "tsv" << QStringList { "--split", "2" };
    QTest::newRow("json, threshold 2") << "json" << QStringList { "--min-count", "2" };
}

// The two stores have to agree byte for byte on rows, order and messages. The text goes in as
// UTF-16 with a mark, so decoding does not depend on the locale.
void TestCli::memoryStoreGivesTheSameBytesWithoutADatabase()
{
    QFETCH(QString, format);
    QFETCH(QStringList, options);
    QString text;
    const QStringList vocabulary { u"کتاب"_qs, u"كتاب"_qs, "Book", "book", u"\U0001F4D6"_qs, u"\uFFFD"_qs, "\"a b\"",
        u"é"_qs, "z" };
    // The squared index makes words repeat unevenly, so the counts differ: i = 0, 1, 2, 3 gives 0,
    // 4, 10, 18, which with nine entries picks 0, 4, 1, 0.
    for (int i = 0; i < 400; ++i)
        text += vocabulary[(i * i + 3 * i) % vocabulary.size()] + u' ';
    QVERIFY(m_dir->write("in.txt", utf16le(text)));
    const QStringList common = options + QStringList { "--format", format, "in.txt" };

    // A database is named although the memory store is chosen, so the check below shows that even
    // an explicit --db makes no file there.
    const Run memory = run(QStringList { "--store", "memory", "--db", "memory.db" } + common);
    QCOMPARE(memory.exitCode, 0);
    QVERIFY(!QFile::exists(m_dir->filePath("memory.db")));
    const Run sqlite = run(QStringList { "--store", "sqlite" } + common);
    QCOMPARE(sqlite.exitCode, 0);
    // Guards the comparison that follows: two empty outputs would be equal as well.
    QVERIFY(sqlite.out.size() > 20);
    QCOMPARE(memory.out, sqlite.out);
    QCOMPARE(memory.err, sqlite.err);
}

// Each row is an input, the options and the exact TSV expected. Where no --split is given, words
// are counted singly.
void TestCli::settings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("tsv");

    // A text of a single word yields no rows with the default split, yet exits with 0. The next
    // row shows that a split of 0 does count it.
    QTest::newRow("one word, split 1: too few") << QByteArray("Hello") << QStringList {} << QByteArray();
    QTest::newRow("one word, split 0") << QByteArray("Hello") << QStringList { "--split", "0" }
                                       << QByteArray("Hello\t1\n");
    // Groups follow one another without overlap, and the rest forms a shorter one: a b c d gives
    // "a b c" and then "d".
    QTest::newRow("split 3") << QByteArray("a b c d") << QStringList { "--split=3" } << QByteArray("d\t1\na b c\t1\n");
    QTest::newRow("min-count 2") << QByteArray("a b a b c") << QStringList { "--min-count", "2" }
                                 << QByteArray("b\t2\na\t2\n");
    // A threshold of 0 shows the same rows as 1, since a phrase that occurs has a count of at
    // least 1.
    QTest::newRow("min-count 0") << QByteArray("a b a") << QStringList { "--min-count", "0" }
                                 << QByteArray("a\t2\nb\t1\n");
    QTest::newRow("min-count invalid is 1")
        << QByteArray("a b a") << QStringList { "--min-count", "two" } << QByteArray("a\t2\nb\t1\n");
    // Eight characters is the longest text accepted. The leading zeros do not change the value,
    // which is 2, so b with its count of 1 is left out.
    QTest::newRow("min-count of 8 characters")
        << QByteArray("a b a") << QStringList { "--min-count", "00000002" } << QByteArray("a\t2\n");
    QTest::newRow("min-count hexadecimal")
        << QByteArray("a b a") << QStringList { "--min-count", "$2" } << QByteArray("a\t2\n");
    // The highest count is 2, so nothing is shown. That is still a success, with an empty output
    // and a result of 0.
    QTest::newRow("min-count above the top")
        << QByteArray("a b a") << QStringList { "--min-count", "3" } << QByteArray();
    // Length is counted in characters, not bytes: the first word has four letters and is dropped
    // although it takes eight bytes in UTF-8, and the second has six and stays.
    QTest::newRow("min-length with persian") << u"کتاب کتابها"_qs.toUtf8().prepend("\xEF\xBB\xBF")
                                             << QStringList { "--min-length", "5" } << u"کتابها\t1\n"_qs.toUtf8();
    // The entries are cut out wherever they occur inside a word, each time: "thinking" loses "in"
    // twice and becomes "thkg", and "sing" becomes "sg".
    QTest::newRow("remove list") << QByteArray("thinking sing") << QStringList { "--remove", "remove.list" }
                                 << QByteArray("thkg\t1\nsg\t1\n");
    // The pairs are "the cat" and "the dog". Cutting out "the" leaves the space that followed it,
    // so the row is " dog" with its leading space, and the entry CAT still drops the other pair.
    QTest::newRow("remove and ignore lists")
        << QByteArray("the cat the dog")
        << QStringList { "--split", "2", "--remove", "remove.list", "--ignore", "ignore.list" }
        << QByteArray(" dog\t1\n");
    // The entry is in upper case and drops both "Cat" and "cat", so the comparison ignores case.
    QTest::newRow("ignore list alone") << QByteArray("Cat cat dog") << QStringList { "--ignore", "ignore.list" }
                                       << QByteArray("dog\t1\n");
}

// Both list files are written for each row, but they count only where the options name them.
void TestCli::settings()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, tsv);
    QVERIFY(m_dir->write("in.txt", text));
    QVERIFY(m_dir->write("remove.list", "in\r\nthe\r\n"));
    QVERIFY(m_dir->write("ignore.list", "CAT\r\n"));
    const Run r = run(options + QStringList { "--format", "tsv", "in.txt" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, tsv);
    // Line breaks inside a phrase are escaped in TSV, so counting newlines in the expected text
    // gives the number of rows: none for an empty text, hence "Result : 0".
    QCOMPARE(r.err, QByteArray("Result : ") + QByteArray::number(tsv.count('\n')) + '\n');
}

// The tab, the line breaks and the backslash are written as a backslash and a letter or a second
// backslash, so a real tab separates only the two columns and a real newline ends only a row. A
// lone LF in the input also comes out as CR LF.
void TestCli::tsvEscapesItsSeparators()
{
    // A lone CR inside a quoted word becomes CR LF, as the content box holds it.
    QVERIFY(m_dir->write("in.txt", "\"a\tb\" \"c\\d\" \"e\rf\" \"g\nh\""));
    const Run r = run({ "--format", "tsv", "in.txt" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("g\\r\\nh\t1\ne\\r\\nf\t1\nc\\\\d\t1\na\\tb\t1\n"));
}

// The phrases hold what JSON has to escape or may hold as it is: quotes, a backslash, control
// characters, a zero-width non-joiner and a character made of two code units.
void TestCli::jsonIsValidAndExact()
{
    const QStringList phrases { "say \"hi\"", "back\\slash", "tab\tand\r\nbreak", u"کتاب\u200Cها"_qs, u"\U0001F600"_qs,
        "plain" };
    QString text;
    // Each phrase is wrapped in quotes so that its spaces and breaks stay inside one word, and its
    // own quotes are doubled, which the splitter reads back as one. replace() changes the string
    // it is called on, so it works on a copy.
    for (const QString &phrase : phrases)
        text += u'"' + QString(phrase).replace(u'"', u"\"\""_qs) + u"\" "_qs;
    text += units({ 0xD800, u'x' }); // an unpaired surrogate, only UTF-16 input can carry it
    QVERIFY(m_dir->write("in.txt", utf16le(text)));
    const Run r = run({ "--format", "json", "in.txt" });
    QCOMPARE(r.exitCode, 0);
    // Looked for in the raw bytes, since UTF-8 has no form for half a surrogate pair: it can only
    // be written as an escape.
    QVERIFY2(r.out.contains("\"\\ud800x\""), r.out.constData());

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    const QJsonArray array = document.array();
    // One more than the list, for the word with the unpaired surrogate, which is not among the
    // phrases sought below.
    QCOMPARE(array.size(), phrases.size() + 1);
    QStringList found;
    for (const QJsonValue &value : array) {
        QCOMPARE(value.toObject().value("count"), QJsonValue(1));
        found.append(value.toObject().value("phrase").toString());
    }
    for (const QString &phrase : phrases)
        QVERIFY2(found.contains(phrase), qPrintable(phrase));

    // An empty input still gives a valid document, an empty array, and not an empty output.
    QVERIFY(m_dir->write("empty.txt", ""));
    const Run empty = run({ "--format", "json", "empty.txt" });
    QCOMPARE(empty.exitCode, 0);
    QCOMPARE(empty.out, QByteArray("[]\n"));
    QCOMPARE(empty.err, QByteArray("Result : 0\n"));
}

// Six words are stored, so the shares are 3/6 = 50.00, 2/6 = 33.33 and 1/6 = 16.67.
void TestCli::csvHasTheExplorerColumns()
{
    // Shares are out of every stored row, also those below --min-count.
    QVERIFY(m_dir->write("in.txt", "b a \"x,y\" a b a"));
    const QByteArray rows = "rank,phrase,count,share of tokens (%)\r\n"
                            "1,a,3,50.00\r\n"
                            "2,b,2,33.33\r\n"
                            "3,\"x,y\",1,16.67\r\n";
    const Run plain = run({ "--format", "csv", "in.txt" });
    QCOMPARE(plain.exitCode, 0);
    QCOMPARE(plain.out, rows);
    const Run marked = run({ "--format", "csv", "--bom", "in.txt" });
    QCOMPARE(marked.out, QByteArray("\xEF\xBB\xBF") + rows);
    const Run cut = run({ "--format", "csv", "--min-count", "2", "in.txt" });
    // With the threshold at 2 the third row goes, but the other two keep 50.00 and 33.33. Out of
    // the five words still shown they would be 60 and 40.
    QCOMPARE(cut.out, rows.left(rows.indexOf("3,\"x,y\"")));
    // A corpus counts its shares out of the rows of every file, in either store.
    QVERIFY(m_dir->write("one.txt", "b a \"x,y\""));
    // The two files together hold the same six words in the same order, three each, so the output
    // has to equal that of the single file.
    QVERIFY(m_dir->write("two.txt", "a b a"));
    for (const char *store : { "sqlite", "memory" }) {
        const Run corpus = run({ "--format", "csv", "--store", store, "one.txt", "two.txt" });
        QCOMPARE(corpus.exitCode, 0);
        QCOMPARE(corpus.out, rows);
    }
}

// A cell that begins with =, @, - or + gets an apostrophe in front, which makes a spreadsheet take
// it as text. The count of "=1+1" is 2 of 6 words, so the apostrophe is added after counting and
// does not split the row.
void TestCli::csvCellsNeverRunAsFormulas()
{
    // Words a corpus holds that a spreadsheet would run: a formula, signs,
    // a handle. Numbers stay numbers.
    QVERIFY(m_dir->write("in.txt", "=1+1 -\t+1 @me =1+1 a"));
    const Run safe = run({ "--format", "csv", "in.txt" });
    QCOMPARE(safe.exitCode, 0);
    QCOMPARE(safe.out,
        QByteArray("rank,phrase,count,share of tokens (%)\r\n"
                   "1,'=1+1,2,33.33\r\n"
                   "2,a,1,16.67\r\n"
                   "3,'@me,1,16.67\r\n"
                   "4,'-,1,16.67\r\n"
                   "5,'+1,1,16.67\r\n"));
    const Run raw = run({ "--format", "csv", "--no-spreadsheet-safe", "in.txt" });
    QCOMPARE(raw.exitCode, 0);
    // The raw output is the same table without the apostrophes. No phrase here has an apostrophe
    // of its own after a comma, so taking out each one that follows a comma gives exactly that.
    QCOMPARE(raw.out, QByteArray(safe.out).replace(",'", ","));
    // TSV and JSON are for programs: as they are.
    const Run tsv = run({ "--format", "tsv", "in.txt" });
    QCOMPARE(tsv.out, QByteArray("=1+1\t2\na\t1\n@me\t1\n-\t1\n+1\t1\n"));
    QVERIFY(run({ "--format", "json", "in.txt" }).out.contains("{\"phrase\": \"=1+1\", \"count\": 2}"));
    QVERIFY(run({ "--help" }).out.contains("--no-spreadsheet-safe"));
}

// The mark at the start of the stream decides between UTF-16 and UTF-8, just as it does for a
// file.
void TestCli::standardInputIsDecodedLikeAFile()
{
    const Run utf16 = run({ "--format", "tsv", "-" }, utf16le(u"کتاب کتاب a"_qs));
    QCOMPARE(utf16.exitCode, 0);
    QCOMPARE(utf16.out, u"کتاب\t2\na\t1\n"_qs.toUtf8());

    const Run utf8 = run({ "--format", "tsv", "-" }, QByteArray("\xEF\xBB\xBF") + u"é é"_qs.toUtf8());
    QCOMPARE(utf8.exitCode, 0);
    QCOMPARE(utf8.out, u"é\t2\n"_qs.toUtf8());
}

void TestCli::failures_data()
{
    // The text %1 in an expected message stands for the test's folder. It is filled in by
    // failures(), because Qt Test calls this function before init() has made the folder.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("dbContent"); // written as Lexomander.mdb when not empty
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("missing input") << QStringList { "missing.txt" } << QByteArray()
                                   << QByteArray("lexomander-cli: Cannot open file \"");
    QTest::newRow("missing remove list") << QStringList { "--remove", "none.list", "in.txt" } << QByteArray()
                                         << QByteArray("lexomander-cli: Cannot open file \"");
    QTest::newRow("a folder in the database's place")
        << QStringList { "--db", "folder.mdb", "in.txt" } << QByteArray()
        << QByteArray(
               "lexomander-cli: folder.mdb: unable to open database file: it is a folder, not a database file\n");
    QTest::newRow("a database in a missing folder")
        << QStringList { "--db", "missing/words.mdb", "in.txt" } << QByteArray()
        << QByteArray("lexomander-cli: missing/words.mdb: unable to open database file: its folder \"%1/missing\" "
                      "does not exist\n");
    // The text repeated 50 times is 1350 bytes, more than the 100 bytes of an SQLite header, so it
    // is refused for its content and not for being short.
    QTest::newRow("not a database") << QStringList { "in.txt" }
                                    << QByteArray("plain text, not a database\n").repeated(50)
                                    << QByteArray("lexomander-cli: Lexomander.mdb: file is not a database\n");
}

// Each failure exits with 1, writes nothing to standard output and gives a single line of
// explanation, without the usage text that a usage error adds.
void TestCli::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, dbContent);
    QFETCH(QByteArray, message);
    QVERIFY(m_dir->write("in.txt", "a b a"));
    if (!dbContent.isEmpty())
        QVERIFY(m_dir->write("Lexomander.mdb", dbContent));
    // Made only for the row that needs a folder where the database should be.
    if (arguments.contains(u"folder.mdb"_qs))
        QVERIFY(QDir(m_dir->path()).mkdir("folder.mdb"));
    message.replace("%1", QFile::encodeName(m_dir->path()));
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.startsWith(message), r.err.constData());
    QCOMPARE(r.err.count('\n'), 1); // one line
    // A file that is not a database may be something the user needs, so it has to keep its bytes.
    if (!dbContent.isEmpty()) {
        QCOMPARE(m_dir->read("Lexomander.mdb"), dbContent); // untouched
    }
}

// The delays only aim at different moments of a pass. How far it gets in that time depends on the
// machine, so the test accepts either outcome: the old table or the complete new one.
void TestCli::killedMidPassLeavesATableOfOnePass_data()
{
    QTest::addColumn<int>("killAfterMs");
    QTest::newRow("soon after start") << 30;
    QTest::newRow("while storing") << 250;
    QTest::newRow("later") << 700;
}

// The process dies (kill -9) at some moment of a pass: the file is a sound
// database and its table holds the rows of one whole pass, never a mix.
void TestCli::killedMidPassLeavesATableOfOnePass()
{
    QFETCH(int, killAfterMs);
    const QString db = m_dir->filePath("Lexomander.mdb");
    QVERIFY(m_dir->write("small.txt", "one two two"));
    QCOMPARE(run({ "--db", db, m_dir->filePath("small.txt") }).exitCode, 0);
    // The table a killed pass has to leave in place, stored by a first run that ends normally.
    const QStringList before { "0=one", "1=two", "2=two" };
    QCOMPARE(testing::idWordLines(db), before);

    QByteArray big;
    // Enough words to keep the pass busy while the delay runs. Taking the index modulo 7919 gives
    // that many different words, each stored again and again.
    const int count = 600000;
    for (int i = 0; i < count; ++i)
        big += "w" + QByteArray::number(i % 7919) + ' ';
    QVERIFY(m_dir->write("big.txt", big));

    // Started directly and not through run(), which would wait for the program to end.
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral(LEXO_CLI_PATH), { "--db", db, "--format", "tsv", m_dir->filePath("big.txt") });
    QVERIFY(process.waitForStarted(30000));
    QTest::qWait(killAfterMs);
    if (process.state() != QProcess::NotRunning) { // the pass may have ended already
        process.kill();
        // The process has to be gone before the file is opened, so that it no longer holds locks
        // or writes.
        QVERIFY(process.waitForFinished(30000));
    }

    // Opened for writing, as the next pass would: a killed pass's journal is
    // rolled back on the way in, which a read-only connection cannot do.
    sqlite3 *handle = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(db).constData(), &handle), SQLITE_OK);
    sqlite3_stmt *check = nullptr;
    // SQLite answers with a single row "ok" for a sound file, and with descriptions of the damage
    // otherwise.
    QCOMPARE(sqlite3_prepare_v2(handle, "pragma integrity_check", -1, &check, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(check), SQLITE_ROW);
    // Copied before the statement is finalized, since the column's text belongs to the statement.
    const QByteArray integrity(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)));
    sqlite3_finalize(check);
    sqlite3_close(handle);
    QCOMPARE(integrity, QByteArray("ok"));

    const QStringList after = testing::idWordLines(db);
    // A partial table, say of 300000 rows, does not have this size, so it goes to the other branch
    // and fails there. An unreadable one comes back as the single line "<error>" and fails the
    // same way.
    if (after.size() == count) {
        // The pass had finished: its rows, whole and in order.
        QCOMPARE(after.first(), QStringLiteral("0=w0"));
        // The last index is 599999, and 599999 modulo 7919 is 6074, so the last row is
        // "599999=w6074".
        QCOMPARE(after.last(), QStringLiteral("%1=w%2").arg(count - 1).arg((count - 1) % 7919));
    } else {
        QCOMPARE(after, before);
    }
}

// The same bad bytes come in each place where text is read: the input, either list and standard
// input.
void TestCli::undecodableFileFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("badFile"); // empty: standard input
    const QStringList all { "--remove", "remove.list", "--ignore", "ignore.list" };
    QTest::newRow("input") << all + QStringList { "bad.txt" } << QStringLiteral("bad.txt");
    QTest::newRow("remove list") << QStringList { "--remove", "bad.txt", "--ignore", "ignore.list", "in.txt" }
                                 << QStringLiteral("bad.txt");
    QTest::newRow("ignore list") << QStringList { "--remove", "remove.list", "--ignore", "bad.txt", "in.txt" }
                                 << QStringLiteral("bad.txt");
    QTest::newRow("standard input") << all + QStringList { "-" } << QString();
    // A named encoding applies only where no mark decides: the mark still does.
    QTest::newRow("input, named encoding")
        << all + QStringList { "--encoding", "windows-1256", "bad.txt" } << QStringLiteral("bad.txt");
    QTest::newRow("standard input, named encoding")
        << all + QStringList { "--encoding", "windows-1256", "-" } << QString();
}

// The byte FF occurs in no valid UTF-8. The bad text is spelled as two literals because the letter
// a after \xBF would otherwise be read as another digit of the escape.
void TestCli::undecodableFileFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, badFile);
    // One bad byte after the mark: by the reading rule the whole text is
    // empty, which as a result would look like "nothing to count".
    const QByteArray bad("\xEF\xBB\xBF"
                         "a b\xFF a\r\n");
    QVERIFY(m_dir->write("bad.txt", bad));
    QVERIFY(m_dir->write("in.txt", "a b a"));
    QVERIFY(m_dir->write("remove.list", "x\r\n"));
    QVERIFY(m_dir->write("ignore.list", "y\r\n"));
    // The bad bytes are piped in only for the rows that read standard input. In the others they
    // are in bad.txt.
    const Run r = run(arguments, badFile.isEmpty() ? bad : QByteArray());
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    // The arguments name the file relative to the folder, while the message gives its full path.
    const QString name = badFile.isEmpty() ? QStringLiteral("standard input") : m_dir->filePath(badFile);
    QCOMPARE(QString::fromUtf8(r.err),
        QStringLiteral("lexomander-cli: Cannot decode file \"%1\". The bytes after its UTF-8 mark are not valid "
                       "UTF-8, so it reads as empty\n")
            .arg(name));
    // The decoding fails before the store is opened, so a run that cannot count leaves no
    // database, whichever of the files was bad.
    QVERIFY(!QFile::exists(m_dir->filePath("Lexomander.mdb")));
}

void TestCli::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("option"); // empty: the input
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("named pipe as input") << QStringLiteral("pipe") << QString()
                                         << QByteArray("It is a named pipe, not a regular file");
    QTest::newRow("/dev/zero as input") << QStringLiteral("zero") << QString()
                                        << QByteArray("It is a device, not a regular file");
    QTest::newRow("named pipe as remove list")
        << QStringLiteral("pipe") << QStringLiteral("--remove") << QByteArray("It is a named pipe, not a regular file");
    QTest::newRow("/dev/zero as ignore list")
        << QStringLiteral("zero") << QStringLiteral("--ignore") << QByteArray("It is a device, not a regular file");
}

// Refusal has to come from the kind of the file, before any read. Should a run wait after all,
// runCli gives up after two minutes with the exit code -1, so the test fails and does not hang.
void TestCli::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, option);
    QFETCH(QByteArray, reason);
    const QString special = m_dir->filePath(QStringLiteral("special"));
    QVERIFY(!testing::makeSpecialFile(
        kind == QLatin1String("pipe") ? testing::SpecialFile::NamedPipe : testing::SpecialFile::EndlessDevice, special)
                 .isEmpty());
    QVERIFY(m_dir->write("in.txt", "a b a"));
    // For the list rows a good input is given as well, so the special file is the only reason to
    // fail.
    const QStringList arguments
        = option.isEmpty() ? QStringList { "special" } : QStringList { option, "special", "in.txt" };
    // Before, the pipe made the companion wait for ever and /dev/zero made
    // it grow until memory ran out.
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err, "lexomander-cli: Cannot open file \"" + QFile::encodeName(special) + "\". " + reason + '\n');
}

// The four bytes are E9 twice, FF and FE. Each becomes one U+FFFD, so both damaged words of the
// first kind are equal and count as 2. FF FE is not taken for a UTF-16 mark here, because it is
// not at the start.
void TestCli::lossyDecodingIsWarned()
{
    // Bytes that are not UTF-8, in a file without a mark read in the UTF-8
    // code page: counted, and the run goes on.
    QVERIFY(m_dir->write("in.txt", "caf\xE9 caf\xE9 ok\xFF\xFE!"));
    const Run r = run({ "--format", "tsv", "in.txt" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("caf\xEF\xBF\xBD\t2\nok\xEF\xBF\xBD\xEF\xBF\xBD!\t1\n"));
    QCOMPARE(QString::fromUtf8(r.err),
        QStringLiteral(
            "lexomander-cli: warning: File \"%1\": 4 bytes replaced by U+FFFD, not valid in the system code page "
            "(UTF-8)\nResult : 2\n")
            .arg(m_dir->filePath("in.txt")));
}

void TestCli::fileReadInPiecesGivesWhatTheWholeTextGives()
{
    // A file of several of the reader's pieces is counted as it is read;
    // standard input is read whole first. Both give the same rows, ids and
    // warning, with words, quoted words, CR LF and lossy bytes at every
    // distance from the cuts.
    QByteArray bytes;
    const QList<QByteArray> words { "a", "\"b c\"", "\xDA\xA9\xD8\xAA\xD8\xA7\xD8\xA8", "d\xFF", "\"e\r\nf\"", "g" };
    // Stops once the text has passed 9 MiB. CR LF comes after every 13th word and the list has
    // six, so in time the break follows each of them.
    for (int i = 0; bytes.size() < 9 * 1024 * 1024; ++i)
        bytes += words[(i * 7) % words.size()] + ((i % 13 == 0) ? "\r\n" : " ");
    QVERIFY(m_dir->write("big.txt", bytes));
    const QStringList options { "--split", "3", "--format", "tsv" };
    const Run streamed = run(options + QStringList { "--db", "streamed.mdb", "big.txt" });
    // Each run gets a database of its own, so both can be compared afterwards.
    const Run whole = run(options + QStringList { "--db", "whole.mdb", "-" }, bytes);
    QCOMPARE(streamed.exitCode, 0);
    QCOMPARE(whole.exitCode, 0);
    QVERIFY(streamed.out.size() > 20);
    QCOMPARE(streamed.out, whole.out);
    QVERIFY2(streamed.err.contains("not valid in the system code page"), streamed.err.constData());
    // The warning names its source, so the file's path is replaced by the name used for standard
    // input. The rest, including the number of replaced bytes, has to match.
    QCOMPARE(QString::fromUtf8(streamed.err).replace(m_dir->filePath("big.txt"), u"standard input"_qs),
        QString::fromUtf8(whole.err));
    // The output shows only totals. The stored rows also tell whether a word was cut or lost at
    // the edge of a piece, or an id shifted.
    QCOMPARE(testing::idWordLines(m_dir->filePath("streamed.mdb")), testing::idWordLines(m_dir->filePath("whole.mdb")));
}

void TestCli::oneLongFileOnThreadsCountsAsOneThread_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("single words") << QStringList { "--store", "memory" };
    QTest::newRow("groups of 3, lists") << QStringList { "--store", "memory", "--split", "3", "--remove", "remove.list",
        "--ignore", "ignore.list" };
    QTest::newRow("sliding 4, text options") << QStringList { "--store", "memory", "--split", "4", "--ngrams",
        "sliding", "--normalize", "persian", "--zwnj", "space", "--strip-punctuation" };
    // Past the limit, the threads' tables are spilled to disk as they grow.
    QTest::newRow("sliding 2, spilled") << QStringList { "--store", "memory", "--split", "2", "--ngrams", "sliding",
        "--memory-limit", "1" };
}

void TestCli::oneLongFileOnThreadsCountsAsOneThread()
{
    // A long file alone is split between threads; standard input is
    // counted on one. Quoted words run over many of the threads' stretches,
    // one of them to the end of the text.
    QFETCH(QStringList, options);
    QByteArray bytes;
    // Some entries open a quoted word and leave it open, so a later quote, perhaps far on, closes
    // it. A stretch cannot tell from its own bytes alone whether it starts inside quotes.
    const QList<QByteArray> words { "a", "\"b c", "d\"", "\xDA\xA9\xD8\xAA\xD8\xA7\xD8\xA8",
        "\xD9\x83\xE2\x80\x8C\xD9\x8A", "e,", "\"\"", "f\"\"g", "h" };
    for (int i = 0; bytes.size() < 17 * 1024 * 1024; ++i) {
        bytes += words[(i * 7 + i / 5) % words.size()] + ((i % 13 == 0) ? "\r\n" : " ");
        // True for i = 7, 600007 and so on, so the long words are spread over the text.
        if (i % 600000 == 7)
            bytes += QByteArray(300000, 'x') + ' '; // a word longer than a stretch
    }
    bytes += "\"the last quoted word runs to the end";
    QVERIFY(m_dir->write("long.txt", bytes));
    QVERIFY(m_dir->write("remove.list", "a\nh\n"));
    QVERIFY(m_dir->write("ignore.list", "e, d\"\n"));
    const QStringList shown { "--format", "tsv", "--min-count", "2" };
    const Run threads = run(options + shown + QStringList { "long.txt" });
    const Run one = run(options + shown + QStringList { "-" }, bytes);
    QCOMPARE(threads.exitCode, 0);
    QCOMPARE(one.exitCode, 0);
    // As the two outputs are compared with each other and not with fixed text, this makes sure
    // that there is something to compare.
    QVERIFY(threads.out.count('\n') > 5);
    QCOMPARE(threads.out, one.out);
    // Compared without replacing names: the bytes are valid UTF-8, so no warning with a file name
    // is due.
    QCOMPARE(threads.err, one.err);
}

void TestCli::plainAsciiLocaleReadsUtf8()
{
    // Scripts, cron and containers run in the C locale. A Persian text
    // without a mark: two different words, each counted as itself, and
    // written back as they came.
    const QByteArray ketab("\xDA\xA9\xD8\xAA\xD8\xA7\xD8\xA8");
    const QByteArray dar("\xD8\xAF\xD8\xB1");
    QVERIFY(m_dir->write("fa.txt", ketab + ' ' + dar + ' ' + ketab));
    for (const char *locale : { "C", "POSIX" }) {
        // Both variables are set because LC_ALL overrides LANG and the other locale settings the
        // test may have inherited. runCli lays them over the test's own environment.
        const Run r = run({ "--format", "tsv", "fa.txt" }, QByteArray(),
            { QStringLiteral("LC_ALL=") + QLatin1String(locale), QStringLiteral("LANG=") + QLatin1String(locale) });
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, ketab + "\t2\n" + dar + "\t1\n");
        // Nothing but the result line: a warning here would mean that bytes had been replaced
        // while decoding.
        QCOMPARE(r.err, QByteArray("Result : 2\n"));
    }
}

// Makes a main with a QCoreApplication, so the tests need no display. The moc file is included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
