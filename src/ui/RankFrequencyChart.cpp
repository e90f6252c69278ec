/*
 * Plots counts against their ranks on log-log axes, with a straight line fitted to them. Each call
 * of setCounts builds a whole new QChart: it picks the ranks to draw through plottedRanks, fits
 * all the counts through zipfSlope, cuts the line to the axes through fitInBox, then swaps the
 * chart in and deletes the old one. The constructor does this once with no counts, so axes and a
 * title are there from the start. points() finds the curve in the current chart by its object
 * name, so no second copy of the points is kept.
 */
#include "ui/RankFrequencyChart.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lexo {

namespace {

constexpr qint64 everyRankUpTo = 1000;
constexpr double logStep = 1.01; // about 230 points per tenfold of ranks
constexpr std::size_t describedRanks = 20;

// The part of the line log y = intercept + slope log x that lies inside the
// axes' box, as two points; none when it misses the box. Qt clips the line
// on screen but not in an SVG drawing, where it would cross the title.
QList<QPointF> fitInBox(double intercept, double slope, double xMax, double yMax)
{
    // Both axes start at 1, whose logarithm is 0, so in log units the box runs from 0 to right and
    // from 0 to top.
    const double right = std::log10(xMax);
    const double top = std::log10(yMax);
    double from = 0;
    double to = right;
    if (slope == 0) {
        if (intercept < 0 || intercept > top)
            return {};
    } else {
        // A falling line meets the top first and a rising one the bottom, hence the min and max
        // below. With intercept 3, slope -1, xMax 1000 and yMax 100, atBottom is 3 and atTop is 1,
        // so the line is drawn from (10, 100) to (1000, 1).
        const double atBottom = -intercept / slope;
        const double atTop = (top - intercept) / slope;
        from = std::max(from, std::min(atBottom, atTop));
        to = std::min(to, std::max(atBottom, atTop));
        if (from >= to)
            return {};
    }
    const auto point = [&](double x) { return QPointF(std::pow(10.0, x), std::pow(10.0, intercept + slope * x)); };
    return { point(from), point(to) };
}

} // namespace

RankFrequencyChart::RankFrequencyChart(QWidget *parent)
    : QChartView(parent)
    , m_slope(std::numeric_limits<double>::quiet_NaN())
{
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Rank-frequency chart"));
    setCounts({});
}

double RankFrequencyChart::zipfSlope(const std::vector<qint64> &counts, double *intercept)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // A zero count has no logarithm. Skipping it does not move the later ranks up, because x
        // comes from the index and not from n.
        if (counts[i] <= 0)
            continue;
        const double x = std::log10(double(i + 1));
        const double y = std::log10(double(counts[i]));
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double denominator = n * sxx - sx * sx;
    // One point, or none, fixes no line. The caller's intercept is left as it was in that case, so
    // test the slope for NaN before using it.
    if (n < 2 || denominator == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // The counts 8 and 4 at ranks 1 and 2 give slope -1 and intercept log10(8), about 0.9: halving
    // the count while doubling the rank is a slope of -1.
    const double slope = (n * sxy - sx * sy) / denominator;
    if (intercept)
        *intercept = (sy - slope * sx) / n;
    return slope;
}

std::vector<qint64> RankFrequencyChart::plottedRanks(qint64 rankCount)
{
    std::vector<qint64> ranks;
    for (qint64 r = 1; r <= rankCount && r <= everyRankUpTo; ++r)
        ranks.push_back(r);
    // next keeps its fraction from step to step and only the pushed rank is rounded down. For 1015
    // ranks the list is 1 to 1000, then 1010, then 1015 from the last step below.
    double next = double(everyRankUpTo) * logStep;
    while (qint64(next) < rankCount) {
        if (qint64(next) > ranks.back())
            ranks.push_back(qint64(next));
        next *= logStep;
    }
    // The loop stops short of rankCount, so the last rank is added here. Testing the size first
    // also keeps back() away from an empty list when there are no ranks.
    if (rankCount > everyRankUpTo && ranks.back() != rankCount)
        ranks.push_back(rankCount);
    return ranks;
}

void RankFrequencyChart::setCounts(const std::vector<qint64> &counts)
{
    auto *chart = new QChart;
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *curve = new QLineSeries;
    curve->setObjectName(QStringLiteral("RankFrequencyCurve"));
    curve->setName(tr("Phrases"));
    QList<QPointF> points;
    qint64 highest = 1;
    for (const qint64 rank : plottedRanks(qint64(counts.size()))) {
        const qint64 count = counts[std::size_t(rank - 1)];
        if (count > 0) // a log axis has no place for zero
            points.append(QPointF(double(rank), double(count)));
        highest = std::max(highest, count);
    }
    curve->replace(points);
    chart->addSeries(curve);

    // Each axis covers at least 1 to 10, so the range has a length even with no counts or a single
    // rank. The factor 1.5 leaves room above the highest point.
    const double xMax = std::max<double>(10, double(counts.size()));
    const double yMax = std::max<double>(10, double(highest) * 1.5);
    double intercept = 0;
    m_slope = zipfSlope(counts, &intercept);
    auto *fit = new QLineSeries;
    fit->setObjectName(QStringLiteral("ZipfFit"));
    if (!std::isnan(m_slope)) {
        // The line ends at the last rank, not at the end of the axis: with 5 ranks it stops at 5
        // although the axis runs to 10.
        fit->replace(fitInBox(intercept, m_slope, double(counts.size()), yMax));
        fit->setName(tr("Least-squares fit, slope %1").arg(m_slope, 0, 'f', 2));
        QPen pen = fit->pen();
        pen.setStyle(Qt::DashLine);
        fit->setPen(pen);
        chart->addSeries(fit);
        chart->setTitle(tr("Rank-frequency (log-log): Zipf slope %1").arg(m_slope, 0, 'f', 2));
    } else {
        // The chart owns only the series added to it, and this one was not added.
        delete fit;
        chart->setTitle(tr("Rank-frequency (log-log)"));
    }

    auto *x = new QLogValueAxis;
    x->setTitleText(tr("Rank"));
    x->setLabelFormat(QStringLiteral("%g"));
    x->setBase(10);
    x->setMinorTickCount(-1);
    x->setRange(1, xMax);
    auto *y = new QLogValueAxis;
    y->setTitleText(tr("Count"));
    y->setLabelFormat(QStringLiteral("%g"));
    y->setBase(10);
    y->setMinorTickCount(-1);
    y->setRange(1, yMax);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Series can be attached only to axes the chart already has, so this comes after addAxis. It
    // covers the curve and, when there is one, the fit.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }

    // What a screen reader reads in place of the picture.
    QStringList data;
    for (std::size_t i = 0; i < std::min(counts.size(), describedRanks); ++i)
        data.append(tr("rank %1: %2").arg(i + 1).arg(counts[i]));
    QString description = chart->title() + QStringLiteral(". ") + data.join(QStringLiteral("; "));
    if (counts.size() > describedRanks)
        description += tr("; %n more ranks", "", int(counts.size() - describedRanks));
    setAccessibleDescription(description);

    // setChart hands the previous chart back to the caller, so it has to be deleted here, and only
    // after the view has let go of it.
    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

QList<QPointF> RankFrequencyChart::points() const
{
    for (QAbstractSeries *series : chart()->series())
        if (series->objectName() == u"RankFrequencyCurve")
            return static_cast<QLineSeries *>(series)->points();
    return {};
}

} // namespace lexo
