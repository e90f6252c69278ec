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

} // namespace

TopPhrasesChart::TopPhrasesChart(QWidget *parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setPhrases({}, {});
}

void TopPhrasesChart::setPhrases(const QStringList &phrases, const std::vector<qint64> &counts)
{
    m_phrases = phrases;
    m_counts = counts;

    auto *chart = new QChart;
    chart->setTitle(tr("Top %n phrase(s)", nullptr, int(phrases.size())));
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
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    set->setLabelColor(palette().color(QPalette::WindowText));
    chart->addSeries(series);

    auto *y = new QBarCategoryAxis;
    y->setObjectName(QStringLiteral("TopPhrasesAxis"));
    y->append(categories);
    auto *x = new QValueAxis;
    x->setTitleText(tr("Count"));
    x->setLabelFormat(QStringLiteral("%d"));
    x->setRange(0, std::max<double>(1, double(highest) * 1.1));
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);

    // A label taller than its bar's share of the axis is cut to "...": give
    // every phrase a line of its own, and let a scroll area take the rest.
    setMinimumHeight(minimumChartHeight + int(phrases.size()) * fontMetrics().height() * 2);

    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

} // namespace lexo
