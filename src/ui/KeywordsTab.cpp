/*
 * Lays out the reference label above a splitter with the statistics table and the scrolling chart.
 * setKeywords() feeds the label, the table and the chart in one call, so they describe the same
 * run.
 */
#include "ui/KeywordsTab.h"

#include "engine/StatisticsColumns.h"
#include "ui/KeywordsChart.h"
#include "ui/StatisticsTableView.h"

#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace lexo {

KeywordsTab::KeywordsTab(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_reference = new QLabel(this);
    m_reference->setObjectName(QStringLiteral("ReferenceLabel"));
    m_reference->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_reference);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    m_table = new StatisticsTableView(QStringLiteral("Keywords"), splitter);
    m_table->view()->setAccessibleName(tr("Keywords"));
    auto *scroll = new QScrollArea(splitter);
    // The chart follows the width of the scroll area but never gets lower than the minimum height
    // that its setRows() sets; with many bars the area therefore scrolls vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chart = new KeywordsChart(scroll);
    m_chart->setObjectName(QStringLiteral("KeywordsChart"));
    scroll->setWidget(m_chart);
    splitter->addWidget(m_table);
    splitter->addWidget(scroll);
    layout->addWidget(splitter, 1);
}

void KeywordsTab::setKeywords(const QString &referenceName, qint64 referenceTokens, const std::vector<KeywordRow> &rows)
{
    // Both values go into one arg() call, so a %2 inside the reference name is not taken for a
    // placeholder.
    m_reference->setText(tr("Reference: %1    Tokens: %2").arg(referenceName, QLocale().toString(referenceTokens)));
    m_table->setTable(keywordsTable(rows));
    m_chart->setRows(rows);
}

} // namespace lexo
