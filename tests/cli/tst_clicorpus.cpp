// lexomander-cli over a corpus: many files and folders, read a piece at a
// time, counted in parallel with the memory store and file after file with
// the database, always with the same bytes out.

#include "CliProcess.h"
#include "ScratchMount.h"
#include "TestFiles.h"
#include "WordsTable.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

namespace {

// Puts the three bytes of the UTF-8 byte order mark ahead of the text, so the file itself states
// its encoding.
QByteArray withUtf8Mark(const QString &text)
{
    return "\xEF\xBB\xBF" + text.toUtf8();
}

// Phrase -> count from tsv output.
QMap<QByteArray, qint64> countsOf(const QByteArray &tsv)
{
    QMap<QByteArray, qint64> counts;
    for (const QByteArray &line : tsv.split('\n')) {
        const qsizetype tab = line.lastIndexOf('\t');
        if (tab >= 0)
            counts[line.left(tab)] += line.mid(tab + 1).toLongLong();
    }
    return counts;
}

} // namespace

class TestCliCorpus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void corpusCountsAddUpAcrossStores_data();
    void corpusCountsAddUpAcrossStores();
    void phrasesNeverSpanFiles();
    void foldersAreWalkedInPathOrderWithTheGlob();
    void oneFileGivesWhatTheWholeTextGives_data();
    void oneFileGivesWhatTheWholeTextGives();
    void unreadableFileIsReportedAndTheRunGoesOn();
    void fileReadAsEmptyAddsNothingAndIsReported_data();
    void fileReadAsEmptyAddsNothingAndIsReported();
    void standardInputAmongFiles();
    void noProgressLineWhenStandardErrorIsNoTerminal();
    void helpTellsAboutCorpora();
    void folderCountsTheSumOfItsFiles_data();
    void countsPastTheMemoryLimitRankTheSame_data();
    void countsPastTheMemoryLimitRankTheSame();
    void spellingsPastTheMemoryLimitStayExact_data();
    void spellingsPastTheMemoryLimitStayExact();
    void countsThatCannotGoToDiskFailTheRun();
    void folderCountsTheSumOfItsFiles();

private:
    Run run(const QStringList &arguments, const QByteArray &input = QByteArray());

    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

// When a check fails here, Qt Test does not run the test function for that row, so the tests can
// use m_dir without testing it for null.
void TestCliCorpus::init()
{
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
}

void TestCliCorpus::cleanup()
{
    m_dir.reset();
}

// Relative names in the arguments, such as "corpus" or "w.mdb", are resolved against the temporary
// folder.
Run TestCliCorpus::run(const QStringList &arguments, const QByteArray &input)
{
    return runCli(m_dir->path(), arguments, input);
}

void TestCliCorpus::corpusCountsAddUpAcrossStores_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("single words") << QStringList {};
    QTest::newRow("phrases of 3") << QStringList { "--split", "3" };
    QTest::newRow("count at least 3, json") << QStringList { "--min-count", "3", "--format", "json" };
}

