// The result explorer's Keywords, Dispersion and Collocates tabs, offscreen:
// their tables equal the companion's rows for the same text and settings,
// and the charts show exactly those rows.

#include "ExplorerFixture.h"
#include "MainWindowFixture.h"
#include "MainWindowUnderTest.h"
#include "TestFiles.h"
#include "cli/CliProcess.h"
#include "engine/Collocates.h"
#include "engine/CorpusTokens.h"
#include "engine/StatisticsTable.h"
#include "ui/CollocatesTab.h"
#include "ui/DispersionPlot.h"
#include "ui/DispersionTab.h"
#include "ui/ExplorerWindow.h"
#include "ui/KeywordsChart.h"
#include "ui/KeywordsTab.h"
#include "ui/StatisticsTableView.h"
#include "ui/UserPrompts.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace lexo;

namespace {

// A table's bytes as the companion writes them.
QByteArray tsvOf(const StatisticsTable &table)
{
    // These bytes carry no byte-order mark. They compare directly with the companion's standard
    // output, while the tests of exported files put EF BB BF in front first.
    return encodeStatisticsTable(table, StatisticsFormat::Tsv);
}

// The table a model shows, row by row in the order shown.
StatisticsTable shownCells(QTableView *view)
{
    // Reads headers and cells through the model's display data, so a comparison covers the text a
    // user sees. KeywordsTable and collocates tests also compare shownTable(), the table's own
    // rows, which catches the two drifting apart.
    StatisticsTable table;
    QAbstractItemModel *model = view->model();
    for (int c = 0; c < model->columnCount(); ++c)
        table.columns.append(model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r) {
        // Column 0 becomes a phrase cell and the other columns number cells that keep the
        // displayed text with a value of 0. Only the text means anything here; checks on order or
        // sign must take their values from shownTable().
        std::vector<StatisticsCell> row;
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString text = model->index(r, c).data().toString();
            row.push_back(
                c == 0 ? StatisticsCell::phrase(text) : StatisticsCell { StatisticsCell::Kind::Number, text, 0 });
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace

// Most tests open an ExplorerWindow on a text, write the same text to target.txt, run the
// companion on that file and compare the two tables byte for byte. The last test goes through the
// main window instead, because it is about settings that a run hands on to the explorer.
class TestExplorerStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keywordsEqualTheCompanion_data();
    void keywordsEqualTheCompanion();
    void keywordsTableSortsFiltersAndExports();
    void referenceWithoutTokensIsReported();
    void dispersionOfTheSelectedPhrase();
    void collocatesOfTheSelectedWord();
    void collocatesNeedSingleWords();
    void referenceTakesTheRunsListsAndLength();

private:
    // Only declared here; the definition follows the class. That is enough for the return type of
    // open(), as long as open() itself is defined after the struct is complete.
    struct Window;
    std::unique_ptr<Window> open(const ExplorerInput &input);
    // Runs in the test's own folder, which lets the arguments name files relatively, such as "ref"
    // and "target.txt".
    Run companion(const QStringList &arguments) { return runCli(m_dir->path(), arguments); }

    // Made anew by init() for each test function and each data row, so no row finds the files of
    // an earlier one.
    std::unique_ptr<testing::TemporaryFolder> m_dir;
};

// Bundles an explorer with the prompts that answer its file dialogs, and finds its parts by object
// name. The finders return null when nothing has that name; some tests rely on this to see whether
// a tab exists.
struct TestExplorerStatistics::Window
{
    // Must stay declared before window: the explorer is built with these prompts and goes on using
    // them, and members are destroyed in reverse order, so the prompts outlive it.
    UserPrompts prompts;
    ExplorerWindow window { prompts };

    // Keeps the event loop running while it waits, so that work finishing in the background can
    // report back. Gives false if the explorer is still busy after 30 seconds; wrap the call in
    // QVERIFY, or a timeout goes unnoticed.
    bool settled() const
    {
        return QTest::qWaitFor([&] { return !window.isBusy(); }, 30000);
    }
    QAction *action(const char *name) const { return window.findChild<QAction *>(QLatin1StringView(name)); }
    QTabWidget *tabs() const { return window.findChild<QTabWidget *>(QStringLiteral("ExplorerTabs")); }
    template <typename T> T *child(const char *name) const { return window.findChild<T *>(QLatin1StringView(name)); }
    QString status() const { return window.statusBar()->currentMessage(); }
    // A QVERIFY that fails in here returns from this helper only. The failure is recorded, but the
    // calling test carries on with its next line.
    void select(const QString &phrase)
    {
        window.selectPhrase(phrase);
        QVERIFY(settled());
    }
};

void TestExplorerStatistics::init()
{
    // The explorer keeps its settings: in this program's own folder, not in
    // one that the same test of another build tree may be writing.
    testing::usePrivateSettings();
    m_dir = std::make_unique<testing::TemporaryFolder>();
    QVERIFY(m_dir->isValid());
}

void TestExplorerStatistics::cleanup()
{
    // The windows are locals of the test functions, so they are gone before the folder is given
    // up.
    m_dir.reset();
}

// Returns without waiting for the explorer to finish its work. Tests that read results straight
// from the window call settled() first.
std::unique_ptr<TestExplorerStatistics::Window> TestExplorerStatistics::open(const ExplorerInput &input)
{
    auto window = std::make_unique<Window>();
    window->window.setInput(input);
    window->window.show();
    return window;
}

void TestExplorerStatistics::keywordsEqualTheCompanion_data()
{
    // Each row pairs a window setting with the companion options that mean the same. A new row has
    // to give both sides, or the two tables are counted under different rules.
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QStringList>("options"); // the companion's for the same settings
    QTest::newRow("exact") << false << QStringList {};
    QTest::newRow("punctuation stripped") << true << QStringList { "--strip-punctuation" };
}

// Counts one target against one reference twice, in the window and by the companion, and expects
// equal bytes. The chart is then checked against the table, so it is tied to the companion's
// numbers as well.
void TestExplorerStatistics::keywordsEqualTheCompanion()
{
    QFETCH(bool, strip);
    QFETCH(QStringList, options);
    // The target is the Persian text; the reference another spread of the
    // same words and some of its own, in two files of a folder.
    const QString text = testing::persianText();
    // The companion reads the text from this file and the window gets the same string through
    // inputOf(). Both counts therefore start from the same words.
    QVERIFY(m_dir->write("target.txt", "\xEF\xBB\xBF" + text.toUtf8()));
    QVERIFY(m_dir->write("ref/a.txt", QStringLiteral("و و و در در کتاب «نو»، «نو» تهران شیراز شیراز شیراز").toUtf8()));
    QVERIFY(m_dir->write("ref/b.txt", QStringLiteral("اصفهان و در به از book Book book").toUtf8()));
    PassSettings settings;
    settings.textOptions.stripPunctuation = strip;
    const std::unique_ptr<Window> w = open(testing::inputOf(text, settings));
    QVERIFY(w->settled());

    // The answer has to be in place before the trigger, since the action asks for the folder while
    // it runs.
    w->prompts.setNextFileName(m_dir->filePath("ref"));
    w->action("CompareWithReferenceFolder")->trigger();
    QVERIFY(w->settled());
    // Looked up only after the window has settled, because the tab is absent until a comparison
    // has succeeded. If it is missing, the status bar's message is printed as the reason.
    auto *tab = w->child<KeywordsTab>("KeywordsTab");
    QVERIFY2(tab, qPrintable(w->status()));
    QCOMPARE(w->tabs()->currentWidget(), tab);

    const Run expected = companion(options + QStringList { "--reference", "ref", "target.txt" });
    QCOMPARE(expected.exitCode, 0);
    QCOMPARE(tsvOf(shownCells(tab->table()->view())), expected.out);
    QCOMPARE(tsvOf(tab->table()->shownTable()), expected.out);
    QVERIFY(w->child<QLabel>("ReferenceLabel")->text().contains("ref"));

    // The chart: the first rows with a positive keyness and the last with a
    // negative one, at most 20 each, as the table has them.
    const StatisticsTable table = tab->table()->shownTable();
    QStringList positive, negative;
    std::vector<double> positiveValues, negativeValues;
    // Column 3 holds the keyness. Rows are taken in table order: positives stop at 20, negatives
    // are all collected and cut down afterwards, and a row with a keyness of exactly 0 goes to
    // neither list.
    for (const std::vector<StatisticsCell> &row : table.rows) {
        if (row[3].value > 0 && positive.size() < 20) {
            positive.append(row[0].text);
            positiveValues.push_back(row[3].value);
        }
        if (row[3].value < 0) {
            negative.append(row[0].text);
            negativeValues.push_back(row[3].value);
        }
    }
    // Drops from the front to keep the last 20. With 25 negative rows the first 5 go and rows 6 to
    // 25 stay, in their order. Phrases and values are removed in step, so that the same index
    // still means the same row.
    while (negative.size() > 20) {
        negative.removeFirst();
        negativeValues.erase(negativeValues.begin());
    }
    // Without phrases on both sides the comparison below would pass without testing the order of
    // the two groups.
    QVERIFY(!positive.isEmpty());
    QVERIFY(!negative.isEmpty());
    QCOMPARE(tab->chart()->phrases(), positive + negative);
    // Joined in the same order as the phrases, positives first, so that each bar's value is
    // checked against its own phrase.
    std::vector<double> values = positiveValues;
    values.insert(values.end(), negativeValues.begin(), negativeValues.end());
    QCOMPARE(tab->chart()->keyness(), values);

    // The chart saves like the others.
    QVERIFY(w->action("SaveChart")->isEnabled());
    for (const QString &name : { QStringLiteral("keywords.png"), QStringLiteral("keywords.svg") }) {
        w->prompts.setNextFileName(m_dir->filePath(name));
        w->action("SaveChart")->trigger();
        QVERIFY2(m_dir->read(name).size() > 100, qPrintable(name));
    }
    QVERIFY(m_dir->read("keywords.svg").contains("<svg"));
}

// Uses two single files as the reference, then checks that exports follow what the table shows:
// first all rows, later the filtered ones.
void TestExplorerStatistics::keywordsTableSortsFiltersAndExports()
{
    QVERIFY(m_dir->write("target.txt", "\xEF\xBB\xBF" + testing::persianText().toUtf8()));
    QVERIFY(m_dir->write("r1.txt", QStringLiteral("و در به Book شیراز").toUtf8()));
    QVERIFY(m_dir->write("r2.txt", QStringLiteral("به از که تهران").toUtf8()));
    const std::unique_ptr<Window> w = open(testing::persianInput());
    w->prompts.setNextFileNames({ m_dir->filePath("r1.txt"), m_dir->filePath("r2.txt") });
    w->action("CompareWithReference")->trigger();
    QVERIFY(w->settled());
    auto *tab = w->child<KeywordsTab>("KeywordsTab");
    QVERIFY(tab);
    QVERIFY(w->child<QLabel>("ReferenceLabel")->text().contains("r1.txt and 1 more"));
    // The token total of both files: r1.txt has 5 words and r2.txt has 4, which makes 9.
    QVERIFY(w->child<QLabel>("ReferenceLabel")->text().contains("9"));

    // Exported as the companion writes it, after the byte-order mark the
    // explorer's exports carry by default.
    const Run csv = companion({ "--reference", "r1.txt", "--reference", "r2.txt", "--format", "csv", "target.txt" });
    QCOMPARE(csv.exitCode, 0);
    w->prompts.setNextFileName(m_dir->filePath("keywords.csv"));
    w->child<QPushButton>("KeywordsExportCsv")->click();
    QCOMPARE(m_dir->read("keywords.csv"), "\xEF\xBB\xBF" + csv.out);

    // Sorted by count, highest first, by a click on the header.
    QTableView *view = tab->table()->view();
    // Setting the indicator makes the header emit its sort signal, which is what the table reacts
    // to. No mouse position is involved, so the check does not depend on the layout.
    view->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    const StatisticsTable byCount = tab->table()->shownTable();
    for (std::size_t i = 1; i < byCount.rows.size(); ++i)
        QVERIFY(byCount.rows[i - 1][1].value >= byCount.rows[i][1].value);
    QCOMPARE(byCount.rows.size(), tab->table()->shownTable().rows.size());

    // Filtered by part of a phrase, ignoring case; the export takes the rows shown.
    w->child<QLineEdit>("KeywordsFilter")->setText("BOOK");
    const StatisticsTable shown = tab->table()->shownTable();
    // The filter ignores case but the count does not: "Book" and "book" are separate phrases, and
    // both rows must remain.
    QCOMPARE(shown.rows.size(), 2u);
    for (const std::vector<StatisticsCell> &row : shown.rows)
        QVERIFY(row[0].text.compare("book", Qt::CaseInsensitive) == 0);
    w->prompts.setNextFileName(m_dir->filePath("book.tsv"));
    w->child<QPushButton>("KeywordsExportTsv")->click();
    QCOMPARE(m_dir->read("book.tsv"), "\xEF\xBB\xBF" + tsvOf(shown));
}

void TestExplorerStatistics::referenceWithoutTokensIsReported()
{
    // Only blanks and a line break, so the file can be read but gives no tokens. The comparison
    // must then end with a message in the status bar and without a Keywords tab.
    QVERIFY(m_dir->write("empty.txt", "   \r\n"));
    const std::unique_ptr<Window> w = open(testing::persianInput());
    w->prompts.setNextFileNames({ m_dir->filePath("empty.txt") });
    w->action("CompareWithReference")->trigger();
    QVERIFY(w->settled());
    QVERIFY(!w->child<KeywordsTab>("KeywordsTab"));
    QVERIFY2(w->status().contains("holds no tokens"), qPrintable(w->status()));

    // A cancelled dialog asks nothing more.
    w->prompts.setNextFileNames({});
    // An empty list of names stands for the cancelled dialog. The busy state is checked at once,
    // without waiting, because no work may have been started.
    w->action("CompareWithReference")->trigger();
    QVERIFY(!w->window.isBusy());
}

// The companion lists the dispersion of every phrase, while the tab shows the selected one. Each
// phrase's row in the tab must therefore appear unchanged among the companion's lines.
void TestExplorerStatistics::dispersionOfTheSelectedPhrase()
{
    const QString text = testing::persianText();
    QVERIFY(m_dir->write("target.txt", "\xEF\xBB\xBF" + text.toUtf8()));
    const ExplorerInput input = testing::persianInput(text);
    const std::unique_ptr<Window> w = open(input);
    QVERIFY(w->settled());
    auto *tab = w->child<DispersionTab>("DispersionTab");
    QVERIFY(tab);
    // Selected while the tab is hidden: brought up to date when shown.
    w->select(QStringLiteral("سعدی"));
    w->tabs()->setCurrentWidget(tab);
    QVERIFY(w->child<QLabel>("DispersionNote")->text().contains(QStringLiteral("سعدی")));

    // The tab's own setting is left alone, so it has to divide the text into 10 parts too for the
    // rows to match.
    const Run expected = companion({ "--dispersion", "--parts", "10", "target.txt" });
    QCOMPARE(expected.exitCode, 0);
    const QList<QByteArray> lines = expected.out.split('\n');
    for (const QString &phrase : { QStringLiteral("کتاب"), QStringLiteral("حافظ"), QStringLiteral("ایران") }) {
        w->select(phrase);
        const QByteArray shown = tsvOf(shownCells(tab->measures()));
        const QByteArray row = shown.split('\n').at(1);
        QVERIFY2(lines.contains(row), row.constData());
        QCOMPARE(shown.split('\n').at(0), lines.at(0));

        // One line per occurrence, at its token's place among all the tokens.
        const std::vector<qint64> &places = tab->plot()->occurrences();
        // Field 1 of the row is the number of occurrences, compared as text with the number of
        // lines in the plot.
        QCOMPARE(QByteArray::number(qint64(places.size())), row.split('\t').at(1));
        QCOMPARE(tab->plot()->tokens(), qint64(input.storedRows->size()));
        // Each place is an index into the stored rows, one per token. Looking the phrase up there
        // proves that the lines stand at the right tokens, where the count alone would not.
        for (std::size_t i = 0; i < places.size(); ++i)
            QCOMPARE(input.storedRows->phraseOf(qsizetype(places[i])), phrase);
    }

    // The barcode saves as PNG and SVG, in either reading direction.
    w->window.setReadingOrder(Qt::RightToLeft);
    QVERIFY(w->action("SaveChart")->isEnabled());
    for (const QString &name : { QStringLiteral("barcode.png"), QStringLiteral("barcode.svg") }) {
        w->prompts.setNextFileName(m_dir->filePath(name));
        w->action("SaveChart")->trigger();
        QVERIFY2(m_dir->read(name).size() > 100, qPrintable(name));
    }
}

// Follows one tab through a series of settings. Every step builds on the one before, so the order
// of the blocks matters: the window sizes and the sorting set early on decide which lines and
// which export are expected later.
void TestExplorerStatistics::collocatesOfTheSelectedWord()
{
    const QString text = testing::persianText();
    QVERIFY(m_dir->write("target.txt", "\xEF\xBB\xBF" + text.toUtf8()));
    const std::unique_ptr<Window> w = open(testing::persianInput(text));
    QVERIFY(w->settled());
    auto *tab = w->child<CollocatesTab>("CollocatesTab");
    QVERIFY(tab);
    w->tabs()->setCurrentWidget(tab);
    const QString node = QStringLiteral("کتاب");
    w->select(node);

    // No --window here and the spin boxes untouched: the tab's starting window must equal the
    // companion's default.
    const Run standard = companion({ "--collocates", node, "target.txt" });
    QCOMPARE(standard.exitCode, 0);
    QCOMPARE(tsvOf(tab->table()->shownTable()), standard.out);
    QCOMPARE(tsvOf(shownCells(tab->table()->view())), standard.out);

    // Two words to the left and none to the right, the same as "--window 2,0". The table is read
    // straight after the change, so the new count has to be there without waiting.
    w->child<QSpinBox>("CollocatesLeft")->setValue(2);
    w->child<QSpinBox>("CollocatesRight")->setValue(0);
    const Run narrow = companion({ "--collocates", node, "--window", "2,0", "target.txt" });
    QCOMPARE(tsvOf(tab->table()->shownTable()), narrow.out);

    // Sorted by MI, highest first.
    w->child<QSpinBox>("CollocatesRight")->setValue(3);
    w->child<QComboBox>("CollocatesSort")->setCurrentText("MI");
    const StatisticsTable byMi = tab->table()->shownTable();
    QVERIFY(byMi.rows.size() > 3);
    // Found by its title, so the check survives a change in the order of the columns.
    const int mi = int(byMi.columns.indexOf("MI"));
    for (std::size_t i = 1; i < byMi.rows.size(); ++i)
        QVERIFY(byMi.rows[i - 1][std::size_t(mi)].value >= byMi.rows[i][std::size_t(mi)].value);

    // A double click on a collocate: the lines where the node has it in its
    // window, as many as the engine finds.
    QTableView *view = tab->table()->view();
    // The clicks below aim at a cell's rectangle, which needs a window that is laid out and on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w->window));
    const QString collocate = view->model()->index(0, 0).data().toString();
    // A double click is a press and release, then the double-click event.
    const QPoint cell = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // A second set of tokens, built from the same input, gives an expected number that does not
    // come from the tab under test.
    const std::shared_ptr<const CorpusTokens> tokens = [&] {
        auto t = std::make_shared<CorpusTokens>();
        t->addStoredRows(QString(), *testing::persianInput(text).storedRows);
        return t;
    }();
    const std::size_t expectedLines
        = occurrencesNear(*tokens, tokens->numberOf(node), tokens->numberOf(collocate), CollocateWindow { 2, 3 })
              .size();
    // Guards the loop below, which would pass without checking anything if there were no lines.
    QVERIFY(expectedLines > 0);
    QTableView *lines = tab->lines();
    QCOMPARE(lines->model()->rowCount(), int(expectedLines));
    for (int row = 0; row < lines->model()->rowCount(); ++row) {
        QCOMPARE(lines->model()->index(row, 1).data().toString(), node);
        // Column 1 holds the node, columns 0 and 2 the text before and after it. The two sides are
        // joined because the collocate may stand on either.
        const QString context
            = lines->model()->index(row, 0).data().toString() + u' ' + lines->model()->index(row, 2).data().toString();
        QVERIFY2(context.contains(collocate), qPrintable(context));
    }

    // Exported as the companion writes it.
    w->prompts.setNextFileName(m_dir->filePath("collocates.tsv"));
    // The table is still sorted by MI, and the file must hold the rows in that order.
    w->child<QPushButton>("CollocatesExportTsv")->click();
    QCOMPARE(m_dir->read("collocates.tsv"), "\xEF\xBB\xBF" + tsvOf(tab->table()->shownTable()));
}

void TestExplorerStatistics::collocatesNeedSingleWords()
{
    PassSettings pairs;
    // A run of two-word phrases, for which the tab has no collocates to give. It must explain this
    // in its note and show no rows.
    pairs.splitNumber = 2;
    const std::unique_ptr<Window> w = open(testing::inputOf(testing::persianText(), pairs));
    QVERIFY(w->settled());
    w->tabs()->setCurrentWidget(w->child<CollocatesTab>("CollocatesTab"));
    // The input is built a second time just to learn its first ranked phrase, which is a pair.
    w->window.selectPhrase(testing::inputOf(testing::persianText(), pairs).rows.first().phrase);
    QVERIFY(w->settled());
    QVERIFY(w->child<QLabel>("CollocatesNote")->text().contains("single words"));
    QCOMPARE(w->child<CollocatesTab>("CollocatesTab")->table()->shownTable().rows.size(), 0u);
}

void TestExplorerStatistics::referenceTakesTheRunsListsAndLength()
{
    // A window run with the ignore list on and a minimum length of 2: the
    // reference is counted with both, as the companion counts it.
    testing::MainWindowFixture window;
    // This class does not derive from the fixture, so it is set up by hand. A failed check inside
    // setUp() only leaves setUp(), which is why the test asks for it and stops.
    window.setUp();
    if (QTest::currentTestFailed())
        return;
    // The ignored word occurs 3 times in the target and once in the reference, so it would show up
    // in the table if either side missed the list.
    QVERIFY(window.folder().write("ignorelist.list", QStringLiteral("کتاب\r\n").toUtf8()));
    testing::MainWindowUnderTest &f = window.form();
    f.show();
    const QString text = QStringLiteral("کتاب در و شعر حافظ کتاب شعر در تهران و کتاب حافظ سعدی شعر در");
    QVERIFY(window.folder().write("target.txt", "\xEF\xBB\xBF" + text.toUtf8()));
    QVERIFY(window.folder().write("ref/a.txt", QStringLiteral("کتاب و و شعر تهران تهران شیراز در").toUtf8()));
    f.Memo_Content->setPlainText(text);
    f.chk2->setChecked(true);
    // With a minimum of 2 the one-letter word "و" drops out, though it occurs twice in each text,
    // while the two-letter "در" is kept.
    f.TrackBar2->setValue(2);
    window.startRunAndWait();
    // A later change of the slider does not change what the run counted.
    f.TrackBar2->setValue(1);
    f.findChild<QAction *>(QStringLiteral("ExploreResult1"))->trigger();
    auto *explorer = f.findChild<ExplorerWindow *>();
    QVERIFY(explorer);
    // The explorer opened from the main window takes its answers from the main window's prompts.
    f.userPrompts().setNextFileName(window.filePath("ref"));
    explorer->findChild<QAction *>(QStringLiteral("CompareWithReferenceFolder"))->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !explorer->isBusy(); }, 30000));
    auto *tab = explorer->findChild<KeywordsTab *>(QStringLiteral("KeywordsTab"));
    QVERIFY(tab);

    const Run expected = runCli(window.folder().path(),
        { "--ignore", "ignorelist.list", "--min-length", "2", "--reference", "ref", "target.txt" });
    QCOMPARE(expected.exitCode, 0);
    QCOMPARE(tsvOf(tab->table()->shownTable()), expected.out);
    QVERIFY(!expected.out.contains(QStringLiteral("کتاب").toUtf8()));
    // The line break before and the tab after make this match a whole phrase. The bare letter
    // would also be found inside longer words.
    QVERIFY(!expected.out.contains(QStringLiteral("\nو\t").toUtf8()));
}

QTEST_MAIN(TestExplorerStatistics)
#include "tst_explorerstatistics.moc"
