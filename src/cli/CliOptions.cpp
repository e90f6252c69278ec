#include "CliOptions.h"

#include <functional>
#include <map>

namespace lexo::cli {

namespace {

// Whole numbers only: digits, no sign, no spaces, so that "--split 2x" is an
// error rather than a quiet 2.
int boundedNumber(const QString &option, const QString &value, int low, int high)
{
    bool digitsOnly = !value.isEmpty() && value.size() <= 9;
    for (const QChar c : value)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    const int number = digitsOnly ? value.toInt() : -1;
    if (!digitsOnly || number < low || number > high)
        throw UsageError(QStringLiteral("%1 takes a whole number from %2 to %3, not \"%4\"")
                             .arg(option)
                             .arg(low)
                             .arg(high)
                             .arg(value));
    return number;
}

} // namespace

CliOptions parseCliOptions(const QStringList &arguments)
{
    CliOptions options;
    using Setter = std::function<void(const QString &)>;
    const std::map<QString, Setter> valued {
        { "--split", [&](const QString &v) { options.split = boundedNumber("--split", v, 0, 20); } },
        { "--min-length", [&](const QString &v) { options.minLength = boundedNumber("--min-length", v, 1, 30); } },
        { "--min-count", [&](const QString &v) { options.minCount = v; } },
        { "--remove", [&](const QString &v) { options.removeFile = v; } },
        { "--ignore", [&](const QString &v) { options.ignoreFile = v; } },
        { "--db", [&](const QString &v) { options.db = v; } },
        { "--format",
            [&](const QString &v) {
                if (v == u"lines")
                    options.format = OutputFormat::Lines;
                else if (v == u"tsv")
                    options.format = OutputFormat::Tsv;
                else if (v == u"json")
                    options.format = OutputFormat::Json;
                else
                    throw UsageError(QStringLiteral("--format takes lines, tsv or json, not \"%1\"").arg(v));
            } },
        { "--store",
            [&](const QString &v) {
                if (v == u"sqlite")
                    options.store = StoreKind::Sqlite;
                else if (v == u"memory")
                    options.store = StoreKind::Memory;
                else
                    throw UsageError(QStringLiteral("--store takes sqlite or memory, not \"%1\"").arg(v));
            } },
    };

    QStringList inputs;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (optionsEnded || arg == u"-" || !arg.startsWith(u'-')) {
            inputs.append(arg);
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        if (arg == u"-h" || arg == u"--help") {
            options.help = true;
            continue;
        }
        const qsizetype equals = arg.indexOf(u'=');
        const QString name = equals < 0 ? arg : arg.left(equals);
        const auto option = valued.find(name);
        if (option == valued.end())
            throw UsageError(QStringLiteral("unknown option \"%1\"").arg(name));
        if (equals >= 0) {
            option->second(arg.mid(equals + 1));
        } else {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("%1 needs a value").arg(name));
            option->second(arguments[++i]);
        }
    }

    if (options.help)
        return options;
    if (inputs.isEmpty())
        throw UsageError(QStringLiteral("no input file (use - for standard input)"));
    if (inputs.size() > 1)
        throw UsageError(QStringLiteral("one input file only, got %1").arg(inputs.size()));
    options.input = inputs.first();
    return options;
}

QString usageText()
{
    return QStringLiteral("Usage: lexomander-cli [OPTION]... FILE\n"
                          "Counts the words or phrases of FILE (- for standard input) with the same\n"
                          "analysis and word store as Lexomander's Tools > Start, writes the ranked\n"
                          "rows to standard output and \"Result : N\" to standard error.\n"
                          "\n"
                          "FILE is read like File > Open File reads it: a UTF-8 or UTF-16 byte-order\n"
                          "mark decides the encoding, otherwise the system's code page.\n"
                          "\n"
                          "Options:\n"
                          "  --split N             phrase size: words per phrase, 0 to 20 (default 1;\n"
                          "                        0 and 1 both count single words)\n"
                          "  --min-length N        shortest phrase kept, in UTF-16 code units,\n"
                          "                        1 to 30 (default 1)\n"
                          "  --min-count TEXT      least count shown, read like the window's field:\n"
                          "                        decimal or $hex; anything else means 1 (default 1)\n"
                          "  --remove FILE         cut every line of FILE out of every phrase,\n"
                          "                        ignoring case (the remove list)\n"
                          "  --ignore FILE         drop phrases equal to a line of FILE, ignoring\n"
                          "                        ASCII case and outer spaces (the ignore list)\n"
                          "  --db PATH             database file (default Lexomander.mdb in the\n"
                          "                        current directory; created when missing; its\n"
                          "                        table words is emptied and refilled)\n"
                          "  --store sqlite|memory count in the database (default) or in memory,\n"
                          "                        with the same result and no database\n"
                          "  --format lines|tsv|json\n"
                          "                        lines (default): exactly the lines File > Export\n"
                          "                          Result writes, \"- 1 - _ phrase,count\", CR LF,\n"
                          "                          in the system's code page\n"
                          "                        tsv: phrase TAB count LF in UTF-8, with \\, TAB,\n"
                          "                          CR and LF in a phrase written as \\\\ \\t \\r \\n\n"
                          "                        json: a UTF-8 array of {\"phrase\": ..., \"count\": N}\n"
                          "  -h, --help            show this text\n"
                          "\n"
                          "Ctrl+C stops the analysis early: the phrases counted so far are shown,\n"
                          "and the exit status is 130.\n"
                          "\n"
                          "Exit status: 0 done, 1 failure (one line on standard error), 2 usage error,\n"
                          "130 stopped by Ctrl+C.\n"
                          "\n"
                          "Example:\n"
                          "  lexomander-cli --split 2 --min-count 3 --format tsv book.txt\n");
}

} // namespace lexo::cli
