// Keyness, dispersion and collocates over the tokens the pass stores, each
// against a table small enough to work out on paper.

#include "engine/CollocateNode.h"
#include "engine/CorpusTokens.h"
#include "engine/StatisticsColumns.h"

#include <QTest>
#include <cmath>

using namespace lexo;

namespace {

// Texts counted by the pass as a run with these settings would count them.
CorpusTokens tokensOf(const QStringList &texts, const PassSettings &settings = PassSettings(), int minLength = 1)
{
    CorpusTokens tokens;
    const std::atomic_bool stop { false };
    for (qsizetype i = 0; i < texts.size(); ++i)
        tokens.addText(QStringLiteral("text %1").arg(i), texts[i], settings, minLength, stop);
    return tokens;
}

// A table's rows as lines of TAB-separated cells, as a reader checks them.
QStringList linesOf(const StatisticsTable &table)
{
    QStringList lines { table.columns.join(u'\t') };
    for (const std::vector<StatisticsCell> &row : table.rows) {
        QStringList cells;
        for (const StatisticsCell &cell : row)
            cells.append(cell.text);
        lines.append(cells.join(u'\t'));
    }
    return lines;
}

PassSettings removing(const QStringList &entries)
{
    PassSettings settings;
    settings.useRemoveList = true;
    settings.removeList = entries;
    return settings;
}

} // namespace

class TestCorpusStatistics : public QObject
{
    Q_OBJECT

private slots:
    void keynessOfCounts_data();
    void keynessOfCounts();
    void keywordRowsWithAbsentCounts_data();
    void keywordRowsWithAbsentCounts();
    void dispersionOverParts_data();
    void dispersionOverParts();
    void partsOfOneTextAndOfSeveral();
    void collocatesAroundTheNode();
    void collocatesWindowAndThreshold();
    void collocateNodeAsThePassStoresIt_data();
    void collocateNodeAsThePassStoresIt();
    void cellsAreWrittenWithoutNegativeZero();
    void tableEncodings();
    void stoppedTextAddsNothing();
};

void TestCorpusStatistics::keynessOfCounts_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("c");
    QTest::addColumn<qint64>("d");
    QTest::addColumn<double>("ll");
    QTest::addColumn<double>("keyness");
    QTest::addColumn<double>("logRatio");
    QTest::addColumn<double>("pctDiff"); // NaN: infinite
    // E1 = E2 = 1.5; LL = 2 * 3 ln 2.
    QTest::newRow("b = 0") << 3LL << 0LL << 4LL << 4LL << 6 * std::log(2.0) << 6 * std::log(2.0) << std::log2(6.0)
                           << std::nan("");
    QTest::newRow("a = 0") << 0LL << 3LL << 4LL << 4LL << 6 * std::log(2.0) << -6 * std::log(2.0) << -std::log2(6.0)
                           << -100.0;
    // Equal rates: nothing to tell, keyness +0.
    QTest::newRow("equal rates") << 2LL << 4LL << 10LL << 20LL << 0.0 << 0.0 << 0.0 << 0.0;
    // E1 = 10 * 6 / 30 = 2, E2 = 4: LL = 2(4 ln 2 + 2 ln 0.5) = 4 ln 2.
    QTest::newRow("more in the target") << 4LL << 2LL << 10LL << 20LL << 4 * std::log(2.0) << 4 * std::log(2.0) << 2.0
                                        << 300.0;
}

void TestCorpusStatistics::keynessOfCounts()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, c);
    QFETCH(qint64, d);
    QFETCH(double, ll);
    QFETCH(double, keyness);
    QFETCH(double, logRatio);
    QFETCH(double, pctDiff);
    const KeynessMeasures m = keynessOf(a, b, c, d);
    QVERIFY(std::abs(m.logLikelihood - ll) < 1e-12);
    QVERIFY(std::abs(m.keyness - keyness) < 1e-12);
    QVERIFY(std::abs(m.logRatio - logRatio) < 1e-12);
    QCOMPARE(m.percentDiffInfinite, std::isnan(pctDiff));
    if (!std::isnan(pctDiff))
        QVERIFY(std::abs(m.percentDiff - pctDiff) < 1e-9);
    QVERIFY(std::abs(m.p - std::erfc(std::sqrt(ll / 2))) < 1e-15);
}

