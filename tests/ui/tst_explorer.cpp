/*
 * Checks the result explorer against the rows it was given: totals, filter and sort, concordance,
 * spellings, exports, charts and remembered settings. Most tests build an Explorer, wait in
 * settled() until its background work is done, act through its widgets and actions, and compare
 * what it shows with e.input. Answers to file dialogs are queued with setNextFileName() before the
 * action is triggered, and exports are read back from disk. Three tests instead run an analysis in
 * the main window and open the explorer from there. Settings are shared by all windows of the
 * program, so init() clears them before each test.
 */
#include "ExplorerFixture.h"
#include "MainWindowFixture.h"
#include "MainWindowUnderTest.h"
#include "ShownExplorer.h"
#include "TestFiles.h"
#include "engine/SpreadsheetText.h"
#include "ui/ConcordanceModel.h"
#include "ui/ExplorerTableModel.h"
#include "ui/ExplorerWindow.h"
#include "ui/RankFrequencyChart.h"
#include "ui/TextOptionsSettings.h"
#include "ui/TopPhrasesChart.h"
#include "ui/UserPrompts.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace lexo;

// Lets a TextOptions travel in a QVariant, which the test data column of that type and its QFETCH
// need. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(lexo::TextOptions)

namespace {

// The explorer on a Persian result, shown, with every worker done.
using Explorer = testing::ShownExplorer;
using testing::screenshot;
using testing::typeText;

// The rows of a CSV or TSV file as Python's csv module reads them.
QJsonArray readWithPython(const QString &path, const QString &delimiter)
{
    // A reader independent of the program's own writer. newline='' keeps a CR LF inside a quoted
    // phrase as it is, and utf-8-sig accepts a file with or without the byte order mark. The rows
    // come back as JSON, each an array of strings.
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import csv, json, sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                           "    json.dump(list(csv.reader(f, delimiter=sys.argv[2])), sys.stdout)\n"),
            path, delimiter });
    // Also false when python3 could not be started. The empty array returned then fails the
    // caller's check of the table size, with Python's error output in the log.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace

// Qt Test runs the slots in the order declared here, except that initTestCase() comes before all
// of them and init() before each test or data row. The _data slots fill the table for the test of
// the same name. Each test builds its own window, so none depends on an earlier one.
class TestExplorer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spellingsOfTheSelectedRowAddUp();
    void aStemsRowShowsTheWordsAsWritten();
    void initTestCase();
    void init();
    void totalsCoverEveryStoredRow();
    void filterAndSort_data();
    void filterAndSort();
    void lineBreaksShowAsControlPictures();
    void invalidExpressionKeepsTheRows();
    void concordanceLinesEqualRowCounts();
    void concordanceFollowsWidthAndReadingOrder();
    void copySelectedRowsAsTsv();
    void exportRoundTripsThroughPython_data();
    void exportRoundTripsThroughPython();
    void exportWritesShownRowsInShownOrder();
    void exportsNeverRunAsFormulas_data();
    void exportsNeverRunAsFormulas();
    void chartPointsEqualRows();
    void chartsSaveAsPngAndSvg();
    void geometryIsRemembered();
    void filterOnHalfAMillionRows();
    void openFromTheMainWindow();
    void explorerGetsEveryBatchOfALongRun();
    void concordanceFollowsTheTextOptions_data();
    void concordanceFollowsTheTextOptions();

private:
    // Shared by the tests that write files and removed with the test object. Data rows may write
    // the same name again: both CSV rows of the Python test write ranking.csv, the second over the
    // first.
    QTemporaryDir m_dir;
};

void TestExplorer::initTestCase()
{
    // Has to come before the first QSettings object is made, as the path applies only to objects
    // made after it. The organisation and application names then decide which file in that folder
    // a plain QSettings() opens.
    testing::usePrivateSettings();
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("LexomanderExplorerTest"));
    QVERIFY(m_dir.isValid());
}

void TestExplorer::init()
{
    // Several tests rely on defaults, such as the SpreadsheetSafe action being on or the default
    // context width. Without the clear, the width of 25 that geometryIsRemembered() stores would
    // reach the tests after it.
    QSettings().clear();
}

void TestExplorer::totalsCoverEveryStoredRow()
{
    Explorer e;
    QVERIFY(e.settled());
    // Asked for only after settled(), since it is the result of background work. The shared
    // pointer keeps the occurrences alive for the rest of the test whatever the window does.
    const std::shared_ptr<const PhraseOccurrences> occurrences = e.window->occurrences();
    QVERIFY(occurrences);
    qsizetype tokens = 0;
    qsizetype hapax = 0;
    // The expected totals are worked out from the ranking alone. Counts are held as text, and a
    // row counted once adds 1 to the hapax legomena. Rows with counts 3, 1 and 1 would give 5
    // tokens, 3 phrases and 2 hapax legomena.
    for (const ReportRow &row : e.input.rows) {
        tokens += row.count.toInt();
        hapax += row.count == u"1";
    }
    QCOMPARE(occurrences->tokens(), tokens);
    QCOMPARE(occurrences->distinctPhrases(), e.input.rows.size());
    QCOMPARE(occurrences->hapaxLegomena(), hapax);
    // Distinct phrases over tokens with four decimals: 3 phrases in 5 tokens would read 0.6000.
    const QString ratio = QString::number(double(e.input.rows.size()) / double(tokens), 'f', 4);
    // The marker %2 stands three times. One arg() call fills every place of the lowest marker
    // left, so the number of distinct phrases also serves as the rows shown and the rows in all,
    // which agree while no filter is set.
    QCOMPARE(e.totals->text(),
        QStringLiteral("Tokens: %1    Distinct phrases: %2    Hapax legomena: %3    Type/token ratio: %4    "
                       "Rows shown: %2 of %2")
            .arg(tokens)
            .arg(e.input.rows.size())
            .arg(hapax)
            .arg(ratio));
}

