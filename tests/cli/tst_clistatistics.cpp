// lexomander-cli's corpus statistics through its binary: keywords against a
// reference corpus, dispersion over parts, collocates in a window, with
// tables worked out by hand and the usage errors and failures around them.

#include "CliProcess.h"
#include "TestFiles.h"

#include <QTest>
#include <memory>

using Files = QMap<QString, QByteArray>; // name -> bytes

// Starts the program as a separate process for each case and compares its exit code, standard
// output and standard error with tables worked out by hand. Qt Test calls init() and cleanup()
// around every data row, so each row begins with a new folder that holds the same target.txt and
// reference.txt. Each _data() slot feeds its rows to the slot of the same name, and run() is the
// common way to the program. Exit code 0 goes with a table, 2 with arguments that are refused, and
// 1 with a run that fails on its input.
class TestCliStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keywordsInEveryFormat_data();
    void keywordsInEveryFormat();
    void keywordsFromSeveralReferences();
    void dispersionColumns_data();
    void dispersionColumns();
    void collocatesInAWindow();
    void collocatesIgnoreTheSplitAndSaySo();
    void textOptionsApplyToEveryFile();
    void documentsCountTheirBodyText();
    void usageErrors_data();
    void usageErrors();
    void failures_data();
    void failures();
    void helpNamesTheStatistics();

private:
    Run run(const QStringList &arguments, const QByteArray &input = QByteArray());

    // Set by init() and null again after cleanup(), so run() and the file checks work only while a
    // test function is running.
    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

// A failed check in here makes Qt Test pass over the test function, so the tests can rely on both
// files being in place.
void TestCliStatistics::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
    // Target c = 4, reference d = 4 (see tst_corpusstatistics for the sums).
    QVERIFY(m_dir->write("target.txt", "a a a b"));
    // With four tokens on each side the rates compare like plain counts: b occurs once in each
    // file, which is why its keyness and log ratio come out as 0.
    QVERIFY(m_dir->write("reference.txt", "b c c c"));
}

void TestCliStatistics::cleanup()
{
    m_dir.reset();
}

// Passes the folder of the current row along, so tests name their files without a path.
Run TestCliStatistics::run(const QStringList &arguments, const QByteArray &input)
{
    return runCli(m_dir->path(), arguments, input);
}

// The row for a, worked through: 3 of 4 tokens against 0 of 4 gives 1.5 expected on each side, so
// LL = 2 * 3 * ln(3 / 1.5) = 4.1589. The log ratio puts 0.5 in place of the zero count, log2(3 /
// 0.5) = 2.5850, while pct_diff keeps the zero divisor and prints inf.
void TestCliStatistics::keywordsInEveryFormat_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("out");
    // a: b = 0, LL = 6 ln 2; c: a = 0, listed with --min-count 0 only; b:
    // equal rates.
    QTest::newRow("tsv by default") << QStringList {}
                                    << QByteArray("phrase\tcount\treference_count\tkeyness\tlog_ratio\tpct_diff\tp\n"
                                                  "a\t3\t0\t4.1589\t2.5850\tinf\t4.142e-02\n"
                                                  "b\t1\t1\t0.0000\t0.0000\t0.0000\t1.000e+00\n");
    // c is the mirror image of a, and the minus sign marks a word rarer in the target than in the
    // reference. Rows run from the highest keyness to the lowest, so it comes last.
    QTest::newRow("tsv, threshold 0") << QStringList { "--min-count", "0", "--format", "tsv" }
                                      << QByteArray("phrase\tcount\treference_count\tkeyness\tlog_ratio\tpct_diff\tp\n"
                                                    "a\t3\t0\t4.1589\t2.5850\tinf\t4.142e-02\n"
                                                    "b\t1\t1\t0.0000\t0.0000\t0.0000\t1.000e+00\n"
                                                    "c\t0\t3\t-4.1589\t-2.5850\t-100.0000\t4.142e-02\n");
    // The same numbers as in the TSV row, but CSV lines end in CR LF where TSV lines end in LF.
    QTest::newRow("csv") << QStringList { "--min-count", "0", "--format", "csv" }
                         << QByteArray("phrase,count,reference_count,keyness,log_ratio,pct_diff,p\r\n"
                                       "a,3,0,4.1589,2.5850,inf,4.142e-02\r\n"
                                       "b,1,1,0.0000,0.0000,0.0000,1.000e+00\r\n"
                                       "c,0,3,-4.1589,-2.5850,-100.0000,4.142e-02\r\n");
    // JSON has no number for infinity, so pct_diff is the string "inf" for a and a plain number in
    // the other rows.
    QTest::newRow("json") << QStringList { "--min-count", "0", "--format", "json" }
                          << QByteArray("[\n"
                                        "  {\"phrase\": \"a\", \"count\": 3, \"reference_count\": 0, \"keyness\": "
                                        "4.1589, \"log_ratio\": 2.5850, \"pct_diff\": \"inf\", \"p\": 4.142e-02},\n"
                                        "  {\"phrase\": \"b\", \"count\": 1, \"reference_count\": 1, \"keyness\": "
                                        "0.0000, \"log_ratio\": 0.0000, \"pct_diff\": 0.0000, \"p\": 1.000e+00},\n"
                                        "  {\"phrase\": \"c\", \"count\": 0, \"reference_count\": 3, \"keyness\": "
                                        "-4.1589, \"log_ratio\": -2.5850, \"pct_diff\": -100.0000, \"p\": "
                                        "4.142e-02}\n"
                                        "]\n");
}

