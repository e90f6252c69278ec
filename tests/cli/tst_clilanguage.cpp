#include "CliProcess.h"
#include "cli/CliLanguage.h"
#include "cli/CliOptions.h"
#include "cli/CorpusProgress.h"
#include "engine/WordStemmer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The Latin words a Persian or Arabic text of the companion may hold: names
// a user types or a program reads, which stay as they are in every language.
// Option names (--split, -q), the program's name, quotes that hold nothing but
// ASCII (the fixed lines "Result : N" and "Open File : ...", literal keys),
// escapes (\t) and the example command lines are taken out before the words
// are looked at.
QSet<QString> untranslatedWords()
{
    const char *const written[] = {
        // the program and its default database file
        "Lexomander mdb",
        // the placeholders of the option column, as the user replaces them
        "FILE PATH N TEXT MIB URI WORD L R PATTERN LANGUAGE NAME USER HOST DB PASSWORD SHARD COORDINATOR",
        // file formats, encodings and the bytes that end a line
        "UTF UTF8 ASCII PDF pdf docx odt epub html htm xhtml zip txt csv tsv json lines RFC CR LF TAB hex",
        "windows ISO CP864 CP720 LE BE MiB",
        // the values of the options
        "sqlite memory words counts none persian arabic yeh heh keep remove space groups sliding en fa ar",
        "system auto",
        // names of tables, columns and json keys, which programs read
        "wf_id wf_word wf_count word_counts phrase count spelling spellings reference_count keyness log_ratio",
        "pct_diff p inf log2 range juilland_d dp collocate O left right f expected MI t logDice",
        // other programs, libraries, files and variables of the system
        "PostgreSQL postgres postgresql libpq postgres_fdw pgpass PGPASSFILE PGPASSWORD TMPDIR ps Snowball",
        "libstemmer stopwords iso Ctrl C",
        // --fold-case's example: the letters it folds
        "ss",
    };
    QSet<QString> words;
    for (const char *group : written)
        for (const QString &word : QString::fromLatin1(group).split(u' '))
            words.insert(word);
    // --stem's values, listed in its help line
    for (const QString &stemmer : lexo::WordStemmer::algorithms())
        words.insert(stemmer);
    return words;
}

// The Latin words of a line that are not on the list.
QStringList englishWordsIn(QString line, const QSet<QString> &allowed)
{
    static const QRegularExpression example(QStringLiteral("^\\s+lexomander-cli "));
    if (example.match(line).hasMatch())
        return {};
    static const QRegularExpression options(QStringLiteral("(?<![A-Za-z0-9])--?[a-z][a-z0-9-]*"));
    static const QRegularExpression asciiQuotes(QStringLiteral("«[\\x20-\\x7e]*»|\"[\\x20-\\x7e]*?\""));
    static const QRegularExpression escape(QStringLiteral("\\\\[a-z]"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z][A-Za-z0-9_]*"));
    line.replace(QStringLiteral("lexomander-cli"), QStringLiteral(" "));
    line.replace(asciiQuotes, QStringLiteral(" "));
    line.replace(options, QStringLiteral(" "));
    line.replace(escape, QStringLiteral(" "));
    QStringList english;
    for (auto it = latinWord.globalMatch(line); it.hasNext();) {
        const QString word = it.next().captured();
        if (!allowed.contains(word))
            english.append(word);
    }
    return english;
}

// The lines of text that hold a word of English.
QStringList linesWithEnglish(const QString &text)
{
    const QSet<QString> allowed = untranslatedWords();
    QStringList found;
    for (const QString &line : text.split(u'\n'))
        if (const QStringList words = englishWordsIn(line, allowed); !words.isEmpty())
            found.append(line + QStringLiteral("   <- ") + words.join(u' '));
    return found;
}

// The messages of one of the companion's catalogues: source and translation.
struct CatalogueEntry
{
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished"... or empty
};

QList<CatalogueEntry> catalogue(const QString &code)
{
    QFile file(QStringLiteral(LEXO_TRANSLATIONS_DIR "/lexomander-cli_") + code + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            entries.append(CatalogueEntry {});
        } else if (xml.name() == u"source" && !entries.isEmpty()) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !entries.isEmpty()) {
            entries.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    return entries;
}

// The place markers of a text (%1, %L2 counted as %2), in order of number.
QStringList placeMarkers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?([1-9])"));
    QStringList markers;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        markers.append(it.next().captured(1));
    markers.sort();
    return markers;
}

} // namespace

