// The result explorer without a mouse and with a screen reader: Tab leaves
// the tables, every command has a key, no access letter is used twice, the
// tables and charts are named and described; its size on a small screen,
// its wording of counts, and its notice when a newer run has finished.

#include "MainWindowFixture.h"
#include "ShownExplorer.h"
#include "TestFiles.h"
#include "ui/RankFrequencyChart.h"
#include "ui/TopPhrasesChart.h"

#include <QAbstractButton>
#include <QChartView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace lexo;
using testing::ShownExplorer;

namespace {

// The access letter of a caption ("F&ilter" gives I), lower-cased; none when
// it has none.
QChar accessLetter(const QString &caption)
{
    // Stops one short of the end, so an "&" as the last character, with nothing to mark, gives no
    // letter.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            // A doubled "&" is a literal one and both halves are skipped. In "R&&D &x" the pair at
            // 1 and 2 is passed over and the result is x; without the extra step the second half
            // would be taken as the mark of D.
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

// Whether widget lies on a tab page of a tab widget inside window.
QWidget *tabPageOf(QWidget *widget, QWidget *window)
{
    // Climbs from the widget towards the window. QTabWidget keeps its pages in an inner stack, so
    // a page's grandparent is the tab widget. indexOf() then rejects other grandchildren, such as
    // buttons on the tab bar. With nested tabs the innermost page is found first.
    for (QWidget *w = widget; w && w != window; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0)
                return w;
    // Null means outside every page, and captionsOn() uses the same null to ask for those
    // controls.
    return nullptr;
}

// The captions with access letters of the controls in window on page (null:
// outside every tab page): labels of controls, buttons, group boxes, tabs.
QStringList captionsOn(QWidget *window, QWidget *page)
{
    // Searches the whole window each time and keeps the controls whose page is the one asked for.
    // A label counts only with a buddy, since without one its letter moves the focus nowhere.
    QStringList captions;
    const auto here = [&](QWidget *w) { return tabPageOf(w, window) == page; };
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() && here(label))
            captions.append(label->text());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (here(button))
            captions.append(button->text());
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        if (here(box))
            captions.append(box->title());
    for (QTabBar *bar : window->findChildren<QTabBar *>())
        if (here(bar))
            for (int tab = 0; tab < bar->count(); ++tab)
                captions.append(bar->tabText(tab));
    return captions;
}

// The sets of captions whose access letters act together: the menu titles
// and the controls outside tab pages, with those of one tab page at a time
// (a hidden page's letters do nothing).
QList<QStringList> windowCaptions(QWidget *window)
{
    // These letters act whichever tab is in front, so they are part of every set that follows.
    QStringList outside = captionsOn(window, nullptr);
    if (auto *main = qobject_cast<QMainWindow *>(window))
        for (QAction *menu : main->menuBar()->actions())
            outside.append(menu->text());
    // The first set is the outside captions alone, then comes one for each page. Two pages may
    // share a letter, as they are never in front together, but a page may not reuse one from
    // outside.
    QList<QStringList> sets { outside };
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int page = 0; page < tabs->count(); ++page)
            sets.append(outside + captionsOn(window, tabs->widget(page)));
    return sets;
}

// The letters used more than once among captions.
QStringList repeatedLetters(const QStringList &captions)
{
    // Groups captions by letter. "&File", "F&ilter" and "&Find" give f two users and i one, so the
    // result is the single entry "&File / &Find". Captions without a letter are left out, or they
    // would all seem to clash.
    QHash<QChar, QStringList> users;
    for (const QString &caption : captions)
        if (const QChar letter = accessLetter(caption); !letter.isNull())
            users[letter].append(caption);
    QStringList repeated;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        if (it.value().size() > 1)
            repeated.append(it.value().join(QStringLiteral(" / ")));
    return repeated;
}

} // namespace

