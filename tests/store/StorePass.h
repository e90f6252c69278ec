#pragma once

#include "store/WordStore.h"

#include <QPair>
#include <QString>
#include <QStringList>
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

} // namespace testing
