/*
 * Turns the command-line arguments into one checked CliOptions value and supplies the texts for
 * help and version. QCommandLineParser splits the arguments, their values are copied over the
 * defaults, and a bad value or a combination that cannot go together ends in a UsageError, so a
 * caller never gets a half-filled result. Order matters here: later checks read what earlier steps
 * settled, as when a statistics option changes the output format that the csv checks look at
 * afterwards. A password inside a database address is no error but adds a line to the warnings
 * carried in the result. The text options are parsed and described from one shared table, while
 * the other limits and defaults in the help are written out by hand.
 */
#include "cli/CliOptions.h"

#include "cli/CliText.h"
#include "lists/CorpusFiles.h"
#include "store/PostgresAddress.h"
#include "text/Failure.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>

namespace lexo::cli {

namespace {

// Whole numbers only: digits, no sign, no spaces, so that "--split 2x" is an
// error rather than a quiet 2.
int boundedNumber(const QString &option, const QString &value, int low, int high)
{
    // Nine characters at most keeps the value within an int (999999999 fits), so toInt() below
    // cannot overflow. Leading zeros count towards the nine: "000000005" is read as 5, while the
    // same number with one more zero is refused.
    bool digitsOnly = !value.isEmpty() && value.size() <= 9;
    // Compared with the ASCII digits alone, so Persian or Arabic digits are refused too. toInt()
    // by itself would let a sign or outer spaces through, which is why the characters are looked
    // at first.
    for (const QChar c : value)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    // The -1 is only a filler for text that is not a number; the test below looks at digitsOnly
    // first, so it is never taken for a value.
    const int number = digitsOnly ? value.toInt() : -1;
    // Both bounds are allowed values. With 0 to 20, "20" passes, "21" fails on the range and "2x"
    // fails on the digits, all with the same message. The value is filled in last, so a %1 typed
    // by the user is shown as it is and not replaced by a later arg().
    if (!digitsOnly || number < low || number > high)
        throw UsageError(
            CliText::tr("%1 takes a whole number from %2 to %3, not \"%4\"").arg(option).arg(low).arg(high).arg(value));
    return number;
}

// One of a few words, each standing for a value.
template <typename T>
T oneOf(const QString &option, const QString &value, std::initializer_list<std::pair<const char16_t *, T>> words)
{
    // Gathers the words passed over so far. When none matches, the loop has been through the whole
    // list, so the error can name all the choices in the order the caller wrote them.
    QStringList names;
    for (const auto &[name, meaning] : words) {
        // An exact comparison, case included: "tsv" matches and "TSV" does not.
        if (value == QStringView(name))
            return meaning;
        names.append(QString::fromUtf16(name));
    }
    // Reached when no word matched, an empty value included, so callers never have to deal with a
    // "nothing chosen" result.
    throw UsageError(notOneOfText(option, names, value));
}

// A password written into an address is in the program's arguments, which
// every user of the machine can read (ps) while the run lasts.
void warnOfPasswordIn(const QString &option, const QString &address, QStringList &warnings)
{
    // A plain database file path has no place for a password, so it leaves here without being
    // parsed.
    if (!PostgresAddress::isUri(address))
        return;
    // The warning is an extra and must not decide whether the run goes on. An address that cannot
    // be parsed is therefore passed over here, and option parsing continues.
    try {
        if (!PostgresAddress::parse(address).hasPassword())
            return;
    } catch (const Failure &) {
        return; // the store reports an address it cannot read
    }
    // The message names the option and not the address, so the warning does not itself print the
    // password once more. It is added to a list instead of being written out, because parsing has
    // no output of its own.
    warnings.append(CliText::tr("warning: the password in the %1 address shows in the process list (ps) to "
                                "every user of this machine while the run lasts; PGPASSFILE or PGPASSWORD keep "
                                "it out of sight")
                        .arg(option));
}

// The parser reports unknown names without their dashes; this puts them back for the message. "x"
// becomes "-x" and "colour" becomes "--colour", so a long option typed with a single dash may be
// shown differently from how it was typed.
QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The usage lines of the text options, from their table: the option and its
// values on the left, the description wrapped beside it.
QString textOptionsUsage()
{
    // Descriptions start after 24 characters, the same column the handwritten option paragraphs in
    // usageText() use. Changing it here alone would put the two kinds of lines out of step.
    constexpr qsizetype column = 24;
    constexpr qsizetype width = 78;
    QString out;
    // Goes through the same table that parseCliOptions() registers its text options from, so an
    // option added to the table shows up in the help and is accepted without a change here.
    for (const TextOptionArgument &option : textOptionArguments()) {
        QString line = QStringLiteral("  --") + option.name;
        if (!option.valueName.isEmpty())
            line += u' ' + option.valueName;
        // At least two spaces must separate the option from its description. A left part of 22
        // characters still fits, padded to 24; one of 23 or more gets a line of its own, and the
        // description starts on the next one.
        if (line.size() >= column - 1) {
            out += line + u'\n';
            line.clear();
        }
        // leftJustified() pads but does not cut. After the branch above the line is empty, so this
        // turns it into 24 spaces, the indent of a continuation line.
        line = line.leftJustified(column, u' ');
        bool first = true;
        for (const QString &word : option.description.split(u' ')) {
            // The 1 is the space before the word. A line of 70 characters takes a word of 7 (70 +
            // 1 + 7 = 78) but not one of 8. The test on first lets a word too long for any line
            // stand alone and run over, where otherwise a line holding nothing but the indent
            // would be written before it.
            if (!first && line.size() + 1 + word.size() > width) {
                out += line + u'\n';
                line = QString(column, u' ');
                // The new line holds only the indent, so the next word must go in without a space
                // before it, or it would stand one column too far right.
                first = true;
            }
            if (!first)
                line += u' ';
            line += word;
            first = false;
        }
        // The loop writes a line out only when the next word does not fit, so the last line, or
        // the only one, is still waiting here.
        out += line + u'\n';
    }
    return out;
}

// --reference, --dispersion or --collocates, with the options that go with
// each. Only one statistic at a time; they write tables, never the lines.
void parseStatisticsOptions(
    const QCommandLineParser &parser, const std::array<QCommandLineOption, 5> &names, CliOptions &options)
{
    // The names are bound by position, and all five have the same type, so the compiler cannot
    // notice a swap. The order must match the braces in the call from parseCliOptions().
    const auto &[reference, dispersion, parts, collocates, window] = names;
    // Counts the options present, not their values: a repeated --reference is still one mode,
    // while --reference with --dispersion makes two and is refused. After this check at most one
    // branch below can apply, so their order has no effect.
    const int modes = int(parser.isSet(reference)) + int(parser.isSet(dispersion)) + int(parser.isSet(collocates));
    if (modes > 1)
        throw UsageError(CliText::tr("--reference, --dispersion and --collocates go one at a time"));
    if (parser.isSet(reference)) {
        options.statistics = StatisticsMode::Keywords;
        // values() keeps each --reference in the order given, unlike value(), which gives the last
        // one. One empty path among several good ones is enough to refuse the whole command.
        options.references = parser.values(reference);
        if (options.references.contains(QStringLiteral("")))
            throw UsageError(CliText::tr("--reference takes a file or folder"));
    } else if (parser.isSet(dispersion)) {
        options.statistics = StatisticsMode::Dispersion;
    } else if (parser.isSet(collocates)) {
        options.statistics = StatisticsMode::Collocates;
        options.collocateNode = parser.value(collocates);
        if (options.collocateNode.isEmpty())
            throw UsageError(CliText::tr("--collocates takes a word"));
    }
    // Must come after the mode is settled above, since it asks which statistic was chosen. Without
    // --parts the default number of parts in the options stays as it is.
    if (parser.isSet(parts)) {
        if (options.statistics != StatisticsMode::Dispersion)
            throw UsageError(CliText::tr("--parts goes with --dispersion"));
        options.parts = boundedNumber(QStringLiteral("--parts"), parser.value(parts), 2, 100);
    }
    // Like --parts, this belongs to one statistic and is refused with any other, or with none at
    // all, instead of being quietly ignored.
    if (parser.isSet(window)) {
        if (options.statistics != StatisticsMode::Collocates)
            throw UsageError(CliText::tr("--window goes with --collocates"));
        const QString value = parser.value(window);
        // Empty pieces are kept by split(): "3,3" gives two sides, "3" gives one, "1,2,3" gives
        // three, and "3," gives "3" and an empty side that boundedNumber() refuses.
        const QStringList sides = value.split(u',');
        const QString wrong = CliText::tr("--window takes L,R: two whole numbers from 0 to 20, not both 0, "
                                          "not \"%1\"")
                                  .arg(value);
        if (sides.size() != 2)
            throw UsageError(wrong);
        // boundedNumber() would complain about one side alone, for example "x" out of "3,x". Its
        // error is swapped for the one prepared above, which states the whole rule and quotes the
        // value as typed. The left side may already be stored by then, but the exception drops the
        // options altogether.
        try {
            options.windowLeft = boundedNumber(QStringLiteral("--window"), sides[0], 0, 20);
            options.windowRight = boundedNumber(QStringLiteral("--window"), sides[1], 0, 20);
        } catch (const UsageError &) {
            throw UsageError(wrong);
        }
        // Either side may be 0 on its own: "0,5" looks only at the words after and "5,0" only at
        // those before. With both 0 there would be no neighbouring words to count.
        if (options.windowLeft == 0 && options.windowRight == 0)
            throw UsageError(wrong);
    }
    // Placed after the checks of --parts and --window, so that these two are still refused when no
    // statistic is asked for. From here on the code deals with the output format of a statistics
    // run.
    if (options.statistics == StatisticsMode::None)
        return;
    // The lines are the report's; a table of figures needs named columns.
    if (options.formatGiven && options.format == OutputFormat::Lines)
        throw UsageError(CliText::tr("--format lines has no room for statistics: use tsv, csv or json"));
    // A format named by the user is kept; only the default is replaced. So --dispersion alone
    // writes tsv, and the checks that follow in parseCliOptions() see tsv as well.
    if (!options.formatGiven)
        options.format = OutputFormat::Tsv;
}

} // namespace

// Takes the arguments without the program's name and either returns complete options or throws
// UsageError at the first problem found. The steps run from single values to combinations, so a
// bad number is reported before a clash between two options. No input file is opened or looked up
// here; file names are only stored.
CliOptions parseCliOptions(const QStringList &arguments)
{
    // The usage text is written out by hand (usageText()), so the parser's
    // own descriptions stay empty.
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringLiteral("version"));
    // An option given a value name, such as N here, takes a value; one without it, such as
    // --version above, is a plain switch. The empty second argument is the parser's description.
    const QCommandLineOption split(QStringLiteral("split"), {}, QStringLiteral("N"));
    const QCommandLineOption minLength(QStringLiteral("min-length"), {}, QStringLiteral("N"));
    const QCommandLineOption minCount(QStringLiteral("min-count"), {}, QStringLiteral("TEXT"));
    const QCommandLineOption remove(QStringLiteral("remove"), {}, QStringLiteral("FILE"));
    const QCommandLineOption ignore(QStringLiteral("ignore"), {}, QStringLiteral("FILE"));
    const QCommandLineOption db(QStringLiteral("db"), {}, QStringLiteral("PATH"));
    const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("FORMAT"));
    const QCommandLineOption store(QStringLiteral("store"), {}, QStringLiteral("STORE"));
    const QCommandLineOption glob(QStringLiteral("glob"), {}, QStringLiteral("PATTERN"));
    const QCommandLineOption quiet(QStringList { QStringLiteral("q"), QStringLiteral("quiet") });
    const QCommandLineOption bom(QStringLiteral("bom"));
    const QCommandLineOption table(QStringLiteral("table"), {}, QStringLiteral("TABLE"));
    const QCommandLineOption initShards(QStringLiteral("init-shards"));
    const QCommandLineOption shard(QStringLiteral("shard"), {}, QStringLiteral("URI"));
    const QCommandLineOption rawCells(QStringLiteral("no-spreadsheet-safe"));
    const QCommandLineOption variants(QStringLiteral("variants"));
    const QCommandLineOption reference(QStringLiteral("reference"), {}, QStringLiteral("PATH"));
    const QCommandLineOption dispersion(QStringLiteral("dispersion"));
    const QCommandLineOption parts(QStringLiteral("parts"), {}, QStringLiteral("N"));
    const QCommandLineOption collocates(QStringLiteral("collocates"), {}, QStringLiteral("WORD"));
    const QCommandLineOption window(QStringLiteral("window"), {}, QStringLiteral("L,R"));
    const QCommandLineOption memoryLimit(QStringLiteral("memory-limit"), {}, QStringLiteral("MIB"));
    const QCommandLineOption lang(QStringLiteral("lang"), {}, QStringLiteral("LANG"));

    // Kept beside textOptions with the same order and length: the entry at an index in one belongs
    // to the entry at that index in the other. The loop that applies the text options relies on
    // this, so neither list may be sorted or filtered alone.
    const std::vector<TextOptionArgument> textArguments = textOptionArguments();
    QList<QCommandLineOption> textOptions;
    for (const TextOptionArgument &argument : textArguments)
        textOptions.append(argument.valueName.isEmpty()
                ? QCommandLineOption(argument.name)
                : QCommandLineOption(argument.name, QString(), argument.valueName));

    QCommandLineParser parser;
    parser.addOptions({ help, version, split, minLength, minCount, remove, ignore, db, format, store, glob, quiet, bom,
        rawCells, variants, memoryLimit, lang });
    parser.addOptions({ reference, dispersion, parts, collocates, window });
    parser.addOptions({ table, initShards, shard });
    parser.addOptions(textOptions);
    // parse(), not process(): a usage error is this program's to report, with
    // its own exit status.
    if (!parser.parse(QStringList { QStringLiteral("lexomander-cli") } + arguments)) {
        // Several unknown options may be found at once; the first is enough for the message. Any
        // other failure, such as an option at the end without its value, is told in the words of
        // the Qt parser below.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw UsageError(CliText::tr("unknown option \"%1\"").arg(dashed(unknown.first())));
        throw UsageError(parser.errorText());
    }

    // Starts from the defaults of CliOptions. Most values below are copied only when their option
    // was given, so that an option left out does not wipe its default.
    CliOptions options;
    // main() has installed the language already (requestedCliLanguage());
    // here an unknown word is a usage error.
    if (parser.isSet(lang) && !interfaceLanguageFromCode(parser.value(lang), options.language))
        throw UsageError(CliText::tr("--lang takes %1, not \"%2\"").arg(interfaceLanguageCodes(), parser.value(lang)));
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    // Help and version win over the remaining checks: "--help --split 99" shows the help although
    // 99 is out of range, and no input file is needed. An unknown option or an unknown --lang word
    // has already been refused by this point.
    if (options.help || options.version)
        return options;
    // A repeated option: the last value counts.
    if (parser.isSet(split))
        options.split = boundedNumber(QStringLiteral("--split"), parser.value(split), 0, 20);
    if (parser.isSet(minLength))
        options.minLength = boundedNumber(QStringLiteral("--min-length"), parser.value(minLength), 1, 30);
    if (parser.isSet(minCount)) {
        // The window's box holds at most 8 characters; longer text could
        // never have been typed there, and read as a number it would only
        // overflow into the fallback.
        options.minCount = parser.value(minCount);
        if (options.minCount.size() > maxMinCountLength)
            throw UsageError(CliText::tr("--min-count takes at most %1 characters, like the window's field, not "
                                         "%2")
                                 .arg(maxMinCountLength)
                                 .arg(options.minCount.size()));
    }
    // value() gives an empty string for an option not present, so for both lists an empty path and
    // no option at all come out the same.
    options.removeFile = parser.value(remove);
    options.ignoreFile = parser.value(ignore);
    // Without the isSet() test, a run without --db would replace the default path with an empty
    // string.
    if (parser.isSet(db))
        options.db = parser.value(db);
    warnOfPasswordIn(QStringLiteral("--db"), options.db, options.warnings);
    // Remembered apart from the format itself, because "--format lines" and no --format leave the
    // same value there. parseStatisticsOptions() refuses the first and switches the second to tsv.
    options.formatGiven = parser.isSet(format);
    if (parser.isSet(format))
        options.format = oneOf<OutputFormat>(QStringLiteral("--format"), parser.value(format),
            { { u"lines", OutputFormat::Lines }, { u"tsv", OutputFormat::Tsv }, { u"json", OutputFormat::Json },
                { u"csv", OutputFormat::Csv } });
    if (parser.isSet(glob)) {
        options.glob = parser.value(glob);
        if (options.glob.isEmpty())
            throw UsageError(CliText::tr("--glob takes a file name pattern such as *.txt"));
        if (!isValidGlob(options.glob))
            throw UsageError(
                CliText::tr("--glob \"%1\" is not a valid file name pattern (an unclosed [ ?)").arg(options.glob));
    }
    options.quiet = parser.isSet(quiet);
    // The number counts MiB, and shifting by 20 turns it into bytes: 512 becomes 536870912. The
    // cast comes before the shift because in a 32-bit int 2048 << 20 would already overflow. The
    // upper bound, 1024 * 1024 MiB, is one TiB.
    if (parser.isSet(memoryLimit))
        options.memoryLimit
            = std::size_t(boundedNumber(QStringLiteral("--memory-limit"), parser.value(memoryLimit), 1, 1024 * 1024))
            << 20;
    if (parser.isSet(store))
        options.store = oneOf<StoreKind>(QStringLiteral("--store"), parser.value(store),
            { { u"sqlite", StoreKind::Sqlite }, { u"memory", StoreKind::Memory } });

    // The options are applied in the order of the table, whatever their order on the command line.
    // An option not given is skipped, so its default stays in options.text.
    for (qsizetype i = 0; i < textOptions.size(); ++i) {
        if (!parser.isSet(textOptions[i]))
            continue;
        // Unlike the helpers above, this call reports a bad value as a returned text, empty when
        // all went well, and the throw below turns it into a usage error. For a switch the value
        // passed is an empty string.
        const QString error
            = applyTextOptionArgument(textArguments[std::size_t(i)].name, parser.value(textOptions[i]), options.text);
        if (!error.isEmpty())
            throw UsageError(error);
    }

    // Has to run after --format is read and before the checks below, since it may change the
    // format to tsv. The five options go in the order parseStatisticsOptions() unpacks them.
    parseStatisticsOptions(parser, { reference, dispersion, parts, collocates, window }, options);

    options.byteOrderMark = parser.isSet(bom);
    // Looks at the format in force, not at what was typed: "--dispersion --bom" is refused because
    // the statistics step has chosen tsv, while "--dispersion --format csv --bom" passes.
    if (options.byteOrderMark && options.format != OutputFormat::Csv)
        throw UsageError(CliText::tr("--bom goes with --format csv"));
    if (parser.isSet(rawCells)) {
        if (options.format != OutputFormat::Csv)
            throw UsageError(CliText::tr("--no-spreadsheet-safe goes with --format csv"));
        options.textCells = TextCells::Raw;
    }
    options.variants = parser.isSet(variants);
    if (options.variants) {
        // Nothing switches the default format for --variants as the statistics do, so "--variants
        // book.txt" on its own is refused and needs, say, "--format json". With a statistic the
        // format is no longer lines here, so that case falls through to the next check and gets
        // its fitting message.
        if (options.format == OutputFormat::Lines)
            throw UsageError(CliText::tr("--format lines has no room for --variants: use tsv, csv or json"));
        if (options.statistics != StatisticsMode::None)
            throw UsageError(CliText::tr("--variants goes with the ranked rows, not with corpus statistics"));
        // Depends on the text options having been applied in the loop above; any earlier, the
        // encoding would still be the default and --encoding would slip through.
        if (!options.text.encoding.isSystemCodePage())
            throw UsageError(CliText::tr("--variants counts in memory, file by file, which reads files in the "
                                         "system's code page: --encoding cannot go with it"));
    }

    if (parser.isSet(table))
        options.table = oneOf<TableKind>(QStringLiteral("--table"), parser.value(table),
            { { u"words", TableKind::Words }, { u"counts", TableKind::Counts } });
    // These three checks need the store, the variants switch and the statistics mode in their
    // final state, so --table is handled after all of them.
    if (options.table == TableKind::Counts && options.store == StoreKind::Memory)
        throw UsageError(CliText::tr("--table counts writes a database table; it does not go with --store memory"));
    if (options.table == TableKind::Counts && options.variants)
        throw UsageError(CliText::tr("--variants lists the spellings of the ranked rows, not of --table counts"));
    if (options.table == TableKind::Counts && options.statistics != StatisticsMode::None)
        throw UsageError(CliText::tr("--table counts ranks the phrases; it does not go with the statistics options"));
    options.initShards = parser.isSet(initShards);
    // Each --shard counts here, in the order given, unlike the options where the last value wins.
    options.shards = parser.values(shard);
    for (const QString &address : options.shards) {
        if (!PostgresAddress::isUri(address))
            throw UsageError(CliText::tr("--shard takes a postgresql:// address"));
        // Called once per address, so two shards with passwords add two warnings. The check before
        // it has already made sure that this is an address and not a file path.
        warnOfPasswordIn(QStringLiteral("--shard"), address, options.warnings);
    }
    // The two options need each other: shards without --init-shards are refused here, and
    // --init-shards without shards a few steps below.
    if (!options.shards.isEmpty() && !options.initShards)
        throw UsageError(CliText::tr("--shard goes with --init-shards"));

    const QStringList inputs = parser.positionalArguments();
    // Preparing shards is a run of its own without input files. It returns before the input
    // checks, so input and inputs stay empty, and a caller must look at initShards before using
    // them.
    if (options.initShards) {
        // Also catches a command without --db, whose default is a local file and no server
        // address.
        if (!PostgresAddress::isUri(options.db))
            throw UsageError(CliText::tr("--init-shards prepares a PostgreSQL coordinator: give it as --db "
                                         "postgresql://..."));
        if (options.shards.isEmpty())
            throw UsageError(CliText::tr("--init-shards needs at least one --shard postgresql://..."));
        if (!inputs.isEmpty())
            throw UsageError(CliText::tr("--init-shards takes no input file"));
        return options;
    }
    if (inputs.isEmpty())
        throw UsageError(CliText::tr("no input file (use - for standard input)"));
    // Standard input is used up by the first reading, so a second "-" would have nothing left. One
    // "-" among ordinary files is accepted.
    if (inputs.count(QStringLiteral("-")) > 1)
        throw UsageError(CliText::tr("standard input (-) can be read only once"));
    options.inputs = inputs;
    // The first input is kept on its own as well; CliHost uses it to name the file in decoding
    // messages. The list cannot be empty here, so first() is valid.
    options.input = inputs.first();
    return options;
}