// Most tests work on a ShownExplorer with a ready input. Those that need the main window, for its
// own access letters or for a second run, make a MainWindowFixture locally.
class TestExplorerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void tabLeavesEachTable_data();
    void tabLeavesEachTable();
    void accessLettersAreUnique();
    void everyCommandHasAKey();
    void tablesAndChartsAreNamedAndDescribed();
    void rowsUseTheStyleHeight();
    void fitsASmallScreen();
    void countsReadNaturally();
    void saysWhenANewerRunHasFinished();

private:
    // Shared by all the tests of the class, unlike the settings, which init() clears before each
    // one.
    QTemporaryDir m_dir;
};

void TestExplorerWindow::initTestCase()
{
    testing::usePrivateSettings();
    // A QSettings made without arguments finds its place by the application's name, so the name is
    // set before the first explorer opens and before init() clears anything.
    QCoreApplication::setApplicationName(QStringLiteral("LexomanderExplorerWindowTest"));
    QVERIFY(m_dir.isValid());
}

void TestExplorerWindow::init()
{
    // Otherwise what an explorer saved in one test could be the state in which the next one
    // starts.
    QSettings().clear();
}

void TestExplorerWindow::tabLeavesEachTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("backwards");
    // Two tables, each left forwards and backwards: four rows.
    for (const QString &table : { QStringLiteral("ResultTable"), QStringLiteral("ConcordanceView") }) {
        QTest::newRow(qPrintable(table + QStringLiteral(", Tab"))) << table << false;
        QTest::newRow(qPrintable(table + QStringLiteral(", Shift+Tab"))) << table << true;
    }
}