// lexomander-cli --lang: the help and the messages follow it, the rows and
// the machine formats never do, and without it the companion is English
// whatever the system's locale.
class TestCliLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsAreTheSameInEveryLanguage_data();
    void rowsAreTheSameInEveryLanguage();
    void helpAndErrorsFollowTheLanguage_data();
    void helpAndErrorsFollowTheLanguage();
    void usageErrorsAreTranslated_data();
    void usageErrorsAreTranslated();
    void unknownLanguageIsAUsageError();
    void englishHelpIsTheSourceText();
    void wholeHelpIsTranslated_data();
    void wholeHelpIsTranslated();
    void everyUsageErrorIsTranslated_data();
    void everyUsageErrorIsTranslated();
    void otherMessagesAreTranslated_data();
    void otherMessagesAreTranslated();
    void writeFailureIsTranslated_data();
    void writeFailureIsTranslated();
    void cataloguesAreComplete_data();
    void cataloguesAreComplete();
    // Last: it installs a translation into this process.
    void progressLineFollowsTheLanguage();

private:
    Run run(const QStringList &arguments, const QStringList &environment = {})
    {
        return runCli(m_dir.path(), arguments, QByteArray(), environment);
    }
    QTemporaryDir m_dir;
};

void TestCliLanguage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile text(m_dir.filePath(QStringLiteral("text.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // Persian and English words, digits of three scripts, and a phrase a
    // spreadsheet would read as a formula.
    text.write("\xEF\xBB\xBF"
               "کتاب کتاب خانه ۱۲ ١٢ 12 book book =SUM(A1) کتاب\n");
    text.close();
    QFile empty(m_dir.filePath(QStringLiteral("empty.txt")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    // More distinct words than 1 MiB of counts holds in memory.
    QFile many(m_dir.filePath(QStringLiteral("many.txt")));
    QVERIFY(many.open(QIODevice::WriteOnly));
    for (int i = 0; i < 60000; ++i)
        many.write("w" + QByteArray::number(i) + ' ');
}

void TestCliLanguage::rowsAreTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("format");
    for (const char *format : { "lines", "tsv", "csv", "json" })
        QTest::newRow(format) << QString::fromLatin1(format);
}

void TestCliLanguage::rowsAreTheSameInEveryLanguage()
{
    QFETCH(QString, format);
    const QStringList arguments = { QStringLiteral("--store"), QStringLiteral("memory"), QStringLiteral("--format"),
        format, QStringLiteral("--split"), QStringLiteral("2"), QStringLiteral("text.txt") };
    const Run english = run(arguments);
    QCOMPARE(english.exitCode, 0);
    QVERIFY(!english.out.isEmpty());
    QVERIFY(english.err.contains("Result : "));
    for (const char *code : { "en", "fa", "ar" }) {
        const Run other = run(QStringList { QStringLiteral("--lang"), QString::fromLatin1(code) } + arguments);
        QCOMPARE(other.exitCode, 0);
        QCOMPARE(other.out, english.out);
        // The fixed line that scripts read stays as it is.
        QCOMPARE(other.err, english.err);
    }
}

void TestCliLanguage::helpAndErrorsFollowTheLanguage_data()
{
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("helpBegins");
    QTest::addColumn<QString>("error");
    const QString englishError
        = QStringLiteral("lexomander-cli: --split takes a whole number from 0 to 20, not \"99\"");
    QTest::newRow("default") << QStringList() << QStringList() << QStringLiteral("Usage: lexomander-cli")
                             << englishError;
    // The system's locale alone changes nothing.
    QTest::newRow("Persian locale") << QStringList()
                                    << QStringList { QStringLiteral("LC_ALL=fa_IR.UTF-8"),
                                           QStringLiteral("LANG=fa_IR.UTF-8"), QStringLiteral("LANGUAGE=fa") }
                                    << QStringLiteral("Usage: lexomander-cli") << englishError;
    QTest::newRow("en") << QStringList { QStringLiteral("--lang"), QStringLiteral("en") } << QStringList()
                        << QStringLiteral("Usage: lexomander-cli") << englishError;
    QTest::newRow("fa")
        << QStringList { QStringLiteral("--lang=fa") } << QStringList() << QStringLiteral("کاربرد: lexomander-cli")
        << QStringLiteral(
               "lexomander-cli: --split یک عدد صحیح از 0 تا 20 می‌پذیرد، نه «99»");
    QTest::newRow("ar") << QStringList { QStringLiteral("--lang"), QStringLiteral("ar") } << QStringList()
                        << QStringLiteral("الاستخدام: lexomander-cli")
                        << QStringLiteral("lexomander-cli: يقبل --split عددًا صحيحًا من 0 إلى 20، لا «99»");
}

void TestCliLanguage::helpAndErrorsFollowTheLanguage()
{
    QFETCH(QStringList, language);
    QFETCH(QStringList, environment);
    QFETCH(QString, helpBegins);
    QFETCH(QString, error);
    const Run help = run(language + QStringList { QStringLiteral("--help") }, environment);
    QCOMPARE(help.exitCode, 0);
    const QString helpText = QString::fromUtf8(help.out);
    QVERIFY2(helpText.startsWith(helpBegins), qPrintable(helpText.left(80)));
    // Option names stay as they are.
    for (const char *option : { "--split N", "--lang en|fa|ar", "--format lines|tsv|json|csv" })
        QVERIFY2(helpText.contains(QLatin1String(option)), option);
    // The translated options' descriptions are all in the language.
    const bool english = helpBegins.startsWith(u"Usage");
    for (const char *description :
        { "phrase size: words per phrase", "(the ignore list)", "with the same result and no database",
            "for programs that read the file", "wildcards, case-sensitive", "show this text", "language of --help",
            "with --dispersion: 2 to 100", "each 0 to 20, not both 0", "2 usage error", "Examples:" })
        QVERIFY2(helpText.contains(QLatin1String(description)) == english, description);

    const Run wrong
        = run(language + QStringList { QStringLiteral("--split"), QStringLiteral("99"), QStringLiteral("text.txt") },
            environment);
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY2(QString::fromUtf8(wrong.err).startsWith(error + u'\n'), wrong.err.left(120).constData());
    QVERIFY(wrong.out.isEmpty());
}

void TestCliLanguage::usageErrorsAreTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("fa bom") << QStringList { QStringLiteral("--lang"), QStringLiteral("fa"), QStringLiteral("--bom"),
        QStringLiteral("text.txt") }
                            << QStringLiteral("--bom همراه --format csv به کار می‌رود");
    QTest::newRow("ar stdin twice") << QStringList { QStringLiteral("--lang"), QStringLiteral("ar"),
        QStringLiteral("-"), QStringLiteral("-") }
                                    << QStringLiteral("لا يُقرأ الدخل القياسي (-) إلا مرة واحدة");
    QTest::newRow("fa unknown option") << QStringList { QStringLiteral("--lang"), QStringLiteral("fa"),
        QStringLiteral("--nope"), QStringLiteral("text.txt") }
                                       << QStringLiteral("گزینهٔ ناشناخته «--nope»");
    QTest::newRow("fa encoding of a corpus")
        << QStringList { QStringLiteral("--lang"), QStringLiteral("fa"), QStringLiteral("--encoding"),
               QStringLiteral("UTF-8"), QStringLiteral("text.txt"), QStringLiteral("text.txt") }
        << QStringLiteral("--encoding تنها برای یک پرونده ورودی است، نه برای یک پوشه یا چند ورودی");
    // A list of values with the language's comma.
    QTest::newRow("fa one of three values")
        << QStringList { QStringLiteral("--lang"), QStringLiteral("fa"), QStringLiteral("--normalize"),
               QStringLiteral("latin"), QStringLiteral("text.txt") }
        << QStringLiteral("--normalize یکی از none، persian یا arabic را می‌پذیرد، نه «latin»");
    // The last --lang counts, and a known one before it tells the error.
    QTest::newRow("fa then an unknown language")
        << QStringList { QStringLiteral("--lang"), QStringLiteral("fa"), QStringLiteral("--lang"), QStringLiteral("de"),
               QStringLiteral("text.txt") }
        << QStringLiteral("--lang یکی از en|fa|ar را می‌پذیرد، نه «de»");
    QTest::newRow("ar no input") << QStringList { QStringLiteral("--lang"), QStringLiteral("ar") }
                                 << QStringLiteral("لم يُعطَ ملف للدخل (استعمل - للدخل القياسي)");
}

void TestCliLanguage::usageErrorsAreTranslated()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(QString::fromUtf8(r.err).startsWith(QStringLiteral("lexomander-cli: ") + error + u'\n'),
        r.err.left(160).constData());
}

void TestCliLanguage::unknownLanguageIsAUsageError()
{
    for (const char *code : { "de", "FA", "" }) {
        const Run r = run({ QStringLiteral("--lang"), QString::fromLatin1(code), QStringLiteral("text.txt") });
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith(QByteArray("lexomander-cli: --lang takes en|fa|ar, not \"") + code + "\"\n"),
            r.err.left(120).constData());
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Lexomander.mdb"))));
    }
}