void TestCliStatistics::keywordsInEveryFormat()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, out);
    const Run result = run(options + QStringList { "--reference", "reference.txt", "target.txt" });
    QCOMPARE(result.exitCode, 0);
    // Comparing whole outputs as bytes pins the header, the row order, the rounding and the line
    // ends all at once.
    QCOMPARE(result.out, out);
    QVERIFY(result.err.contains("Result : "));
    // No database is made for a statistic.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("Lexomander.mdb")));
}

void TestCliStatistics::keywordsFromSeveralReferences()
{
    // The reference's files add up: "b c" and "c c" in a folder give the
    // same reference as "b c c c".
    QVERIFY(m_dir->write("ref/one.txt", "b c"));
    // Together the two files hold b once and c three times, the same four tokens as reference.txt.
    QVERIFY(m_dir->write("ref/two.txt", "c c"));
    QVERIFY(m_dir->write("more.txt", "a x"));
    const Run single = run({ "--reference", "reference.txt", "target.txt" });
    const Run folder = run({ "--reference", "ref", "target.txt" });
    QCOMPARE(folder.exitCode, 0);
    // The table does not depend on how the reference is split into files, so the outputs must
    // match byte for byte.
    QCOMPARE(folder.out, single.out);
    // And the target's: a, x against the reference "b c c c" + "a x".
    const Run both = run({ "--reference", "ref/one.txt", "--reference", "ref/two.txt", "--reference", "more.txt",
        "--format", "csv", "target.txt" });
    QCOMPARE(both.exitCode, 0);
    // more.txt adds one a to the reference, so a now stands at 3 against 1. The leading line end
    // ties the match to the start of a row.
    QVERIFY2(both.out.contains("\r\na,3,1,"), both.out.constData());
}

