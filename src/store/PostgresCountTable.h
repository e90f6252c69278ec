#pragma once

#include "store/CountTable.h"

#include <QString>
#include <atomic>
#include <memory>

namespace lexo {

class PostgresPassTable;

// Table word_counts (wf_word text, wf_count bigint) on a PostgreSQL server or
// on a coordinator of shards, filled by COPY in one transaction, as the word
// store fills words (see PostgresPassTable).
class PostgresCountTable final : public CountTable
{
public:
    explicit PostgresCountTable(QString uri, const std::atomic_bool *stop = nullptr);
    ~PostgresCountTable() override;

    void open() override;
    void insert(QStringView phrase, quint64 count) override;
    std::vector<RankedRow> rankedRows(qint32 threshold) override;
    void commit() override;
    void close() noexcept override;

private:
    QString m_uri;
    const std::atomic_bool *m_stop;
    std::unique_ptr<PostgresPassTable> m_table;
};

} // namespace lexo
