#include "ui/RankFrequencyChart.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <cmath>
#include <limits>

namespace lexo {

namespace {

constexpr qint64 everyRankUpTo = 1000;
constexpr double logStep = 1.01; // about 230 points per tenfold of ranks

} // namespace

RankFrequencyChart::RankFrequencyChart(QWidget *parent)
    : QChartView(parent)
    , m_slope(std::numeric_limits<double>::quiet_NaN())
{
    setRenderHint(QPainter::Antialiasing);
    setCounts({});
}

double RankFrequencyChart::zipfSlope(const std::vector<qint64> &counts, double *intercept)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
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
    if (n < 2 || denominator == 0)
        return std::numeric_limits<double>::quiet_NaN();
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
    double next = double(everyRankUpTo) * logStep;
    while (qint64(next) < rankCount) {
        if (qint64(next) > ranks.back())
            ranks.push_back(qint64(next));
        next *= logStep;
    }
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

    double intercept = 0;
    m_slope = zipfSlope(counts, &intercept);
    auto *fit = new QLineSeries;
    fit->setObjectName(QStringLiteral("ZipfFit"));
    if (!std::isnan(m_slope)) {
        const double last = double(counts.size());
        fit->append(1, std::pow(10.0, intercept));
        fit->append(last, std::pow(10.0, intercept + m_slope * std::log10(last)));
        fit->setName(tr("Least-squares fit, slope %1").arg(m_slope, 0, 'f', 2));
        QPen pen = fit->pen();
        pen.setStyle(Qt::DashLine);
        fit->setPen(pen);
        chart->addSeries(fit);
        chart->setTitle(tr("Rank-frequency (log-log): Zipf slope %1").arg(m_slope, 0, 'f', 2));
    } else {
        delete fit;
        chart->setTitle(tr("Rank-frequency (log-log)"));
    }

    auto *x = new QLogValueAxis;
    x->setTitleText(tr("Rank"));
    x->setLabelFormat(QStringLiteral("%g"));
    x->setBase(10);
    x->setMinorTickCount(-1);
    x->setRange(1, std::max<double>(10, double(counts.size())));
    auto *y = new QLogValueAxis;
    y->setTitleText(tr("Count"));
    y->setLabelFormat(QStringLiteral("%g"));
    y->setBase(10);
    y->setMinorTickCount(-1);
    y->setRange(1, std::max<double>(10, double(highest) * 1.5));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }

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