void TestExplorer::filterAndSort_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("regex");
    // The column is the number of the table's column: 0 rank, 1 phrase, 2 count, 3 length, as the
    // row titles below use them.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("plain text, in rank order")
        << u"کتاب"_qs << false << 0 << int(Qt::AscendingOrder) << QStringList({ u"کتاب"_qs, u"کتاب‌ها"_qs });
    QTest::newRow("plain text ignores case")
        << u"BOOK"_qs << false << 0 << int(Qt::AscendingOrder) << QStringList({ u"Book"_qs, u"book"_qs });
    // The anchors make the whole phrase match; without them the single letter would also find
    // every longer phrase that contains it.
    QTest::newRow("regular expression") << u"^(و|در|شعر)$"_qs << true << 0 << int(Qt::AscendingOrder)
                                        << QStringList({ u"و"_qs, u"در"_qs, u"شعر"_qs });
    // As a regular expression the dot would match every row; as plain text it finds none here, so
    // the expected list is empty.
    QTest::newRow("a dot in plain text is a dot") << u"."_qs << false << 0 << int(Qt::AscendingOrder) << QStringList();
    // Upper case letters come before lower case ones in code unit order (B is 0x42, b is 0x62),
    // and "two" follows both.
    QTest::newRow("by phrase, code unit order") << u"o"_qs << false << 1 << int(Qt::AscendingOrder)
                                                << QStringList({ u"Book"_qs, u"book"_qs, u"two\r\nlines"_qs });
    // The filter works on the phrase itself, not on the control pictures that the cell displays in
    // place of its line break.
    QTest::newRow("line breaks match as themselves")
        << u"\\r\\n"_qs << true << 0 << int(Qt::AscendingOrder) << QStringList({ u"two\r\nlines"_qs });
    QTest::newRow("by length, longest first")
        << u"کتاب"_qs << false << 3 << int(Qt::DescendingOrder) << QStringList({ u"کتاب‌ها"_qs, u"کتاب"_qs });
    QTest::newRow("by count, fewest first")
        << u"^(و|در|شعر)$"_qs << true << 2 << int(Qt::AscendingOrder) << QStringList({ u"شعر"_qs, u"در"_qs, u"و"_qs });
    QTest::newRow("by rank, last first") << u"کتاب"_qs << false << 0 << int(Qt::DescendingOrder)
                                         << QStringList({ u"کتاب‌ها"_qs, u"کتاب"_qs });
}

void TestExplorer::filterAndSort()
{
    QFETCH(QString, filter);
    QFETCH(bool, regex);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, phrases);

    Explorer e;
    QVERIFY(e.settled());
    // The starting point: with no filter and no sort chosen, the table shows every row in rank
    // order. Other tests use a rank index as a table row on the strength of this.
    QCOMPARE(e.shownPhrases(), e.rankedPhrases());
    // Set before the typing, so that the text is taken as the right kind of pattern from the first
    // key on.
    e.regex->setChecked(regex);
    e.filter->setFocus();
    // Persian text cannot go through QTest::keyClicks, hence typeText().
    typeText(e.filter, filter);
    // Moving the indicator is what a click on the header does, and it lets the test name column
    // and order directly. The sort may run in the background, so the rows are read only after
    // settled().
    e.table->horizontalHeader()->setSortIndicator(column, Qt::SortOrder(order));
    QVERIFY(e.settled());
    QCOMPARE(e.shownPhrases(), phrases);
    QVERIFY(
        e.totals->text().endsWith(QStringLiteral("Rows shown: %1 of %2").arg(phrases.size()).arg(e.input.rows.size())));

    // Clearing the filter shows every row again, in the chosen order.
    e.filter->clear();
    QVERIFY(e.settled());
    QCOMPARE(e.table->model()->rowCount(), e.input.rows.size());
}

void TestExplorer::lineBreaksShowAsControlPictures()
{
    Explorer e;
    QVERIFY(e.settled());
    // With no filter, the index in the ranking is also the row in the table. The cell's display
    // text has a picture for CR and one for LF, while the accessible text that shownPhrases()
    // reads keeps the real characters.
    const int row = int(e.rankedPhrases().indexOf(u"two\r\nlines"_qs));
    QVERIFY(row >= 0);
    QCOMPARE(e.table->model()->index(row, int(ExplorerColumn::Phrase)).data().toString(), u"two\u240D\u240Alines"_qs);
}

void TestExplorer::invalidExpressionKeepsTheRows()
{
    Explorer e;
    QVERIFY(e.settled());
    e.regex->setChecked(true);
    // Each prefix, from the lone bracket on, is already invalid, so no valid filter is applied
    // along the way. All rows have to stay, with the reason in the field's tool tip and in the
    // status bar.
    QTest::keyClicks(e.filter, QStringLiteral("(unclosed"));
    QVERIFY(e.settled());
    QCOMPARE(e.table->model()->rowCount(), e.input.rows.size());
    QVERIFY(!e.filter->toolTip().isEmpty());
    QVERIFY(e.window->statusBar()->currentMessage().startsWith(QStringLiteral("Not a valid regular expression")));
}

