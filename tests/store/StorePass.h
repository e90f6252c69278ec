#pragma once

#include "store/WordStore.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

namespace testing {

using Rows = QVector<QPair<QString, QString>>; // (phrase, count)

// The store's ranked rows as (phrase, count).
inline Rows rankedOf(lexo::WordStore &store, qint32 threshold)
{
    Rows rows;
    for (const lexo::RankedRow &row : store.rankedRows(threshold))
        rows.append({ row.phrase, row.count });
    return rows;
}

// One pass's worth of store calls, as the pass makes them: open, clear, every
// phrase in order, the ranked rows, commit, close.
inline Rows storePass(lexo::WordStore &store, const QStringList &phrases, qint32 threshold)
{
    store.open();
    store.clear();
    qint32 id = 0;
    for (const QString &phrase : phrases)
        store.insert(id++, phrase);
    Rows rows = rankedOf(store, threshold);
    store.commit();
    store.close();
    return rows;
}

// The same pass, ranked as the analysis pass ranks: rankAndCommit, the
// rows handed out one at a time after the commit.
inline Rows storePassRankedAfterCommit(lexo::WordStore &store, const QStringList &phrases, qint32 threshold)
{
    store.open();
    store.clear();
    qint32 id = 0;
    for (const QString &phrase : phrases)
        store.insert(id++, phrase);
    Rows rows;
    store.rankAndCommit(threshold, [&](QString phrase, QString count) { rows.append({ phrase, count }); });
    store.close();
    return rows;
}

// Rows of (phrases, threshold) whose ranked rows any store must give as the
// SQLite store gives them: scripts, case and marks that a database's own
// language order would sort differently, ties, code points past U+FFFF,
// separators and escapes that a COPY or a CSV could mangle.
inline void addRankingRows()
{
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<int>("threshold");

    const QStringList mixed { u"این"_qs, u"کتاب"_qs, u"كتاب"_qs, u"کتاب\u200Cها"_qs, u"کتاب"_qs, "Book", "book", "BOOK",
        "book", u"\u00E9t\u00E9"_qs, u"e\u0301t\u00E9"_qs, u"\u4E66"_qs, u"\U0001F4D6"_qs, u"\U0001F4D6"_qs, "a b",
        "a  b", " ", "ab", "B", "b", "_a", "-a", "a-" };
    QTest::newRow("mixed scripts") << mixed << 1;
    QTest::newRow("mixed scripts, threshold 2") << mixed << 2;
    QTest::newRow("mixed scripts, threshold 0") << mixed << 0;
    QTest::newRow("negative threshold") << mixed << -5;
    QTest::newRow("above the top count") << mixed << 3;
    QTest::newRow("nothing stored") << QStringList {} << 1;
    QTest::newRow("equal counts") << QStringList { "c", "a", "b", "b", "a", "c", "ba", "ab" } << 1;
    QTest::newRow("supplementary and private use") << QStringList { u"\uE000"_qs, u"\U00010000"_qs, u"\uFFFF"_qs,
        u"\uFFFD"_qs, u"\U0010FFFF"_qs, u"\uD7FF"_qs, u"x\U00010000"_qs, u"x\uFFFF"_qs }
                                                   << 1;
    QTest::newRow("separators and escapes")
        << QStringList { "a\tb", "a\\tb", "a\nb", "a\\nb", "a\rb", "\\", "\\.", "\\.", "\"q\"", "a:b;c", "'", "a\\" }
        << 1;
    QTest::newRow("prefixes") << QStringList { "a", "aa", "aaa", "a a", "aa" } << 1;
}

} // namespace testing
