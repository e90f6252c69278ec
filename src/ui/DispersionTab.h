#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QTableView;

namespace lexo {

class CorpusTokens;
class DispersionParts;
class DispersionPlot;
class StatisticsTableModel;

// The Dispersion tab: where the selected phrase falls along the run's text
// (a barcode of its occurrences among the stored phrases) and its range,
// Juilland's D and DP over ten equal parts, as the companion's --dispersion
// row for the same text.
class DispersionTab : public QWidget
{
    Q_OBJECT

public:
    static constexpr int parts = 10;

    explicit DispersionTab(QWidget *parent = nullptr);
    ~DispersionTab() override;

    // The run's tokens and their ten parts (made on a worker: a pass over
    // every token); null while they are being gathered.
    void setTokens(std::shared_ptr<const CorpusTokens> tokens, std::shared_ptr<const DispersionParts> parts);
    void setPhrase(const QString &phrase);
    void setReadingOrder(Qt::LayoutDirection direction);

    DispersionPlot *plot() const { return m_plot; }
    QTableView *measures() const { return m_measures; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Brings the tab up to date now when it is shown, else when it is next
    // shown: a click in the explorer's table costs nothing for a hidden tab.
    void refresh();
    void recompute();

    std::shared_ptr<const CorpusTokens> m_tokens;
    std::shared_ptr<const DispersionParts> m_parts;
    QString m_phrase;
    bool m_stale = false;
    QLabel *m_note = nullptr;
    DispersionPlot *m_plot = nullptr;
    StatisticsTableModel *m_model = nullptr;
    QTableView *m_measures = nullptr;
};

} // namespace lexo