// Compares the two stores with each other rather than with a fixed answer, since the corpus is
// random. What it proves is that counting in parallel and counting file after file give the same
// result.
void TestCliCorpus::corpusCountsAddUpAcrossStores()
{
    QFETCH(QStringList, options);
    // Many files of many sizes in several encodings, some larger than one
    // piece, with quoted words and line breaks everywhere.
    const QStringList vocabulary { "the", "The", "کتاب", "كتاب", u"کتاب\u200Cها"_qs, "\"a b\"", "\"x", "é",
        u"\U0001F4D6"_qs, "ab\"c", "of", "\"\"" };
    // The fixed seed builds the same corpus on each run, so a failure can be repeated.
    QRandomGenerator random(16);
    QString everything;
    for (int f = 0; f < 24; ++f) {
        QString text;
        // Files 0, 5, 10, 15 and 20 can have up to 39999 words and the others up to 299. The bound
        // is exclusive and zero is possible, which leaves only the closing word added below.
        const int words = int(random.bounded(f % 5 == 0 ? 40000 : 300));
        for (int w = 0; w < words; ++w)
            text += vocabulary[random.bounded(int(vocabulary.size()))] + (w % 9 == 8 ? u"\r\n"_qs : u" "_qs);
        text += u"\"closed\" "_qs; // no quote left open into the file's end
        // Every third file, starting with file 0, carries the mark; the rest are plain UTF-8.
        const QByteArray bytes = f % 3 == 0 ? withUtf8Mark(text) : text.toUtf8();
        // Spreads the files over four folders of six: file 5, for example, becomes
        // corpus/part1/file5.txt.
        QVERIFY(m_dir->write(u"corpus/part%1/file%2.txt"_qs.arg(f % 4).arg(f), bytes));
    }
    // Does not match the default glob. Its word "counted" is not in the vocabulary, so finding it
    // in the output would mean this file was read.
    QVERIFY(m_dir->write(u"corpus/skipped.md"_qs, "not counted"));

    const Run memory = run(options + QStringList { "--store", "memory", "--quiet", "corpus" });
    QCOMPARE(memory.exitCode, 0);
    const Run sqlite = run(options + QStringList { "--db", "corpus.mdb", "--quiet", "corpus" });
    QCOMPARE(sqlite.exitCode, 0);
    // Without this, two outputs that were both empty would pass the comparison below.
    QVERIFY(memory.out.size() > 100);
    QCOMPARE(memory.out, sqlite.out);
    QCOMPARE(memory.err, sqlite.err);
    QVERIFY(!memory.out.contains("counted"));
}

void TestCliCorpus::phrasesNeverSpanFiles()
{
    QVERIFY(m_dir->write(u"a.txt"_qs, "one two three"));
    QVERIFY(m_dir->write(u"b.txt"_qs, "four five six"));
    const Run result = run({ "--split", "2", "--format", "tsv", "--db", "w.mdb", "a.txt", "b.txt" });
    QCOMPARE(result.exitCode, 0);
    // "three" ends a.txt's last phrase on its own; "four five" starts b.txt.
    QCOMPARE(testing::idWordLines(m_dir->filePath(u"w.mdb"_qs)),
        (QStringList { "0=one two", "1=three", "2=four five", "3=six" }));
    const Run memory = run({ "--split", "2", "--format", "tsv", "--store", "memory", "a.txt", "b.txt" });
    QCOMPARE(memory.out, result.out);
}

