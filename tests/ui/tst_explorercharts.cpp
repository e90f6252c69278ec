// The explorer's charts: whole-number count ticks, the bar chart mirrored
// right to left, the fitted line kept inside the axes (also in a saved SVG),
// and Save Chart's format chosen by the file type.

#include "PrivateSettings.h"
#include "ShownExplorer.h"
#include "TestFiles.h"
#include "ui/ExplorerFiles.h"
#include "ui/RankFrequencyChart.h"
#include "ui/TopPhrasesChart.h"

#include <QBarCategoryAxis>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>

using namespace lexo;
using testing::ShownExplorer;

// Checks the explorer's charts by reading back the axes, the series and the saved files. The tick
// and fitted-line tests build a chart widget on its own and feed it made-up counts, while the
// mirroring and saving tests go through a whole explorer window, which must be settled before
// anything is looked up in it. Qt Test runs initTestCase first, then each test function, once per
// row where a function of the same name ending in _data supplies a table. The saving rows share
// one temporary folder, so each row there uses a file name of its own.
class TestExplorerCharts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void countTicksAreWholeAndDistinct_data();
    void countTicksAreWholeAndDistinct();
    void barChartMirrorsRightToLeft();
    void fittedLineStaysInsideTheAxes();
    void fileTypeChoosesTheFormat_data();
    void fileTypeChoosesTheFormat();

private:
    QTemporaryDir m_dir;
};

// Runs once before the tests. The application name comes before QSettings is constructed, because
// a default QSettings picks its store by that name, and clearing it earlier would empty a
// different one. A failed check here stops the test functions from running.
void TestExplorerCharts::initTestCase()
{
    testing::usePrivateSettings();
    QCoreApplication::setApplicationName(QStringLiteral("LexomanderExplorerChartsTest"));
    QSettings().clear();
    QVERIFY(m_dir.isValid());
}

// Each row gives counts with the largest first, then the expected gridline interval and axis end.
// The end is the first multiple of the interval strictly above the largest count: 23 with interval
// 5 ends at 25, but 1000 with interval 200 ends at 1200, since 1000 is itself a multiple.
void TestExplorerCharts::countTicksAreWholeAndDistinct_data()
{
    QTest::addColumn<QList<qint64>>("counts");
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<qint64>("maximum");
    QTest::newRow("1") << QList<qint64> { 1 } << qint64(1) << qint64(2);
    QTest::newRow("2, 1, 1") << QList<qint64> { 2, 1, 1 } << qint64(1) << qint64(3);
    QTest::newRow("3") << QList<qint64> { 3, 3 } << qint64(1) << qint64(4);
    QTest::newRow("23") << QList<qint64> { 23, 18, 1 } << qint64(5) << qint64(25);
    QTest::newRow("1,000") << QList<qint64> { 1000, 999, 2 } << qint64(200) << qint64(1200);
}

void TestExplorerCharts::countTicksAreWholeAndDistinct()
{
    QFETCH(QList<qint64>, counts);
    QFETCH(qint64, interval);
    QFETCH(qint64, maximum);
    TopPhrasesChart chart;
    QStringList phrases;
    for (qsizetype i = 0; i < counts.size(); ++i)
        phrases.append(QStringLiteral("p%1").arg(i));
    // Phrases and counts pair up by index, so both lists need the same length.
    chart.setPhrases(phrases, std::vector<qint64>(counts.begin(), counts.end()));
    chart.resize(600, 400);
    auto *axis = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
    // Dynamic ticks stand at the anchor plus multiples of the interval, so an anchor of 0 and a
    // whole interval keep each gridline on a whole count.
    QCOMPARE(axis->tickAnchor(), 0.0);
    QCOMPARE(axis->tickInterval(), double(interval));
    QCOMPARE(axis->min(), 0.0);
    QCOMPARE(axis->max(), double(maximum));
    // Every gridline is a whole count with a label of its own, the longest
    // bar is inside the axis, and there are few of them.
    QStringList labels;
    // Adding whole doubles of this size is exact, so the loop reaches the last tick without drift.
    // For 23 it visits 0, 5, 10, 15, 20 and 25, which makes six labels.
    for (double tick = axis->min(); tick <= axis->max(); tick += axis->tickInterval()) {
        QCOMPARE(std::floor(tick), tick);
        // The axis label format is applied printf-style to an int, so it has to be an integer
        // format; a floating-point one would misread the argument.
        labels.append(QString::asprintf(qPrintable(axis->labelFormat()), int(tick)));
    }
    // A set drops repeats, so equal sizes mean no two gridlines share a label.
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    QVERIFY(labels.size() >= 3 && labels.size() <= 9);
    QVERIFY(axis->max() > double(counts.first()));
    QCOMPARE(TopPhrasesChart::countAxis(counts.first()).interval, interval);
    testing::screenshot(
        &chart, QStringLiteral("count-axis-") + QString::fromLatin1(QTest::currentDataTag()).remove(u' '));
}

