/*
 * Lists the different spellings behind a phrase in a table, with a note above it. setText stores
 * the text, and setOccurrences then cuts each span out of it, groups equal spellings through
 * SpellingCounts and fills the table. setText redraws nothing, so the table shows the earlier
 * result until setOccurrences is called, and the spans must belong to the text stored last.
 */
#include "ui/SpellingsPanel.h"

#include "engine/SpellingCounts.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexo {

SpellingsPanel::SpellingsPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SpellingsPanel"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("SpellingsNote"));
    m_note->setWordWrap(true);
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("SpellingsView"));
    m_table->setAccessibleName(tr("Spellings"));
    m_table->setHorizontalHeaderLabels({ tr("Spelling"), tr("Count") });
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table instead of walking through its cells.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_table);
    setOccurrences(QString(), {});
}

void SpellingsPanel::setReadingOrder(Qt::LayoutDirection direction)
{
    m_table->setLayoutDirection(direction);
}

void SpellingsPanel::setText(const QString &content, bool merges)
{
    m_content = content;
    m_merges = merges;
}

QString SpellingsPanel::codePoints(const QString &text)
{
    QStringList points;
    // toUcs4 joins surrogate pairs, so a character above U+FFFF is one entry. Numbers are padded
    // to four digits and may be longer: U+0041, U+1F600.
    for (const char32_t point : text.toUcs4())
        points.append(QStringLiteral("U+") + QStringLiteral("%1").arg(uint(point), 4, 16, QLatin1Char('0')).toUpper());
    return points.join(u' ');
}

void SpellingsPanel::setOccurrences(const QString &phrase, const std::vector<TextSpan> &spans)
{
    // Done before the test for an empty phrase, so that case leaves an empty table under the hint.
    m_table->setRowCount(0);
    if (phrase.isEmpty()) {
        m_note->setText(tr("Select a phrase to see the spellings counted into it."));
        return;
    }
    SpellingCounts counts;
    for (const TextSpan &span : spans) {
        // The clamps keep sliced() inside the text and its length from going negative. In a text
        // of 10 characters, a span from 8 to 15 is cut to 8 to 10, and one from 12 to 15 becomes
        // empty at 10.
        const qsizetype start = std::clamp<qsizetype>(span.start, 0, m_content.size());
        const qsizetype end = std::clamp<qsizetype>(span.end, start, m_content.size());
        counts.add(phrase, SpellingCounts::spellingOf(QStringView(m_content).sliced(start, end - start)));
    }
    const std::vector<SpellingCounts::Spelling> spellings = counts.of(phrase);
    // The rows must exist before setItem, which takes ownership of the items placed in them.
    m_table->setRowCount(int(spellings.size()));
    for (int row = 0; row < int(spellings.size()); ++row) {
        auto *text = new QTableWidgetItem(spellings[std::size_t(row)].text);
        text->setToolTip(codePoints(spellings[std::size_t(row)].text));
        auto *count = new QTableWidgetItem(QString::number(spellings[std::size_t(row)].count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, 0, text);
        m_table->setItem(row, 1, count);
    }
    // The note follows the flag from setText, not the number of spellings found. The number in the
    // other note is that of different spellings, not of occurrences.
    if (!m_merges)
        m_note->setText(tr("No text option or stemmer was on: every phrase is counted as it is spelled."));
    else
        m_note->setText(tr("%n spelling(s) counted as %1", nullptr, int(spellings.size())).arg(phrase));
}

} // namespace lexo
