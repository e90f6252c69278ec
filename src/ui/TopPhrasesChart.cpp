#include "ui/TopPhrasesChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace lexo {

namespace {

constexpr int minimumChartHeight = 140; // title and value axis
constexpr qint64 mostTicks = 8;

} // namespace

TopPhrasesChart::TopPhrasesChart(QWidget *parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Top phrases chart"));
    setPhrases({}, {});
}

TopPhrasesChart::CountAxis TopPhrasesChart::countAxis(qint64 highest)
{
    // Steps of 1, 2 or 5 times a power of ten; the axis ends a step beyond
    // the longest bar, which leaves room for its label.
    const qint64 top = std::max<qint64>(1, highest);
    qint64 interval = 1;
    for (qint64 power = 1;; power *= 10) {
        const qint64 steps[] = { power, 2 * power, 5 * power };
        const auto fits
            = std::find_if(std::begin(steps), std::end(steps), [&](qint64 step) { return top / step < mostTicks; });
        if (fits != std::end(steps)) {
            interval = *fits;
            break;
        }
    }
    return { (top / interval + 1) * interval, interval };
}

void TopPhrasesChart::setPhrases(const QStringList &phrases, const std::vector<qint64> &counts)
{
    m_phrases = phrases;
    m_counts = counts;
    rebuild();
}

void TopPhrasesChart::setReadingOrder(Qt::LayoutDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    rebuild();
}

void TopPhrasesChart::rebuild()
{
    const QStringList &phrases = m_phrases;
    const std::vector<qint64> &counts = m_counts;
    const bool rightToLeft = m_direction == Qt::RightToLeft;

    auto *chart = new QChart;
    chart->setTitle(tr("Top %n phrases", "", int(phrases.size())));
    chart->legend()->setVisible(false);

    // Horizontal bars are drawn from the bottom up: the last category is the
    // top bar.
    auto *set = new QBarSet(tr("Count"));
    QStringList categories;
    qint64 highest = 0;
    for (qsizetype i = phrases.size() - 1; i >= 0; --i) {
        *set << double(counts[std::size_t(i)]);
        // Axis labels are rich text: a phrase must not be read as markup.
        // Equal labels would share one category, so a repeated one (which
        // escaping cannot produce, but an invisible difference can hide) is
        // kept apart by its rank.
        QString label = phrases[i].toHtmlEscaped();
        if (categories.contains(label))
            label += QStringLiteral(" (%1)").arg(i + 1);
        categories.append(label);
        highest = std::max(highest, counts[std::size_t(i)]);
    }
    auto *series = new QHorizontalBarSeries;
    series->setObjectName(QStringLiteral("TopPhrasesBars"));
    series->append(set);
    series->setLabelsVisible(true);
    // Qt Charts places bar labels as if the value axis ran left to right; on
    // a reversed axis the bar's far end is what it calls the base.
    series->setLabelsPosition(
        rightToLeft ? QAbstractBarSeries::LabelsInsideBase : QAbstractBarSeries::LabelsOutsideEnd);
    set->setLabelColor(palette().color(QPalette::WindowText));
    chart->addSeries(series);

    auto *y = new QBarCategoryAxis;
    y->setObjectName(QStringLiteral("TopPhrasesAxis"));
    y->append(categories);
    auto *x = new QValueAxis;
    x->setObjectName(QStringLiteral("TopCountsAxis"));
    x->setTitleText(tr("Count"));
    x->setLabelFormat(QStringLiteral("%d"));
    // Ticks at whole counts from 0: every gridline stands on its label.
    const CountAxis scale = countAxis(highest);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(double(scale.interval));
    x->setRange(0, double(scale.maximum));
    x->setReverse(rightToLeft);
    chart->addAxis(y, rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);

    // A label taller than its bar's share of the axis is cut to "...": give
    // every phrase a line of its own, and let a scroll area take the rest.
    setMinimumHeight(minimumChartHeight + int(phrases.size()) * fontMetrics().height() * 2);

    // What a screen reader reads in place of the picture.
    QStringList data;
    for (qsizetype i = 0; i < phrases.size(); ++i)
        data.append(tr("%1: %2").arg(phrases[i]).arg(counts[std::size_t(i)]));
    setAccessibleDescription(chart->title() + QStringLiteral(". ") + data.join(QStringLiteral("; ")));

    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

} // namespace lexo