void TestCliLanguage::englishHelpIsTheSourceText()
{
    // No translator in this process: usageText() is made of the source
    // texts alone.
    const QByteArray source = lexo::cli::usageText().toUtf8();
    for (const QStringList &language :
        { QStringList(), QStringList { QStringLiteral("--lang"), QStringLiteral("en") } })
        for (const QStringList &environment :
            { QStringList(), QStringList { QStringLiteral("LC_ALL=fa_IR.UTF-8"), QStringLiteral("LANGUAGE=fa") } }) {
            const Run help = run(language + QStringList { QStringLiteral("--help") }, environment);
            QCOMPARE(help.exitCode, 0);
            QCOMPARE(help.out, source);
        }
    // Every paragraph the catalogue holds is in it, as it is written there:
    // the catalogue and the program have the same texts.
    const QList<CatalogueEntry> entries = catalogue(QStringLiteral("fa"));
    QVERIFY(!entries.isEmpty());
    const QString help = QString::fromUtf8(source);
    int paragraphs = 0;
    for (const CatalogueEntry &entry : entries)
        if (entry.source.endsWith(u'\n')) {
            ++paragraphs;
            QVERIFY2(help.contains(entry.source), qPrintable(entry.source.left(80)));
        }
    QVERIFY(paragraphs > 0);
}