void TestCorpusStatistics::keywordRowsWithAbsentCounts_data()
{
    QTest::addColumn<qint64>("threshold");
    QTest::addColumn<QStringList>("lines");
    // Target "a a a b" (c = 4), reference "b c c c" (d = 4): a has b = 0, c
    // has a = 0 and shows only with a threshold of 0. LL of a and c is
    // 6 ln 2 = 4.1589, p = erfc(sqrt(3 ln 2)) = 0.04142; b has equal rates.
    const QString header = QStringLiteral("phrase\tcount\treference_count\tkeyness\tlog_ratio\tpct_diff\tp");
    QTest::newRow("threshold 1") << qint64(1)
                                 << QStringList { header, "a\t3\t0\t4.1589\t2.5850\tinf\t4.142e-02",
                                        "b\t1\t1\t0.0000\t0.0000\t0.0000\t1.000e+00" };
    QTest::newRow("threshold 0") << qint64(0)
                                 << QStringList { header, "a\t3\t0\t4.1589\t2.5850\tinf\t4.142e-02",
                                        "b\t1\t1\t0.0000\t0.0000\t0.0000\t1.000e+00",
                                        "c\t0\t3\t-4.1589\t-2.5850\t-100.0000\t4.142e-02" };
    QTest::newRow("threshold 2") << qint64(2) << QStringList { header, "a\t3\t0\t4.1589\t2.5850\tinf\t4.142e-02" };
}

void TestCorpusStatistics::keywordRowsWithAbsentCounts()
{
    QFETCH(qint64, threshold);
    QFETCH(QStringList, lines);
    const CorpusTokens target = tokensOf({ "a a a b" });
    const CorpusTokens reference = tokensOf({ "b c c c" });
    QCOMPARE(target.tokens(), 4);
    QCOMPARE(linesOf(keywordsTable(keywordRows(target, reference, threshold))), lines);
}

void TestCorpusStatistics::dispersionOverParts_data()
{
    QTest::addColumn<QList<qint64>>("partTokens");
    QTest::addColumn<QList<qint64>>("counts");
    QTest::addColumn<qint64>("range");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("dp");
    // Every occurrence in the first of ten parts of 10: p = (0.2, 0, ...),
    // V = sqrt(9) = 3 = sqrt(n - 1), D = 0; DP = (0.9 + 9 * 0.1) / 2.
    QTest::newRow("all in one part") << QList<qint64>(10, 10) << QList<qint64> { 2, 0, 0, 0, 0, 0, 0, 0, 0, 0 }
                                     << qint64(1) << 0.0 << 0.9;
    // The same share everywhere: sd = 0, D = 1, DP = 0.
    QTest::newRow("even") << QList<qint64> { 10, 20, 30 } << QList<qint64> { 1, 2, 3 } << qint64(3) << 1.0 << 0.0;
    // p = (1/3, 1), m = 2/3, sd = 1/3, V = 1/2; DP = (|1/3 - 3/5| + |2/3 - 2/5|) / 2.
    QTest::newRow("two parts") << QList<qint64> { 3, 2 } << QList<qint64> { 1, 2 } << qint64(2) << 0.5 << 4.0 / 15.0;
}

void TestCorpusStatistics::dispersionOverParts()
{
    QFETCH(QList<qint64>, partTokens);
    QFETCH(QList<qint64>, counts);
    QFETCH(qint64, range);
    QFETCH(double, d);
    QFETCH(double, dp);
    const DispersionMeasures m = dispersionOf(
        std::vector<qint64>(partTokens.begin(), partTokens.end()), std::vector<qint64>(counts.begin(), counts.end()));
    QCOMPARE(m.range, range);
    QVERIFY2(std::abs(m.juillandD - d) < 1e-12, qPrintable(QString::number(m.juillandD, 'g', 17)));
    QVERIFY2(std::abs(m.dp - dp) < 1e-12, qPrintable(QString::number(m.dp, 'g', 17)));
}