// Builds the whole text anew at each call, so the paragraphs come in the language installed at
// that moment; installCliLanguage() has to run before it for a translated help.
QString usageText()
{
    // One translatable text per paragraph or option, so that a translation
    // keeps its own line breaks; the text options' lines come from their
    // table. Empty lines and the example command lines are never translated.
    const QString summary = CliText::tr("Usage: lexomander-cli [OPTION]... FILE...\n"
                                        "Counts the words or phrases of FILE (- for standard input) with the same\n"
                                        "analysis and word store as Lexomander's Tools > Start, writes the ranked\n"
                                        "rows to standard output and \"Result : N\" to standard error.\n");
    const QString reading = CliText::tr("FILE is read like File > Open File reads it: a UTF-8 or UTF-16 byte-order\n"
                                        "mark decides the encoding, otherwise the system's code page (or the\n"
                                        "encoding --encoding names).\n");
    const QString documents = CliText::tr("Documents are read for their body text, one line a paragraph: a .docx,\n"
                                          ".odt or .epub holding a zip archive, a .pdf beginning with %PDF-, and any\n"
                                          ".html, .htm or .xhtml; standard error names the format read (\"Open File :\n"
                                          "book.pdf (PDF, 12 pages)\"). An encrypted, damaged or image-only PDF and a\n"
                                          "damaged zip are errors. Every other file is read as text.\n");
    const QString corpus = CliText::tr("A corpus: give any number of files and folders. A folder stands for every\n"
                                       "file under it, at any depth, whose name matches --glob (default *.txt),\n"
                                       "in path order. Links to folders are followed, each folder once; names\n"
                                       "are taken as the file system holds them, whatever their encoding. What\n"
                                       "is left out (a pipe, a device, a socket, a dangling link, a folder met\n"
                                       "again, a folder with no matching file) is named on standard error; with\n"
                                       "no file at all to count the exit status is 1.\n");
    const QString eachFile = CliText::tr("Each file is read on its own (its own byte-order mark) and\n"
                                         "its words are grouped into phrases on their own: a phrase never spans two\n"
                                         "files, and a file with no more words than the phrase size adds no phrase,\n"
                                         "as it would alone. The counts of all files are added together, so a\n"
                                         "folder counts what its files count one by one. The text options apply to\n"
                                         "every file and to both lists; --encoding applies to one input file only.\n"
                                         "A file that cannot be read is reported on standard error with its path\n"
                                         "and the run goes on (exit status 1); a file that the reading rule makes\n"
                                         "empty (a bad byte after a UTF-8 mark) adds nothing, is reported and\n"
                                         "fails the same way.\n");
    const QString regularFiles = CliText::tr("Only regular files are read: a named pipe, a device or a socket is\n"
                                             "refused at once (standard input, -, is read whatever it is).\n");
    const QString pieces = CliText::tr("Text files are read a piece at a time with every store (standard input,\n"
                                       "a named --encoding and documents are read whole first), and with --store\n"
                                       "memory counted in parallel on all cores: memory grows with the number of\n"
                                       "distinct phrases, not with the size of the text; the result is the same\n"
                                       "as one file after another. A single word is as long as the text makes\n"
                                       "it: an unclosed \" runs to the end of its file.\n");
    const QString progress = CliText::tr("While a corpus is counted, a progress line on standard error shows files,\n"
                                         "bytes, phrases per second and the time left, when standard error is a\n"
                                         "terminal.\n");
    // The ranges here are copies of the bounds that parseCliOptions() passes to boundedNumber() (0
    // to 20, 1 to 30), and nothing ties the two together. A changed bound must be changed in this
    // text as well.
    const QString basicUsage
        = CliText::tr("  --split N             phrase size: words per phrase, 0 to 20 (default 1;\n"
                      "                        0 and 1 both count single words)\n"
                      "  --min-length N        shortest phrase kept, in UTF-16 code units,\n"
                      "                        1 to 30 (default 1)\n"
                      "  --min-count TEXT      least count shown, read like the window's field:\n"
                      "                        at most 8 characters, decimal or $hex; other\n"
                      "                        text means 1; longer text is a usage error\n"
                      "                        (default 1)\n"
                      "  --remove FILE         cut every line of FILE out of every phrase,\n"
                      "                        ignoring case (the remove list)\n"
                      "  --ignore FILE         drop phrases equal to a line of FILE, ignoring\n"
                      "                        ASCII case and outer spaces (the ignore list)\n");
    const QString dbUsage = CliText::tr("  --db PATH             database file (default Lexomander.mdb in the\n"
                                        "                        current directory; created when missing; its\n"
                                        "                        table words is emptied and refilled)\n"
                                        "  --db postgresql://USER@HOST/DB\n"
                                        "                        count on a PostgreSQL server instead (also\n"
                                        "                        postgres://; any libpq URI): table words is\n"
                                        "                        created when missing, the pass holds it in one\n"
                                        "                        transaction; the database must be UTF8, and a\n"
                                        "                        text with an unpaired surrogate is refused.\n"
                                        "                        The password comes from the file PGPASSFILE\n"
                                        "                        names (default ~/.pgpass), from PGPASSWORD, or\n"
                                        "                        from the address (USER:PASSWORD@HOST, with\n"
                                        "                        / @ : ? # % percent-encoded), which every user\n"
                                        "                        of the machine sees in the process list: a\n"
                                        "                        warning says so. No message shows a password\n");
    const QString storeUsage = CliText::tr("  --store sqlite|memory count in the database (default) or in memory,\n"
                                           "                        with the same result and no database\n");
    const QString memoryUsage = CliText::tr("  --memory-limit MIB    what the in-memory counts (--store memory,\n"
                                            "                        --table counts) may take, default 512: past it\n"
                                            "                        they go to a private folder in the temporary\n"
                                            "                        folder (TMPDIR), removed at the end, and are\n"
                                            "                        merged back, with the same result\n");
    const QString tableUsage = CliText::tr("  --table words|counts  the table a pass fills: words (default), one row\n"
                                           "                        per occurrence (wf_id, wf_word), for programs\n"
                                           "                        that read the occurrences; or counts: the\n"
                                           "                        corpus is counted in memory on every core, as\n"
                                           "                        --store memory does, and one row per distinct\n"
                                           "                        phrase (wf_word, wf_count) goes to table\n"
                                           "                        word_counts, the ranking summing wf_count:\n"
                                           "                        the same ranked rows, far fewer rows to send\n"
                                           "                        and store (words is left as it is)\n");
    const QString shardUsage = CliText::tr("  --init-shards --shard postgresql://SHARD/DB [--shard ...]\n"
                                           "                        with --db postgresql://COORDINATOR/DB and no\n"
                                           "                        input: prepare the coordinator with\n"
                                           "                        postgres_fdw (a foreign server and user mapping\n"
                                           "                        per shard, words and word_counts partitioned by\n"
                                           "                        hash of wf_word, one partition per shard);\n"
                                           "                        passes on the coordinator then count across the\n"
                                           "                        shards with the same output. Run again, it\n"
                                           "                        changes nothing and says so\n");
    const QString formatUsage
        = CliText::tr("  --format lines|tsv|json|csv\n"
                      "                        lines (default): exactly the lines File > Export\n"
                      "                          Result writes, \"- 1 - _ phrase,count\", CR LF,\n"
                      "                          in the system's code page\n"
                      "                        tsv: phrase TAB count LF in UTF-8, with \\, TAB,\n"
                      "                          CR and LF in a phrase written as \\\\ \\t \\r \\n\n"
                      "                        json: a UTF-8 array of {\"phrase\": ..., \"count\": N}\n"
                      "                        csv: for spreadsheets, RFC 4180 in UTF-8, CR LF:\n"
                      "                          a header row, then rank, phrase, count and\n"
                      "                          share of tokens (percent of the rows stored,\n"
                      "                          two decimals); written when the analysis ends.\n"
                      "                          A phrase that begins with = + - @, a tab or a\n"
                      "                          CR gets a leading ' so that a spreadsheet\n"
                      "                          shows it as text rather than running it as a\n"
                      "                          formula; numbers are never changed\n");
    const QString csvUsage = CliText::tr("  --bom                 with --format csv: begin with a UTF-8 byte-order\n"
                                         "                        mark, which some spreadsheets need to read\n"
                                         "                        Persian or Arabic correctly (none by default)\n"
                                         "  --no-spreadsheet-safe with --format csv: write every phrase as it is,\n"
                                         "                        for programs that read the file (tsv and json\n"
                                         "                        are always as they are)\n");
    const QString variantsUsage
        = CliText::tr("  --variants            with tsv, csv or json: every row also lists the\n"
                      "                        spellings counted into it, as they stand in the\n"
                      "                        text (separators shown as one space), each with\n"
                      "                        its count, most frequent first: a last column\n"
                      "                        spelling:count|spelling:count (csv header\n"
                      "                        \"spellings\"), or a json array \"spellings\" of\n"
                      "                        {\"spelling\", \"count\"}; their counts add up to\n"
                      "                        the row's. Counted in memory, whatever --store\n"
                      "                        says. Useful with text options and --stem\n");
    const QString folderUsage
        = CliText::tr("  --glob PATTERN        names of the files read from folders, with * ? [..]\n"
                      "                        wildcards, case-sensitive (default *.txt)\n"
                      "  -q, --quiet           no progress line and no \"Open File :\" lines\n");
    const QString langUsage = CliText::tr("  --lang en|fa|ar       language of --help and of the messages on standard\n"
                                          "                        error (default en, whatever the system's locale);\n"
                                          "                        the rows, the formats and \"Result : N\" stay as\n"
                                          "                        they are, in English with ASCII digits\n");
    const QString aboutUsage = CliText::tr("  -h, --help            show this text\n"
                                           "      --version         show the program's version\n");
    const QString statisticsHeading
        = CliText::tr("Corpus statistics (one at a time; each writes a table in tsv, the\n"
                      "default here, csv or json; --format lines is refused; the tokens are\n"
                      "the phrases the analysis stores, after the lists, --min-length and the\n"
                      "text options, before --min-count; every file is counted on its own by\n"
                      "the analysis, text options included, in memory: no database is used):\n");
    const QString referenceUsage
        = CliText::tr("  --reference PATH      keywords: count FILE... and the reference corpus\n"
                      "                        PATH (repeat it for more files and folders) with\n"
                      "                        the same settings; one row per phrase counted at\n"
                      "                        least --min-count times in FILE... (with 0, also\n"
                      "                        the phrases only the reference holds): phrase,\n"
                      "                        count, reference_count, keyness (signed\n"
                      "                        log-likelihood), log_ratio (log2, a zero count\n"
                      "                        taken as 0.5), pct_diff (inf when the reference\n"
                      "                        lacks it) and p (chi-square, 1 degree of\n"
                      "                        freedom), by keyness descending\n");
    // The 2 to 100 parts and the 0 to 20 words a side repeat the bounds used in
    // parseStatisticsOptions() and must follow them when they change.
    const QString statisticsUsage
        = CliText::tr("  --dispersion          the ranked rows with range, juilland_d and dp\n"
                      "                        over the parts: each file with several files,\n"
                      "                        --parts N equal parts of the stored phrases of\n"
                      "                        one file\n"
                      "  --parts N             with --dispersion: 2 to 100 (default 10)\n"
                      "  --collocates WORD     the words near WORD (as the single-word analysis\n"
                      "                        stores it), within one file: collocate, O, left,\n"
                      "                        right, f, expected, MI, t and logDice, for every\n"
                      "                        word found at least --min-count times, by O\n"
                      "                        descending; single words always (--split is\n"
                      "                        ignored, and a note says so)\n"
                      "  --window L,R          with --collocates: words before and after WORD,\n"
                      "                        each 0 to 20, not both 0 (default 5,5)\n");
    const QString textOptionsHeading
        = CliText::tr("Text options (at their defaults the text is counted exactly as it is;\n"
                      "any other setting is named on standard error before the count):\n");
    const QString stopping = CliText::tr("Ctrl+C stops the analysis early, also between two pieces of a file: the\n"
                                         "phrases counted so far are shown, and the exit status is 130. With\n"
                                         "--store memory a corpus shows the files read whole by then (and the\n"
                                         "file being read, unless it has a UTF-8 mark, whose end alone tells\n"
                                         "whether it counts).\n");
    const QString exitUsage = CliText::tr("Exit status: 0 done, 1 failure (one line on standard error) or a file\n"
                                          "that could not be read, 2 usage error, 130 stopped by Ctrl+C.\n");
    // The quotes round *.md belong to the example: without them the shell could expand the pattern
    // itself, and --glob would get a file name instead.
    const QString examples = QStringLiteral("  lexomander-cli --split 2 --min-count 3 --format tsv book.txt\n"
                                            "  lexomander-cli --store memory --glob '*.md' notes/ drafts/ extra.txt\n"
                                            "  lexomander-cli --reference corpus/ --format csv novel.txt\n"
                                            "  lexomander-cli --collocates book --window 3,3 novel.txt\n");
    // Each paragraph ends with its own line break, so one more makes exactly one empty line.
    const QString gap = QStringLiteral("\n");
    // This expression alone sets the order of the help; the order of the constants above has no
    // effect. A new paragraph shows up only once it is added here, and it must end with a line
    // break or the next one runs on in the same line.
    return summary + gap + reading + documents + gap + corpus + eachFile + regularFiles + pieces + progress + gap
        + CliText::tr("Options:\n") + basicUsage + dbUsage + storeUsage + memoryUsage + tableUsage + shardUsage
        + formatUsage + csvUsage + variantsUsage + folderUsage + langUsage + aboutUsage + gap + statisticsHeading
        + referenceUsage + statisticsUsage + gap + textOptionsHeading + textOptionsUsage() + gap + stopping + gap
        + exitUsage + gap + CliText::tr("Examples:\n") + examples;
}

QString versionText()
{
    // The version is joined to the name by the compiler, so LEXO_VERSION has to be a string
    // literal and not a number or a variable. The text is not passed through tr(), which keeps it
    // the same in each language for scripts that read it.
    return QStringLiteral("lexomander-cli " LEXO_VERSION);
}

} // namespace lexo::cli
