#include "CliProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_clilanguage.moc"
