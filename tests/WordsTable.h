#pragma once

// Reads table words of a database file straight through SQLite, the way any
// other reader of the file would, so tests see what the store left behind and
// not what it says it did.

#include <QFile>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <sqlite3.h>

namespace testing {

struct WordsTable
{
    bool ok = false;
    QString error;
    QVector<QPair<QString, QString>> rows; // (wf_id, wf_word) in rowid order
    QStringList idTypes; // typeof(wf_id) per row

    QStringList ids() const
    {
        QStringList out;
        for (const auto &row : rows)
            out.append(row.first);
        return out;
    }
    QStringList words() const
    {
        QStringList out;
        for (const auto &row : rows)
            out.append(row.second);
        return out;
    }
};

// Text is read as UTF-16 here; the tests that care about unpaired surrogates
// compare through the store instead.
inline WordsTable readWordsTable(const QString &path)
{
    WordsTable table;
    if (!QFile::exists(path)) {
        table.error = QStringLiteral("no file");
        return table;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        table.error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return table;
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select wf_id, wf_word, typeof(wf_id) from words order by rowid", -1, &stmt, nullptr)
        != SQLITE_OK) {
        table.error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return table;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto text = [&](int column) {
            return QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(stmt, column)),
                sqlite3_column_bytes16(stmt, column) / 2);
        };
        table.rows.append({ text(0), text(1) });
        table.idTypes.append(text(2));
    }
    table.ok = rc == SQLITE_DONE;
    if (!table.ok)
        table.error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return table;
}

// Every row as "wf_id=wf_word", in rowid order; { "<error>" } when the table
// cannot be read.
inline QStringList idWordLines(const QString &path)
{
    const WordsTable table = readWordsTable(path);
    if (!table.ok)
        return { QStringLiteral("<error>") };
    QStringList lines;
    for (const auto &row : table.rows)
        lines.append(row.first + u'=' + row.second);
    return lines;
}

// First column of the first row of a query, as text; "<error>" when it fails.
inline QString queryText(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    QString result = QStringLiteral("<error>");
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// Runs SQL on a database file, creating it when missing.
inline bool runSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace testing