void TestExplorer::concordanceLinesEqualRowCounts()
{
    Explorer e;
    QVERIFY(e.settled());
    const auto *lines = e.concordance->model();
    // Nothing is selected yet, so there are no lines.
    QCOMPARE(lines->rowCount(), 0);
    for (int row = 0; row < e.input.rows.size(); ++row) {
        e.table->setFocus();
        // select() clicks at a point in the viewport, so a row scrolled out of view has to be
        // brought in first or the click would miss it.
        e.table->scrollTo(e.table->model()->index(row, 0));
        e.select(row);
        const ReportRow &expected = e.input.rows[row];
        // Read straight after the click with no wait: the lines have to be there as soon as the
        // selection changes.
        QCOMPARE(lines->rowCount(), expected.count.toInt());
        for (int line = 0; line < lines->rowCount(); ++line) {
            // The phrase as it stands in the text: a line break shown as
            // one visible mark, the doubled marks of a quoted word as written.
            QString phrase = expected.phrase;
            phrase.replace(QStringLiteral("\r\n"), QStringLiteral("\u23CE"));
            QString keyword = lines->index(line, ConcordanceModel::Keyword).data().toString();
            // The ranking holds one quotation mark where the text has two, so the pair is folded
            // into one before the comparison. A keyword written ""word"" becomes "word" with
            // single marks.
            keyword.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            QCOMPARE(keyword, phrase);
        }
    }
    e.select(0);
    screenshot(e.window.get(), QStringLiteral("explorer-concordance"));
}

void TestExplorer::concordanceFollowsWidthAndReadingOrder()
{
    Explorer e;
    QVERIFY(e.settled());
    e.window->selectPhrase(u"حافظ"_qs);
    QVERIFY(e.settled());
    const auto *lines = e.concordance->model();
    QVERIFY(lines->rowCount() > 0);
    // Each context holds at most the width, and all of it away from the
    // text's ends.
    const auto widest = [&](int column) {
        // The longest context in the given column, in UTF-16 code units, over all lines of the
        // selected phrase.
        int most = 0;
        for (int line = 0; line < lines->rowCount(); ++line)
            most = std::max(most, int(lines->index(line, column).data().toString().size()));
        return most;
    };
    // Equality asks for more than a limit: at least one occurrence must have enough text on that
    // side to fill the whole width, so a context cut too short fails as well.
    QCOMPARE(widest(ConcordanceModel::Before), ConcordanceModel::defaultContextWidth);
    QCOMPARE(widest(ConcordanceModel::After), ConcordanceModel::defaultContextWidth);
    auto *width = e.window->findChild<QSpinBox *>(QStringLiteral("ContextWidth"));
    // A new width reaches the lines at once, so no wait is needed before they are measured again.
    width->setValue(5);
    QCOMPARE(widest(ConcordanceModel::Before), 5);
    QCOMPARE(widest(ConcordanceModel::After), 5);

    // The Before column holds the text that precedes the phrase. It stands on the left when
    // reading left to right and on the right otherwise, so the heading changes with the reading
    // order while the column number stays the same.
    QCOMPARE(lines->headerData(ConcordanceModel::Before, Qt::Horizontal).toString(), QStringLiteral("Left context"));
    e.window->setReadingOrder(Qt::RightToLeft);
    QCOMPARE(e.concordance->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(e.table->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(lines->headerData(ConcordanceModel::Before, Qt::Horizontal).toString(), QStringLiteral("Right context"));
    width->setValue(40);
    screenshot(e.window.get(), QStringLiteral("explorer-rtl"));
}

void TestExplorer::copySelectedRowsAsTsv()
{
    Explorer e;
    QVERIFY(e.settled());
    e.table->setFocus();
    e.select(0);
    // Control adds the third row to the selection, where a plain click would replace the first.
    // The second row stays unselected and must not appear in the copy.
    e.select(2, Qt::ControlModifier);
    e.action("CopyRows")->trigger();
    // The tokens of the whole result are the divisor of each share, not just those of the copied
    // rows.
    qint64 tokens = e.window->tokens();
    // One expected line: rank, phrase, count and share, parted by tabs and ended by a single LF.
    // There is no heading line.
    const auto line = [&](int i) {
        const ReportRow &row = e.input.rows[i];
        return QStringLiteral("%1\t%2\t%3\t%4\n")
            .arg(i + 1)
            .arg(row.phrase)
            .arg(row.count)
            .arg(shareOfTokens(row.count.toLongLong(), tokens));
    };
    QCOMPARE(QGuiApplication::clipboard()->text(), line(0) + line(2));
}

void TestExplorer::exportRoundTripsThroughPython_data()
{
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::newRow("CSV with mark") << true << true;
    QTest::newRow("CSV without mark") << true << false;
    QTest::newRow("TSV with mark") << false << true;
}

void TestExplorer::exportRoundTripsThroughPython()
{
    QFETCH(bool, csv);
    QFETCH(bool, byteOrderMark);
    Explorer e;
    QVERIFY(e.settled());
    // Off by default, when only the rows shown are written; the checks below count on the whole
    // ranking.
    e.action("ExportAllRows")->setChecked(true);
    e.action("ByteOrderMark")->setChecked(byteOrderMark);
    // Given without a suffix, so that the export has to add the one that fits its format,
    // "ranking" becoming ranking.csv or ranking.tsv.
    const QString path = m_dir.filePath(QStringLiteral("ranking"));
    e.prompts.setNextFileName(path);
    e.action(csv ? "ExportCsv" : "ExportTsv")->trigger();
    const QString written = path + (csv ? QStringLiteral(".csv") : QStringLiteral(".tsv"));
    QCOMPARE(e.prompts.lastFileDialogOptions().defaultSuffix, csv ? QStringLiteral("csv") : QStringLiteral("tsv"));

    const QByteArray bytes = testing::readBytes(written);
    // The three bytes are the UTF-8 byte order mark, and they must be there exactly when the
    // option is on.
    QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), byteOrderMark);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), e.input.rows.size() + 2); // header, rows, and the CR LF inside a phrase

    const QJsonArray table = readWithPython(written, csv ? QStringLiteral(",") : QStringLiteral("\t"));
    // One more than the ranking, for the heading. A phrase with a line break still counts as one
    // row, as the reader keeps quoted breaks together.
    QCOMPARE(table.size(), e.input.rows.size() + 1);
    QCOMPARE(table[0].toArray().toVariantList(),
        QVariantList({ QStringLiteral("rank"), QStringLiteral("phrase"), QStringLiteral("count"),
            QStringLiteral("share of tokens (%)") }));
    double shares = 0;
    for (int i = 0; i < e.input.rows.size(); ++i) {
        const QJsonArray cells = table[i + 1].toArray();
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells[0].toString(), QString::number(i + 1));
        QCOMPARE(cells[1].toString(), e.input.rows[i].phrase);
        QCOMPARE(cells[2].toString(), e.input.rows[i].count);
        shares += cells[3].toString().toDouble();
    }
    // Shares are written with two decimals, so each is off by at most 0.005. Over 20 rows that is
    // 0.1 at most, and the limit of 0.01 a row allows 0.2.
    QVERIFY(qAbs(shares - 100.0) < 0.01 * e.input.rows.size());
}