// The sums for "files are parts": the files hold 3 and 2 of the 5 tokens, and b falls 1 and 2
// times in them. DP = (|1/3 - 3/5| + |2/3 - 2/5|) / 2 = 0.2667. The rates 1/3 and 1 have mean 2/3
// and deviation 1/3, so D = 1 - 0.5 = 0.5. For a, both occurrences are in the first file, which
// gives D = 0 and DP = 0.4.
void TestCliStatistics::dispersionColumns_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");

    // 100 tokens in ten parts of 10: both w in part 0 (D = 0, DP = 0.9);
    // o: p = (0.8, 1, ..., 1), m = 0.98, sd = 0.06, D = 1 - (0.06/0.98)/3,
    // DP = (|8/98 - 0.1| + 9 |10/98 - 0.1|) / 2.
    QByteArray hundred = "w w";
    // Each pass adds one token to the two w, so the text has exactly 100 tokens and ten equal
    // parts of 10.
    for (int i = 0; i < 98; ++i)
        hundred += " o";
    // No --parts is given, so this row also pins the default of ten parts: o has a range of 10.
    QTest::newRow("one part holds every occurrence")
        << Files { { "book.txt", hundred } } << QStringList { "book.txt" }
        << QByteArray("phrase\tcount\trange\tjuilland_d\tdp\no\t98\t10\t0.9796\t0.0184\nw\t2\t1\t0.0000\t0.9000\n");
    // Three tokens in four parts: the first part is empty and no part.
    QTest::newRow("an empty part") << Files { { "xyz.txt", "x y z" } }
                                   << QStringList { "--parts", "4", "--format", "csv", "xyz.txt" }
                                   << QByteArray("rank,phrase,count,share of tokens (%),range,juilland_d,dp\r\n"
                                                 "1,z,1,33.33,1,0.0000,0.6667\r\n"
                                                 "2,y,1,33.33,1,0.0000,0.6667\r\n"
                                                 "3,x,1,33.33,1,0.0000,0.6667\r\n");
    // Each file one part, s = (3, 2); a file without tokens is none.
    QTest::newRow("files are parts") << Files { { "c/1.txt", "a a b" }, { "c/2.txt", "" }, { "c/3.txt", "b b" } }
                                     << QStringList { "--format", "json", "c" }
                                     << QByteArray("[\n"
                                                   "  {\"phrase\": \"b\", \"count\": 3, \"range\": 2, "
                                                   "\"juilland_d\": 0.5000, \"dp\": 0.2667},\n"
                                                   "  {\"phrase\": \"a\", \"count\": 2, \"range\": 1, "
                                                   "\"juilland_d\": 0.0000, \"dp\": 0.4000}\n"
                                                   "]\n");
    // w, with a count of 2, loses its row, but its two tokens still count towards the part sizes.
    // That is why the figures for o equal those of the first row.
    QTest::newRow("min count cuts rows, not tokens")
        << Files { { "book.txt", hundred } } << QStringList { "--min-count", "3", "book.txt" }
        << QByteArray("phrase\tcount\trange\tjuilland_d\tdp\no\t98\t10\t0.9796\t0.0184\n");
}

void TestCliStatistics::dispersionColumns()
{
    // The alias Files is needed in this macro: the comma inside QMap<QString, QByteArray> would be
    // read as one between macro arguments.
    QFETCH(Files, files);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(m_dir->write(it.key(), it.value()));
    // --dispersion goes in front here, so the rows carry only their further options and the input
    // names, which come last.
    const Run result = run(QStringList { "--dispersion" } + arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, out);
}

