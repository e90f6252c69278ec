#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>
#include <vector>

namespace lexo {

// The rank-frequency curve on log-log axes, with the straight line that
// fits it best (least squares over every rank) and its slope, which Zipf's
// law puts near -1. Above a thousand ranks the curve is drawn at ranks
// spaced evenly on the log scale; the fit always uses every rank.
class RankFrequencyChart : public QChartView
{
    Q_OBJECT

public:
    explicit RankFrequencyChart(QWidget *parent = nullptr);

    // Counts in rank order (rank 1 first).
    void setCounts(const std::vector<qint64> &counts);

    // The drawn points: (rank, count).
    QList<QPointF> points() const;
    // NaN when fewer than two ranks have a count.
    double slope() const { return m_slope; }

    // Slope of the least-squares line through (log rank, log count) of every
    // rank; NaN when there are fewer than two ranks.
    static double zipfSlope(const std::vector<qint64> &counts, double *intercept = nullptr);
    // Ranks at which the curve is drawn: all up to 1000, then spaced evenly
    // on the log scale, the last rank always included.
    static std::vector<qint64> plottedRanks(qint64 rankCount);

private:
    double m_slope;
};

} // namespace lexo