void TestExplorer::exportWritesShownRowsInShownOrder()
{
    Explorer e;
    QVERIFY(e.settled());
    QVERIFY(!e.action("ExportAllRows")->isChecked());
    typeText(e.filter, u"کتاب"_qs);
    // Longest first puts the plural before the word itself, the reverse of their rank order. That
    // way a file written in rank order would fail.
    e.table->horizontalHeader()->setSortIndicator(int(ExplorerColumn::Length), Qt::DescendingOrder);
    QVERIFY(e.settled());
    const QString path = m_dir.filePath(QStringLiteral("shown.csv"));
    e.prompts.setNextFileName(path);
    e.action("ExportCsv")->trigger();
    const QJsonArray table = readWithPython(path, QStringLiteral(","));
    // The heading and the two phrases that contain the typed word.
    QCOMPARE(table.size(), 3);
    QCOMPARE(table[1].toArray()[1].toString(), u"کتاب‌ها"_qs);
    QCOMPARE(table[2].toArray()[1].toString(), u"کتاب"_qs);
    // The rank stays the phrase's rank in the whole ranking.
    QCOMPARE(table[2].toArray()[0].toString(), QString::number(e.rankedPhrases().indexOf(u"کتاب"_qs) + 1));

    // A file that cannot be created: an error in the status bar, no file.
    e.prompts.setNextFileName(m_dir.filePath(QStringLiteral("missing/folder/x.csv")));
    e.action("ExportCsv")->trigger();
    QVERIFY(e.window->statusBar()->currentMessage().startsWith(QStringLiteral("Cannot create file")));
}

void TestExplorer::exportsNeverRunAsFormulas_data()
{
    QTest::addColumn<bool>("csv");
    // When on, a phrase that begins like a formula gets an apostrophe in front; when off, phrases
    // are written as they are.
    QTest::addColumn<bool>("safe");
    QTest::newRow("CSV") << true << true;
    QTest::newRow("TSV") << false << true;
    QTest::newRow("CSV, raw") << true << false;
    QTest::newRow("TSV, raw") << false << false;
}