void TestCliStatistics::collocatesInAWindow()
{
    // The table of tst_corpusstatistics: the node at a file's start and end,
    // two nodes in one window, a removed word inside a window, and a second
    // file that no window reaches into.
    QVERIFY(m_dir->write("c/1.txt", "n a n zz b n"));
    QVERIFY(m_dir->write("c/2.txt", "b n"));
    QVERIFY(m_dir->write("remove.list", "zz\r\n"));
    // The removed zz keeps its place in the window but is no token. With it there, the third n
    // sees only b within two words to its left, so n has O = 2. Were the gap closed, n would have
    // O = 4. N is 7, and the expected value for b is 4 * 2 * 4 / 7 = 4.5714: node count, word
    // count, window width, tokens. MI is log2(3 / 4.5714) and t is (3 - 4.5714) / sqrt(3).
    const QByteArray expected = "collocate\tO\tleft\tright\tf\texpected\tMI\tt\tlogDice\n"
                                "b\t3\t2\t1\t2\t4.5714\t-0.6077\t-0.9073\t14.0000\n"
                                "a\t2\t1\t1\t1\t2.2857\t-0.1926\t-0.2020\t13.6781\n"
                                "n\t2\t1\t1\t4\t9.1429\t-2.1926\t-5.0508\t13.0000\n";
    const Run result = run({ "--collocates", "n", "--window", "2,2", "--remove", "remove.list", "c" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    // The count in the message is that of the table's rows, here b, a and n.
    QVERIFY(result.err.contains("Result : 3"));

    // The default window 5,5 reaches every word of a file; --min-count cuts by O.
    const Run wide
        = run({ "--collocates", "n", "--remove", "remove.list", "--min-count", "3", "--format", "csv", "c" });
    QCOMPARE(wide.exitCode, 0);
    // n: 3 before and 3 after; b: 2 and 2; a: 2 before, 1 after.
    QCOMPARE(wide.out.count("\r\n"), 4);
    // The fields after the word are O, left, right and f. The row for a stays although its f is 1,
    // because its O of 3 meets the threshold.
    QVERIFY2(wide.out.contains("\r\nn,6,3,3,4,"), wide.out.constData());
    QVERIFY2(wide.out.contains("\r\nb,4,2,2,2,"), wide.out.constData());
    QVERIFY2(wide.out.contains("\r\na,3,2,1,1,"), wide.out.constData());

    // A word that does not occur: the header alone, and a note.
    const Run absent = run({ "--collocates", "q", "c" });
    // A node missing from the text is an empty result and not a failure, unlike a node that an
    // ignore list rules out, which ends with exit code 1.
    QCOMPARE(absent.exitCode, 0);
    QCOMPARE(absent.out, "collocate\tO\tleft\tright\tf\texpected\tMI\tt\tlogDice\n");
    QVERIFY(absent.err.contains("\"q\" does not occur"));
}

// The collocate table is built on single words, so a phrase length must neither change it nor be
// passed over in silence.
void TestCliStatistics::collocatesIgnoreTheSplitAndSaySo()
{
    QVERIFY(m_dir->write("t.txt", "n a n b"));
    const Run plain = run({ "--collocates", "n", "t.txt" });
    const Run split = run({ "--collocates", "n", "--split", "3", "t.txt" });
    QCOMPARE(split.exitCode, 0);
    QCOMPARE(split.out, plain.out);
    QVERIFY(split.err.contains("--split 3 is ignored"));
    // Checking the run without --split as well shows that the note comes from the option and is
    // not printed for every collocate run.
    QVERIFY(!plain.err.contains("ignored"));
}

void TestCliStatistics::textOptionsApplyToEveryFile()
{
    // Each file goes through the analysis with the text options, so they
    // are not refused for several files here.
    QVERIFY(m_dir->write("1.txt", "Book book"));
    QVERIFY(m_dir->write("2.txt", "BOOK pen"));
    const Run result = run({ "--dispersion", "--fold-case", "1.txt", "2.txt" });
    QCOMPARE(result.exitCode, 0);
    // Folding joins Book, book and BOOK into one row of 3 over both files, hence the range of 2.
    // The match stops before the D and DP values, which are not the subject here.
    QVERIFY2(result.out.startsWith("phrase\tcount\trange\tjuilland_d\tdp\nbook\t3\t2\t"), result.out.constData());
    QVERIFY(result.err.contains("Options : "));
}

void TestCliStatistics::documentsCountTheirBodyText()
{
    // An HTML target counts its body text, as it would alone.
    QVERIFY(m_dir->write("target.html", "<html><body><p>a a a b</p></body></html>"));
    const Run text = run({ "--reference", "reference.txt", "target.txt" });
    const Run html = run({ "--quiet", "--reference", "reference.txt", "target.html" });
    QCOMPARE(html.exitCode, 0);
    // Equal tables mean that c is 4 for the page too: a tag counted as a token would raise it and
    // shift every figure.
    QCOMPARE(html.out, text.out);
}

// Each message is only the fragment that names the rule, so the rest of the wording can change
// without touching the rows.
void TestCliStatistics::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("keywords as lines") << QStringList { "--reference", "reference.txt", "--format", "lines" }
                                       << QByteArray("--format lines");
    QTest::newRow("dispersion as lines") << QStringList { "--dispersion", "--format", "lines" }
                                         << QByteArray("--format lines");
    QTest::newRow("collocates as lines") << QStringList { "--collocates", "a", "--format", "lines" }
                                         << QByteArray("--format lines");
    QTest::newRow("two statistics") << QStringList { "--dispersion", "--collocates", "a" }
                                    << QByteArray("one at a time");
    // This row and the next lie just below and well apart at the other end of the range that
    // --parts takes; 2 parts are accepted, as the row "one part" in failures_data() shows.
    QTest::newRow("parts 1") << QStringList { "--dispersion", "--parts", "1" } << QByteArray("--parts takes");
    QTest::newRow("parts 101") << QStringList { "--dispersion", "--parts", "101" } << QByteArray("--parts takes");
    QTest::newRow("parts alone") << QStringList { "--parts", "4" } << QByteArray("--parts goes with --dispersion");
    // A window with no words on either side could hold no collocate, so it is refused, although
    // one side alone being 0 is not covered here.
    QTest::newRow("window 0,0") << QStringList { "--collocates", "a", "--window", "0,0" } << QByteArray("--window");
    QTest::newRow("window 21,1") << QStringList { "--collocates", "a", "--window", "21,1" } << QByteArray("--window");
    QTest::newRow("window 5") << QStringList { "--collocates", "a", "--window", "5" } << QByteArray("--window");
    QTest::newRow("window alone") << QStringList { "--window", "1,1" } << QByteArray("--window goes with");
    QTest::newRow("node of two words") << QStringList { "--collocates", "a b" } << QByteArray("one word");
}

// Refused arguments leave standard output empty, so a script that reads the table never gets half
// of one.
void TestCliStatistics::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Run result = run(arguments + QStringList { "target.txt" });
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message), result.err.constData());
    QVERIFY(result.out.isEmpty());
}

