#pragma once

#include "store/CountTable.h"

#include <QString>
#include <atomic>
#include <memory>

namespace lexo {

class SqliteDatabase;

// Table word_counts (wf_word TEXT, wf_count INTEGER) in an SQLite database
// file, created when missing. A pass holds the file's write lock from open
// to commit or close, in one transaction, and waits for another pass's lock
// as long as the word store does.
class SqliteCountTable final : public CountTable
{
public:
    explicit SqliteCountTable(QString path, const std::atomic_bool *stop = nullptr);
    ~SqliteCountTable() override;

    void open() override;
    void insert(QStringView phrase, quint64 count) override;
    std::vector<RankedRow> rankedRows(qint32 threshold) override;
    void commit() override;
    void close() noexcept override;

private:
    struct Impl;
    QString m_path;
    const std::atomic_bool *m_stop;
    std::unique_ptr<Impl> m_impl;
};

} // namespace lexo
