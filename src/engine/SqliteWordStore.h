#pragma once

#include "WordStore.h"

#include <QString>

#include <memory>

namespace lexo {

// The word store on an SQLite database file with table
// words (wf_id TEXT, wf_word TEXT). The file and the table are created when
// missing; nothing else about an existing file is changed.
class SqliteWordStore final : public WordStore
{
public:
    static QString defaultFileName() { return QStringLiteral("Lexomander.mdb"); }

    // The path is opened as given when the store opens, so a relative name
    // resolves against the current directory at that moment.
    explicit SqliteWordStore(QString path = defaultFileName());
    ~SqliteWordStore() override;

    void open() override;
    void clear() override;
    void insert(qint32 id, QStringView phrase) override;
    std::vector<RankedRow> rankedRows(qint32 threshold) override;
    void close() noexcept override;

    bool isOpen() const;

private:
    struct Impl;
    QString m_path;
    std::unique_ptr<Impl> m_impl;
};

} // namespace lexo
