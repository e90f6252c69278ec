// The companion's text options and input encodings, through its real binary.

#include "CliProcess.h"
#include "TestFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

// Feeds small texts to the program and checks what each text option does to the counts, which
// messages reach standard error and which arguments are refused. Each test writes its input into
// the folder that init() makes, calls run(), and compares the Run it gets back: exit code,
// standard output, standard error. Most cases are tables of rows, with the arguments, the text and
// the expected output side by side. Two tests go further: one adds up the counts of single files
// to predict those of a folder, and one converts a text with iconv to test detection.
class TestCliTextOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpNamesTheTextOptions();
    void defaultsSayNothingAndCountExactly();
    void options_data();
    void options();
    void optionsInForceGoToStandardError();
    void corpusRefusesAnEncoding_data();
    void corpusRefusesAnEncoding();
    void corpusAppliesTextOptions_data();
    void corpusAppliesTextOptions();
    void encodingAutoReadsWindows1256();
    void encodingThatDoesNotFitSaysSo();
    void badValues_data();
    void badValues();
    void variantsAddUpToTheirRows();
    void variantsColumns_data();
    void variantsColumns();
    void stopWordFileErrors_data();
    void stopWordFileErrors();

private:
    Run run(const QStringList &arguments);

    // Made anew for each data row and dropped after it, so the fixed names a.txt and stop.txt can
    // be used again with other contents.
    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

// Unlike the file names, no content is shared between the tests: each writes what it needs before
// it calls run().
void TestCliTextOptions::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
}

void TestCliTextOptions::cleanup()
{
    m_dir.reset();
}

// Puts --store memory in front of the caller's arguments. A caller that names a store itself
// therefore sends --store twice, with its own value last.
Run TestCliTextOptions::run(const QStringList &arguments)
{
    return runCli(m_dir->path(), QStringList { QStringLiteral("--store"), QStringLiteral("memory") } + arguments);
}

void TestCliTextOptions::helpNamesTheTextOptions()
{
    const Run r = run({ QStringLiteral("--help") });
    QCOMPARE(r.exitCode, 0);
    for (const char *option : { "--normalize", "--alef-maksura", "--teh-marbuta", "--diacritics", "--zwnj",
             "--strip-punctuation", "--fold-case", "--ngrams", "--encoding" })
        QVERIFY2(r.out.contains(option), option);
}

// The four words are two pairs that differ only in the code point of kaf or in case. With no
// option set they must stay four rows.
void TestCliTextOptions::defaultsSayNothingAndCountExactly()
{
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), QStringLiteral("كتاب کتاب Book book").toUtf8()));
    const Run r = run({ QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("a.txt") });
    QCOMPARE(r.exitCode, 0);
    // The exact match matters: it leaves no room for an "Options : " line when no text option was
    // given.
    QCOMPARE(r.err, QByteArray("Result : 4\n"));
    QCOMPARE(r.out.count('\n'), 4);
}

