#pragma once

#include "engine/Collocates.h"
#include "engine/PhraseOccurrences.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QSpinBox;
class QTableView;

namespace lexo {

class ConcordanceModel;
class CorpusTokens;
class StatisticsTableView;

// The Collocates tab: the words near the selected phrase of a single-word
// run, in a window of L words before and R after, with the companion's
// --collocates columns, sorted by the measure chosen. A double click on a
// collocate shows the lines where the phrase has it in its window.
class CollocatesTab : public QWidget
{
    Q_OBJECT

public:
    explicit CollocatesTab(QWidget *parent = nullptr);
    ~CollocatesTab() override;

    // The run's text and tokens (null while they are counted); singleWords
    // is false for a run of longer phrases, which has no collocates.
    void setRun(const QString &text, std::shared_ptr<const CorpusTokens> tokens, bool singleWords);
    // The run's occurrences with their places in the text, once grouped.
    void setOccurrences(std::shared_ptr<const PhraseOccurrences> occurrences);
    void setNode(const QString &phrase);
    void setReadingOrder(Qt::LayoutDirection direction);
    // The lines where the node has collocate in its window.
    void showLinesWith(const QString &collocate);

    CollocateWindow window() const;
    StatisticsTableView *table() const { return m_table; }
    QTableView *lines() const { return m_linesView; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Brings the tab up to date now when it is shown, else when it is next
    // shown: a click in the explorer's table costs nothing for a hidden tab.
    void refresh();
    void recompute();
    void applySort();

    QString m_text;
    std::shared_ptr<const CorpusTokens> m_tokens;
    std::shared_ptr<const PhraseOccurrences> m_occurrences;
    bool m_singleWords = true;
    QString m_node;
    bool m_stale = false;
    QString m_linesCollocate;
    QLabel *m_note = nullptr;
    QSpinBox *m_left = nullptr;
    QSpinBox *m_right = nullptr;
    QComboBox *m_sort = nullptr;
    StatisticsTableView *m_table = nullptr;
    QLabel *m_linesNote = nullptr;
    ConcordanceModel *m_lines = nullptr;
    QTableView *m_linesView = nullptr;
};

} // namespace lexo
