/*
 * Draws token places as a barcode. setOccurrences and setReadingOrder store what is shown and ask
 * for a repaint; paintEvent then takes each line's place from placeOf, which is independent of
 * direction, and turns it into an x coordinate for the reading order.
 */
#include "ui/DispersionPlot.h"

#include <QPainter>

namespace lexo {

namespace {

constexpr int margin = 12;
// The same number as DispersionTab::parts; the two must change together.
constexpr int parts = 10;

} // namespace

DispersionPlot::DispersionPlot(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(80);
    setAutoFillBackground(true);
    setAccessibleName(tr("Dispersion plot"));
}

void DispersionPlot::setOccurrences(std::vector<qint64> occurrences, qint64 tokens)
{
    m_occurrences = std::move(occurrences);
    m_tokens = tokens;
    // What a screen reader reads in place of the picture.
    setAccessibleDescription(tr("%n occurrences among %1 tokens", "", int(m_occurrences.size())).arg(m_tokens));
    update();
}

void DispersionPlot::setReadingOrder(Qt::LayoutDirection direction)
{
    m_direction = direction;
    update();
}

// Half a token is added to put the line in the middle of its token's share: among 4 tokens the
// first is at 0.125 and the last at 0.875, equally far from the ends.
double DispersionPlot::placeOf(std::size_t i) const
{
    return m_tokens > 0 ? (double(m_occurrences[i]) + 0.5) / double(m_tokens) : 0.0;
}

QSize DispersionPlot::sizeHint() const
{
    return QSize(600, 120);
}

void DispersionPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // One line of text is kept free below the strip for the start and end labels.
    const QRectF strip(margin, margin, width() - 2 * margin, height() - 2 * margin - fontMetrics().height());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(strip);
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    // On a strip from 12 to 588, place 0.25 falls at 156 left to right and at 444 right to left.
    auto xOf = [&](double place) {
        return rightToLeft ? strip.right() - place * strip.width() : strip.left() + place * strip.width();
    };
    // The part borders, where the ten parts of the measures meet.
    for (int i = 1; i < parts; ++i) {
        const double x = xOf(double(i) / parts);
        painter.drawLine(QPointF(x, strip.bottom()), QPointF(x, strip.bottom() + 4));
    }
    painter.drawText(QRectF(strip.left(), strip.bottom() + 4, strip.width(), fontMetrics().height()),
        rightToLeft ? Qt::AlignRight : Qt::AlignLeft, tr("start"));
    painter.drawText(QRectF(strip.left(), strip.bottom() + 4, strip.width(), fontMetrics().height()),
        rightToLeft ? Qt::AlignLeft : Qt::AlignRight, tr("end"));
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (std::size_t i = 0; i < m_occurrences.size(); ++i) {
        const double x = xOf(placeOf(i));
        painter.drawLine(QPointF(x, strip.top() + 1), QPointF(x, strip.bottom() - 1));
    }
}

} // namespace lexo
