/*
 * Draws the keyness bar chart and keeps its data in step with it. Each setRows() call takes the
 * two ends of the ordered rows into m_phrases and m_keyness, two parallel lists kept top to
 * bottom, and derives from them a fresh QChart, the minimum height and the accessible description.
 * The constructor takes the same path with no rows, so a chart exists from the start.
 */
#include "ui/KeywordsChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace lexo {

namespace {

constexpr int minimumChartHeight = 140; // title and value axis

} // namespace

KeywordsChart::KeywordsChart(QWidget *parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Keywords chart"));
    setRows({});
}

void KeywordsChart::setRows(const std::vector<KeywordRow> &rows)
{
    m_phrases.clear();
    m_keyness.clear();
    std::size_t positive = 0;
    // The positive bars are a prefix of the rows and the negative ones a suffix; a keyness of 0
    // stops either scan. Keyness 9, 4, 0, -2 gives positive = 2 and negativeStart = 3, and the 0
    // row gets no bar.
    while (positive < rows.size() && positive < std::size_t(barsPerSide) && rows[positive].measures.keyness > 0)
        ++positive;
    std::size_t negativeStart = rows.size();
    // The bound at positive also keeps negativeStart - 1 from wrapping when there are no rows.
    while (negativeStart > positive && rows.size() - negativeStart < std::size_t(barsPerSide)
        && rows[negativeStart - 1].measures.keyness < 0)
        --negativeStart;
    for (std::size_t i = 0; i < positive; ++i) {
        m_phrases.append(rows[i].phrase);
        m_keyness.push_back(rows[i].measures.keyness);
    }
    for (std::size_t i = negativeStart; i < rows.size(); ++i) {
        m_phrases.append(rows[i].phrase);
        m_keyness.push_back(rows[i].measures.keyness);
    }

    auto *chart = new QChart;
    chart->setTitle(tr("Strongest keywords (keyness)"));
    chart->legend()->setVisible(false);
    // Horizontal bars are drawn from the bottom up: the last category is the
    // top bar.
    auto *set = new QBarSet(tr("Keyness"));
    QStringList categories;
    // Starting at 1 keeps the axis range from having no width when there are no bars.
    double extent = 1;
    for (qsizetype i = m_phrases.size() - 1; i >= 0; --i) {
        *set << m_keyness[std::size_t(i)];
        // Axis labels are rich text; equal labels would share a category.
        QString label = m_phrases[i].toHtmlEscaped();
        // Going bottom up, the lower of two equal labels stays plain and the upper one gets its
        // place from the top, such as (1).
        if (categories.contains(label))
            label += QStringLiteral(" (%1)").arg(i + 1);
        categories.append(label);
        extent = std::max(extent, std::abs(m_keyness[std::size_t(i)]));
    }
    auto *series = new QHorizontalBarSeries;
    series->setObjectName(QStringLiteral("KeywordsBars"));
    series->append(set);
    chart->addSeries(series);
    auto *y = new QBarCategoryAxis;
    y->append(categories);
    auto *x = new QValueAxis;
    x->setTitleText(tr("Keyness"));
    const bool anyNegative = std::any_of(m_keyness.begin(), m_keyness.end(), [](double k) { return k < 0; });
    // A tenth is left free beyond the longest bar: an extent of 50 gives 0 to 55, or -55 to 55
    // with zero in the middle once a bar is negative.
    x->setRange(anyNegative ? -extent * 1.1 : 0, extent * 1.1);
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);
    setMinimumHeight(minimumChartHeight + int(m_phrases.size()) * fontMetrics().height() * 2);

    // What a screen reader reads in place of the picture.
    QStringList data;
    for (qsizetype i = 0; i < m_phrases.size(); ++i)
        data.append(tr("%1: %2").arg(m_phrases[i]).arg(m_keyness[std::size_t(i)], 0, 'f', 2));
    setAccessibleDescription(chart->title() + QStringLiteral(". ") + data.join(QStringLiteral("; ")));

    QChart *old = this->chart();
    // setChart() takes ownership of the new chart and releases the previous one to the caller, so
    // the old chart is deleted here, after it has left the view.
    setChart(chart);
    delete old;
}

} // namespace lexo
