/*
 * Shows one phrase's places in the text as a plot and its dispersion measures as a one-row table.
 * setTokens and setPhrase store their input and call refresh, which marks the tab stale and
 * recomputes at once only if it is visible; otherwise showEvent does so later. recompute reads the
 * stored tokens, parts and phrase afresh, so the setters may come in either order.
 */
#include "ui/DispersionTab.h"

#include "engine/CorpusTokens.h"
#include "engine/Dispersion.h"
#include "engine/StatisticsColumns.h"
#include "ui/DispersionPlot.h"
#include "ui/StatisticsTableModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace lexo {

DispersionTab::DispersionTab(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("DispersionNote"));
    layout->addWidget(m_note);
    m_plot = new DispersionPlot(this);
    m_plot->setObjectName(QStringLiteral("DispersionPlot"));
    layout->addWidget(m_plot, 1);
    m_model = new StatisticsTableModel(this);
    m_measures = new QTableView(this);
    m_measures->setObjectName(QStringLiteral("DispersionMeasures"));
    m_measures->setAccessibleName(tr("Dispersion measures"));
    m_measures->setModel(m_model);
    m_measures->verticalHeader()->hide();
    m_measures->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_measures->setMaximumHeight(m_measures->horizontalHeader()->sizeHint().height() * 3);
    layout->addWidget(m_measures);
    // The widget is not visible yet, so this only marks it stale; the first showEvent writes the
    // opening note.
    refresh();
}

DispersionTab::~DispersionTab() = default;

void DispersionTab::setTokens(std::shared_ptr<const CorpusTokens> tokens, std::shared_ptr<const DispersionParts> parts)
{
    m_tokens = std::move(tokens);
    // Parts without their tokens are dropped, so the two are replaced as a pair.
    m_parts = m_tokens ? std::move(parts) : nullptr;
    refresh();
}

void DispersionTab::setPhrase(const QString &phrase)
{
    if (phrase == m_phrase)
        return;
    m_phrase = phrase;
    refresh();
}

// Changes only how the same data is laid out, so nothing is recomputed.
void DispersionTab::setReadingOrder(Qt::LayoutDirection direction)
{
    m_plot->setReadingOrder(direction);
    m_measures->setLayoutDirection(direction);
}

void DispersionTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        recompute();
}

void DispersionTab::refresh()
{
    m_stale = true;
    if (isVisible())
        recompute();
}

void DispersionTab::recompute()
{
    m_stale = false;
    // The table is emptied first, so that the early returns below cannot leave the measures of the
    // previous phrase standing.
    m_model->setTable(StatisticsTable());
    if (m_phrase.isEmpty() || !m_tokens || !m_parts) {
        m_plot->setOccurrences({}, 0);
        m_note->setText(
            m_phrase.isEmpty() ? tr("Select a phrase to see where it occurs.") : tr("Counting the stored phrases…"));
        return;
    }
    const qint32 number = m_tokens->numberOf(m_phrase);
    // The run counts one text: its tokens in order.
    std::vector<qint64> occurrences;
    // Counts every token, matching or not, and does not restart between texts: if the phrase has
    // number 5, the tokens 5 2 5 give the places 0 and 2.
    qint64 at = 0;
    for (const CorpusTokens::Text &text : m_tokens->texts())
        for (const qint32 phrase : text.phrases) {
            if (phrase == number)
                occurrences.push_back(at);
            ++at;
        }
    // Taken before the vector is moved into the plot, as the notes below still need it.
    const qsizetype count = qsizetype(occurrences.size());
    m_plot->setOccurrences(std::move(occurrences), m_tokens->tokens());
    if (number < 0) {
        m_note->setText(tr("%1 is not among the stored phrases.").arg(m_phrase));
        return;
    }
    // With fewer than two parts there is nothing to compare, so the plot and the count stay but
    // the table remains empty.
    if (m_parts->partCount() < 2) {
        m_note->setText(tr("Too few stored phrases for parts: %n occurrences of %1", "", int(count)).arg(m_phrase));
        return;
    }
    m_note->setText(tr("%n occurrences of %1 over %2 parts of the stored phrases", "", int(count))
                        .arg(m_phrase)
                        .arg(m_parts->partCount()));
    m_model->setTable(
        dispersionTable({ DispersionRow { m_phrase, m_tokens->count(number), m_parts->measuresOf(number) } }, false,
            m_tokens->tokens()));
}

} // namespace lexo