void TestCorpusStatistics::partsOfOneTextAndOfSeveral()
{
    // Three tokens in four parts: part 0 is tokens 0 .. -1, empty, and no
    // part; parts 1 to 3 hold one token each.
    const CorpusTokens three = tokensOf({ "x y z" });
    const DispersionParts four(three, 4);
    QCOMPARE(four.partTokens(), (std::vector<qint64> { 1, 1, 1 }));
    QCOMPARE(four.countsOf(three.numberOf("x")), (std::vector<qint64> { 1, 0, 0 }));
    // p = (1, 0, 0): m = 1/3, sd = sqrt(2)/3, V = sqrt(2), D = 0;
    // DP = (2/3 + 1/3 + 1/3) / 2.
    QCOMPARE(linesOf(dispersionTable({ DispersionRow { "x", 1, four.measuresOf(three.numberOf("x")) } }, false, 3)),
        (QStringList { "phrase\tcount\trange\tjuilland_d\tdp", "x\t1\t1\t0.0000\t0.6667" }));

    // Ten tokens in three parts: 0..2, 3..5, 6..9.
    const CorpusTokens ten = tokensOf({ "a b c d e f g h i j" });
    QCOMPARE(DispersionParts(ten, 3).partTokens(), (std::vector<qint64> { 3, 3, 4 }));

    // Several texts: each text is a part whatever the number asked for, and
    // a text without tokens is none ("q" alone is fewer words than the
    // pass needs, and "" holds nothing).
    const CorpusTokens texts = tokensOf({ "a a b", "", "b b", "q" });
    const DispersionParts byText(texts, 10);
    QCOMPARE(byText.partTokens(), (std::vector<qint64> { 3, 2 }));
    QCOMPARE(byText.countsOf(texts.numberOf("b")), (std::vector<qint64> { 1, 2 }));
    QCOMPARE(byText.countsOf(texts.numberOf("a")), (std::vector<qint64> { 2, 0 }));
    QCOMPARE(byText.measuresOf(texts.numberOf("a")).range, 1);
}

void TestCorpusStatistics::collocatesAroundTheNode()
{
    // Window 2,2. Text 1: positions 0 n, 1 a, 2 n, 3 zz (emptied by the
    // remove list: a position, but no word), 4 b, 5 n. Text 2: 0 b, 1 n.
    // n at 0 (the text's start): a right, n right; n at 2: n left, a left,
    // b right; n at 5 (the end): b left; n at 1 of text 2: b left, nothing
    // of text 1. N = 7, f(n) = 4, f(a) = 1, f(b) = 2, L + R = 4.
    // b: O = 3, E = 4 * 2 * 4 / 7 = 4.5714, MI = log2(3 / E), t = (3 - E) / sqrt 3,
    //    logDice = 14 + log2(6 / 6);
    // a: O = 2, E = 16/7, logDice = 14 + log2(4 / 5);
    // n: O = 2 (the other n in its window), E = 64/7, logDice = 14 + log2(4 / 8).
    const CorpusTokens tokens = tokensOf({ "n a n zz b n", "b n" }, removing({ "zz" }));
    QCOMPARE(tokens.tokens(), 7);
    QCOMPARE(linesOf(collocatesTable(collocateRows(tokens, tokens.numberOf("n"), CollocateWindow { 2, 2 }, 1))),
        (QStringList { "collocate\tO\tleft\tright\tf\texpected\tMI\tt\tlogDice",
            "b\t3\t2\t1\t2\t4.5714\t-0.6077\t-0.9073\t14.0000", "a\t2\t1\t1\t1\t2.2857\t-0.1926\t-0.2020\t13.6781",
            "n\t2\t1\t1\t4\t9.1429\t-2.1926\t-5.0508\t13.0000" }));
}