// Rows with equal counts are expected in descending order of code points, as with "hat" before
// "cat" or "z" before "x". A new row must list its expected output in that order.
void TestCliTextOptions::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tsv");

    // Arabic kaf and yeh become their Persian counterparts, so the first two words fall together
    // and the third shows the change in its own row.
    QTest::newRow("persian") << QStringList { "--normalize", "persian" } << QStringLiteral("كتاب کتاب يك")
                             << QStringLiteral("کتاب\t2\nیک\t1\n");
    // Alef with hamza loses the hamza and alef maksura becomes yeh, so the last two words meet in
    // one row. The teh marbuta of the first stays because of the second option.
    QTest::newRow("arabic, teh marbuta kept")
        << QStringList { "--normalize=arabic", "--teh-marbuta", "keep" } << QStringLiteral("مدرسة إلى الى")
        << QStringLiteral("الي\t2\nمدرسة\t1\n");
    QTest::newRow("diacritics") << QStringList { "--diacritics", "remove" } << QStringLiteral("كِتَاب كتاب")
                                << QStringLiteral("كتاب\t2\n");
    // ﯝ shows ٷ: one step of its decomposition, not NFKC's U+06C7 U+0674.
    QTest::newRow("persian: U+FBDD counts with U+0677")
        << QStringList { "--normalize", "persian" } << QStringLiteral("\uFBDD \u0677") << QStringLiteral("\u0677\t2\n");
    QTest::newRow("arabic: U+FBDD counts with U+0677")
        << QStringList { "--normalize", "arabic" } << QStringLiteral("\uFBDD \u0677") << QStringLiteral("\u0677\t2\n");
    // The isolated shadda form is a haraka too; U+FE75 is unassigned.
    QTest::newRow("diacritics: beh with U+FE7C")
        << QStringList { "--diacritics", "remove" } << QStringLiteral("\u0628\uFE7C \u0628 \u0628\uFE75")
        << QStringLiteral("\u0628\t2\n\u0628\uFE75\t1\n");
    // The joined word splits into two tokens, and its second half counts together with the
    // separate word, giving 2 and 1.
    QTest::newRow("zwnj as a space") << QStringList { "--zwnj", "space" } << QStringLiteral("کتاب\u200Cها ها")
                                     << QStringLiteral("ها\t2\nکتاب\t1\n");
    // Folding can lengthen a word: the sharp s becomes ss, which lowercasing alone would not do.
    QTest::newRow("fold case") << QStringList { "--fold-case" } << QStringLiteral("Straße STRASSE")
                               << QStringLiteral("strasse\t2\n");
    // Marks go from both ends of a word, and a token made of marks alone leaves no row behind.
    QTest::newRow("strip punctuation") << QStringList { "--strip-punctuation" } << QStringLiteral("«سلام» سلام، !")
                                       << QStringLiteral("سلام\t2\n");
    // Four words give the three pairs a b, b a, a b when the window moves by one word. In groups,
    // as in the next row, they give only two, both a b.
    QTest::newRow("sliding bigrams") << QStringList { "--split", "2", "--ngrams", "sliding" }
                                     << QStringLiteral("a b a b") << QStringLiteral("a b\t2\nb a\t1\n");
    QTest::newRow("groups, the default") << QStringList { "--split", "2", "--ngrams", "groups" }
                                         << QStringLiteral("a b a b") << QStringLiteral("a b\t2\n");
    // Stop words: the shipped lists, compared after the text options.
    QTest::newRow("english stop words") << QStringList { "--stop-words", "en" } << QStringLiteral("The cat and the hat")
                                        << QStringLiteral("hat\t1\ncat\t1\n");
    // The text spells the stop word once with Arabic yeh and once with Persian yeh. Normalising
    // comes first, so both match the list and only the third word is left.
    QTest::newRow("persian stop words, Arabic yeh in the text") << QStringList { "--stop-words", "fa", "--normalize",
        "persian" } << QStringLiteral("براي کتاب برای") << QStringLiteral("کتاب\t1\n");
    // Without a profile nothing turns the Arabic yeh into the Persian one, so that word is counted
    // as written, while the plain stop word at the end still goes.
    QTest::newRow("persian stop words, no profile: Arabic yeh kept")
        << QStringList { "--stop-words", "fa" } << QStringLiteral("بري کتاب از") << QStringLiteral("کتاب\t1\nبري\t1\n");
    // The pairs are of the, the cat, cat of and of the. The first and the last consist of stop
    // words alone and go, and the two with cat stay whole.
    QTest::newRow("stop-word pairs go only when both words are stop words")
        << QStringList { "--stop-words", "en", "--split", "2", "--ngrams", "sliding" }
        << QStringLiteral("of the cat of the") << QStringLiteral("the cat\t1\ncat of\t1\n");
    // The phrases are formed before the stop words act on them: dropping single words first would
    // leave only cat, and no pair at all.
    QTest::newRow("stop-word groups") << QStringList { "--stop-words", "en", "--split", "2" }
                                      << QStringLiteral("of the cat of") << QStringLiteral("cat of\t1\n");
    QTest::newRow("a stop-word file") << QStringList { "--stop-words", "stop.txt" } << QStringLiteral("x y z y")
                                      << QStringLiteral("z\t1\nx\t1\n");
    // Stems: Snowball's own examples.
    QTest::newRow("english stems") << QStringList { "--stem", "english" }
                                   << QStringLiteral("consigned consigning consignment knightly")
                                   << QStringLiteral("consign\t3\nknight\t1\n");
    // The article comes off, so the first two words share a stem, while the third keeps a stem of
    // its own.
    QTest::newRow("arabic stems") << QStringList { "--stem", "arabic" } << QStringLiteral("الكتاب كتاب المكتبة")
                                  << QStringLiteral("كتاب\t2\nمكتب\t1\n");
    // The list is matched against the words as they stand in the text, and only what is left
    // counts under its stem.
    QTest::newRow("stop words before stems") << QStringList { "--stem", "english", "--stop-words", "en" }
                                             << QStringLiteral("was running runs") << QStringLiteral("run\t2\n");
}

