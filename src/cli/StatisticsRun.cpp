/*
 * Counts the tokens of a corpus in memory and turns them into one of three tables: keywords
 * against a reference corpus, dispersion over parts, or the collocates of a word. runStatistics
 * counts the target first, picks the table by options.statistics, and writes it to standard output
 * only when nothing stopped or refused the run. Notices go to the error output, so standard output
 * carries the table alone. Failures are thrown, while a stop and a usage error travel back through
 * the stopped and exitStatus references.
 */
#include "cli/StatisticsRun.h"

#include "cli/CliText.h"
#include "cli/InputText.h"
#include "engine/AnalysisPass.h"
#include "engine/CollocateNode.h"
#include "engine/CorpusTokens.h"
#include "engine/StatisticsColumns.h"
#include "lists/CorpusFiles.h"
#include "store/MemoryWordStore.h"
#include "text/Failure.h"
#include "text/StringRules.h"

#include <csignal>
#include <cstdio>

namespace lexo::cli {

namespace {

QString corpusName(const QStringList &inputs)
{
    return listText(inputs);
}

// Every file of inputs through the pass, one after another. Returns false
// when stop ended the count.
bool countTokens(const QStringList &inputs, const CliOptions &options, const PassSettings &settings,
    const std::atomic_bool &stop, CorpusTokens &tokens, ErrorOutput &err)
{
    // Standard input, single files and folders all come back as one list of files, which the loop
    // below reads in order.
    const CorpusFiles corpus = findCorpusFiles(inputs, options.glob);
    // A statistic over part of a corpus would pass for the whole: a folder
    // that cannot be listed ends the run.
    if (!corpus.problems.isEmpty())
        throw Failure(corpus.problems.first());
    for (const QString &notice : corpus.notices)
        err.line(QStringLiteral("lexomander-cli: ") + notice);
    for (const FilePath &file : corpus.files) {
        const QString content = readInputContent(file, options.text.encoding, options.quiet, err);
        const QString name = file.isStandardInput() ? QStringLiteral("standard input") : file.text();
        // addText gives false once stop ends it. The tokens gathered so far stay in the caller's
        // object, which must then not be used for a table.
        if (!tokens.addText(name, content, settings, options.minLength, stop))
            return false;
    }
    return true;
}

enum class CorpusRole { Target, Reference };

// Throws when the corpus counted to zero tokens. It may run only after a complete count, since a
// stopped one can be empty for no fault of the input.
void requireTokens(const CorpusTokens &tokens, CorpusRole role, const QStringList &inputs)
{
    if (tokens.tokens() != 0)
        return;
    throw Failure((role == CorpusRole::Target
            ? CliText::tr("The target \"%1\" holds no tokens: nothing in it is counted with these settings")
            : CliText::tr("The reference \"%1\" holds no tokens: nothing in it is counted with these settings"))
                      .arg(corpusName(inputs)));
}

// Tsv is also the result for Lines, so every value of OutputFormat has an answer.
StatisticsFormat statisticsFormat(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Csv:
        return StatisticsFormat::Csv;
    case OutputFormat::Json:
        return StatisticsFormat::Json;
    case OutputFormat::Tsv:
    case OutputFormat::Lines: // refused when the options are read
        break;
    }
    return StatisticsFormat::Tsv;
}

// Counts the references with the same settings as the target, so that both sides are cut into
// phrases alike. On a stop it sets stopped and returns an empty table, which the caller must not
// write.
StatisticsTable keywords(const CliOptions &options, const PassSettings &settings, const std::atomic_bool &stop,
    const CorpusTokens &target, bool &stopped, ErrorOutput &err)
{
    CorpusTokens reference;
    stopped = !countTokens(options.references, options, settings, stop, reference, err);
    if (stopped)
        return {};
    requireTokens(reference, CorpusRole::Reference, options.references);
    return keywordsTable(keywordRows(target, reference, readInteger(options.minCount, 1)));
}

// Needs the finished target: the parts are made from it first, and the counts are then ranked
// through a temporary store.
StatisticsTable dispersion(const CliOptions &options, const CorpusTokens &target)
{
    const DispersionParts parts(target, options.parts);
    // Parts without tokens do not count here, so a very short text can fail even when
    // options.parts asks for many.
    if (parts.partCount() < 2)
        throw Failure(CliText::tr("\"%1\" gives %2 part with tokens; dispersion needs at least 2")
                          .arg(corpusName(options.inputs))
                          .arg(parts.partCount()));
    // The ranked rows as the memory store ranks them, each with its
    // dispersion over the parts.
    MemoryWordStore counts;
    // Phrases are numbered from 0 without gaps, so the loop visits each distinct phrase once with
    // its full count.
    for (qint32 number = 0; number < qint32(target.distinctPhrases()); ++number)
        counts.add(target.phrase(number), quint32(target.count(number)));
    std::vector<DispersionRow> rows;
    counts.forEachRankedRow(readInteger(options.minCount, 1), [&](QStringView phrase, quint32 count) {
        // The store hands back only text and count. The phrase's number in target, which the
        // measures are kept under, is looked up again from the text.
        const QString text = phrase.toString();
        rows.push_back(DispersionRow { text, qint64(count), parts.measuresOf(target.numberOf(text)) });
    });
    return dispersionTable(rows, options.format == OutputFormat::Csv, target.tokens());
}

// Sets exitStatus to 2 and returns an empty table when the argument is not a single word;
// otherwise leaves exitStatus alone.
StatisticsTable collocates(const CliOptions &options, const PassSettings &settings, const CorpusTokens &target,
    int &exitStatus, ErrorOutput &err)
{
    // The word is prepared with the settings and minimum length the corpus was counted with. The
    // lookup below uses node.phrase, the prepared form, and not the word as typed.
    const CollocateNode node = collocateNodeOf(options.collocateNode, settings, options.minLength);
    if (node.outcome == CollocateNode::Outcome::NotOneWord) {
        err.line(QStringLiteral("lexomander-cli: ")
            + CliText::tr("--collocates takes one word, not \"%1\"").arg(options.collocateNode));
        exitStatus = 2;
        return {};
    }
    if (node.outcome == CollocateNode::Outcome::Dropped)
        throw Failure(CliText::tr("\"%1\" is never counted: the lists, the punctuation strip or --min-length "
                                  "drop it")
                          .arg(options.collocateNode));
    const qint32 number = target.numberOf(node.phrase);
    // A negative number means the word is absent. That is only a notice: the table is still built
    // and the status stays 0.
    if (number < 0)
        err.line(QStringLiteral("lexomander-cli: ")
            + CliText::tr("\"%1\" does not occur in \"%2\"").arg(node.phrase, corpusName(options.inputs)));
    return collocatesTable(collocateRows(
        target, number, CollocateWindow { options.windowLeft, options.windowRight }, readInteger(options.minCount, 1)));
}

} // namespace

