#pragma once

#include "engine/PhraseOccurrences.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace lexo {

// Keyword in context: one line per occurrence of a phrase, as context
// before, the phrase as it stands in the text, and context after. A line
// break in the text shows as ⏎, a tab as a space; a context is cut only
// between whole characters (grapheme clusters).
class ConcordanceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Before = 0, Keyword = 1, After = 2 };
    static constexpr int defaultContextWidth = 40;

    explicit ConcordanceModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setText(const QString &text);
    void setOccurrences(const QString &phrase, std::vector<PhraseOccurrences::TextSpan> spans);
    void setContextWidth(int width);
    int contextWidth() const { return m_width; }
    // The context before a phrase stands on its right in right-to-left text;
    // the headers say so.
    void setReadingOrder(Qt::LayoutDirection direction);

    QString phrase() const { return m_phrase; }
    QString cell(int line, Column column) const;
    // The lines as text: before, phrase and after separated by tabs, each
    // line ended by lineEnd.
    QString linesText(const std::vector<int> &lines, QStringView lineEnd) const;
    QString allLinesText(QStringView lineEnd) const;

private:
    QString m_text;
    QString m_phrase;
    std::vector<PhraseOccurrences::TextSpan> m_spans;
    int m_width = defaultContextWidth;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

} // namespace lexo