void TestCorpusStatistics::collocatesWindowAndThreshold()
{
    const CorpusTokens tokens = tokensOf({ "n a n zz b n", "b n" }, removing({ "zz" }));
    const qint32 n = tokens.numberOf("n");
    // Only after the node, one word: a (from 0), zz's position (nothing),
    // nothing after the end.
    std::vector<CollocateRow> rows = collocateRows(tokens, n, CollocateWindow { 0, 1 }, 1);
    QCOMPARE(rows.size(), 1u);
    QCOMPARE(rows[0].collocate, "a");
    QCOMPARE(rows[0].right, 1);
    QCOMPARE(rows[0].left, 0);
    // The threshold cuts by O; a threshold of 0 lists no word that was
    // never near the node.
    QCOMPARE(collocateRows(tokens, n, CollocateWindow { 2, 2 }, 3).size(), 1u);
    QCOMPARE(collocateRows(tokens, n, CollocateWindow { 1, 0 }, 0).size(), 2u); // n (at 2), b
    QVERIFY(collocateRows(tokens, -1, CollocateWindow { 2, 2 }, 1).empty());

    // The lines where both occur: n's occurrences 0..3 (3 in text 2) with b
    // in their window 2,2 are 1, 2 and 3; with a, 0 and 1.
    QCOMPARE(occurrencesNear(tokens, n, tokens.numberOf("b"), CollocateWindow { 2, 2 }),
        (std::vector<qsizetype> { 1, 2, 3 }));
    QCOMPARE(
        occurrencesNear(tokens, n, tokens.numberOf("a"), CollocateWindow { 2, 2 }), (std::vector<qsizetype> { 0, 1 }));
    QCOMPARE(occurrencesNear(tokens, n, n, CollocateWindow { 2, 2 }), (std::vector<qsizetype> { 0, 1 }));
}

void TestCorpusStatistics::collocateNodeAsThePassStoresIt_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("phrase");
    const int stored = int(CollocateNode::Outcome::Stored);
    const int dropped = int(CollocateNode::Outcome::Dropped);
    const int notOne = int(CollocateNode::Outcome::NotOneWord);
    QTest::newRow("as it is") << "book" << false << 1 << stored << "book";
    QTest::newRow("remove list cuts") << "bookzz" << false << 1 << stored << "book";
    QTest::newRow("stripped") << QStringLiteral("«book»،") << true << 1 << stored << "book";
    QTest::newRow("ignored") << "The" << false << 1 << dropped << "";
    QTest::newRow("emptied") << "zz" << false << 1 << dropped << "";
    QTest::newRow("too short") << "ab" << false << 3 << dropped << "";
    QTest::newRow("punctuation only") << "!!" << true << 1 << dropped << "";
    QTest::newRow("two words") << "a b" << false << 1 << notOne << "";
}

void TestCorpusStatistics::collocateNodeAsThePassStoresIt()
{
    QFETCH(QString, word);
    QFETCH(bool, strip);
    QFETCH(int, minLength);
    QFETCH(int, outcome);
    QFETCH(QString, phrase);
    PassSettings settings = removing({ "zz" });
    settings.useIgnoreList = true;
    settings.ignoreList = QStringList { "the" };
    settings.textOptions.stripPunctuation = strip;
    const CollocateNode node = collocateNodeOf(word, settings, minLength);
    QCOMPARE(int(node.outcome), outcome);
    QCOMPARE(node.phrase, phrase);
}

void TestCorpusStatistics::cellsAreWrittenWithoutNegativeZero()
{
    QCOMPARE(StatisticsCell::fixed(-0.00001, 4).text, "0.0000");
    QCOMPARE(StatisticsCell::fixed(-0.0, 4).text, "0.0000");
    QCOMPARE(StatisticsCell::fixed(-0.00005, 4).text, "-0.0001");
    QCOMPARE(StatisticsCell::fixed(2.5, 4).text, "2.5000");
    QCOMPARE(StatisticsCell::scientific(1.0).text, "1.000e+00");
    QCOMPARE(StatisticsCell::scientific(0.0).text, "0.000e+00");
    QCOMPARE(StatisticsCell::scientific(1.2345e-300).text, "1.234e-300");
    QVERIFY(StatisticsCell::infinite().value > 1e308);
}