void TestExplorerCharts::barChartMirrorsRightToLeft()
{
    ShownExplorer e;
    QVERIFY(e.settled());
    auto *tabs = e.window->findChild<QTabWidget *>(QStringLiteral("ExplorerTabs"));
    auto *top = e.window->findChild<TopPhrasesChart *>(QStringLiteral("TopPhrasesChart"));
    // The chart sits three parents below the tab widget's page, and indexOf only knows the page
    // itself. A change in the nesting around the chart has to be followed here.
    tabs->setCurrentIndex(tabs->indexOf(top->parentWidget()->parentWidget()->parentWidget()));
    e.window->findChild<QSpinBox *>(QStringLiteral("TopCount"))->setValue(10);
    // Looks the axes up afresh at each call, so the checks do not rely on the same axis objects
    // outliving a change of reading order. The bars lie flat: phrases are on the vertical axis,
    // counts on the horizontal one.
    const auto axes = [&] {
        auto *phrases = qobject_cast<QBarCategoryAxis *>(top->chart()->axes(Qt::Vertical).value(0));
        auto *counts = qobject_cast<QValueAxis *>(top->chart()->axes(Qt::Horizontal).value(0));
        return std::pair { phrases, counts };
    };
    QCOMPARE(axes().first->alignment(), Qt::AlignLeft);
    QVERIFY(!axes().second->isReverse());
    testing::screenshot(e.window.get(), QStringLiteral("top-phrases-ltr"));

    e.window->setReadingOrder(Qt::RightToLeft);
    QCOMPARE(axes().first->alignment(), Qt::AlignRight);
    QVERIFY(axes().second->isReverse());
    QCOMPARE(top->phrases(), e.rankedPhrases().mid(0, 10));
    testing::screenshot(e.window.get(), QStringLiteral("top-phrases-rtl"));

    // Going back proves that mirroring is undone as well as applied.
    e.window->setReadingOrder(Qt::LeftToRight);
    QCOMPARE(axes().first->alignment(), Qt::AlignLeft);
    QVERIFY(!axes().second->isReverse());
}

