#pragma once

#include <QChartView>
#include <QStringList>
#include <vector>

namespace lexo {

// A bar chart of the most frequent phrases, the most frequent at the top.
// Phrases are axis labels, shaped by the text engine like any other text
// (Arabic-script letters joined, read right to left).
class TopPhrasesChart : public QChartView
{
    Q_OBJECT

public:
    explicit TopPhrasesChart(QWidget *parent = nullptr);

    // The phrases and their counts, most frequent first.
    void setPhrases(const QStringList &phrases, const std::vector<qint64> &counts);
    // Right to left, the bars grow leftwards from the phrases on the right.
    void setReadingOrder(Qt::LayoutDirection direction);

    // The count axis: whole numbers from 0 to maximum in steps of interval,
    // a few ticks and never the same label twice.
    struct CountAxis
    {
        qint64 maximum = 1;
        qint64 interval = 1;
    };
    static CountAxis countAxis(qint64 highest);

    // What the bars show, most frequent first.
    QStringList phrases() const { return m_phrases; }
    std::vector<qint64> counts() const { return m_counts; }

private:
    void rebuild();

    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    QStringList m_phrases;
    std::vector<qint64> m_counts;
};

} // namespace lexo
