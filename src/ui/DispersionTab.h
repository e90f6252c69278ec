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

    // The run's tokens; null while they are being counted.
    void setTokens(std::shared_ptr<const CorpusTokens> tokens);
    void setPhrase(const QString &phrase);
    void setReadingOrder(Qt::LayoutDirection direction);

    DispersionPlot *plot() const { return m_plot; }
    QTableView *measures() const { return m_measures; }

private:
    void refresh();

    std::shared_ptr<const CorpusTokens> m_tokens;
    std::unique_ptr<DispersionParts> m_parts;
    QString m_phrase;
    QLabel *m_note = nullptr;
    DispersionPlot *m_plot = nullptr;
    StatisticsTableModel *m_model = nullptr;
    QTableView *m_measures = nullptr;
};

} // namespace lexo
