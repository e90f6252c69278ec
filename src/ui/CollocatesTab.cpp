/*
 * Shows the words that occur near a chosen node word, with their statistics, and below them the
 * text lines where the node and one collocate meet. A new run, node or window size marks the
 * results stale; they are recomputed at once if the tab is visible, otherwise when it is next
 * shown. Activating a table row fills the lines from the stored occurrences, which arrive
 * separately from the tokens. Table and lines therefore rest on two sources that have to agree on
 * the node's occurrences.
 */
#include "ui/CollocatesTab.h"

#include "engine/CorpusTokens.h"
#include "engine/StatisticsColumns.h"
#include "ui/ConcordanceDelegate.h"
#include "ui/ConcordanceModel.h"
#include "ui/StatisticsTableView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace lexo {

namespace {

// The columns a user may sort by, each from the highest value down; O is
// the companion's order.
const QStringList sortColumns
    = { QStringLiteral("O"), QStringLiteral("MI"), QStringLiteral("t"), QStringLiteral("logDice"),
          QStringLiteral("expected"), QStringLiteral("f"), QStringLiteral("left"), QStringLiteral("right") };

} // namespace

CollocatesTab::CollocatesTab(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("CollocatesNote"));
    auto *leftLabel = new QLabel(tr("Words &before:"), this);
    m_left = new QSpinBox(this);
    m_left->setObjectName(QStringLiteral("CollocatesLeft"));
    m_left->setRange(0, 20);
    // Both boxes start from the defaults of CollocateWindow itself, so these are not repeated
    // here.
    m_left->setValue(CollocateWindow().left);
    leftLabel->setBuddy(m_left);
    auto *rightLabel = new QLabel(tr("&after:"), this);
    m_right = new QSpinBox(this);
    m_right->setObjectName(QStringLiteral("CollocatesRight"));
    m_right->setRange(0, 20);
    m_right->setValue(CollocateWindow().right);
    rightLabel->setBuddy(m_right);
    auto *sortLabel = new QLabel(tr("&Sort by:"), this);
    m_sort = new QComboBox(this);
    m_sort->setObjectName(QStringLiteral("CollocatesSort"));
    // The entries stay untranslated because applySort() hands their text to the table as the
    // column name. O has to stay first, since index 0 is taken there as the rows' own order.
    m_sort->addItems(sortColumns);
    sortLabel->setBuddy(m_sort);
    bar->addWidget(m_note, 1);
    bar->addWidget(leftLabel);
    bar->addWidget(m_left);
    bar->addWidget(rightLabel);
    bar->addWidget(m_right);
    bar->addWidget(sortLabel);
    bar->addWidget(m_sort);
    layout->addLayout(bar);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_table = new StatisticsTableView(QStringLiteral("Collocates"), splitter);
    m_table->view()->setAccessibleName(tr("Collocates"));
    auto *linesPage = new QWidget(splitter);
    auto *linesLayout = new QVBoxLayout(linesPage);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    m_linesNote = new QLabel(tr("Double-click a collocate to see the lines where both occur."), linesPage);
    m_linesNote->setObjectName(QStringLiteral("CollocateLinesNote"));
    linesLayout->addWidget(m_linesNote);
    m_lines = new ConcordanceModel(this);
    m_linesView = new QTableView(linesPage);
    m_linesView->setObjectName(QStringLiteral("CollocateLines"));
    m_linesView->setAccessibleName(tr("Collocate lines"));
    m_linesView->setModel(m_lines);
    m_linesView->setWordWrap(false);
    m_linesView->verticalHeader()->hide();
    // The two contexts stretch alike while the keyword takes the width of its contents, which
    // keeps the keyword between two equal columns.
    m_linesView->horizontalHeader()->setSectionResizeMode(ConcordanceModel::Before, QHeaderView::Stretch);
    m_linesView->horizontalHeader()->setSectionResizeMode(ConcordanceModel::Keyword, QHeaderView::ResizeToContents);
    m_linesView->horizontalHeader()->setSectionResizeMode(ConcordanceModel::After, QHeaderView::Stretch);
    // Contexts give way at their outer ends, as in the concordance.
    m_linesView->setItemDelegate(new ConcordanceDelegate(m_linesView));
    m_linesView->setTextElideMode(Qt::ElideMiddle);
    linesLayout->addWidget(m_linesView, 1);
    splitter->addWidget(m_table);
    splitter->addWidget(linesPage);
    layout->addWidget(splitter, 1);

    // Connected after the widgets are filled: setValue() and addItems() emit these signals too,
    // and applySort() would then use m_table before it is created.
    connect(m_left, &QSpinBox::valueChanged, this, &CollocatesTab::refresh);
    connect(m_right, &QSpinBox::valueChanged, this, &CollocatesTab::refresh);
    connect(m_sort, &QComboBox::currentIndexChanged, this, &CollocatesTab::applySort);
    connect(m_table, &StatisticsTableView::rowActivated, this, &CollocatesTab::showLinesWith);
    // The tab is not visible yet, so this just marks it stale and the first show does the
    // computing.
    refresh();
}

