#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

struct sb_stemmer;

namespace lexo {

// One of Snowball's stemmers (Debian's libstemmer), by Snowball's own
// algorithm name ("arabic", "english", ...). A stemmer keeps working state
// between calls, so each thread that stems owns one; it is not copyable.
//
// Words go to the stemmer as UTF-8 and come back the same way. A word holding
// a lone surrogate has no UTF-8 form, so it is kept as it is rather than
// stemmed from a changed copy.
class WordStemmer
{
public:
    // Throws Failure when libstemmer has no algorithm of that name.
    explicit WordStemmer(const QString &algorithm);
    ~WordStemmer();
    WordStemmer(const WordStemmer &) = delete;
    WordStemmer &operator=(const WordStemmer &) = delete;

    const QString &algorithm() const { return m_algorithm; }
    QString stem(QStringView word);

    // Every algorithm libstemmer offers, by Snowball's names, sorted.
    static QStringList algorithms();

private:
    QString m_algorithm;
    sb_stemmer *m_stemmer = nullptr;
    QByteArray m_utf8; // scratch, reused between words
};

} // namespace lexo