void TestCorpusStatistics::tableEncodings()
{
    StatisticsTable table;
    table.columns = QStringList { "phrase", "count", "pct_diff" };
    table.rows.push_back(
        { StatisticsCell::phrase("a,\"b\"\tc"), StatisticsCell::integer(3), StatisticsCell::infinite() });
    table.rows.push_back(
        { StatisticsCell::phrase(QStringLiteral("کتاب")), StatisticsCell::integer(1), StatisticsCell::fixed(-20, 4) });
    QCOMPARE(encodeStatisticsTable(table, StatisticsFormat::Tsv),
        QByteArray("phrase\tcount\tpct_diff\na,\"b\"\\tc\t3\tinf\n") + QStringLiteral("کتاب").toUtf8()
            + "\t1\t-20.0000\n");
    QCOMPARE(encodeStatisticsTable(table, StatisticsFormat::Csv, true),
        QByteArray("\xEF\xBB\xBFphrase,count,pct_diff\r\n\"a,\"\"b\"\"\tc\",3,inf\r\n")
            + QStringLiteral("کتاب").toUtf8() + ",1,-20.0000\r\n");
    QCOMPARE(encodeStatisticsTable(table, StatisticsFormat::Json),
        QByteArray("[\n  {\"phrase\": \"a,\\\"b\\\"\\tc\", \"count\": 3, \"pct_diff\": \"inf\"},\n  {\"phrase\": \"")
            + QStringLiteral("کتاب").toUtf8() + "\", \"count\": 1, \"pct_diff\": -20.0000}\n]\n");
    QCOMPARE(encodeStatisticsTable(StatisticsTable { table.columns, {} }, StatisticsFormat::Json), "[]\n");

    // A phrase a spreadsheet would run is defused in CSV and TSV, unless raw;
    // a negative figure stays a number.
    const StatisticsTable formulas { table.columns,
        { { StatisticsCell::phrase("-x"), StatisticsCell::integer(2), StatisticsCell::fixed(-3.2, 4) },
            { StatisticsCell::phrase("=A1,B1"), StatisticsCell::integer(1), StatisticsCell::fixed(-1, 4) } } };
    QCOMPARE(encodeStatisticsTable(formulas, StatisticsFormat::Csv),
        QByteArray("phrase,count,pct_diff\r\n'-x,2,-3.2000\r\n\"'=A1,B1\",1,-1.0000\r\n"));
    QCOMPARE(encodeStatisticsTable(formulas, StatisticsFormat::Csv, false, TextCells::Raw),
        QByteArray("phrase,count,pct_diff\r\n-x,2,-3.2000\r\n\"=A1,B1\",1,-1.0000\r\n"));
    QCOMPARE(encodeStatisticsTable(formulas, StatisticsFormat::Tsv),
        QByteArray("phrase\tcount\tpct_diff\n'-x\t2\t-3.2000\n'=A1,B1\t1\t-1.0000\n"));
    QCOMPARE(encodeStatisticsTable(formulas, StatisticsFormat::Tsv, false, TextCells::Raw),
        QByteArray("phrase\tcount\tpct_diff\n-x\t2\t-3.2000\n=A1,B1\t1\t-1.0000\n"));
}

void TestCorpusStatistics::stoppedTextAddsNothing()
{
    CorpusTokens tokens = tokensOf({ "a b c" });
    const std::atomic_bool stop { true };
    QVERIFY(!tokens.addText("stopped", "a d d e", PassSettings(), 1, stop));
    QCOMPARE(tokens.tokens(), 3);
    QCOMPARE(tokens.texts().size(), 1u);
    QCOMPARE(tokens.numberOf("d"), -1);
    QCOMPARE(tokens.count(tokens.numberOf("a")), 1);
}

QTEST_APPLESS_MAIN(TestCorpusStatistics)
#include "tst_corpusstatistics.moc"
