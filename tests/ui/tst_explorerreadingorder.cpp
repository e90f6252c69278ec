#include "ExplorerFixture.h"
#include "MainWindowFixture.h"
#include "text/InterfaceLanguage.h"
#include "ui/ExplorerWindow.h"
#include "ui/Translations.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace lexo;

// Which way the explorer's parts run under each interface language and each
// reading order. The reading order (Tools > RTL / LTR) turns the tables, the
// text's own views, and nothing else; the interface language turns the
// window around them: menus, filter row, tabs, status bar. Every table, also
// the ones made after the window was given its reading order, runs the way
// its header does, so a click on a header section or a cell lands on the
// column drawn there.
class TestExplorerReadingOrder : public QObject, public testing::MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup()
    {
        tearDown();
        installInterfaceLanguage(InterfaceLanguage::English);
    }
    void tablesFollowTheReadingOrder_data();
    void tablesFollowTheReadingOrder();
};

namespace {

// Header and cells agree, and the table's first column stands at the side
// its direction starts from.
void checkTableGeometry(QTableView *view, Qt::LayoutDirection direction)
{
    const QString name = view->objectName();
    QHeaderView *header = view->horizontalHeader();
    QVERIFY2(view->layoutDirection() == direction, qPrintable(name));
    QVERIFY2(header->layoutDirection() == direction, qPrintable(name));
    QVERIFY2(view->viewport()->layoutDirection() == direction, qPrintable(name));
    const int width = view->viewport()->width();
    QVERIFY2(width > 100, qPrintable(name));
    const bool hasRow = view->model()->rowCount() > 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int left = header->sectionViewportPosition(column);
        const int size = header->sectionSize(column);
        const int middle = left + size / 2;
        QVERIFY2(header->logicalIndexAt(middle) == column, qPrintable(name));
        QVERIFY2(view->columnAt(middle) == column, qPrintable(name));
        if (hasRow) {
            const QRect cell = view->visualRect(view->model()->index(0, column));
            // The cell leaves out the grid line at its end.
            const int grid = view->showGrid() ? 1 : 0;
            QVERIFY2(cell.left() == left && cell.width() == size - grid, qPrintable(name));
            QVERIFY2(view->indexAt(cell.center()).column() == column, qPrintable(name));
        }
    }
    // The first column at the start of the reading order.
    const int firstLeft = header->sectionViewportPosition(header->logicalIndex(0));
    if (direction == Qt::LeftToRight)
        QVERIFY2(firstLeft == 0, qPrintable(name));
    else
        QVERIFY2(firstLeft + header->sectionSize(header->logicalIndex(0)) == width, qPrintable(name));
}

void clickSection(QHeaderView *header, int column)
{
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
}

} // namespace

void TestExplorerReadingOrder::tablesFollowTheReadingOrder_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("rightToLeftText");
    QTest::newRow("en, text LTR") << int(InterfaceLanguage::English) << false;
    QTest::newRow("en, text RTL") << int(InterfaceLanguage::English) << true;
    QTest::newRow("fa, text LTR") << int(InterfaceLanguage::Persian) << false;
    QTest::newRow("fa, text RTL") << int(InterfaceLanguage::Persian) << true;
    QTest::newRow("ar, text LTR") << int(InterfaceLanguage::Arabic) << false;
    QTest::newRow("ar, text RTL") << int(InterfaceLanguage::Arabic) << true;
}

void TestExplorerReadingOrder::tablesFollowTheReadingOrder()
{
    QFETCH(int, language);
    QFETCH(bool, rightToLeftText);
    installInterfaceLanguage(InterfaceLanguage(language));
    const Qt::LayoutDirection interface = isRightToLeft(InterfaceLanguage(language)) ? Qt::RightToLeft
                                                                                     : Qt::LeftToRight;
    const Qt::LayoutDirection reading = rightToLeftText ? Qt::RightToLeft : Qt::LeftToRight;

    testing::MainWindowUnderTest &f = form();
    f.show();
    const QString text = testing::persianText();
    f.Memo_Content->setPlainText(text);
    startRunAndWait();
    if (rightToLeftText)
        f.RTLLTR1->trigger();
    QCOMPARE(f.Memo_Content->layoutDirection(), reading);
    f.findChild<QAction *>(QStringLiteral("ExploreResult1"))->trigger();
    auto *explorer = f.findChild<ExplorerWindow *>();
    QVERIFY(explorer);
    explorer->resize(1000, 700);
    const auto settled = [&] { return QTest::qWaitFor([&] { return !explorer->isBusy(); }, 30000); };
    QVERIFY(settled());
    // A reference comparison adds the Keywords tab after the window has
    // its reading order.
    QVERIFY(folder().write("reference.txt", QStringLiteral("کتاب و شعر تهران تهران در").toUtf8()));
    f.userPrompts().setNextFileNames({ filePath(QStringLiteral("reference.txt")) });
    explorer->findChild<QAction *>(QStringLiteral("CompareWithReference"))->trigger();
    QVERIFY(settled());
    explorer->selectPhrase(QStringLiteral("کتاب"));
    QVERIFY(settled());

    // The window around the tables: the interface's direction.
    QCOMPARE(explorer->layoutDirection(), interface);
    QCOMPARE(explorer->menuBar()->layoutDirection(), interface);
    QCOMPARE(explorer->statusBar()->layoutDirection(), interface);
    auto *tabs = explorer->findChild<QTabWidget *>(QStringLiteral("ExplorerTabs"));
    QVERIFY(tabs);
    QCOMPARE(tabs->tabBar()->layoutDirection(), interface);
    QCOMPARE(explorer->findChild<QWidget *>(QStringLiteral("FilterEdit"))->layoutDirection(), interface);

    // Every table, shown on its tab: the reading order.
    const QStringList tables = { QStringLiteral("ResultTable"), QStringLiteral("ConcordanceView"),
        QStringLiteral("SpellingsView"), QStringLiteral("DispersionMeasures"), QStringLiteral("CollocatesTable"),
        QStringLiteral("CollocateLines"), QStringLiteral("KeywordsTable") };
    QStringList seen;
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QVERIFY(settled());
        QCoreApplication::processEvents();
        for (auto *view : explorer->findChildren<QTableView *>()) {
            if (!view->isVisible() || !tables.contains(view->objectName()) || seen.contains(view->objectName()))
                continue;
            checkTableGeometry(view, reading);
            if (QTest::currentTestFailed())
                return;
            seen << view->objectName();
        }
    }
    seen.sort();
    QStringList expected = tables;
    expected.sort();
    QCOMPARE(seen, expected);

    // A click on each section of the ranked table's header sorts by the
    // column drawn there; a click on a cell makes that cell current.
    auto *ranked = explorer->findChild<QTableView *>(QStringLiteral("ResultTable"));
    QHeaderView *header = ranked->horizontalHeader();
    for (const ExplorerColumn column :
        { ExplorerColumn::Count, ExplorerColumn::Phrase, ExplorerColumn::Length, ExplorerColumn::Rank }) {
        clickSection(header, int(column));
        QVERIFY(settled());
        QCOMPARE(header->sortIndicatorSection(), int(column));
        const QModelIndex cell = ranked->model()->index(1, int(column));
        QTest::mouseClick(ranked->viewport(), Qt::LeftButton, Qt::NoModifier, ranked->visualRect(cell).center());
        QCOMPARE(ranked->currentIndex(), cell);
    }
}

QTEST_MAIN(TestExplorerReadingOrder)
#include "tst_explorerreadingorder.moc"