void TestCliLanguage::wholeHelpIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("fa") << QStringLiteral("fa");
    QTest::newRow("ar") << QStringLiteral("ar");
}

void TestCliLanguage::wholeHelpIsTranslated()
{
    QFETCH(QString, code);
    const Run help = run({ QStringLiteral("--lang"), code, QStringLiteral("--help") });
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    const QStringList english = linesWithEnglish(text);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    // Each translated paragraph is there whole, with its own line breaks.
    for (const CatalogueEntry &entry : catalogue(code))
        if (entry.source.endsWith(u'\n'))
            QVERIFY2(text.contains(entry.translation), qPrintable(entry.translation.left(80)));
    // The option column stays where it is typed, at the left.
    for (const char *option : { "  --split N ", "  --db PATH ", "  --format lines|tsv|json|csv\n",
             "  --normalize none|persian|arabic\n", "  --encoding NAME|auto  ", "  -q, --quiet " })
        QVERIFY2(text.contains(QString::fromUtf8(option)), option);
    // The examples are command lines, the same in every language.
    QVERIFY(text.endsWith(QStringLiteral("  lexomander-cli --collocates book --window 3,3 novel.txt\n")));
}

void TestCliLanguage::everyUsageErrorIsTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    const auto row = [](const char *name, const QStringList &arguments) { QTest::newRow(name) << arguments; };
    const QString text = QStringLiteral("text.txt");
    const QString pg = QStringLiteral("postgresql://user@localhost/db");
    row("number out of range", { QStringLiteral("--split"), QStringLiteral("21"), text });
    row("unknown word", { QStringLiteral("--store"), QStringLiteral("disk"), text });
    row("unknown option", { QStringLiteral("--nope"), text });
    row("missing value", { text, QStringLiteral("--split") });
    row("value of a switch", { QStringLiteral("--bom=yes"), text });
    row("no input", {});
    row("standard input twice", { QStringLiteral("-"), QStringLiteral("-") });
    row("min-count too long", { QStringLiteral("--min-count"), QStringLiteral("123456789"), text });
    row("memory-limit", { QStringLiteral("--memory-limit"), QStringLiteral("0"), text });
    row("glob empty", { QStringLiteral("--glob="), text });
    row("glob invalid", { QStringLiteral("--glob"), QStringLiteral("[a"), text });
    row("bom without csv", { QStringLiteral("--bom"), text });
    row("raw cells without csv", { QStringLiteral("--no-spreadsheet-safe"), text });
    row("statistics at once",
        { QStringLiteral("--dispersion"), QStringLiteral("--collocates"), QStringLiteral("a"), text });
    row("reference empty", { QStringLiteral("--reference="), text });
    row("collocates empty", { QStringLiteral("--collocates="), text });
    row("parts alone", { QStringLiteral("--parts"), QStringLiteral("3"), text });
    row("window alone", { QStringLiteral("--window"), QStringLiteral("1,1"), text });
    row("window bad",
        { QStringLiteral("--collocates"), QStringLiteral("a"), QStringLiteral("--window"), QStringLiteral("0,0"),
            text });
    row("statistics as lines",
        { QStringLiteral("--dispersion"), QStringLiteral("--format"), QStringLiteral("lines"), text });
    row("variants as lines", { QStringLiteral("--variants"), text });
    row("variants with statistics", { QStringLiteral("--variants"), QStringLiteral("--dispersion"), text });
    row("variants with an encoding",
        { QStringLiteral("--variants"), QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("--encoding"),
            QStringLiteral("UTF-8"), text });
    row("table word", { QStringLiteral("--table"), QStringLiteral("rows"), text });
    row("counts in memory",
        { QStringLiteral("--table"), QStringLiteral("counts"), QStringLiteral("--store"), QStringLiteral("memory"),
            text });
    row("counts with variants",
        { QStringLiteral("--table"), QStringLiteral("counts"), QStringLiteral("--variants"), QStringLiteral("--format"),
            QStringLiteral("tsv"), text });
    row("counts with statistics",
        { QStringLiteral("--table"), QStringLiteral("counts"), QStringLiteral("--dispersion"), text });
    row("shard not postgresql", { QStringLiteral("--init-shards"), QStringLiteral("--shard"), QStringLiteral("x.db") });
    row("shard alone", { QStringLiteral("--shard"), pg, text });
    row("init-shards on sqlite", { QStringLiteral("--init-shards"), QStringLiteral("--shard"), pg });
    row("init-shards without shards", { QStringLiteral("--init-shards"), QStringLiteral("--db"), pg });
    row("init-shards with input",
        { QStringLiteral("--init-shards"), QStringLiteral("--db"), pg, QStringLiteral("--shard"), pg, text });
    row("normalize", { QStringLiteral("--normalize"), QStringLiteral("latin"), text });
    row("alef-maksura", { QStringLiteral("--alef-maksura"), QStringLiteral("alef"), text });
    row("diacritics", { QStringLiteral("--diacritics"), QStringLiteral("strip"), text });
    row("zwnj", { QStringLiteral("--zwnj"), QStringLiteral("join"), text });
    row("ngrams", { QStringLiteral("--ngrams"), QStringLiteral("skip"), text });
    row("Persian stemmer", { QStringLiteral("--stem"), QStringLiteral("persian"), text });
    row("unknown stemmer", { QStringLiteral("--stem"), QStringLiteral("klingon"), text });
    row("unknown encoding", { QStringLiteral("--encoding"), QStringLiteral("no-such-code"), text });
    row("encoding of a corpus", { QStringLiteral("--encoding"), QStringLiteral("UTF-8"), text, text });
    row("collocates of a phrase", { QStringLiteral("--collocates"), QStringLiteral("two words"), text });
}

