#pragma once

#include "text/TextOptions.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace lexo {

// The letter maps and switches of TextOptions, applied to a whole text: the
// content before it is split and both lists before the pass applies them, so
// that an entry matches what is counted. Each character is replaced on its
// own, in this order: presentation forms to their letters, the profile's
// letter and digit map with tatweel removed, diacritics removed, ZWNJ kept,
// made a space or removed, full case folding. The steps are folded into one
// table when the normaliser is made, so a text is one pass over its code
// units. Separators, quotation marks and line ends are never touched, except
// that ZWNJ as a space makes one.
class TextNormalizer
{
public:
    explicit TextNormalizer(const TextOptions &options);

    // True when no option changes a text; apply() then returns its input.
    bool isIdentity() const { return m_identity; }

    // The text with every map applied. A text that nothing changes comes back
    // as the same shared string, without a copy.
    QString apply(const QString &text) const;
    QStringList apply(const QStringList &texts) const;
    // apply(), and where each code unit of the result came from: origins
    // gets one entry per unit of the result, the position in text of the
    // character it was made from, and one more entry, text's size. So the
    // result's units [s, e) were made from text's [origins[s], origins[e]),
    // removed characters just before e included.
    QString apply(const QString &text, std::vector<qint32> &origins) const;

private:
    bool changes(char16_t unit) const { return m_index[unit] != 0; }
    const QString *supplementary(char32_t codePoint) const;

    bool m_identity;
    // For every BMP code unit: 0 when it stays, else 1 + its index in
    // m_replacements.
    std::vector<quint16> m_index;
    std::vector<QString> m_replacements;
    // Characters outside the BMP that change (only case folding has any),
    // sorted by code point.
    std::vector<std::pair<char32_t, QString>> m_supplementary;
};

} // namespace lexo
