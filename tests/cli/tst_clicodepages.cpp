// The system's code page and a named one read a file the same, through the
// companion's real binary in locales of single-byte character sets.

#include "CliProcess.h"
#include "TestFiles.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestCliCodePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void systemAndNamedPageAgree_data();
    void systemAndNamedPageAgree();
    void plainAsciiLocaleReadsUtf8();

private:
    // Builds the locale ar_SA.<charset> under m_locales; false when the
    // system cannot (no localedef or no locale sources).
    bool makeLocale(const QString &charset);

    testing::TemporaryFolder m_dir;
    QString m_locales;
};

void TestCliCodePages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_locales = m_dir.filePath(QStringLiteral("locales"));
    QVERIFY(QDir().mkpath(m_locales));
}

bool TestCliCodePages::makeLocale(const QString &charset)
{
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty())
        return false;
    const QString target = m_locales + QStringLiteral("/ar_SA.") + charset;
    QProcess process;
    // -c: some charsets lack a character the locale's sources name; the
    // locale is written all the same, and only its charset matters here.
    process.start(localedef,
        { QStringLiteral("-c"), QStringLiteral("-i"), QStringLiteral("ar_SA"), QStringLiteral("-f"), charset, target });
    return process.waitForFinished(60000) && QFileInfo(target).isDir();
}

void TestCliCodePages::systemAndNamedPageAgree_data()
{
    QTest::addColumn<QString>("charset"); // as the locale's sources name it
    QTest::addColumn<QString>("encoding"); // as Options and --encoding name it
    QTest::addColumn<QString>("sample"); // a character the page's bytes hold
    QTest::newRow("CP1256") << QStringLiteral("CP1256") << QStringLiteral("windows-1256") << QStringLiteral("\u06AF");
    QTest::newRow("ISO-8859-6") << QStringLiteral("ISO-8859-6") << QStringLiteral("ISO-8859-6")
                                << QStringLiteral("\u0634");
    QTest::newRow("IBM864") << QStringLiteral("IBM864") << QStringLiteral("CP864") << QStringLiteral("\uFEC1");
    QTest::newRow("CP1252") << QStringLiteral("CP1252") << QStringLiteral("CP1252") << QStringLiteral("\u20AC");
}

// Every byte from 0x80 up, as a word of its own: the locale's code page, the
// same page named with --encoding, and the name in a UTF-8 locale give the
// same words and report the same replaced bytes.
void TestCliCodePages::systemAndNamedPageAgree()
{
    QFETCH(QString, charset);
    QFETCH(QString, encoding);
    QFETCH(QString, sample);
    if (!makeLocale(charset)) {
        if (qEnvironmentVariable("CI") == u"true")
            QFAIL("localedef cannot build a locale here, and CI runs every test");
        QSKIP("localedef cannot build a locale here");
    }
    QByteArray bytes;
    for (int b = 0x80; b < 0x100; ++b)
        bytes += char(b) + QByteArray(" ");
    QVERIFY(m_dir.write(QStringLiteral("bytes.txt"), bytes));
    const QStringList locale { QStringLiteral("LOCPATH=") + m_locales, QStringLiteral("LC_ALL=ar_SA.") + charset };
    const QStringList utf8Locale { QStringLiteral("LC_ALL=C.UTF-8") };
    // The default store: its path warns of replaced bytes.
    const QStringList tsv { QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("bytes.txt") };
    const QStringList named = QStringList { QStringLiteral("--encoding"), encoding } + tsv;

    const Run system = runCli(m_dir.path(), tsv, {}, locale);
    const Run chosen = runCli(m_dir.path(), named, {}, locale);
    const Run elsewhere = runCli(m_dir.path(), named, {}, utf8Locale);
    QVERIFY2(system.exitCode == 0, system.err.constData());
    QVERIFY2(chosen.exitCode == 0, chosen.err.constData());
    QVERIFY2(elsewhere.exitCode == 0, elsewhere.err.constData());
    QVERIFY(QString::fromUtf8(system.out).contains(sample + u'\t'));
    QCOMPARE(system.out, chosen.out);
    QCOMPARE(system.out, elsewhere.out);

    // The same count of replaced bytes, however the page was chosen.
    auto replaced = [](const QByteArray &err) {
        const QString text = QString::fromUtf8(err);
        const qsizetype at = text.indexOf(QStringLiteral("\": "));
        return at < 0 ? 0 : text.mid(at + 3).section(u' ', 0, 0).toInt();
    };
    QVERIFY2(system.err.contains("warning:") == (replaced(elsewhere.err) > 0), system.err.constData());
    QCOMPARE(replaced(system.err), replaced(elsewhere.err));
}

// The C and POSIX locales' charset is plain ASCII; files are read as UTF-8.
void TestCliCodePages::plainAsciiLocaleReadsUtf8()
{
    QVERIFY(m_dir.write(QStringLiteral("fa.txt"), QStringLiteral("سلام سلام").toUtf8()));
    for (const QString &name : { QStringLiteral("C"), QStringLiteral("POSIX") }) {
        const Run r = runCli(m_dir.path(),
            { QStringLiteral("--store"), QStringLiteral("memory"), QStringLiteral("--format"), QStringLiteral("tsv"),
                QStringLiteral("fa.txt") },
            {}, { QStringLiteral("LC_ALL=") + name });
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("سلام\t2\n"));
    }
}

QTEST_GUILESS_MAIN(TestCliCodePages)
#include "tst_clicodepages.moc"