CollocatesTab::~CollocatesTab() = default;

// Null tokens are allowed and make recompute() show its counting note until a later call brings
// them. The node is kept, so its collocates are worked out again from the new tokens.
void CollocatesTab::setRun(const QString &text, std::shared_ptr<const CorpusTokens> tokens, bool singleWords)
{
    m_text = text;
    m_lines->setText(text);
    m_tokens = std::move(tokens);
    m_singleWords = singleWords;
    refresh();
}

// Needs no refresh, because the table is computed from the tokens alone; the occurrences are read
// when a row is activated. While they are null, activating a row does nothing.
void CollocatesTab::setOccurrences(std::shared_ptr<const PhraseOccurrences> occurrences)
{
    m_occurrences = std::move(occurrences);
}

// Choosing the same node again returns early, which keeps the collocate lines on screen; a refresh
// would empty them.
void CollocatesTab::setNode(const QString &phrase)
{
    if (phrase == m_node)
        return;
    m_node = phrase;
    refresh();
}

void CollocatesTab::setReadingOrder(Qt::LayoutDirection direction)
{
    m_linesView->setLayoutDirection(direction);
    m_lines->setReadingOrder(direction);
    m_table->view()->setLayoutDirection(direction);
}

CollocateWindow CollocatesTab::window() const
{
    return CollocateWindow { m_left->value(), m_right->value() };
}

// Catches up on changes made while the tab was hidden. If there were none, the table and the lines
// stay as they were.
void CollocatesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        recompute();
}

// Several changes to a hidden tab, such as a new run followed by a new node, cost one computation
// instead of one each.
void CollocatesTab::refresh()
{
    m_stale = true;
    if (isVisible())
        recompute();
}

void CollocatesTab::recompute()
{
    m_stale = false;
    // Old results go before the checks below, so that an early return does not leave rows or lines
    // of an earlier node beside its note.
    m_lines->setOccurrences(QString(), {});
    m_linesCollocate.clear();
    m_table->setTable(collocatesTable({}));
    // The checks run from the setting of the run to the window, and the note names the first one
    // that fails: with no node and no tokens it asks for a word.
    if (!m_singleWords) {
        m_note->setText(tr("Collocates are single words: run the analysis with SplitNumber 0 or 1."));
        return;
    }
    if (m_node.isEmpty()) {
        m_note->setText(tr("Select a word to see its collocates."));
        return;
    }
    if (!m_tokens) {
        m_note->setText(tr("Counting the stored words…"));
        return;
    }
    const CollocateWindow span = window();
    // One side may be 0: a window of 0 before and 3 after still holds words.
    if (span.left == 0 && span.right == 0) {
        m_note->setText(tr("The window holds no word: give it words before or after."));
        return;
    }
    const std::vector<CollocateRow> rows = collocateRows(*m_tokens, m_tokens->numberOf(m_node), span, 1);
    m_note->setText(tr("%n collocates of %1", "", int(rows.size())).arg(m_node));
    m_table->setTable(collocatesTable(rows));
    // The table has just been given new rows, so the order chosen in the box has to be applied to
    // them again.
    applySort();
}

void CollocatesTab::applySort()
{
    // O is the rows' own order, which also breaks ties by the collocate.
    if (m_sort->currentIndex() <= 0)
        m_table->sortBy(QString(), Qt::AscendingOrder);
    else
        m_table->sortBy(m_sort->currentText(), Qt::DescendingOrder);
}

// occurrencesNear() returns positions in the node's list of occurrences, not positions in the
// text, and these index spans. If the node occurs three times and the collocate is near the first
// and the last, it gives 0 and 2, and spans[0] and spans[2] are shown. That holds only while both
// sources list the same occurrences, so differing counts end the call and leave the present lines
// alone.
void CollocatesTab::showLinesWith(const QString &collocate)
{
    if (!m_tokens || !m_occurrences || m_node.isEmpty())
        return;
    const std::vector<PhraseOccurrences::TextSpan> spans = m_occurrences->occurrencesOf(m_node);
    const qint32 node = m_tokens->numberOf(m_node);
    // Both are the node's stored occurrences in text order.
    if (node < 0 || qint64(spans.size()) != m_tokens->count(node))
        return;
    std::vector<PhraseOccurrences::TextSpan> shown;
    for (const qsizetype occurrence : occurrencesNear(*m_tokens, node, m_tokens->numberOf(collocate), window()))
        shown.push_back(spans[std::size_t(occurrence)]);
    // Taken before shown is moved into the model, after which its size can no longer be relied on.
    const int lines = int(shown.size());
    m_linesCollocate = collocate;
    m_lines->setOccurrences(m_node, std::move(shown));
    // Both words go into one arg() call, which replaces the markers in a single pass; with chained
    // calls a collocate containing "%2" would itself be filled in.
    m_linesNote->setText(tr("%n lines with %1 near %2", "", lines).arg(collocate, m_node));
}

} // namespace lexo
