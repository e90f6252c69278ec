#pragma once

#include <QWidget>
#include <vector>

namespace lexo {

// Where a phrase's occurrences fall along the text: a barcode, one line per
// occurrence at its token's place among all the tokens, from the start of
// the text on the reading side (left to right, or right to left), with the
// borders of the ten parts marked below.
class DispersionPlot : public QWidget
{
    Q_OBJECT

public:
    explicit DispersionPlot(QWidget *parent = nullptr);

    // The occurrences' token numbers (from 0) among tokens.
    void setOccurrences(std::vector<qint64> occurrences, qint64 tokens);
    void setReadingOrder(Qt::LayoutDirection direction);

    const std::vector<qint64> &occurrences() const { return m_occurrences; }
    qint64 tokens() const { return m_tokens; }
    // Where occurrence i is drawn, from 0 (the text's start) to 1 (its end)
    // in reading direction; the x coordinate follows the direction.
    double placeOf(std::size_t i) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<qint64> m_occurrences;
    qint64 m_tokens = 0;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

} // namespace lexo