int runStatistics(
    const CliOptions &options, const PassSettings &passSettings, const std::atomic_bool &stop, ErrorOutput &err)
{
    // A copy, because collocates change the split number and the caller's settings are const.
    PassSettings settings = passSettings;
    if (options.statistics == StatisticsMode::Collocates) {
        // Collocates are single words, whatever the phrase size.
        if (options.split > 1)
            err.line(QStringLiteral("lexomander-cli: ")
                + CliText::tr("--collocates counts single words: --split %1 is ignored").arg(options.split));
        settings.splitNumber = 1;
    }
    // The value is compared with that of a default-built CliOptions, so the notice appears only
    // when parts differs from the default.
    if (options.statistics == StatisticsMode::Dispersion && options.inputs.size() > 1
        && options.parts != CliOptions().parts)
        err.line(QStringLiteral("lexomander-cli: ")
            + CliText::tr("with several inputs each file is one part: --parts is ignored"));

    CorpusTokens target;
    // An empty target fails here, before any reference file is read. After a stop the check is
    // skipped.
    bool stopped = !countTokens(options.inputs, options, settings, stop, target, err);
    if (!stopped)
        requireTokens(target, CorpusRole::Target, options.inputs);
    StatisticsTable table;
    int exitStatus = 0;
    if (!stopped) {
        switch (options.statistics) {
        case StatisticsMode::Keywords:
            // This can set stopped as well, while the reference is counted, which is why stopped
            // is tested again after the switch.
            table = keywords(options, settings, stop, target, stopped, err);
            break;
        case StatisticsMode::Dispersion:
            table = dispersion(options, target);
            break;
        case StatisticsMode::Collocates:
            table = collocates(options, settings, target, exitStatus, err);
            break;
        case StatisticsMode::None:
            break;
        }
    }
    if (stopped) {
        // A statistic of part of a corpus would pass for the whole one.
        err.line(threadTerminatedText());
        // The shell's convention for an interrupted program: 130 where SIGINT is 2.
        return 128 + SIGINT;
    }
    // Leaves before anything is written, so a usage error keeps standard output empty.
    if (exitStatus != 0)
        return exitStatus;

    // The whole table is encoded before the first byte goes out, so a failure while building it
    // leaves no partial output. The textCells choice applies to CSV only; other formats get Raw.
    const QByteArray bytes = encodeStatisticsTable(table, statisticsFormat(options.format), options.byteOrderMark,
        options.format == OutputFormat::Csv ? options.textCells : TextCells::Raw);
    // fwrite may only fill the C library's buffer, so a full disk or closed pipe can show first at
    // fflush. Without that check the run would report success for a lost result.
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size())
        || std::fflush(stdout) != 0 || std::ferror(stdout))
        throw Failure(CliText::tr("Cannot write the result to standard output"));
    err.line(QStringLiteral("Result : %1").arg(table.rows.size()));
    return 0;
}

} // namespace lexo::cli