void TestExplorer::exportsNeverRunAsFormulas()
{
    QFETCH(bool, csv);
    QFETCH(bool, safe);
    // Six tokens: =1+1 stands twice, which makes 33.33 percent, and each of the other four once,
    // 16.67. Four different first characters (=, -, @ and +) start a formula in a spreadsheet, and
    // the plain "a" is there to stay unmarked.
    Explorer e(testing::persianInput(QStringLiteral("=1+1 -2 @me =1+1 +x a")));
    QVERIFY(e.settled());
    QAction *safeCells = e.action("SpreadsheetSafe");
    QVERIFY(safeCells->isChecked()); // on by default
    QVERIFY(safeCells->statusTip().contains(QStringLiteral("formula")));
    safeCells->setChecked(safe);
    e.action("ByteOrderMark")->setChecked(false);
    const QString path = m_dir.filePath(csv ? QStringLiteral("formulas.csv") : QStringLiteral("formulas.tsv"));
    e.prompts.setNextFileName(path);
    e.action(csv ? "ExportCsv" : "ExportTsv")->trigger();

    // Empty in the raw rows, so one list of expected lines serves both cases. The "a" gets no mark
    // in either.
    const QString q = safe ? QStringLiteral("'") : QString();
    const QChar s = csv ? u',' : u'\t';
    QStringList lines { spreadsheetHeader(csv ? SpreadsheetFormat::Csv : SpreadsheetFormat::Tsv) };
    const QStringList phrases { q + "=1+1", "a", q + "@me", q + "-2", q + "+x" };
    const QStringList counts { "2", "1", "1", "1", "1" };
    const QStringList shares { "33.33", "16.67", "16.67", "16.67", "16.67" };
    for (int i = 0; i < phrases.size(); ++i)
        lines << QString::number(i + 1) + s + phrases[i] + s + counts[i] + s + shares[i];
    // Compared as a whole, with the byte order mark switched off above. Lines end in CR LF, the
    // last one included.
    QCOMPARE(QString::fromUtf8(testing::readBytes(path)), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    // A copy to paste into a spreadsheet follows the same choice.
    e.table->setFocus();
    // Row 0 is =1+1. The copy is parted by tabs whichever file format the data row names, and
    // begins with 1, a tab and, when the option is on, the apostrophe.
    e.select(0);
    e.action("CopyRows")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1\t%1=1+1\t2\t33.33\n").arg(q));
}

void TestExplorer::chartPointsEqualRows()
{
    Explorer e;
    QVERIFY(e.settled());
    auto *rankChart = e.window->findChild<RankFrequencyChart *>(QStringLiteral("RankFrequencyChart"));
    const QList<QPointF> points = rankChart->points();
    // One point a row, at the rank and the count: the first row, counted 120 times, would lie at
    // (1, 120).
    QCOMPARE(points.size(), e.input.rows.size());
    for (int i = 0; i < points.size(); ++i)
        QCOMPARE(points[i], QPointF(i + 1, e.input.rows[i].count.toDouble()));
    // Word w occurs about 120 / (w + 1) times: a slope near -1.
    QVERIFY2(rankChart->slope() < -0.7 && rankChart->slope() > -1.3, qPrintable(QString::number(rankChart->slope())));
    // The title gives the slope rounded to two decimals, so -1.034 would appear as -1.03.
    QVERIFY(rankChart->chart()->title().contains(QString::number(rankChart->slope(), 'f', 2)));

    auto *topChart = e.window->findChild<TopPhrasesChart *>(QStringLiteral("TopPhrasesChart"));
    e.window->findChild<QSpinBox *>(QStringLiteral("TopCount"))->setValue(7);
    QCOMPARE(topChart->phrases(), e.rankedPhrases().mid(0, 7));
    // value(0) gives a null pointer when there is no series, and the cast gives one for another
    // kind of series. The check after it turns both into a failure instead of a crash.
    auto *bars = qobject_cast<QHorizontalBarSeries *>(topChart->chart()->series().value(0));
    QVERIFY(bars);
    const QBarSet *set = bars->barSets().value(0);
    const auto *axis = qobject_cast<QBarCategoryAxis *>(topChart->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(set && axis);
    QCOMPARE(set->count(), 7);
    // Categories run from the bottom up, so the order is reversed: the first phrase is bar 6 of 0
    // to 6 and the seventh is bar 0.
    for (int i = 0; i < 7; ++i) {
        // The top bar is the last one drawn.
        QCOMPARE(set->at(6 - i), e.input.rows[i].count.toDouble());
        // Labels hold the phrase escaped as HTML, so that a < or & in it is drawn as a character
        // and not read as markup.
        QCOMPARE(axis->at(6 - i), e.input.rows[i].phrase.toHtmlEscaped());
    }

    auto *tabs = e.window->findChild<QTabWidget *>(QStringLiteral("ExplorerTabs"));
    // A picture shows only the tab in front, so each chart is brought forward before it is taken.
    // Index 2 is the chart of the top phrases.
    tabs->setCurrentWidget(rankChart);
    screenshot(e.window.get(), QStringLiteral("explorer-zipf"));
    tabs->setCurrentIndex(2);
    e.window->findChild<QSpinBox *>(QStringLiteral("TopCount"))->setValue(15);
    screenshot(e.window.get(), QStringLiteral("explorer-top"));
}

void TestExplorer::chartsSaveAsPngAndSvg()
{
    Explorer e;
    QVERIFY(e.settled());
    auto *tabs = e.window->findChild<QTabWidget *>(QStringLiteral("ExplorerTabs"));
    QVERIFY(!e.action("SaveChart")->isEnabled()); // the concordance is in front
    // Saving applies to the chart in front, so the action is enabled by the change of tab alone.
    tabs->setCurrentWidget(e.window->findChild<RankFrequencyChart *>(QStringLiteral("RankFrequencyChart")));
    QVERIFY(e.action("SaveChart")->isEnabled());

    // No suffix given: the chart is saved as PNG and .png is added. The bytes compared below are
    // the fixed signature that starts every PNG file.
    e.prompts.setNextFileName(m_dir.filePath(QStringLiteral("zipf")));
    e.action("SaveChart")->trigger();
    QVERIFY(testing::readBytes(m_dir.filePath(QStringLiteral("zipf.png"))).startsWith("\x89PNG\r\n\x1A\n"));

    tabs->setCurrentIndex(2);
    // Here the suffix chooses the format. The closing tag is looked for too, since a file cut
    // short would still have the opening one.
    e.prompts.setNextFileName(m_dir.filePath(QStringLiteral("top.svg")));
    e.action("SaveChart")->trigger();
    const QByteArray svg = testing::readBytes(m_dir.filePath(QStringLiteral("top.svg")));
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("</svg>"));
}

void TestExplorer::geometryIsRemembered()
{
    QRect geometry;
    {
        // The block destroys the first window before the second is made, so the second can know
        // the values only from the stored settings. All three changes differ from what a cleared
        // store gives.
        Explorer e;
        e.window->resize(700, 500);
        e.window->findChild<QSpinBox *>(QStringLiteral("ContextWidth"))->setValue(25);
        e.action("ByteOrderMark")->setChecked(false);
        e.window->close();
        geometry = e.window->geometry();
    }
    Explorer again;
    // Only the size is compared, not the position, which a window system may choose for itself.
    QCOMPARE(again.window->size(), geometry.size());
    QCOMPARE(again.window->findChild<QSpinBox *>(QStringLiteral("ContextWidth"))->value(), 25);
    QVERIFY(!again.action("ByteOrderMark")->isChecked());
}

void TestExplorer::filterOnHalfAMillionRows()
{
    // Only the rows are filled in; filtering and sorting need neither a text nor its occurrences.
    ExplorerInput input;
    constexpr int rows = 500000;
    input.rows.reserve(rows);
    for (int i = 0; i < rows; ++i)
        input.rows.append(ReportRow { QString(), QStringLiteral("واژه%1").arg(i), QStringLiteral("1") });
    // Declared before the window, which is given a reference to it, and so destroyed after it.
    UserPrompts prompts;
    ExplorerWindow window(prompts);
    window.setInput(input);
    window.show();
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("FilterEdit"));
    auto *table = window.findChild<QTableView *>(QStringLiteral("ResultTable"));
    QTest::keyClicks(filter, QStringLiteral("99999"));
    // Each of the five keys changes the filter while earlier work may still be going on, so only
    // the state after the last one is checked. The limit is a minute instead of the 20 seconds of
    // settled().
    QVERIFY(QTest::qWaitFor([&] { return !window.isBusy(); }, 60000));
    // 99999, 199999, 299999, 399999, 499999
    QCOMPARE(table->model()->rowCount(), 5);
    table->horizontalHeader()->setSortIndicator(int(ExplorerColumn::Phrase), Qt::DescendingOrder);
    QVERIFY(QTest::qWaitFor([&] { return !window.isBusy(); }, 60000));
    // Phrases compare as text, not as numbers. After the common word, 99999 begins with 9 and
    // 499999 with 4, so the shorter number comes first in descending order.
    QCOMPARE(table->model()->index(0, int(ExplorerColumn::Phrase)).data().toString(), QStringLiteral("واژه99999"));
}