// These arguments are well formed, and the run fails only on what the files hold or on a file that
// cannot be read. That is the line between exit code 1 here and 2 in usageErrors().
void TestCliStatistics::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("reference without tokens") << QStringList { "--reference", "empty.txt", "target.txt" }
                                              << QByteArray("The reference \"empty.txt\" holds no tokens");
    QTest::newRow("target without tokens") << QStringList { "--reference", "reference.txt", "empty.txt" }
                                           << QByteArray("The target \"empty.txt\" holds no tokens");
    // abc.list covers both words of "a a a b", which leaves a target of 0 tokens and no rate to
    // compare.
    QTest::newRow("every word ignored") << QStringList { "--reference", "reference.txt", "--ignore", "abc.list",
        "target.txt" } << QByteArray("The target \"target.txt\" holds no tokens");
    QTest::newRow("missing reference") << QStringList { "--reference", "missing.txt", "target.txt" }
                                       << QByteArray("missing.txt");
    QTest::newRow("one part") << QStringList { "--dispersion", "--parts", "2", "--min-length", "2", "one.txt" }
                              << QByteArray("gives 1 part with tokens; dispersion needs at least 2");
    // empty.txt has no tokens and so is no part, which leaves target.txt as the only one.
    QTest::newRow("one file with tokens")
        << QStringList { "--dispersion", "target.txt", "empty.txt" } << QByteArray("gives 1 part");
    // The list holds "the" and the node is "The", so the check against the ignore list does not
    // mind case.
    QTest::newRow("node never counted") << QStringList { "--collocates", "The", "--ignore", "the.list", "target.txt" }
                                        << QByteArray("\"The\" is never counted");
}

void TestCliStatistics::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    // Spaces and a line end make a file that has bytes but no tokens. The files are written for
    // every row, whether it names them or not, except missing.txt, which must not exist.
    QVERIFY(m_dir->write("empty.txt", " \r\n "));
    QVERIFY(m_dir->write("abc.list", "a\r\nb\r\nc\r\n"));
    QVERIFY(m_dir->write("the.list", "the\r\n"));
    // With --min-length 2, one token: one part in any number of parts.
    QVERIFY(m_dir->write("one.txt", "a bb"));
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(message), result.err.constData());
    QVERIFY(result.out.isEmpty());
}

void TestCliStatistics::helpNamesTheStatistics()
{
    const Run help = run({ "--help" });
    QCOMPARE(help.exitCode, 0);
    // The option text is also the failure message, so a failed check says which one the help
    // leaves out.
    for (const char *option : { "--reference PATH", "--dispersion", "--parts N", "--collocates WORD", "--window L,R" })
        QVERIFY2(help.out.contains(option), option);
}

QTEST_GUILESS_MAIN(TestCliStatistics)
#include "tst_clistatistics.moc"
