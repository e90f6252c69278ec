#pragma once

#include "engine/PhraseOccurrences.h"

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QTableWidget;

namespace lexo {

// The explorer's Spellings tab: for the selected row, every spelling that
// was counted into it, as it stands in the text (from the first word's
// start to the last word's end, separators shown as one space), with its
// count, most frequent first; the code points show on hover. The counts add
// up to the row's count. With the exact rules (no text option, no stems)
// each row has one spelling, itself, and the tab says so.
class SpellingsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SpellingsPanel(QWidget *parent = nullptr);

    // The content text the spans point into, and whether the run merged
    // spellings at all (a text option or stems on).
    void setText(const QString &content, bool merges);
    void setOccurrences(const QString &phrase, const std::vector<TextSpan> &spans);
    // The table's direction: the reading order of the text, as the
    // explorer's other tables, not the interface's.
    void setReadingOrder(Qt::LayoutDirection direction);

    // "U+06CC U+06A9": each code point of text.
    static QString codePoints(const QString &text);

private:
    QString m_content;
    bool m_merges = false;
    QLabel *m_note = nullptr;
    QTableWidget *m_table = nullptr;
};

} // namespace lexo
