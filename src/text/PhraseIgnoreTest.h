#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace lexo {

// The ignore list as a test of phrases: a phrase is ignored when its control
// trim, ASCII-lower-cased, equals some entry's. The list is searched in order
// and stops at the first equal entry, so only whether one exists matters: a
// set answers that with one look-up whatever the list's length. Built once;
// matches is const, so one test can serve several threads.
class PhraseIgnoreTest
{
public:
    PhraseIgnoreTest() = default;
    explicit PhraseIgnoreTest(const QStringList &entries);

    bool isEmpty() const { return m_entries.isEmpty(); }
    // key is scratch space, reused between calls by its owner.
    bool matches(QStringView phrase, QString &key) const;

private:
    QSet<QString> m_entries;
};

} // namespace lexo
