/*
 * Holds a text and the spans of one phrase in it, and builds the three cells of a line from them
 * on demand; no cell text is stored. setText comes first and setOccurrences after it, since the
 * spans are offsets into the text held and a new text drops them. Both data() and linesText() take
 * their strings from cell(), so the view and the plain text follow the same context width.
 */
#include "ui/ConcordanceModel.h"

#include "ui/GraphemeEdges.h"

#include <algorithm>

namespace lexo {

namespace {

// A line break of the text shows as one visible mark, so that a reader sees
// where a line ended (CR LF is one break); tabs and other control characters
// show as spaces.
QString shown(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += u'\u23CE';
            // Skips the LF of a pair: "a\r\nb" gives one mark, while "a\n\nb" gives two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c.unicode() < 0x20 ? QChar(u' ') : c;
        }
    }
    return out;
}

} // namespace

ConcordanceModel::ConcordanceModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int ConcordanceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_spans.size());
}

int ConcordanceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QString ConcordanceModel::cell(int line, Column column) const
{
    // line must be from 0 to rowCount() - 1 and its span must lie within m_text; the slices below
    // rely on both.
    const PhraseOccurrences::TextSpan span = m_spans[std::size_t(line)];
    const QStringView text(m_text);
    switch (column) {
    // With start 100 and width 40 the cut aims at 60 and, if 60 is inside a character, moves on to
    // the next boundary, so the context has at most 40 code units. The outer min holds it at the
    // phrase's start, which keeps the slice's length from going negative.
    case Before: {
        // Cut between whole characters: a mark keeps its letter.
        const qsizetype from = std::min<qsizetype>(
            span.start, graphemeBoundaryAtOrAfter(text, std::max<qsizetype>(0, span.start - m_width)));
        return shown(text.sliced(from, span.start - from));
    }
    case Keyword:
        return shown(text.sliced(span.start, span.end - span.start));
    case After: {
        // In a text of 120 units, a phrase ending at 105 aims at 145 and is held to 120; a cut
        // inside a character moves back, but not past the phrase's end.
        const qsizetype to = std::max<qsizetype>(span.end,
            graphemeBoundaryAtOrBefore(text, std::min<qsizetype>(text.size(), qsizetype(span.end) + m_width)));
        return shown(text.sliced(span.end, to - span.end));
    }
    }
    return QString();
}

QVariant ConcordanceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto column = Column(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return cell(index.row(), column);
    case Qt::TextAlignmentRole:
        // Both contexts lean towards the phrase; leading and trailing follow
        // the view's direction.
        if (column == Before)
            return QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
        if (column == After)
            return QVariant(Qt::AlignLeading | Qt::AlignVCenter);
        return QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ConcordanceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const bool rtl = m_direction == Qt::RightToLeft;
    switch (Column(section)) {
    case Before:
        return rtl ? tr("Right context") : tr("Left context");
    case Keyword:
        return tr("Phrase");
    case After:
        return rtl ? tr("Left context") : tr("Right context");
    }
    return {};
}

void ConcordanceModel::setText(const QString &text)
{
    beginResetModel();
    m_text = text;
    m_phrase.clear();
    m_spans.clear();
    endResetModel();
}

void ConcordanceModel::setOccurrences(const QString &phrase, std::vector<PhraseOccurrences::TextSpan> spans)
{
    beginResetModel();
    m_phrase = phrase;
    m_spans = std::move(spans);
    endResetModel();
}

void ConcordanceModel::setContextWidth(int width)
{
    if (width == m_width || width < 1)
        return;
    m_width = width;
    // Without rows, index() would give invalid indexes, and there is no cell to redraw.
    if (!m_spans.empty())
        Q_EMIT dataChanged(index(0, Before), index(rowCount() - 1, After));
}

void ConcordanceModel::setReadingOrder(Qt::LayoutDirection direction)
{
    // Only the headers need a signal: the cells' alignment is given as leading and trailing, which
    // the view resolves.
    m_direction = direction;
    Q_EMIT headerDataChanged(Qt::Horizontal, Before, After);
}

// cell() replaces tabs and line breaks, so a line holds just the two tabs added here and no CR or
// LF before lineEnd.
QString ConcordanceModel::linesText(const std::vector<int> &lines, QStringView lineEnd) const
{
    QString out;
    for (const int line : lines) {
        out += cell(line, Before);
        out += u'\t';
        out += cell(line, Keyword);
        out += u'\t';
        out += cell(line, After);
        out += lineEnd;
    }
    return out;
}

QString ConcordanceModel::allLinesText(QStringView lineEnd) const
{
    std::vector<int> lines(m_spans.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = int(i);
    return linesText(lines, lineEnd);
}

} // namespace lexo