void TestCliTextOptions::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    QFETCH(QString, tsv);
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), text.toUtf8()));
    // Written for every row, though only "a stop-word file" reads it. The blank line at its end
    // must not act as a word.
    QVERIFY(m_dir->write(QStringLiteral("stop.txt"), "y\r\n\r\n"));
    const Run r
        = run(arguments + QStringList { QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("a.txt") });
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Decoding first makes a failed comparison show readable letters instead of escaped bytes.
    QCOMPARE(QString::fromUtf8(r.out), tsv);
}

void TestCliTextOptions::optionsInForceGoToStandardError()
{
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), "a b"));
    const Run r = run({ QStringLiteral("--normalize"), QStringLiteral("persian"), QStringLiteral("--ngrams"),
        QStringLiteral("sliding"), QStringLiteral("a.txt") });
    QCOMPARE(r.exitCode, 0);
    // The line comes first and names just the options that were set, so a reader of the counts can
    // tell how the text was changed.
    QVERIFY2(r.err.startsWith("Options : normalize persian, ngrams sliding\n"), r.err.constData());
}

// The files of a corpus are read in the system's code page or by their mark;
// a named encoding there must be refused rather than silently ignored.
void TestCliTextOptions::corpusRefusesAnEncoding_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("two files") << QStringList { "--encoding", "windows-1256", "a.txt", "b.txt" };
    // The dot is the folder of the run itself, which holds both files, so a folder counts as more
    // than one input file.
    QTest::newRow("a folder") << QStringList { "--encoding", "utf-8", "." };
}

void TestCliTextOptions::corpusRefusesAnEncoding()
{
    QFETCH(QStringList, arguments);
    // Both files exist, so the refusal can only be about the encoding and not about a missing
    // input.
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), "a b"));
    QVERIFY(m_dir->write(QStringLiteral("b.txt"), "c d"));
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains("--encoding applies to one input file"), r.err.constData());
    QVERIFY(r.out.isEmpty());
}

// Text options on a corpus: every file, and both lists, go through the same
// maps, strip and phrase mode as one file alone; the folder's counts are the
// sum of its files' on every store.
void TestCliTextOptions::corpusAppliesTextOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("persian, sliding") << QStringList { "--normalize", "persian", "--ngrams", "sliding", "--split",
        "2" };
    // The groups are three words long here, so a word that is split or dropped in the wrong place
    // shifts every later group and shows in the counts.
    QTest::newRow("every option, groups") << QStringList { "--normalize", "arabic", "--diacritics", "remove", "--zwnj",
        "space", "--fold-case", "--strip-punctuation", "--split", "3" };
    // The lists spell their words as "the" and "CAT" while the texts have THE, the, cat and Cat,
    // so they match only if case is levelled on both sides.
    QTest::newRow("strip, sliding, lists") << QStringList { "--strip-punctuation", "--fold-case", "--ngrams", "sliding",
        "--split", "2", "--remove", "remove.list", "--ignore", "ignore.list" };
}