void TestCliLanguage::everyUsageErrorIsTranslated()
{
    QFETCH(QStringList, arguments);
    const Run english = run(arguments);
    QCOMPARE(english.exitCode, 2);
    const QString englishLine = QString::fromUtf8(english.err).section(u'\n', 0, 0);
    QVERIFY(englishLine.startsWith(u"lexomander-cli: "));
    for (const char *code : { "fa", "ar" }) {
        // --lang last: the error is told in it whatever comes before.
        const Run r = run(arguments + QStringList { QStringLiteral("--lang"), QString::fromLatin1(code) });
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        const QString line = QString::fromUtf8(r.err).section(u'\n', 0, 0);
        QVERIFY2(line.startsWith(u"lexomander-cli: ") && line != englishLine, qPrintable(line));
        const QStringList english = linesWithEnglish(line.mid(16));
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
        // The help that follows the error is the language's too.
        const QStringList inHelp = linesWithEnglish(QString::fromUtf8(r.err).section(u'\n', 1));
        QVERIFY2(inHelp.isEmpty(), qPrintable(inHelp.join(u'\n')));
    }
}

void TestCliLanguage::otherMessagesAreTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("englishBegins");
    const QString text = QStringLiteral("text.txt");
    const QString empty = QStringLiteral("empty.txt");
    // A server that cannot be reached: the warning comes before the attempt.
    QTest::newRow("password in the address")
        << QStringList { QStringLiteral("--db"), QStringLiteral("postgresql://u:secret@127.0.0.1:1/db"), text } << 1
        << QStringLiteral("lexomander-cli: warning: the password in the --db address");
    QTest::newRow("counts spilled to disk") << QStringList { QStringLiteral("--store"), QStringLiteral("memory"),
        QStringLiteral("--memory-limit"), QStringLiteral("1"),
        QStringLiteral("many.txt") } << 0 << QStringLiteral("lexomander-cli: the counts outgrew --memory-limit 1 MiB");
    QTest::newRow("split ignored by collocates") << QStringList {
        QStringLiteral("--collocates"), QStringLiteral("book"), QStringLiteral("--split"), QStringLiteral("2"), text
    } << 0 << QStringLiteral("lexomander-cli: --collocates counts single words");
    QTest::newRow("parts ignored with several inputs")
        << QStringList { QStringLiteral("--dispersion"), QStringLiteral("--parts"), QStringLiteral("3"), text, text }
        << 0 << QStringLiteral("lexomander-cli: with several inputs each file is one part");
    QTest::newRow("node not in the text") << QStringList { QStringLiteral("--collocates"), QStringLiteral("absent"),
        text } << 0 << QStringLiteral("lexomander-cli: \"absent\" does not occur in");
    QTest::newRow("node never counted") << QStringList { QStringLiteral("--collocates"), QStringLiteral("ab"),
        QStringLiteral("--min-length"), QStringLiteral("3"), text }
                                        << 1 << QStringLiteral("lexomander-cli: \"ab\" is never counted");
    QTest::newRow("target without tokens") << QStringList { QStringLiteral("--dispersion"),
        empty } << 1 << QStringLiteral("lexomander-cli: The target \"empty.txt\" holds no tokens");
    QTest::newRow("reference without tokens") << QStringList { QStringLiteral("--reference"), empty,
        text } << 1 << QStringLiteral("lexomander-cli: The reference \"empty.txt\" holds no tokens");
    QTest::newRow("one part") << QStringList { QStringLiteral("--dispersion"), QStringLiteral("--parts"),
        QStringLiteral("2"), QStringLiteral("--min-length"), QStringLiteral("5"), text }
                              << 1 << QStringLiteral("lexomander-cli: \"text.txt\" gives 1 part with tokens");
}

