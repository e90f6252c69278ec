#include "StorePass.h"
#include "TestFiles.h"
#include "TestText.h"
#include "WordsTable.h"
#include "store/MemoryWordStore.h"
#include "store/SqliteWordStore.h"
#include "text/CodePointOrder.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

using namespace lexo;

using testing::Rows;
using testing::storePass;
using testing::units;

namespace {

// The SQLite store's answer from its ranked query. On a plain table the store
// ranks from counts of its own, the memory store's, and a comparison would
// only compare that store with itself; a trigger that never fires makes the
// table one whose query alone can answer. *bySql says whether the query ran.
Rows rankedBySql(const QStringList &phrases, qint32 threshold, bool *bySql)
{
    *bySql = testing::runSql(SqliteWordStore::defaultFileName(),
        "create table words (wf_id TEXT, wf_word TEXT);"
        "create trigger never_fires after update on words when 0 begin select 1; end;");
    SqliteWordStore sqlite;
    sqlite.open();
    sqlite.clear();
    *bySql = *bySql && !sqlite.rankedFromMemory();
    qint32 id = 0;
    for (const QString &phrase : phrases)
        sqlite.insert(id++, phrase);
    Rows rows = testing::rankedOf(sqlite, threshold);
    sqlite.commit();
    sqlite.close();
    return rows;
}

// Each phrase once with its count, ranked by the rule written out plainly:
// count descending, then phrase descending in code point order.
Rows rankedByTheRule(const QHash<QString, quint32> &counts, quint32 threshold)
{
    std::vector<std::pair<QString, quint32>> rows;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() >= threshold)
            rows.emplace_back(it.key(), it.value());
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        if (a.second != b.second)
            return a.second > b.second;
        return compareCodePoints(a.first, b.first) > 0;
    });
    Rows out;
    for (const auto &[phrase, count] : rows)
        out.append({ phrase, QString::number(count) });
    return out;
}

} // namespace

class TestMemoryStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameAsSqlite_data();
    void sameAsSqlite();
    void sameAsSqliteOnRandomPhrases_data();
    void sameAsSqliteOnRandomPhrases();
    void codePointOrderNotCodeUnitOrder();
    void clearForgetsThePreviousPass();
    void manyDistinctPhrasesKeepTheirCounts();
    void phrasesOfEveryLengthAndCountRankExactly_data();
    void phrasesOfEveryLengthAndCountRankExactly();

private:
    std::unique_ptr<testing::CurrentTemporaryFolder> m_dir;
};

void TestMemoryStore::init()
{
    m_dir = std::make_unique<testing::CurrentTemporaryFolder>();
    QVERIFY(m_dir->isValid());
}

void TestMemoryStore::cleanup()
{
    m_dir.reset();
}

void TestMemoryStore::sameAsSqlite_data()
{
    testing::addRankingRows();
    QTest::newRow("unpaired surrogates") << QStringList { units({ 0xD800 }), units({ 0xDC00 }), units({ 0xD800, u'a' }),
        units({ 0xD800, 0xDC61 }), units({ 0xDBFF, 0xE000 }), units({ 0xDC00, 0xD800 }), units({ 0xE000 }),
        units({ u'x', 0xD800 }), units({ u'x', 0xDC00 }) }
                                         << 1;
}

void TestMemoryStore::sameAsSqlite()
{
    QFETCH(QStringList, phrases);
    QFETCH(int, threshold);
    bool bySql = false;
    const Rows expected = rankedBySql(phrases, threshold, &bySql);
    QVERIFY(bySql);
    MemoryWordStore memory;
    QCOMPARE(storePass(memory, phrases, threshold), expected);
}

void TestMemoryStore::sameAsSqliteOnRandomPhrases_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("threshold");
    QTest::newRow("seed 1") << 1u << 1;
    QTest::newRow("seed 2") << 2u << 2;
    QTest::newRow("seed 3") << 3u << 3;
}

void TestMemoryStore::sameAsSqliteOnRandomPhrases()
{
    QFETCH(quint32, seed);
    QFETCH(int, threshold);
    // Few distinct units, so phrases repeat and share prefixes; the units sit
    // where code unit and code point order part ways.
    const char16_t alphabet[]
        = { u'a', u'b', u'A', u' ', 0x00E9, 0x06A9, 0xD7FF, 0xE000, 0xFFFF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF };
    QRandomGenerator random(seed);
    QStringList phrases;
    for (int i = 0; i < 3000; ++i) {
        QString phrase;
        const int length = 1 + int(random.bounded(4));
        for (int k = 0; k < length; ++k)
            phrase += QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
        phrases.append(phrase);
    }
    bool bySql = false;
    const Rows expected = rankedBySql(phrases, threshold, &bySql);
    QVERIFY(bySql);
    QVERIFY(expected.size() > 100);
    MemoryWordStore memory;
    QCOMPARE(storePass(memory, phrases, threshold), expected);
}