void TestCliCorpus::foldersAreWalkedInPathOrderWithTheGlob()
{
    QVERIFY(m_dir->write(u"c/b.txt"_qs, "b"));
    QVERIFY(m_dir->write(u"c/a/z.txt"_qs, "az"));
    QVERIFY(m_dir->write(u"c/a-b.txt"_qs, "a-b"));
    QVERIFY(m_dir->write(u"c/a.txt"_qs, "a"));
    QVERIFY(m_dir->write(u"c/a.TXT"_qs, "upper"));
    QVERIFY(m_dir->write(u"c/notes.md"_qs, "md"));
    // Phrase size 0: a file of one word counts that word.
    Run result = run({ "--split", "0", "--db", "w.mdb", "c" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(testing::idWordLines(m_dir->filePath(u"w.mdb"_qs)), (QStringList { "0=a-b", "1=a", "2=az", "3=b" }));

    result = run({ "--split", "0", "--db", "w.mdb", "--glob", "*.md", "c", "c/a.txt" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(testing::idWordLines(m_dir->filePath(u"w.mdb"_qs)), (QStringList { "0=md", "1=a" }));
}

void TestCliCorpus::oneFileGivesWhatTheWholeTextGives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("quoted word over a line break") << QByteArray("\"a\nb\" \"a\r\nb\" c\rd") << QStringList {};
    QTest::newRow("unclosed quote runs to the end") << QByteArray("x \"y z\n") << QStringList {};
    QTest::newRow("too few words") << QByteArray("alpha") << QStringList {};
    // The length is given because a QByteArray made from a plain literal would stop at the zero
    // byte and lose "c d".
    QTest::newRow("text ends at U+0000") << QByteArray("a b\0c d", 7) << QStringList {};
    QTest::newRow("phrase size 0") << QByteArray("Hello") << QStringList { "--split", "0" };
    QTest::newRow("remove and ignore lists, short phrases")
        << QByteArray("the cat thinking The Cat in the hat THE dog the the ab")
        << QStringList { "--split", "2", "--remove", "remove.list", "--ignore", "ignore.list", "--min-length", "3" };
}

void TestCliCorpus::oneFileGivesWhatTheWholeTextGives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    QVERIFY(m_dir->write(u"remove.list"_qs, "in\r\nthe\r\n"));
    QVERIFY(m_dir->write(u"ignore.list"_qs, "CAT\r\n dog\r\n"));
    QVERIFY(m_dir->write(u"t.txt"_qs, bytes));
    // Two copies of the file as a corpus count every phrase twice.
    QVERIFY(m_dir->write(u"u.txt"_qs, bytes));
    const Run whole = run(options + QStringList { "--db", "w.mdb", "--format", "tsv", "t.txt" });
    QCOMPARE(whole.exitCode, 0);
    const QStringList wholeRows = testing::idWordLines(m_dir->filePath(u"w.mdb"_qs));
    const Run memory = run(options + QStringList { "--store", "memory", "--format", "tsv", "t.txt" });
    QCOMPARE(memory.out, whole.out);
    QCOMPARE(memory.err, whole.err);

    const Run twice = run(options + QStringList { "--db", "w2.mdb", "--format", "tsv", "t.txt", "u.txt" });
    QCOMPARE(twice.exitCode, 0);
    const QStringList twiceRows = testing::idWordLines(m_dir->filePath(u"w2.mdb"_qs));
    // Each file has its own "too few words" test: a file too short for a
    // phrase adds none, however many words the corpus has in all.
    QCOMPARE(twiceRows.size(), wholeRows.size() * 2);
}

void TestCliCorpus::unreadableFileIsReportedAndTheRunGoesOn()
{
    QVERIFY(m_dir->write(u"a.txt"_qs, "x y"));
    QVERIFY(m_dir->write(u"b.txt"_qs, "y x"));
    for (const char *store : { "memory", "sqlite" }) {
        const Run result = run({ "--store", store, "--format", "tsv", "a.txt", "missing.txt", "b.txt" });
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray("y\t2\nx\t2\n"));
        const QByteArray missing = QFile::encodeName(QDir(m_dir->path()).absoluteFilePath(u"missing.txt"_qs));
        QCOMPARE(result.err,
            "lexomander-cli: Cannot open file \"" + missing + "\". No such file or directory\nResult : 2\n");
    }
}

void TestCliCorpus::fileReadAsEmptyAddsNothingAndIsReported_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("memory") << "memory";
    QTest::newRow("sqlite") << "sqlite";
}

void TestCliCorpus::fileReadAsEmptyAddsNothingAndIsReported()
{
    QFETCH(QString, store);
    QVERIFY(m_dir->write(u"good.txt"_qs, "x y"));
    // Valid for a long way, then one bad byte: none of it counts.
    QVERIFY(m_dir->write(u"bad.txt"_qs, "\xEF\xBB\xBF" + QByteArray("x ").repeated(3 << 20) + "\xFF"));
    const Run result = run({ "--store", store, "--format", "tsv", "bad.txt", "good.txt" });
    // The corpus goes on, and the exit status says a file failed, as it does
    // for that file alone.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray("y\t1\nx\t1\n"));
    const QByteArray bad = QFile::encodeName(QDir(m_dir->path()).absoluteFilePath(u"bad.txt"_qs));
    QCOMPARE(result.err,
        "lexomander-cli: The file \"" + bad
            + "\" is read as empty: the bytes after its UTF-8 mark are not valid UTF-8\nResult : 2\n");
}