void TestCliLanguage::otherMessagesAreTranslated()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, englishBegins);
    const Run english = run(arguments);
    QCOMPARE(english.exitCode, exitCode);
    QVERIFY2(english.err.startsWith(englishBegins.toUtf8()), english.err.left(200).constData());
    for (const char *code : { "fa", "ar" }) {
        const Run r = run(QStringList { QStringLiteral("--lang"), QString::fromLatin1(code) } + arguments);
        QCOMPARE(r.exitCode, exitCode);
        // The rows do not follow the language.
        QCOMPARE(r.out, english.out);
        const QString line = QString::fromUtf8(r.err).section(u'\n', 0, 0);
        QVERIFY2(line.startsWith(u"lexomander-cli: "), qPrintable(line));
        // The file's name and the node are the user's: quoted, they are left
        // out of the look for English.
        const QStringList words = linesWithEnglish(line.mid(16));
        QVERIFY2(words.isEmpty(), qPrintable(words.join(u'\n')));
    }
}

void TestCliLanguage::writeFailureIsTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("rows") << QStringList { QStringLiteral("--store"), QStringLiteral("memory"),
        QStringLiteral("many.txt") };
    QTest::newRow("statistics") << QStringList { QStringLiteral("--dispersion"), QStringLiteral("many.txt") };
}