void TestMemoryStore::codePointOrderNotCodeUnitOrder()
{
    MemoryWordStore memory;
    // U+1F600 is D83D DE00 in UTF-16: below U+E000 by code unit, above it
    // by code point. A lone U+DC00 is below U+E000 by code point.
    const Rows rows
        = storePass(memory, { u"\uE000"_qs, u"\U0001F600"_qs, u"\uFFFF"_qs, units({ 0xDC00 }), u"z"_qs }, 1);
    QCOMPARE(rows,
        (Rows { { u"\U0001F600"_qs, "1" }, { u"\uFFFF"_qs, "1" }, { u"\uE000"_qs, "1" }, { units({ 0xDC00 }), "1" },
            { "z", "1" } }));
}

void TestMemoryStore::clearForgetsThePreviousPass()
{
    MemoryWordStore memory;
    storePass(memory, { "old", "old" }, 1);
    QCOMPARE(storePass(memory, { "new" }, 1), (Rows { { "new", "1" } }));
    memory.open();
    memory.clear();
    QVERIFY(memory.rankedRows(0).empty());
    memory.close();
    memory.close();
}

void TestMemoryStore::manyDistinctPhrasesKeepTheirCounts()
{
    // Enough distinct phrases to make the table grow several times, with
    // every phrase's count known.
    QStringList phrases;
    const int distinct = 20'000;
    for (int i = 0; i < distinct; ++i)
        for (int k = 0; k <= i % 3; ++k)
            phrases.append(QString::number(i));
    MemoryWordStore memory;
    const Rows rows = storePass(memory, phrases, 1);
    QCOMPARE(rows.size(), distinct);
    for (const auto &[phrase, count] : rows)
        QCOMPARE(count.toInt(), phrase.toInt() % 3 + 1);
    QCOMPARE(rows.first(), (QPair<QString, QString>("9998", "3")));
    QCOMPARE(rows.last(), (QPair<QString, QString>("0", "1")));
}

void TestMemoryStore::phrasesOfEveryLengthAndCountRankExactly_data()
{
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("merged");
    // Around the loads of the hash and the compare (4 and 8 bytes), the
    // longest phrase that waits before it is counted (64 units),
    // the longest length a slot holds (65,534) and the chunk the texts are
    // kept in (1,048,576 units); counts around the first one ranked by a
    // full sort (4,096).
    const QList<int> lengths { 1, 2, 3, 4, 5, 8, 9, 63, 64, 65, 200, 65'533, 65'534, 65'535, 65'536, 1'048'575,
        1'048'576, 1'048'577 };
    QTest::newRow("every length, few counts") << lengths << QList<int> { 1, 2, 3 } << false;
    QTest::newRow("every length, counts around the full sort")
        << lengths << QList<int> { 1, 4'094, 4'095, 4'096, 4'097, 100'000 } << false;
    QTest::newRow("short phrases, merged from another store")
        << QList<int> { 1, 3, 63, 64, 65 } << QList<int> { 1, 2, 4'095, 4'096, 4'097 } << true;
    QTest::newRow("long phrases, merged from another store")
        << QList<int> { 65'534, 65'535, 1'048'577 } << QList<int> { 1, 4'096 } << true;
}

void TestMemoryStore::phrasesOfEveryLengthAndCountRankExactly()
{
    QFETCH(QList<int>, lengths);
    QFETCH(QList<int>, counts);
    QFETCH(bool, merged);
    // Phrases of one length that differ in one unit only, at the start and
    // at the end, among them units where code unit and code point order
    // part ways; each is added in several parts that sum to its count.
    const char16_t edges[] = { u'a', 0xE000, 0xFFFF, 0xD83D, 0xDE00 };
    QHash<QString, quint32> expected;
    MemoryWordStore memory;
    MemoryWordStore other;
    QRandomGenerator random(7);
    int n = 0;
    // The empty phrase first, before any text is kept.
    expected[QString()] += 2;
    memory.add(QString(), 2);
    for (const int length : lengths) {
        for (const char16_t first : edges) {
            for (const char16_t last : { u'x', char16_t(0xDBFF) }) {
                QString phrase(length, QChar(u'k'));
                phrase[0] = QChar(first);
                phrase[length - 1] = QChar(last);
                const auto count = quint32(counts[n++ % counts.size()]);
                expected[phrase] += count;
                quint32 left = count;
                while (left > 0) {
                    const quint32 part = std::min<quint32>(left, 1 + random.bounded(count));
                    (merged && random.bounded(2) ? other : memory).add(phrase, part);
                    left -= part;
                }
            }
        }
    }
    if (merged) {
        memory.mergeFrom(other);
        QCOMPARE(other.distinctPhrases(), std::size_t(0));
    }
    QCOMPARE(memory.distinctPhrases(), std::size_t(expected.size()));
    for (const quint32 threshold : { 1u, 2u, 4'096u }) {
        Rows rows;
        memory.forEachRankedRow(qint32(threshold), [&](QStringView phrase, quint32 count) {
            rows.append({ phrase.toString(), QString::number(count) });
        });
        QCOMPARE(rows, rankedByTheRule(expected, threshold));
    }
    QHash<QString, quint32> seen;
    memory.forEachPhrase([&](QStringView phrase, quint32 count) { seen[phrase.toString()] += count; });
    QCOMPARE(seen, expected);
}

QTEST_GUILESS_MAIN(TestMemoryStore)
#include "tst_memorystore.moc"