void TestExplorerWindow::tabLeavesEachTable()
{
    QFETCH(QString, table);
    QFETCH(bool, backwards);
    ShownExplorer e;
    // Widgets get the keyboard focus only in the active window; without the wait the check of
    // hasFocus() could fail for no fault of the table.
    QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
    QVERIFY(e.settled());
    // Selecting a phrase fills the concordance, so that both tables have a first cell to start
    // from.
    e.window->selectPhrase(e.rankedPhrases().first());
    QVERIFY(e.settled());
    auto *view = e.window->findChild<QTableView *>(table);
    view->setFocus(Qt::TabFocusReason);
    QVERIFY(view->hasFocus());
    view->setCurrentIndex(view->model()->index(0, 0));
    // A QTableView by default uses Tab to go from cell to cell and would keep the focus. Starting
    // at the first cell shows that a single key press leaves the table.
    QTest::keyClick(view, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY2(!view->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    // The focus must move to another control of the same window, not out of it.
    QVERIFY(e.window->isAncestorOf(QApplication::focusWidget()));
}

void TestExplorerWindow::accessLettersAreUnique()
{
    ShownExplorer e;
    const QList<QStringList> sets = windowCaptions(e.window.get());
    // Lower bounds that keep the test honest: if the search for captions found next to nothing,
    // there would be no repeats either.
    QVERIFY(sets.size() > 3);
    QVERIFY(sets.first().size() > 8);
    for (const QStringList &captions : sets)
        QVERIFY2(repeatedLetters(captions).isEmpty(), qPrintable(repeatedLetters(captions).join(u", ")));
    // Each menu is checked by itself, since the letters of its items act only while it is open.
    // Submenus are found here too and get a check of their own.
    for (QMenu *menu : e.window->menuBar()->findChildren<QMenu *>()) {
        QStringList items;
        for (QAction *action : menu->actions())
            items.append(action->text());
        QVERIFY2(repeatedLetters(items).isEmpty(), qPrintable(repeatedLetters(items).join(u", ")));
    }

    // The main window's too.
    testing::MainWindowFixture main;
    main.setUp();
    for (const QStringList &captions : windowCaptions(&main.form()))
        QVERIFY2(repeatedLetters(captions).isEmpty(), qPrintable(repeatedLetters(captions).join(u", ")));
}

void TestExplorerWindow::everyCommandHasAKey()
{
    ShownExplorer e;
    QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
    QVERIFY(e.settled());
    QHeaderView *header = e.table->horizontalHeader();
    // Ctrl+1 to Ctrl+4 sort by rank, phrase, count and length; again, the
    // other way round.
    for (const int column : { 2, 3, 1, 0 }) {
        // Column 2 is reached with Ctrl+3, column 0 with Ctrl+1. Each press goes to a column other
        // than the last, so ascending order is expected every time.
        QTest::keyClick(e.window.get(), Qt::Key(Qt::Key_1 + column), Qt::ControlModifier);
        QVERIFY(e.settled());
        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }
    // The loop ended on column 0, so this is the second press for the same column and has to
    // reverse the order.
    QTest::keyClick(e.window.get(), Qt::Key_1, Qt::ControlModifier);
    QVERIFY(e.settled());
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // By descending rank the phrase ranked first stands last, which shows that the rows moved and
    // not just the arrow.
    QCOMPARE(e.shownPhrases().constLast(), e.rankedPhrases().constFirst());

    // Alt+1, Alt+2, ... bring each tab to the front.
    auto *tabs = e.window->findChild<QTabWidget *>(QStringLiteral("ExplorerTabs"));
    // Goes from the last tab to the first; page 0 has Alt+1. The digit is reckoned from Key_1, so
    // this holds for up to nine tabs.
    for (int page = tabs->count() - 1; page >= 0; --page) {
        QTest::keyClick(e.window.get(), Qt::Key(Qt::Key_1 + page), Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), page);
    }
    // Exports, Save Chart and Copy: each has a key of its own.
    QSet<QString> keys;
    // A key already in the set belongs to an earlier command of this list, and the failure names
    // the later one.
    for (const char *name : { "ExportCsv", "ExportTsv", "ExportConcordance", "SaveChart", "CopyRows" }) {
        const QKeySequence key = e.action(QLatin1String(name))->shortcut();
        QVERIFY2(!key.isEmpty(), name);
        QVERIFY2(!keys.contains(key.toString()), name);
        keys.insert(key.toString());
    }
}

void TestExplorerWindow::tablesAndChartsAreNamedAndDescribed()
{
    ShownExplorer e;
    QVERIFY(e.settled());
    QCOMPARE(e.table->accessibleName(), QStringLiteral("Ranked phrases"));
    QCOMPARE(e.concordance->accessibleName(), QStringLiteral("Concordance"));

    auto *top = e.window->findChild<TopPhrasesChart *>(QStringLiteral("TopPhrasesChart"));
    e.window->findChild<QSpinBox *>(QStringLiteral("TopCount"))->setValue(3);
    QCOMPARE(top->accessibleName(), QStringLiteral("Top phrases chart"));
    // For phrases a, b and c with counts 5, 4 and 3 the text is "Top 3 phrases. a: 5; b: 4; c: 3".
    // The counts are put in as the report's own strings.
    QString expected = QStringLiteral("Top 3 phrases. ");
    for (int i = 0; i < 3; ++i)
        expected += (i ? QStringLiteral("; ") : QString()) + e.input.rows[i].phrase + QStringLiteral(": ")
            + e.input.rows[i].count;
    QCOMPARE(top->accessibleDescription(), expected);

    auto *rank = e.window->findChild<RankFrequencyChart *>(QStringLiteral("RankFrequencyChart"));
    QCOMPARE(rank->accessibleName(), QStringLiteral("Rank-frequency chart"));
    const QString description = rank->accessibleDescription();
    QVERIFY2(description.contains(QStringLiteral("Zipf slope")), qPrintable(description));
    // The semicolon closes the number: without it a count of 1 would also be found in "rank 1:
    // 12".
    QVERIFY(description.contains(QStringLiteral("rank 1: ") + e.input.rows[0].count + QStringLiteral(";")));
    QVERIFY(description.contains(QStringLiteral("rank 20: ") + e.input.rows[19].count));
    // The first 20 ranks are spelled out and the rest only counted, so 50 rows end in "; 30 more
    // ranks". The input must have more than 20 rows for this wording.
    QVERIFY(description.endsWith(QStringLiteral("; %1 more ranks").arg(e.input.rows.size() - 20)));

    // Every table and chart of every tab has a name of its own.
    QStringList names;
    for (QAbstractItemView *view : e.window->findChildren<QAbstractItemView *>()) {
        // Headers and the lists of combo boxes are item views as well, but parts of other
        // controls, so they need no name here.
        if (qobject_cast<QHeaderView *>(view) || !view->parentWidget() || view->inherits("QComboBoxListView"))
            continue;
        QVERIFY2(!view->accessibleName().isEmpty(), qPrintable(view->objectName()));
        names.append(view->accessibleName());
    }
    for (QChartView *chart : e.window->findChildren<QChartView *>()) {
        QVERIFY2(!chart->accessibleName().isEmpty(), qPrintable(chart->objectName()));
        names.append(chart->accessibleName());
    }
    // A set drops duplicates, so the sizes agree only if no two names are the same.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(names.size() >= 6);
}

void TestExplorerWindow::rowsUseTheStyleHeight()
{
    ShownExplorer e;
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    QVERIFY(e.settled());
    // Asks the style how high an item with one line of text is, the way a view's delegate would.
    // The row must be that high, or as high as the font where the style answers less.
    QStyleOptionViewItem option;
    option.initFrom(e.table);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    const int styleHeight
        = e.table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), e.table).height();
    QCOMPARE(e.table->rowHeight(0), std::max(styleHeight, e.table->fontMetrics().height()));
    // Whatever the style says, a row stays under 30 pixels. For the comparison below, a view 300
    // pixels high with rows of 24 shows 12 whole rows against 10.
    QVERIFY(e.table->rowHeight(0) < 30);
    // More rows than 30-pixel rows left at the default size.
    QVERIFY2(e.table->viewport()->height() / e.table->rowHeight(0) > e.table->viewport()->height() / 30,
        qPrintable(QString::number(e.table->viewport()->height())));
    QCOMPARE(e.concordance->verticalHeader()->defaultSectionSize(), e.table->rowHeight(0));
}