void TestCliTextOptions::corpusAppliesTextOptions()
{
    QFETCH(QStringList, options);
    const QByteArray a
        = u"«كتابي» کتابی، ؟ كتـابيٌ Straße STRASSE کتاب‌ها THE cat"_qs.toUtf8();
    const QByteArray b = u"كتابي کتابی the Cat «STRASSE» قلم"_qs.toUtf8();
    QVERIFY(m_dir->write(QStringLiteral("c/a.txt"), a));
    QVERIFY(m_dir->write(QStringLiteral("c/b.txt"), b));
    // The line break keeps the last word of the first text apart from the first word of the
    // second. This file is compared only with another run on itself, not with the sum of the two
    // files.
    QVERIFY(m_dir->write(QStringLiteral("both.txt"), a + "\n" + b));
    QVERIFY(m_dir->write(QStringLiteral("remove.list"), u"ها\r\nthe\r\n"_qs.toUtf8()));
    QVERIFY(m_dir->write(QStringLiteral("ignore.list"), "CAT\r\n"));
    const QStringList tsv { "--format", "tsv", "--quiet" };

    // Each file alone through the pass, the folder through the corpus path.
    QMap<QString, qint64> summed;
    for (const char *file : { "c/a.txt", "c/b.txt" }) {
        const Run alone = run(options + tsv + QStringList { "--db", "alone.mdb", QString::fromLatin1(file) });
        QCOMPARE(alone.exitCode, 0);
        // The output ends with a line feed, so the split leaves an empty last piece, which has no
        // second field and must be skipped.
        for (const QByteArray &line : alone.out.split('\n')) {
            if (line.isEmpty())
                continue;
            const QList<QByteArray> fields = line.split('\t');
            // A phrase missing from the map starts at 0, so one that is in a single file keeps its
            // count and one in both gets the sum.
            summed[QString::fromUtf8(fields[0])] += fields[1].toLongLong();
        }
    }
    // Without this check, runs that print nothing would agree with an empty expectation and the
    // test would pass.
    QVERIFY(!summed.isEmpty());
    QByteArray expected;
    {
        // The map is ordered by phrase, but the output goes by count, so the rows are copied to a
        // vector that can be sorted.
        std::vector<std::pair<QString, qint64>> rows;
        for (auto it = summed.cbegin(); it != summed.cend(); ++it)
            rows.emplace_back(it.key(), it.value());
        // Higher counts come first, and equal counts go by descending code points. The conversion
        // to UCS-4 matters for letters beyond U+FFFF, whose surrogates would sort below U+FE75 if
        // UTF-16 units were compared.
        std::sort(rows.begin(), rows.end(), [](const auto &x, const auto &y) {
            return x.second != y.second ? x.second > y.second : x.first.toUcs4() > y.first.toUcs4();
        });
        for (const auto &row : rows)
            expected += row.first.toUtf8() + '\t' + QByteArray::number(row.second) + '\n';
    }
    for (const char *store : { "memory", "sqlite" }) {
        const Run folder
            = run(options + tsv + QStringList { "--store", QString::fromLatin1(store), "--db", "c.mdb", "c" });
        QCOMPARE(folder.exitCode, 0);
        // The options line appears even though --quiet is among the arguments.
        QVERIFY2(folder.err.startsWith("Options : "), folder.err.constData());
        // Phrases must not run from one file into the next: a phrase across the boundary would
        // have no match in the sum.
        QCOMPARE(folder.out, expected);
    }
    // One file with the memory store goes through the corpus path too: the
    // same as the pass gives.
    const Run pass = run(options + tsv + QStringList { "--db", "both.mdb", "both.txt" });
    const Run memory = run(options + tsv + QStringList { "--store", "memory", "both.txt" });
    QCOMPARE(pass.exitCode, 0);
    QCOMPARE(memory.out, pass.out);
    QCOMPARE(memory.err, pass.err);
}

