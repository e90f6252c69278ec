/* The bare SQLite floor: only the database's part of a pass, nothing of ours.
 *
 *   lexo-bench-sqlite-floor [options] TEXT DB > ranked.tsv
 *
 * Reads TEXT (UTF-8), splits it at bytes up to U+0020, empties table
 * words (wf_id TEXT, wf_word TEXT) of DB (created when missing), inserts one
 * row per word with one prepared statement re-bound per row, inside one
 * transaction unless told otherwise, then runs the ranked query and writes
 * "word<TAB>count" lines. No filters, no UTF-16, no copies: whatever the
 * program spends beyond this is ours.
 *
 * The options vary one database setting at a time, so that each setting of
 * the word store can be chosen by measurement:
 *   --pragma TEXT     run "PRAGMA TEXT" before the table exists (repeatable),
 *                     e.g. page_size=8192, cache_size=-65536, temp_store=MEMORY
 *   --wal             journal_mode=WAL, synchronous=NORMAL
 *   --commit-every N  commit and begin again every N rows (0: one transaction)
 *   --utf16           bind each word as UTF-16 (converted first, as a QString holds it)
 *   --int-id          bind wf_id as an integer instead of its decimal text
 *   --no-memstatus    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0): no global
 *                     mutex and counters around every allocation
 *   --nomutex         open the connection with SQLITE_OPEN_NOMUTEX
 *   --timing          print the insert and query times to standard error
 */
#include <sqlite3.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

static void check(sqlite3 *db, int rc, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        exit(1);
    }
}

static void exec(sqlite3 *db, const char *sql)
{
    char *message = NULL;
    if (sqlite3_exec(db, sql, NULL, NULL, &message) != SQLITE_OK) {
        fprintf(stderr, "%s: %s\n", sql, message ? message : "?");
        exit(1);
    }
}

static char *readAll(const char *path, size_t *size)
{
    FILE *f = fopen(path, "rb");
    if (!f) {
        perror(path);
        exit(1);
    }
    fseek(f, 0, SEEK_END);
    long length = ftell(f);
    fseek(f, 0, SEEK_SET);
    char *data = malloc((size_t)length + 1);
    if (!data || fread(data, 1, (size_t)length, f) != (size_t)length) {
        perror(path);
        exit(1);
    }
    fclose(f);
    data[length] = 0;
    *size = (size_t)length;
    return data;
}

/* UTF-8 to UTF-16 for --utf16; the texts here are valid UTF-8. */
static size_t toUtf16(const unsigned char *s, size_t n, uint16_t *out)
{
    size_t o = 0;
    for (size_t i = 0; i < n;) {
        uint32_t c = s[i];
        if (c < 0x80) {
            i += 1;
        } else if (c < 0xE0) {
            c = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            i += 2;
        } else if (c < 0xF0) {
            c = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            i += 3;
        } else {
            c = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            i += 4;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out[o++] = (uint16_t)(0xD800 | (c >> 10));
            out[o++] = (uint16_t)(0xDC00 | (c & 0x3FF));
        } else {
            out[o++] = (uint16_t)c;
        }
    }
    return o;
}

