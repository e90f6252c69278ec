#pragma once

#include <QString>
#include <QStringView>

class QFontMetrics;

namespace lexo {

// Where a piece of shown text may be cut: only between user-perceived
// characters, so that a combining mark (an Arabic haraka, an accent) never
// loses the letter it belongs to and a surrogate pair is never split.

// The nearest grapheme boundary at or after pos (at most text.size()).
qsizetype graphemeBoundaryAtOrAfter(QStringView text, qsizetype pos);
// The nearest grapheme boundary at or before pos (at least 0).
qsizetype graphemeBoundaryAtOrBefore(QStringView text, qsizetype pos);

// Which end of a text gives way when it is too wide for its room.
enum class KeptEnd { Start, End };

// text as it fits into width pixels: whole when it fits, otherwise the kept
// end with an ellipsis in place of the rest, cut at a grapheme boundary.
// The ellipsis stands at the logical end that was cut, so in right-to-left
// text it shows on the side that was cut too.
QString elideAtGraphemes(const QString &text, const QFontMetrics &metrics, int width, KeptEnd kept);

} // namespace lexo