// Writes a Persian text in Windows-1256 with iconv and lets the program find the encoding by
// itself. The test is skipped, not failed, on a machine without iconv.
void TestCliTextOptions::encodingAutoReadsWindows1256()
{
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    if (iconv.isEmpty())
        QSKIP("no iconv here");
    QFile source(QStringLiteral(LEXO_TEST_DATA_DIR "/udhr-fa.txt"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Windows-1256 has no FARSI YEH: Persian in it carries ARABIC LETTER YEH.
    const QString persian = QString::fromUtf8(source.readAll()).replace(QChar(0x06CC), QChar(0x064A));
    // iconv reads this copy and not the original, because it stops at a character that the target
    // encoding lacks.
    QVERIFY(m_dir->write(QStringLiteral("fa.utf8"), persian.toUtf8()));
    QProcess convert;
    convert.setWorkingDirectory(m_dir->path());
    // iconv writes the converted text to its standard output, so this redirection is what creates
    // the file to be counted.
    convert.setStandardOutputFile(m_dir->filePath(QStringLiteral("fa.txt")));
    convert.start(iconv, { "-f", "UTF-8", "-t", "WINDOWS-1256", "fa.utf8" });
    // The order matters: an exit code means something only once the process has finished.
    QVERIFY(convert.waitForFinished(30000) && convert.exitCode() == 0);

    const Run r = run({ QStringLiteral("--encoding"), QStringLiteral("auto"), QStringLiteral("--normalize"),
        QStringLiteral("persian"), QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("fa.txt") });
    QCOMPARE(r.exitCode, 0);
    // The match ends after "detected, ", so what follows the encoding's name there is left open.
    QVERIFY2(r.err.contains("Encoding : windows-1256 (detected, "), r.err.constData());
    // Persian letters, once normalised: FARSI YEH and KEHEH.
    QVERIFY(QString::fromUtf8(r.out).contains(QStringLiteral("حقوق\t")));
    // The line ends on both sides pin a whole row. Its yeh was Arabic in the file, so the row also
    // proves that --normalize ran on the decoded text.
    QVERIFY(QString::fromUtf8(r.out).contains(QStringLiteral("\nیکدیگر\t1\n")));
}

// A byte that does not fit costs one character and not the run. ISO-8859-6 has no character at
// 0xDD, while 0x98 is a control code there and decodes, hence 1 byte and not 2.
void TestCliTextOptions::encodingThatDoesNotFitSaysSo()
{
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), "\xDD\x98 ok"));
    const Run r = run({ QStringLiteral("--encoding"), QStringLiteral("ISO-8859-6"), QStringLiteral("a.txt") });
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains("1 byte replaced by U+FFFD, not valid in ISO-8859-6."), r.err.constData());
    // The file's path stands between the two fragments, and as it changes with each temporary
    // folder it is not compared.
    QVERIFY2(r.err.contains("lexomander-cli: warning: File \"")
            && r.err.contains("\": 1 byte replaced by U+FFFD, not valid in ISO-8859-6\n"),
        r.err.constData());
}

// Each row expects the name of the option at fault. The last one differs, as "persian" is a valid
// value for --normalize but not for --stem.
void TestCliTextOptions::badValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("normalize") << QStringList { "--normalize", "urdu" } << QByteArray("--normalize");
    QTest::newRow("diacritics") << QStringList { "--diacritics", "drop" } << QByteArray("--diacritics");
    QTest::newRow("zwnj") << QStringList { "--zwnj", "join" } << QByteArray("--zwnj");
    QTest::newRow("ngrams") << QStringList { "--ngrams", "overlap" } << QByteArray("--ngrams");
    QTest::newRow("alef maksura") << QStringList { "--alef-maksura", "heh" } << QByteArray("--alef-maksura");
    QTest::newRow("encoding") << QStringList { "--encoding", "no-such-encoding" } << QByteArray("--encoding");
    QTest::newRow("stem") << QStringList { "--stem", "klingon" } << QByteArray("--stem");
    QTest::newRow("no persian stemmer") << QStringList { "--stem", "persian" } << QByteArray("no Persian stemmer");
}

void TestCliTextOptions::badValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), "a"));
    const Run r = run(arguments + QStringList { QStringLiteral("a.txt") });
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    // The program's name at the very start shows that the error is the first thing printed.
    QVERIFY2(r.err.startsWith("lexomander-cli: ") && r.err.contains(message), r.err.constData());
}

void TestCliTextOptions::stopWordFileErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");
    // Empty bytes stand for a file that is not there: stopWordFileErrors() then writes no
    // stop.txt.
    QTest::newRow("missing") << QByteArray() << QByteArray("Cannot open file");
    QTest::newRow("no words") << QByteArray(" \r\n\r\n") << QByteArray("holds no words");
    // The mark at the start declares UTF-8, in which the byte 0xFF cannot occur. The literal is in
    // two pieces because the a would otherwise be read as one more digit of the escape \xBF.
    QTest::newRow("undecodable") << QByteArray("\xEF\xBB\xBF"
                                               "a\xFF")
                                 << QByteArray("Cannot decode file");
}

