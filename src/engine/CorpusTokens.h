#pragma once

#include "engine/PassSettings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <vector>

namespace lexo {

class StoredRows;

// The tokens of a corpus for its statistics: every phrase the analysis pass
// stored, after the lists, the minimum length and the text options and before
// the minimum-count cut, in the order it stored them, text by text. Phrases
// are kept once each, by a number; each text keeps the numbers of its tokens
// and the word each token starts at, so that parts of a text and windows
// around a word can be taken from it.
class CorpusTokens
{
public:
    struct Text
    {
        QString name; // as the caller names it (a path, "standard input")
        std::vector<qint32> phrases; // every token's phrase number, in order
        std::vector<qint32> positions; // every token's first word in the text
    };

    // Counts one text with the pass and the settings of a run, in memory (no
    // database is touched). Returns false when stop ended the pass; the
    // text then adds nothing. A failure of the pass throws lexo::Failure.
    bool addText(const QString &name, const QString &content, const PassSettings &settings, int minimumLength,
        const std::atomic_bool &stop);

    // One text's tokens as a pass noted the rows it stored (a run of the
    // window, which has counted them already).
    void addStoredRows(const QString &name, const StoredRows &rows);

    qint64 tokens() const { return m_tokens; }
    qsizetype distinctPhrases() const { return m_phrases.size(); }
    const QString &phrase(qint32 number) const { return m_phrases[number]; }
    qint64 count(qint32 number) const { return m_counts[std::size_t(number)]; }
    // The phrase's number, -1 when no text stored it.
    qint32 numberOf(const QString &phrase) const { return m_numbers.value(phrase, -1); }
    const std::vector<Text> &texts() const { return m_texts; }

private:
    qint32 intern(const QString &phrase);

    QStringList m_phrases;
    QHash<QString, qint32> m_numbers;
    std::vector<qint64> m_counts;
    std::vector<Text> m_texts;
    qint64 m_tokens = 0;
};

} // namespace lexo