void TestExplorer::openFromTheMainWindow()
{
    testing::MainWindowFixture window;
    window.setUp();
    // A check that fails inside setUp() returns only from setUp(), so the test has to look for the
    // failure and stop by itself.
    if (QTest::currentTestFailed())
        return;
    testing::MainWindowUnderTest &f = window.form();
    f.show();
    const QString text = testing::persianText();
    f.Memo_Content->setPlainText(text);
    f.Start1->trigger();
    // Start1 is disabled while a run is going on, so its being enabled again marks the end. The
    // macro keeps the event loop turning, which the run needs to deliver its rows.
    QTRY_VERIFY_WITH_TIMEOUT(f.Start1->isEnabled(), 60000);
    // A copy taken now: the runs started further down replace the rows of the form.
    const ReportRows rows = f.rows();
    QVERIFY(rows.size() > 20);

    // At the end of the Tools menu after a separator, before Options...,
    // which keeps its own separator and the last place.
    auto *explore = f.findChild<QAction *>(QStringLiteral("ExploreResult1"));
    QVERIFY(explore);
    const QList<QAction *> tools = f.File1->actions();
    // The menu ends with separator, Explore Result, separator, Options. In a menu of ten entries
    // these are 6, 7, 8 and 9, so the action is at 10 - 3.
    QCOMPARE(tools.indexOf(explore), tools.size() - 3);
    QVERIFY(tools[tools.size() - 4]->isSeparator());
    QVERIFY(tools[tools.size() - 2]->isSeparator());
    QCOMPARE(tools.last()->objectName(), QStringLiteral("Options1"));
    // The ampersand only marks the keyboard shortcut, so it is taken out before the comparison.
    QCOMPARE(explore->text().remove(u'&'), QStringLiteral("Explore Result"));

    // Counted just before the trigger, to show that opening the explorer adds exactly one line to
    // the log.
    const int logLines = f.Memo_Log->blockCount();
    explore->trigger();
    QCOMPARE(f.Memo_Log->blockCount(), logLines + 1);
    QVERIFY(f.Memo_Log->toPlainText().endsWith(QStringLiteral(" - Explore Result.")));
    QCOMPARE(f.statusPanelText(0), QStringLiteral("Explore Result."));
    auto *explorer = f.findChild<ExplorerWindow *>();
    QVERIFY(explorer);
    QVERIFY(explorer->isVisible());
    QVERIFY(!explorer->isModal());
    QVERIFY(!explorer->testAttribute(Qt::WA_QuitOnClose)); // closing the main window still ends the program
    QVERIFY(QTest::qWaitFor([&] { return !explorer->isBusy(); }, 20000));

    // Every row's count is its number of concordance lines, from the rows
    // the run itself recorded.
    auto *table = explorer->findChild<QTableView *>(QStringLiteral("ResultTable"));
    // These two pointers are used to the end of the test, through further runs and the double
    // click, so the explorer has to stay the same window with the same concordance model.
    auto *lines = explorer->findChild<QTableView *>(QStringLiteral("ConcordanceView"))->model();
    QCOMPARE(table->model()->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        explorer->selectPhrase(rows[row].phrase);
        QCOMPARE(lines->rowCount(), rows[row].count.toInt());
    }

    // The next run's text does not change what the explorer shows.
    f.Memo_Content->setPlainText(QStringLiteral("x y z"));
    f.Start1->trigger();
    // The run on "x y z" has to be over before the check, or the old rows would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(f.Start1->isEnabled(), 60000);
    QCOMPARE(table->model()->rowCount(), rows.size());

    // A double click on a report row opens the explorer on the last run with
    // that phrase selected, and follows the reading order.
    f.Memo_Content->setPlainText(text);
    // The original text is run again, so the rows saved from the first run describe the last one
    // too and can be compared after the double click.
    f.Start1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(f.Start1->isEnabled(), 60000);
    f.RTLLTR1->trigger();
    // The explorer is already open, and the change of reading order has to reach it without its
    // being opened again.
    QCOMPARE(explorer->findChild<QTableView *>(QStringLiteral("ConcordanceView"))->layoutDirection(), Qt::RightToLeft);
    const int pick = 4;
    const QModelIndex index = f.ListView1->model()->index(pick, 1);
    // The mouse events go to a point in the viewport, so the row must be scrolled into view before
    // its rectangle is taken.
    f.ListView1->scrollTo(index);
    const QRect cell = f.ListView1->visualRect(index);
    const int before = f.Memo_Log->blockCount();
    // A double click is a press and release, then the double-click event.
    QTest::mouseClick(f.ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(f.ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // One line for the whole sequence: the single click that comes first must not open the
    // explorer or log anything.
    QCOMPARE(f.Memo_Log->blockCount(), before + 1);
    QVERIFY(f.Memo_Log->toPlainText().endsWith(QStringLiteral(" - Explore Result.")));
    QVERIFY(QTest::qWaitFor([&] { return !explorer->isBusy(); }, 20000));
    // The selection is compared by phrase and not by row number, as the explorer's table has an
    // order of its own.
    const QModelIndex current = table->selectionModel()->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(table->model()->index(current.row(), int(ExplorerColumn::Phrase)).data(Qt::AccessibleTextRole).toString(),
        rows[pick].phrase);
    QCOMPARE(lines->rowCount(), rows[pick].count.toInt());
    explorer->resize(960, 680);
    screenshot(explorer, QStringLiteral("explorer-from-main-window"));
}

// The window hands its rows over in batches; the explorer must see all of
// them, in rank order.
void TestExplorer::explorerGetsEveryBatchOfALongRun()
{
    testing::MainWindowFixture window;
    window.setUp();
    if (QTest::currentTestFailed())
        return;
    testing::MainWindowUnderTest &f = window.form();
    QStringList words;
    // Each turn adds a word of its own and one of w0 to w9. That makes 18000 words with 9000
    // different phrases: the first ten counted 901 times (900 and their own), the others once.
    for (int i = 0; i < 9000; ++i) // more than two batches of report rows
        words << QStringLiteral("w%1").arg(i) << QStringLiteral("w%1").arg(i % 10);
    f.Memo_Content->setPlainText(words.join(u' '));
    f.Start1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(f.Start1->isEnabled(), 60000);
    const ReportRows rows = f.rows();
    QCOMPARE(rows.size(), 9000);

    f.findChild<QAction *>(QStringLiteral("ExploreResult1"))->trigger();
    auto *explorer = f.findChild<ExplorerWindow *>();
    QVERIFY(explorer);
    QVERIFY(QTest::qWaitFor([&] { return !explorer->isBusy(); }, 20000));
    const QAbstractItemModel *table = explorer->findChild<QTableView *>(QStringLiteral("ResultTable"))->model();
    QCOMPARE(table->rowCount(), rows.size());
    // The first and last rows and both sides of the edges at 4096 and 8192, where a batch lost,
    // repeated or out of order would show. Two batches of 4096 and a third of 808 make up the
    // 9000.
    for (const int row : { 0, 4095, 4096, 8191, 8192, 8999 }) {
        QCOMPARE(
            table->index(row, int(ExplorerColumn::Phrase)).data(Qt::AccessibleTextRole).toString(), rows[row].phrase);
        QCOMPARE(table->index(row, int(ExplorerColumn::Rank)).data().toInt(), row + 1);
    }
}

void TestExplorer::concordanceFollowsTheTextOptions_data()
{
    // The number of words in a phrase, set on the track bar: 2 for pairs, 3 for threes.
    QTest::addColumn<int>("split");
    QTest::addColumn<TextOptions>("options");
    TextOptions sliding;
    sliding.phraseMode = TextOptions::PhraseMode::Sliding;
    QTest::newRow("sliding pairs") << 2 << sliding;
    TextOptions normalised;
    normalised.profile = TextOptions::Profile::Persian;
    normalised.zwnj = TextOptions::Zwnj::Space;
    normalised.foldCase = true;
    normalised.stripPunctuation = true;
    QTest::newRow("normalised, folded, stripped words") << 1 << normalised;
    // Starts from the normalised options and adds the sliding phrases, so a change to the former
    // also changes this row.
    TextOptions all = normalised;
    all.phraseMode = TextOptions::PhraseMode::Sliding;
    QTest::newRow("all of them, sliding threes") << 3 << all;
}

void TestExplorer::concordanceFollowsTheTextOptions()
{
    // Options as Tools > Options... left them in an earlier session: the
    // window reads them when it is made.
    QFETCH(int, split);
    QFETCH(TextOptions, options);
    testing::MainWindowFixture window;
    window.setUp();
    if (QTest::currentTestFailed())
        return;
    {
        // Written after setUp() and before form() is first called, because a window already made
        // would not read them. The block ends the QSettings object, which writes its changes out,
        // before that.
        QSettings settings;
        WindowOptions remembered;
        remembered.text = options;
        saveWindowOptions(settings, remembered);
    }
    testing::MainWindowUnderTest &f = window.form();
    f.show();
    // Shows that the window took up the stored options. Without this check the rest could pass on
    // the default ones.
    QVERIFY(f.statusPanelText(2).startsWith(QStringLiteral("Options : ")));
    f.TrackBar1->setValue(split);
    // Arabic letters and a tatweel that the Persian map changes, punctuation
    // that the strip cuts off or drops, letter case that folding joins.
    const QString text = testing::persianText() + u" كتاب «کتاب» کتـاب؟ ، BOOK\r\nكتاب‌ها"_qs;
    f.Memo_Content->setPlainText(text);
    f.Start1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(f.Start1->isEnabled(), 60000);
    const ReportRows rows = f.rows();
    QVERIFY(rows.size() > 20);

    f.findChild<QAction *>(QStringLiteral("ExploreResult1"))->trigger();
    auto *explorer = f.findChild<ExplorerWindow *>();
    QVERIFY(explorer);
    QVERIFY(QTest::qWaitFor([&] { return !explorer->isBusy(); }, 20000));
    auto *table = explorer->findChild<QTableView *>(QStringLiteral("ResultTable"));
    auto *lines = explorer->findChild<QTableView *>(QStringLiteral("ConcordanceView"))->model();
    QCOMPARE(table->model()->rowCount(), rows.size());
    // The explorer has to find occurrences by the same options as the count. If it ignored one,
    // such as the stripping of punctuation, some row would have fewer lines than its count.
    for (const ReportRow &row : rows) {
        explorer->selectPhrase(row.phrase);
        QCOMPARE(lines->rowCount(), row.count.toInt());
    }
    if (split == 1) {
        // The lines show each occurrence as it was typed, not as counted.
        explorer->selectPhrase(u"کتاب"_qs);
        // A set, since the same spelling occurs many times. Three remain: with the Persian kaf,
        // with the Arabic kaf and with a tatweel. The quotation marks and the question mark around
        // some of them are stripped and do not make further ones.
        QSet<QString> keywords;
        for (int line = 0; line < lines->rowCount(); ++line)
            keywords.insert(lines->index(line, ConcordanceModel::Keyword).data().toString());
        QCOMPARE(keywords, QSet<QString>({ u"کتاب"_qs, u"كتاب"_qs, u"کتـاب"_qs }));
        explorer->resize(960, 680);
        screenshot(explorer, QStringLiteral("explorer-text-options"));
    }
    explorer->close();
    window.closeForm();
    // Cleared last, after both windows are closed, so that nothing they store on closing stays
    // behind.
    QSettings().clear();
}

// Under the Persian profile, every spelling of a row is shown with its
// count; the counts add up to the row's, and each stands in the text.
void TestExplorer::spellingsOfTheSelectedRowAddUp()
{
    // Five words that the Persian profile counts as one: with Arabic yeh and kaf, with the Persian
    // letters (twice), with a presentation form of yeh, and with a tatweel. The sixth word belongs
    // to another row and must not be counted.
    const QString text
        = u"\u064A\u0643 \u06CC\u06A9 \uFEF3\u06A9 \u06CC\u0640\u06A9 \u06CC\u06A9 \u0643\u062A\u0627\u0628"_qs;
    PassSettings settings;
    settings.textOptions.profile = TextOptions::Profile::Persian;
    Explorer e(testing::inputOf(text, settings));
    QVERIFY(e.settled());
    e.window->selectPhrase(u"\u06CC\u06A9"_qs);
    QVERIFY(e.settled());
    auto *view = e.window->findChild<QTableWidget *>(QStringLiteral("SpellingsView"));
    QVERIFY(view);
    // Five occurrences in four spellings, as the one in Persian letters stands twice.
    QCOMPARE(view->rowCount(), 4);
    qint64 sum = 0;
    for (int row = 0; row < view->rowCount(); ++row) {
        sum += view->item(row, 1)->text().toLongLong();
        // A spelling must be found in the text character for character; a normalised form put in
        // its place could fail this.
        QVERIFY(text.contains(view->item(row, 0)->text()));
    }
    QCOMPARE(sum, 5);
    // The most frequent spelling comes first, here the only one counted twice.
    QCOMPARE(view->item(0, 0)->text(), u"\u06CC\u06A9"_qs);
    QCOMPARE(view->item(0, 1)->text(), QStringLiteral("2"));
    // The code points of a spelling show on hover.
    for (int row = 0; row < view->rowCount(); ++row)
        if (view->item(row, 0)->text() == u"\u06CC\u0640\u06A9"_qs)
            QCOMPARE(view->item(row, 0)->toolTip(), QStringLiteral("U+06CC U+0640 U+06A9"));
}

// A stem's row lists, in its concordance and its spellings, the words as
// they stand in the text.
void TestExplorer::aStemsRowShowsTheWordsAsWritten()
{
    const QString text = u"running runs\r\nrun"_qs;
    testing::RecordingHost host;
    host.text = text;
    PassSettings settings;
    // The row says only "run", from which "running" cannot be found by comparing text. The pass
    // therefore records where its words came from, and the stored rows it returns are moved into
    // the input below.
    settings.recordSources = true;
    settings.textOptions.stem = u"english"_qs;
    MemoryWordStore store;
    // The pass can be stopped through this flag; as a constant false it lets the pass run to its
    // end.
    const std::atomic_bool stop { false };
    PassResult result = runAnalysisPass(settings, host, stop, store);
    ExplorerInput input;
    input.rows = host.rows;
    input.contentText = text;
    input.textOptions = settings.textOptions;
    input.storedRows = std::move(result.storedRows);
    // All three words share the stem "run", so they make one row, the line break between them
    // notwithstanding.
    QCOMPARE(input.rows.size(), 1);

    Explorer e(input);
    QVERIFY(e.settled());
    e.window->selectPhrase(u"run"_qs);
    QVERIFY(e.settled());
    const auto *lines = e.concordance->model();
    QCOMPARE(lines->rowCount(), 3);
    QStringList keywords;
    for (int line = 0; line < lines->rowCount(); ++line)
        keywords.append(lines->index(line, ConcordanceModel::Keyword).data().toString());
    // In the order of the text, and each as written instead of three times the stem.
    QCOMPARE(keywords, (QStringList { u"running"_qs, u"runs"_qs, u"run"_qs }));
    auto *view = e.window->findChild<QTableWidget *>(QStringLiteral("SpellingsView"));
    // Each word is a spelling of its own, so there are as many as there are lines.
    QCOMPARE(view->rowCount(), 3);
}

QTEST_MAIN(TestExplorer)
#include "tst_explorer.moc"