// "-" stands for standard input. If its mark were kept, the first word there would differ from the
// plain y of a.txt, and y would not reach 2.
void TestCliCorpus::standardInputAmongFiles()
{
    QVERIFY(m_dir->write(u"a.txt"_qs, "x y"));
    for (const char *store : { "memory", "sqlite" }) {
        const Run result = run({ "--store", store, "--format", "tsv", "a.txt", "-" }, withUtf8Mark(u"y z"_qs));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QByteArray("y\t2\nz\t1\nx\t1\n"));
    }
}

// About 10 MiB of input without --quiet, so the missing progress line is due to standard error
// being captured. One distinct word gives "Result : 1".
void TestCliCorpus::noProgressLineWhenStandardErrorIsNoTerminal()
{
    QVERIFY(m_dir->write(u"a.txt"_qs, QByteArray("word ").repeated(2 << 20)));
    const Run result = run({ "--store", "memory", "a.txt" });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray("Result : 1\n"));
}

void TestCliCorpus::helpTellsAboutCorpora()
{
    const Run result = run({ "--help" });
    QCOMPARE(result.exitCode, 0);
    // These are literal pieces of the help text, so rewording the help means changing this list
    // too.
    for (const char *part : { "--glob", "--quiet", "never spans", "added together", "progress line" })
        QVERIFY2(result.out.contains(part), part);
}

void TestCliCorpus::folderCountsTheSumOfItsFiles_data()
{
    QTest::addColumn<int>("split");
    QTest::addColumn<QString>("mode");
    for (int split = 1; split <= 3; ++split) {
        for (const char *mode : { "groups", "sliding" })
            QTest::addRow("phrase size %d, %s", split, mode) << split << QString::fromLatin1(mode);
    }
}

void TestCliCorpus::folderCountsTheSumOfItsFiles()
{
    QFETCH(int, split);
    QFETCH(QString, mode);
    // Random folders in which many files have no more words than the phrase
    // size: such a file adds no phrase alone, so it adds none in a folder.
    QRandomGenerator random(quint32(split * 7919 + mode.size()));
    const QList<QByteArray> vocabulary { "a", "b", "\"c d\"", "e", "a" };
    const QStringList options { "--split", QString::number(split), "--ngrams", mode, "--format", "tsv", "--quiet" };
    for (int round = 0; round < 5; ++round) {
        const QString folder = QStringLiteral("f%1").arg(round);
        const int files = 2 + random.bounded(3);
        QMap<QByteArray, qint64> summed;
        qsizetype summedRows = 0;
        for (int f = 0; f < files; ++f) {
            const int words = random.bounded(split + 3);
            QByteArray text;
            for (int w = 0; w < words; ++w)
                text += vocabulary[random.bounded(int(vocabulary.size()))] + (random.bounded(3) ? " " : "\n");
            const QString file = QStringLiteral("%1/t%2.txt").arg(folder).arg(f);
            QVERIFY(m_dir->write(file, text));
            const Run alone = run(options + QStringList { "--db", "alone.mdb", file });
            QCOMPARE(alone.exitCode, 0);
            const QMap<QByteArray, qint64> counts = countsOf(alone.out);
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                summed[it.key()] += it.value();
            summedRows += testing::idWordLines(m_dir->filePath(u"alone.mdb"_qs)).size();
        }
        const Run memory = run(options + QStringList { "--store", "memory", folder });
        QCOMPARE(memory.exitCode, 0);
        QCOMPARE(countsOf(memory.out), summed);
        const Run sqlite = run(options + QStringList { "--db", "folder.mdb", folder });
        QCOMPARE(sqlite.exitCode, 0);
        QCOMPARE(sqlite.out, memory.out);
        QCOMPARE(testing::idWordLines(m_dir->filePath(u"folder.mdb"_qs)).size(), summedRows);
    }
}