// A run asked to drop stop words never goes on without them.
void TestCliTextOptions::stopWordFileErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), "a b"));
    if (!bytes.isEmpty())
        QVERIFY(m_dir->write(QStringLiteral("stop.txt"), bytes));
    const Run r = run({ QStringLiteral("--stop-words"), QStringLiteral("stop.txt"), QStringLiteral("a.txt") });
    // The code is 1 and not 2, since the option itself is well formed and only the file behind it
    // fails.
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(message) && r.err.contains("stop.txt"), r.err.constData());
}

// Every row's spellings are spellings of the text, and their counts add up
// to the row's count.
void TestCliTextOptions::variantsAddUpToTheirRows()
{
    // Arabic and Persian yeh and kaf, a presentation form, a tatweel.
    const QString text = u"\u064A\u0643 \u06CC\u06A9 \uFEF3\u06A9 \u06CC\u0640\u06A9 \u06CC\u06A9 "
                         "\u0643\u062A\u0627\u0628 \u06A9\u062A\u0627\u0628"_qs;
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), text.toUtf8()));
    const Run r = run({ QStringLiteral("--normalize"), QStringLiteral("persian"), QStringLiteral("--variants"),
        QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("a.txt") });
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Output that is not valid JSON gives an empty array, so the size check on the next line
    // catches that as well.
    const QJsonArray rows = QJsonDocument::fromJson(r.out).array();
    // Five of the seven words normalise to the two-letter word and two to the longer one, and the
    // larger count comes first.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].toObject()[u"phrase"].toString(), u"\u06CC\u06A9"_qs);
    for (const QJsonValue &row : rows) {
        qint64 sum = 0;
        for (const QJsonValue &spelling : row.toObject()[u"spellings"].toArray()) {
            sum += spelling.toObject()[u"count"].toInteger();
            // The spelling has to be found in the raw text, so reporting the normalised form for
            // every word would fail, for instance where a spelling with tatweel is lost in the
            // sum.
            QVERIFY(text.contains(spelling.toObject()[u"spelling"].toString()));
        }
        QCOMPARE(sum, row.toObject()[u"count"].toInteger());
    }
    const QJsonArray first = rows[0].toObject()[u"spellings"].toArray();
    // Five occurrences but four spellings, because the plain Persian form occurs twice.
    QCOMPARE(first.size(), 4);
    QCOMPARE(first[0].toObject()[u"spelling"].toString(), u"\u06CC\u06A9"_qs); // the most frequent
    QCOMPARE(first[0].toObject()[u"count"].toInteger(), 2);
}

void TestCliTextOptions::variantsColumns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("tsv, stems") << QStringList { "--stem", "english", "--format", "tsv" }
                                << QByteArray("run\t3\truns:2|running:1\n");
    QTest::newRow("csv, stems") << QStringList { "--stem", "english", "--format",
        "csv" } << QByteArray("rank,phrase,count,share of tokens (%),spellings\r\n1,run,3,100.00,runs:2|running:1\r\n");
    // Without an option that joins words, each row has its own phrase as the only spelling, with
    // the full count.
    QTest::newRow("tsv, exact") << QStringList { "--format", "tsv" }
                                << QByteArray("runs\t2\truns:2\nrunning\t1\trunning:1\n");
}

void TestCliTextOptions::variantsColumns()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    QVERIFY(m_dir->write(QStringLiteral("a.txt"), "runs running runs"));
    const Run r = run(arguments + QStringList { QStringLiteral("--variants"), QStringLiteral("a.txt") });
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(r.out, out);
    // The same option without --format is refused: the spellings need one of the formats with
    // columns or fields.
    const Run lines = run({ QStringLiteral("--variants"), QStringLiteral("a.txt") });
    QCOMPARE(lines.exitCode, 2);
}

QTEST_GUILESS_MAIN(TestCliTextOptions)
#include "tst_clitextoptions.moc"
