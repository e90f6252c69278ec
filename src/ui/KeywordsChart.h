#pragma once

#include "engine/Keyness.h"

#include <QChartView>
#include <QStringList>
#include <vector>

namespace lexo {

// A bar chart of the strongest keywords: up to 20 with the highest positive
// keyness and up to 20 with the lowest negative keyness, in keyness order
// (the strongest positive at the top, the strongest negative at the bottom).
class KeywordsChart : public QChartView
{
    Q_OBJECT

public:
    static constexpr int barsPerSide = 20;

    explicit KeywordsChart(QWidget *parent = nullptr);

    // Rows in keyness order, as keywordRows() gives them.
    void setRows(const std::vector<KeywordRow> &rows);

    // What the bars show, top to bottom.
    QStringList phrases() const { return m_phrases; }
    std::vector<double> keyness() const { return m_keyness; }

private:
    QStringList m_phrases;
    std::vector<double> m_keyness;
};

} // namespace lexo