void TestCliLanguage::writeFailureIsTranslated()
{
#ifndef Q_OS_LINUX
    QSKIP("needs /dev/full, a standard output that is always full");
#endif
    QFETCH(QStringList, arguments);
    for (const char *code : { "en", "fa", "ar" }) {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(LEXO_CLI_PATH),
            QStringList { QStringLiteral("--lang"), QString::fromLatin1(code) } + arguments);
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 1);
        const QString line = QString::fromUtf8(process.readAllStandardError()).section(u'\n', 0, 0);
        if (qstrcmp(code, "en") == 0) {
            QCOMPARE(line, QStringLiteral("lexomander-cli: Cannot write the result to standard output"));
            continue;
        }
        QVERIFY2(line.startsWith(u"lexomander-cli: ") && linesWithEnglish(line.mid(16)).isEmpty(), qPrintable(line));
    }
}

void TestCliLanguage::cataloguesAreComplete_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("fa") << QStringLiteral("fa");
    QTest::newRow("ar") << QStringLiteral("ar");
}

void TestCliLanguage::cataloguesAreComplete()
{
    QFETCH(QString, code);
    const QList<CatalogueEntry> entries = catalogue(code);
    QVERIFY(!entries.isEmpty());
    for (const CatalogueEntry &entry : entries) {
        const QByteArray what = entry.source.left(80).toUtf8();
        // Neither left unfinished nor kept after its text went away.
        QVERIFY2(entry.type.isEmpty(), what.constData());
        QVERIFY2(!entry.translation.isEmpty(), what.constData());
        // Every argument the code gives has its place in the translation.
        QCOMPARE(placeMarkers(entry.translation), placeMarkers(entry.source));
        // A help paragraph keeps its ending line break.
        QCOMPARE(entry.translation.endsWith(u'\n'), entry.source.endsWith(u'\n'));
    }
}

void TestCliLanguage::progressLineFollowsTheLanguage()
{
    using lexo::cli::CorpusProgress;
    QCOMPARE(CorpusProgress::line(CorpusProgress::progressNumbers(), 3, 10, 1572864, 4294967296, 2.1e6, 42),
        QStringLiteral("files 3/10, 1.5 MiB of 4.0 GiB, 2.1M phrases/s, 0:42 left"));
    lexo::cli::installCliLanguage(lexo::InterfaceLanguage::Persian);
    const QString persian
        = CorpusProgress::line(CorpusProgress::progressNumbers(), 3, 10, 1572864, 4294967296, 2.1e6, 3725);
    QVERIFY2(linesWithEnglish(persian).isEmpty(), qPrintable(persian));
    for (const char16_t *part : { u"۳/۱۰", u"۱٫۵", u"۴٫۰", u"۲٫۱ میلیون", u"۱:۰۲:۰۵" })
        QVERIFY2(persian.contains(QStringView(part)), qPrintable(persian));
    QVERIFY2(!persian.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(persian));
}

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_clilanguage.moc"