int main(int argc, char **argv)
{
    long commitEvery = 0;
    const char *pragmas[16];
    int pragmaCount = 0;
    int wal = 0, utf16 = 0, intId = 0, timing = 0, noMemstatus = 0, noMutex = 0;
    int i = 1;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; ++i) {
        if (!strcmp(argv[i], "--pragma") && i + 1 < argc && pragmaCount < 16)
            pragmas[pragmaCount++] = argv[++i];
        else if (!strcmp(argv[i], "--commit-every") && i + 1 < argc)
            commitEvery = atol(argv[++i]);
        else if (!strcmp(argv[i], "--wal"))
            wal = 1;
        else if (!strcmp(argv[i], "--utf16"))
            utf16 = 1;
        else if (!strcmp(argv[i], "--int-id"))
            intId = 1;
        else if (!strcmp(argv[i], "--no-memstatus"))
            noMemstatus = 1;
        else if (!strcmp(argv[i], "--nomutex"))
            noMutex = 1;
        else if (!strcmp(argv[i], "--timing"))
            timing = 1;
        else {
            fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (argc - i != 2) {
        fprintf(stderr, "usage: %s [options] TEXT DB\n", argv[0]);
        return 2;
    }
    const char *textPath = argv[i], *dbPath = argv[i + 1];

    double t0 = now();
    size_t size;
    char *text = readAll(textPath, &size);
    uint16_t *wide = utf16 ? malloc(sizeof(uint16_t) * 256) : NULL;

    if (noMemstatus)
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3 *db;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (noMutex ? SQLITE_OPEN_NOMUTEX : 0);
    if (sqlite3_open_v2(dbPath, &db, flags, NULL) != SQLITE_OK) {
        fprintf(stderr, "%s: %s\n", dbPath, sqlite3_errmsg(db));
        return 1;
    }
    for (int k = 0; k < pragmaCount; ++k) {
        char pragma[256];
        snprintf(pragma, sizeof pragma, "PRAGMA %s", pragmas[k]);
        exec(db, pragma);
    }
    if (wal)
        exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    exec(db, "create table if not exists words (wf_id TEXT, wf_word TEXT)");
    exec(db, "delete from words");

    sqlite3_stmt *insert;
    check(db, sqlite3_prepare_v2(db, "insert into words(wf_id,wf_word) values(:c,:w)", -1, &insert, NULL),
        "prepare insert");
    const int c = sqlite3_bind_parameter_index(insert, ":c");
    const int w = sqlite3_bind_parameter_index(insert, ":w");

    double t1 = now();
    exec(db, "begin");
    long rows = 0;
    char id[24];
    const char *p = text, *end = text + size;
    for (;;) {
        while (p != end && (unsigned char)*p <= ' ')
            ++p;
        if (p == end)
            break;
        const char *start = p;
        while (p != end && (unsigned char)*p > ' ')
            ++p;
        if (intId) {
            sqlite3_bind_int64(insert, c, rows);
        } else {
            int n = snprintf(id, sizeof id, "%ld", rows);
            sqlite3_bind_text(insert, c, id, n, SQLITE_STATIC);
        }
        if (utf16) {
            size_t length = (size_t)(p - start);
            if (length > 256)
                length = 256; /* plenty for these texts */
            size_t units = toUtf16((const unsigned char *)start, length, wide);
            sqlite3_bind_text16(insert, w, wide, (int)(units * 2), SQLITE_STATIC);
        } else {
            sqlite3_bind_text(insert, w, start, (int)(p - start), SQLITE_STATIC);
        }
        check(db, sqlite3_step(insert), "insert");
        sqlite3_reset(insert);
        ++rows;
        if (commitEvery && rows % commitEvery == 0)
            exec(db, "commit; begin");
    }
    exec(db, "commit");
    sqlite3_finalize(insert);

    double t2 = now();
    sqlite3_stmt *query;
    check(db,
        sqlite3_prepare_v2(db,
            "select wf_word,count(wf_word) from words group by wf_word having count(wf_word) >= "
            ":wf_having order by count(wf_word) desc,wf_word desc",
            -1, &query, NULL),
        "prepare query");
    sqlite3_bind_int(query, sqlite3_bind_parameter_index(query, ":wf_having"), 1);
    long results = 0;
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
        fwrite(sqlite3_column_text(query, 0), 1, (size_t)sqlite3_column_bytes(query, 0), stdout);
        putchar('\t');
        fputs((const char *)sqlite3_column_text(query, 1), stdout);
        putchar('\n');
        ++results;
    }
    check(db, rc, "ranked query");
    sqlite3_finalize(query);
    sqlite3_close(db);
    double t3 = now();

    if (timing)
        fprintf(stderr, "rows %ld read %.3f s insert %.3f s (%.0f rows/s) query %.3f s (%ld results)\n", rows, t1 - t0,
            t2 - t1, rows / (t2 - t1), t3 - t2, results);
    free(text);
    free(wide);
    return 0;
}
