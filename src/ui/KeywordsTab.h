#pragma once

#include "engine/Keyness.h"

#include <QWidget>
#include <vector>

class QLabel;

namespace lexo {

class KeywordsChart;
class StatisticsTableView;

// The Keywords tab: the run's phrases against a reference corpus, as a
// table (the companion's --reference columns) and a bar chart of the
// strongest keywords, with the reference's name and token count above.
class KeywordsTab : public QWidget
{
    Q_OBJECT

public:
    explicit KeywordsTab(QWidget *parent = nullptr);

    void setKeywords(const QString &referenceName, qint64 referenceTokens, const std::vector<KeywordRow> &rows);

    StatisticsTableView *table() const { return m_table; }
    KeywordsChart *chart() const { return m_chart; }

private:
    QLabel *m_reference = nullptr;
    StatisticsTableView *m_table = nullptr;
    KeywordsChart *m_chart = nullptr;
};

} // namespace lexo