void TestExplorerCharts::fittedLineStaysInsideTheAxes()
{
    // One frequent phrase and many rare ones: the fitted line runs far below
    // a count of 1 at the last rank, and above the top at the first.
    std::vector<qint64> counts { 1000 };
    // Keeps the leading 1000 and adds 39 ones, giving 40 ranks.
    counts.resize(40, 1);
    double intercept = 0;
    const double slope = RankFrequencyChart::zipfSlope(counts, &intercept);
    // Slope and intercept belong to base-10 logarithms of rank and count, so the fitted count at a
    // rank is 10 to the power of intercept + slope * log10(rank). The check below makes sure this
    // input really needs clipping at the bottom; otherwise the test would pass without trying it.
    const double unclippedLast = std::pow(10.0, intercept + slope * std::log10(40.0));
    QVERIFY2(unclippedLast < 1.0, qPrintable(QString::number(unclippedLast)));

    RankFrequencyChart chart;
    chart.resize(640, 420);
    chart.setCounts(counts);
    // The line is found by its object name, and a missing one leaves the pointer null for the
    // check after the loop.
    QLineSeries *fit = nullptr;
    for (QAbstractSeries *series : chart.chart()->series())
        if (series->objectName() == u"ZipfFit")
            fit = static_cast<QLineSeries *>(series);
    QVERIFY(fit);
    auto *x = qobject_cast<QLogValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    auto *y = qobject_cast<QLogValueAxis *>(chart.chart()->axes(Qt::Vertical).value(0));
    // Two points are enough, because a power law is straight on two logarithmic axes.
    QCOMPARE(fit->count(), 2);
    // The bounds allow 0.1 percent for rounding. The tighter check on the logarithms shows that
    // clipping slid the ends along the line; merely clamping y to 1 at rank 40 would bend it and
    // fail.
    for (const QPointF &point : fit->points()) {
        QVERIFY2(
            point.x() >= x->min() * 0.999 && point.x() <= x->max() * 1.001, qPrintable(QString::number(point.x())));
        QVERIFY2(
            point.y() >= y->min() * 0.999 && point.y() <= y->max() * 1.001, qPrintable(QString::number(point.y())));
        // Still on the fitted line.
        QVERIFY(std::abs(std::log10(point.y()) - (intercept + slope * std::log10(point.x()))) < 1e-9);
    }
    // It reaches the bottom of the box where it leaves it.
    QVERIFY(std::abs(fit->points().last().y() - 1.0) < 1e-9);
    if (const QString folder = qEnvironmentVariable("LEXO_SCREENSHOT_DIR"); !folder.isEmpty())
        testing::writeBytes(folder + QStringLiteral("/fitted-line.svg"), widgetSvg(&chart, QStringLiteral("fit")));
}

// Columns are the name typed, the file type picked, the file expected on disk and whether it holds
// SVG. With neither an extension nor a type the result is PNG, and with d.svg typed under the PNG
// type the extension decides.
void TestExplorerCharts::fileTypeChoosesTheFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("svg");
    QTest::newRow("SVG chosen, no extension") << u"a"_qs << u"SVG image (*.svg)"_qs << u"a.svg"_qs << true;
    QTest::newRow("PNG chosen, no extension") << u"b"_qs << u"PNG image (*.png)"_qs << u"b.png"_qs << false;
    QTest::newRow("first type, no extension") << u"c"_qs << QString() << u"c.png"_qs << false;
    QTest::newRow("typed extension wins") << u"d.svg"_qs << u"PNG image (*.png)"_qs << u"d.svg"_qs << true;
}

void TestExplorerCharts::fileTypeChoosesTheFormat()
{
    QFETCH(QString, typed);
    QFETCH(QString, fileType);
    QFETCH(QString, written);
    QFETCH(bool, svg);
    ShownExplorer e;
    QVERIFY(e.settled());
    auto *tabs = e.window->findChild<QTabWidget *>(QStringLiteral("ExplorerTabs"));
    tabs->setCurrentWidget(e.window->findChild<RankFrequencyChart *>(QStringLiteral("RankFrequencyChart")));
    // The answer to the file dialog has to be in place before the action is triggered. The file is
    // read straight afterwards, so saving must be finished when trigger() returns.
    e.prompts.setNextFileName(m_dir.filePath(typed), fileType);
    e.action(QStringLiteral("SaveChart"))->trigger();
    QVERIFY2(QFileInfo::exists(m_dir.filePath(written)), qPrintable(written));
    const QByteArray bytes = testing::readBytes(m_dir.filePath(written));
    if (svg) {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("</svg>"));
    } else {
        // The eight-byte PNG signature, which tells the real format apart from the extension.
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1A\n"));
    }
    QVERIFY(e.prompts.lastFileDialogOptions().filter.contains(QStringLiteral("SVG image (*.svg)")));
}

// Supplies main() with an application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestExplorerCharts)
#include "tst_explorercharts.moc"
