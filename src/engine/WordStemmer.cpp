/*
 * Wraps one libstemmer stemmer for its whole life: the constructor creates it or throws, stem()
 * converts a word to UTF-8, runs it and converts the result back, and the destructor frees it.
 */
#include "engine/WordStemmer.h"

#include "text/Failure.h"

#include <QCoreApplication>
#include <libstemmer.h>

namespace lexo {

namespace {

// A high surrogate followed directly by a low one counts as a pair and is stepped over; D83D DE00
// passes, while D83D before a letter, or DE00 alone, returns true.
bool hasLoneSurrogate(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c.isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

} // namespace

WordStemmer::WordStemmer(const QString &algorithm)
    : m_algorithm(algorithm)
{
    // A name outside the list leaves m_stemmer null, and so ends in the same Failure as a stemmer
    // that could not be created.
    if (algorithms().contains(algorithm))
        m_stemmer = sb_stemmer_new(algorithm.toLatin1().constData(), "UTF_8");
    if (!m_stemmer)
        throw Failure(QCoreApplication::translate("WordStemmer", "There is no stemmer \"%1\". Stemmers: %2")
                          .arg(algorithm, algorithms().join(QStringLiteral(", "))));
}

WordStemmer::~WordStemmer()
{
    sb_stemmer_delete(m_stemmer);
}

QString WordStemmer::stem(QStringView word)
{
    if (word.isEmpty() || hasLoneSurrogate(word))
        return word.toString();
    m_utf8 = word.toUtf8();
    const sb_symbol *stemmed
        = sb_stemmer_stem(m_stemmer, reinterpret_cast<const sb_symbol *>(m_utf8.constData()), int(m_utf8.size()));
    if (!stemmed)
        throw Failure(
            QCoreApplication::translate("WordStemmer", "The stemmer \"%1\" ran out of memory").arg(m_algorithm));
    // The result lies in the stemmer's own buffer, which the next call overwrites, so it is copied
    // out here.
    return QString::fromUtf8(reinterpret_cast<const char *>(stemmed), sb_stemmer_length(m_stemmer));
}

QStringList WordStemmer::algorithms()
{
    // sb_stemmer_list names each algorithm once, by its Snowball name; the
    // ISO codes sb_stemmer_new also accepts are left out, so that one
    // algorithm has one name here.
    QStringList names;
    for (const char **name = sb_stemmer_list(); *name; ++name)
        names.append(QString::fromLatin1(*name));
    names.sort();
    return names;
}

} // namespace lexo
