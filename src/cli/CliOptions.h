#pragma once

#include "cli/TextOptionArguments.h"
#include "engine/SpreadsheetText.h"
#include "text/InterfaceLanguage.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <stdexcept>

namespace lexo::cli {

enum class OutputFormat { Lines, Tsv, Json, Csv };
enum class StoreKind { Sqlite, Memory };
// words: one row per occurrence; counts: one row per distinct phrase, in
// word_counts, counted in memory first.
enum class TableKind { Words, Counts };
// The corpus statistics, instead of the ranked rows alone.
enum class StatisticsMode { None, Keywords, Dispersion, Collocates };

struct CliOptions
{
    bool help = false;
    InterfaceLanguage language = InterfaceLanguage::English; // --lang
    bool version = false;
    QString input; // the first of inputs
    QStringList inputs; // files, folders, "-" for standard input
    QString glob = "*.txt"; // names of the files read from folders
    bool quiet = false; // no progress line
    int split = 1; // phrase size, 0..20
    int minLength = 1; // minimum phrase length, 1..30
    QString minCount = "1"; // threshold text, read like the window's field
    QString removeFile; // empty: remove list not used
    QString ignoreFile; // empty: ignore list not used
    QString db = "Lexomander.mdb";
    OutputFormat format = OutputFormat::Lines;
    bool byteOrderMark = false; // --bom: a UTF-8 byte-order mark before the CSV
    // CSV cells that a spreadsheet would run as formulas get a leading
    // apostrophe, unless --no-spreadsheet-safe.
    TextCells textCells = TextCells::Defused;
    bool variants = false; // --variants: each row's spellings, counted in memory
    StoreKind store = StoreKind::Sqlite;
    // --memory-limit MIB: what counts held in memory may take before they
    // go to disk, in bytes.
    std::size_t memoryLimit = std::size_t(512) << 20;
    TextOptionSettings text; // text options and the input's encoding
    TableKind table = TableKind::Words;
    bool initShards = false; // prepare --db as the coordinator of shards; no input
    QStringList shards; // --shard addresses, for --init-shards
    bool formatGiven = false; // --format was on the command line

    StatisticsMode statistics = StatisticsMode::None;
    QStringList references; // --reference: the reference corpus's files and folders
    int parts = 10; // --parts: parts of a single file for --dispersion, 2..100
    QString collocateNode; // --collocates WORD
    int windowLeft = 5; // --window L,R
    int windowRight = 5;
    QStringList warnings; // for standard error before the run (a password in an address)
};

// A command line that cannot be run; the message names what is wrong.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The most characters --min-count takes: what the window's field holds.
constexpr qsizetype maxMinCountLength = 8;

// Parses the arguments after the program name. Throws UsageError. With
// --help or --version nothing else is looked at.
CliOptions parseCliOptions(const QStringList &arguments);

// The whole of --help, in the language of --lang (the source texts under
// English).
QString usageText();

// "lexomander-cli 0.1.0"
QString versionText();

} // namespace lexo::cli