void TestExplorerWindow::fitsASmallScreen()
{
    ExplorerInput input = testing::persianInput();
    input.stopped = true; // the longest totals line
    ShownExplorer e(input);
    QVERIFY(e.settled());
    // A wrapped label can grow in height, so the long totals line does not force the window to be
    // wide.
    QVERIFY(e.totals->wordWrap());
    const QSize least = e.window->minimumSizeHint();
    QVERIFY2(least.width() <= 1024 && least.height() <= 768,
        qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    // A window cannot be made narrower than its contents allow, so the width read after it is
    // shown tells whether 1000 was really accepted.
    e.window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    QVERIFY(e.window->width() <= 1024);
    testing::screenshot(e.window.get(), QStringLiteral("explorer-stopped-1000"));
}

void TestExplorerWindow::countsReadNaturally()
{
    ShownExplorer e;
    QVERIFY(e.settled());
    auto *note = e.window->findChild<QLabel *>(QStringLiteral("ConcordanceNote"));
    // The top and the bottom of the ranking: the word in the note is singular only where the count
    // is exactly "1".
    for (const ReportRow &row : { e.input.rows.first(), e.input.rows.last() }) {
        e.window->selectPhrase(row.phrase);
        QVERIFY(e.settled());
        const QString word = row.count == u"1" ? QStringLiteral("occurrence") : QStringLiteral("occurrences");
        QCOMPARE(note->text(), QStringLiteral("%1 %2 of %3").arg(row.count, word, row.phrase));
    }
    // Equal counts would mean that the loop had tried the same wording twice.
    QVERIFY(e.input.rows.last().count != e.input.rows.first().count);

    auto *top = e.window->findChild<TopPhrasesChart *>(QStringLiteral("TopPhrasesChart"));
    e.window->findChild<QSpinBox *>(QStringLiteral("TopCount"))->setValue(1);
    QCOMPARE(top->chart()->title(), QStringLiteral("Top 1 phrase"));
    e.window->findChild<QSpinBox *>(QStringLiteral("TopCount"))->setValue(2);
    QCOMPARE(top->chart()->title(), QStringLiteral("Top 2 phrases"));

    // One row written, then every row.
    e.regex->setChecked(true);
    // The anchors admit only the whole phrase, not longer ones that contain it. It goes into the
    // pattern unescaped, so the first phrase of the input must be free of regex operators.
    e.filter->setText(QStringLiteral("^") + e.input.rows.first().phrase + QStringLiteral("$"));
    QVERIFY(e.settled());
    QCOMPARE(e.table->model()->rowCount(), 1);
    const QString one = m_dir.filePath(QStringLiteral("one.csv"));
    e.prompts.setNextFileName(one);
    e.action(QStringLiteral("ExportCsv"))->trigger();
    QCOMPARE(e.window->statusBar()->currentMessage(),
        QStringLiteral("1 row written to %1").arg(QDir::toNativeSeparators(one)));
    // Regex mode stays on; an empty filter must still bring back every row, and the number in the
    // message below proves it.
    e.filter->clear();
    QVERIFY(e.settled());
    e.prompts.setNextFileName(one);
    e.action(QStringLiteral("ExportCsv"))->trigger();
    QCOMPARE(e.window->statusBar()->currentMessage(),
        QStringLiteral("%1 rows written to %2").arg(e.input.rows.size()).arg(QDir::toNativeSeparators(one)));
}

void TestExplorerWindow::saysWhenANewerRunHasFinished()
{
    testing::MainWindowFixture f;
    f.setUp();
    // Three words, two of them different, so the explorer shows 2 rows. The second text has four
    // different words and gives 4, which makes the two runs easy to tell apart.
    f.form().Memo_Content->setPlainText(QStringLiteral("one two two"));
    f.startRunAndWait();
    f.form().findChild<QAction *>(QStringLiteral("ExploreResult1"))->trigger();
    auto *explorer = f.form().findChild<ExplorerWindow *>(QStringLiteral("ExplorerWindow"));
    QVERIFY(explorer && explorer->isVisible());
    auto *bar = explorer->findChild<QWidget *>(QStringLiteral("OutOfDateBar"));
    // isHidden() asks about the bar itself, whether or not its window is on screen.
    QVERIFY(bar->isHidden());
    QVERIFY(QTest::qWaitFor([&] { return !explorer->isBusy(); }, 20000));
    const auto *table = explorer->findChild<QTableView *>(QStringLiteral("ResultTable"));
    QCOMPARE(table->model()->rowCount(), 2);

    f.form().Memo_Content->setPlainText(QStringLiteral("one two three four"));
    f.startRunAndWait();
    // Checked without waiting: the notice must be up by the time the run is reported as finished.
    QVERIFY(bar->isVisible());
    QCOMPARE(table->model()->rowCount(), 2); // still the earlier run, and it says so
    testing::screenshot(explorer, QStringLiteral("explorer-out-of-date"));

    // Only the button brings in the newer run. The notice then goes away and the row count changes
    // from 2 to 4.
    QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("RefreshButton")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !explorer->isBusy(); }, 20000));
    QVERIFY(bar->isHidden());
    QCOMPARE(table->model()->rowCount(), 4);
    // Refreshing leaves the explore command's message as the last one in the main window's log.
    QCOMPARE(f.logMessages().constLast(), QStringLiteral("Explore Result."));
    // The explorer, its bar and its table were all found beneath the form, so none of these
    // pointers is to be used after this.
    f.closeForm();
}

QTEST_MAIN(TestExplorerWindow)
#include "tst_explorerwindow.moc"