QTEST_GUILESS_MAIN(TestCliCorpus)
// A temporary folder too small for the spilled counts: the run fails with the
// write error, once, instead of crashing a counting thread or leaving out a
// file's counts, and leaves nothing behind.
void TestCliCorpus::countsThatCannotGoToDiskFailTheRun()
{
    testing::ScratchMount mount(256 * 1024);
    REQUIRE_SCRATCH_MOUNT(mount);
    QRandomGenerator random(30);
    for (int f = 0; f < 3; ++f) {
        QByteArray text;
        for (int w = 0; w < 100000; ++w)
            text += QByteArray::number(random.generate()) + ' ';
        QVERIFY(m_dir->write(u"corpus/file%1.txt"_qs.arg(f), text));
    }
    const Run result
        = runCli(m_dir->path(), { "--store", "memory", "--quiet", "--memory-limit", "1", "--format", "tsv", "corpus" },
            {}, { u"TMPDIR="_qs + mount.path() });
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err.count("Cannot write the counts kept on disk past --memory-limit"), 1);
    QCOMPARE(QDir(mount.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

#include "tst_clicorpus.moc"

void TestCliCorpus::countsPastTheMemoryLimitRankTheSame_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("single words") << QStringList {};
    QTest::newRow("phrases of 3, count at least 2") << QStringList { "--split", "3", "--min-count", "2" };
    QTest::newRow("sliding phrases of 2, tsv")
        << QStringList { "--split", "2", "--ngrams", "sliding", "--format", "tsv" };
}

// Past the budget the counts go to disk, a file's own ones too while it is
// read, and come back merged: the same rows in the same order, a file read as
// empty still adding nothing, and no file left behind.
void TestCliCorpus::countsPastTheMemoryLimitRankTheSame()
{
    QFETCH(QStringList, options);
    // Many distinct words with ties, surrogate pairs against U+E000..U+FFFF
    // (their code point order is not their UTF-16 order), one big file.
    const QStringList letters { "a", "b", u"\uE000"_qs, u"\uFFFD"_qs, u"\U0001F4D6"_qs, u"\u06A9"_qs, "Z" };
    QRandomGenerator random(29);
    for (int f = 0; f < 6; ++f) {
        QString text;
        const int words = f == 0 ? 200000 : 3000;
        for (int w = 0; w < words; ++w) {
            QString word;
            for (int n = int(random.bounded(1, 5)); n > 0; --n)
                word += letters[random.bounded(int(letters.size()))];
            text += word + u" "_qs;
        }
        QVERIFY(m_dir->write(u"corpus/file%1.txt"_qs.arg(f), text.toUtf8()));
    }
    QVERIFY(m_dir->write(u"corpus/bad.txt"_qs, "\xEF\xBB\xBF" + QByteArray("only here ").repeated(300000) + "\xFF"));
    QVERIFY(QDir().mkpath(m_dir->filePath(u"tmp"_qs)));
    const QStringList environment { u"TMPDIR="_qs + m_dir->filePath(u"tmp"_qs) };

    const QStringList base = options + QStringList { "--store", "memory", "--quiet", "corpus" };
    const Run inMemory = runCli(m_dir->path(), base, {}, environment);
    const Run spilled = runCli(m_dir->path(), base + QStringList { "--memory-limit", "1" }, {}, environment);
    QCOMPARE(inMemory.exitCode, 1); // bad.txt
    QCOMPARE(spilled.exitCode, 1);
    QVERIFY(inMemory.out.size() > 1000);
    QVERIFY(!inMemory.out.contains("only"));
    QCOMPARE(spilled.out, inMemory.out);
    QVERIFY(!inMemory.err.contains("memory-limit"));
    QVERIFY(spilled.err.contains("the counts outgrew --memory-limit 1 MiB and are merged from disk"));
    QCOMPARE(QDir(m_dir->filePath(u"tmp"_qs)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList());
}

void TestCliCorpus::spellingsPastTheMemoryLimitStayExact_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<qint64>("minCount");
    QTest::newRow("in memory") << "512" << qint64(1);
    QTest::newRow("past the limit") << "1" << qint64(1);
    QTest::newRow("past the limit, count at least 3") << "1" << qint64(3);
}

// --variants counts the spellings with the phrases, within the same budget:
// past it they go to disk with the counts and come back with their rows.
// Every word is written in one of three spellings that --fold-case counts as
// one phrase, so the rows and their spellings are known from what was
// written; a file read as empty adds no spelling.
void TestCliCorpus::spellingsPastTheMemoryLimitStayExact()
{
    QFETCH(QString, limit);
    QFETCH(qint64, minCount);
    QMap<QString, QMap<QString, qint64>> written; // phrase -> spelling -> count
    QRandomGenerator random(31);
    for (int f = 0; f < 6; ++f) {
        QString text;
        const int words = f == 0 ? 200000 : 3000;
        for (int w = 0; w < words; ++w) {
            const QString phrase = u"q"_qs + QString::number(random.bounded(60000), 36);
            QString spelling = phrase;
            switch (random.bounded(6)) {
            case 0:
            case 1:
                spelling[0] = u'Q';
                break;
            case 2:
                spelling = phrase.toUpper();
                break;
            default:
                break;
            }
            ++written[phrase][spelling];
            text += spelling + (w % 12 == 11 ? u"\n"_qs : u" "_qs);
        }
        QVERIFY(m_dir->write(u"corpus/file%1.txt"_qs.arg(f), text.toUtf8()));
    }
    QVERIFY(
        m_dir->write(u"corpus/bad.txt"_qs, "\xEF\xBB\xBF" + QByteArray("Only ONLY only ").repeated(100000) + "\xFF"));

    struct Row
    {
        QString phrase;
        qint64 count = 0;
        QString spellings;
    };
    std::vector<Row> rows;
    for (auto phrase = written.cbegin(); phrase != written.cend(); ++phrase) {
        std::vector<std::pair<QString, qint64>> spellings;
        qint64 count = 0;
        for (auto spelling = phrase->cbegin(); spelling != phrase->cend(); ++spelling) {
            spellings.emplace_back(spelling.key(), spelling.value());
            count += spelling.value();
        }
        if (count < minCount)
            continue;
        // Most frequent first, equal counts in code point order (ASCII here).
        std::sort(spellings.begin(), spellings.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        QStringList cell;
        for (const auto &spelling : spellings)
            cell << spelling.first + u':' + QString::number(spelling.second);
        rows.push_back(Row { phrase.key(), count, cell.join(u'|') });
    }
    std::sort(rows.begin(), rows.end(),
        [](const Row &a, const Row &b) { return a.count != b.count ? a.count > b.count : a.phrase > b.phrase; });
    QByteArray expected;
    for (const Row &row : rows)
        expected += (row.phrase + u'\t' + QString::number(row.count) + u'\t' + row.spellings + u'\n').toUtf8();

    QVERIFY(QDir().mkpath(m_dir->filePath(u"tmp"_qs)));
    const Run result = runCli(m_dir->path(),
        { "--store", "memory", "--quiet", "--format", "tsv", "--variants", "--fold-case", "--min-count",
            QString::number(minCount), "--memory-limit", limit, "corpus" },
        {}, { u"TMPDIR="_qs + m_dir->filePath(u"tmp"_qs) });
    QCOMPARE(result.exitCode, 1); // bad.txt
    QVERIFY(expected.size() > 100000);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err.contains("the counts outgrew --memory-limit"), limit == u"1"_qs);
    QCOMPARE(QDir(m_dir->filePath(u"tmp"_qs)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList());
}
