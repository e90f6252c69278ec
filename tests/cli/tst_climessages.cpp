#include "CliProcess.h"
#include "DocumentFixtures.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The messages the reading, the stores and the document readers make, as the
// companion prints them under --lang: in Persian and Arabic they are
// translated, with the path, the system's or the library's own text and the
// sentence every open error has ("Cannot open file "...". ") left as they
// are; under English they are the English ones byte for byte. Every other
// line of standard error and the rows are the same in every language.
class TestCliMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void messagesFollowTheLanguage_data();
    void messagesFollowTheLanguage();

private:
    QString path(const char *name) const { return QDir(m_dir.path()).absoluteFilePath(QString::fromUtf8(name)); }
    Run run(const QString &language, const QStringList &arguments) const
    {
        return runCli(m_dir.path(), QStringList { QStringLiteral("--lang"), language } + arguments);
    }
    QTemporaryDir m_dir;
    QString m_unreadableReason;
};

namespace {

QStringList linesOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(u'\n');
}

// Words of the Latin script that may stand in a translated message: names
// of formats and of what they hold, and Unicode's name of a character.
const QStringList namesKept = { QStringLiteral("PDF"), QStringLiteral("DRM"), QStringLiteral("zip"),
    QStringLiteral("UTF-8"), QStringLiteral("FFFD") };

// Letters that Persian writes and Arabic does not (peh, tcheh, jeh, gaf,
// keheh, Farsi yeh): a Persian message has some, an Arabic one none.
const QRegularExpression persianLetters(QStringLiteral("[\u067E\u0686\u0698\u06AF\u06A9\u06CC]"));
const QRegularExpression arabicScript(QStringLiteral("[\u0621-\u064A]"));

} // namespace

void TestCliMessages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testing::writeBytes(path("words.txt"), "one two three two\n"));
    QVERIFY(testing::writeBytes(path("bad-after-mark.txt"), "\xEF\xBB\xBF\xFF\xFE one two"));
    QVERIFY(testing::writeBytes(path("latin1.txt"), "\xE9t\xE9 caf\xE9\n"));
    QVERIFY(testing::writeBytes(path("empty.txt"), ""));
    QVERIFY(testing::writeBytes(path("corrupt.mdb"), QByteArray(4096, 'x')));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.mdb")));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("nothing-here")));
    QVERIFY(!testing::makeSpecialFile(testing::SpecialFile::NamedPipe, path("pipe.txt")).isEmpty());
    QVERIFY(!testing::makeSpecialFile(testing::SpecialFile::EndlessDevice, path("zero.txt")).isEmpty());
    m_unreadableReason = testing::makeUnreadableFile(path("unreadable.txt"), "one two");
    QVERIFY(!m_unreadableReason.isEmpty());
    QVERIFY2(testing::haveDocumentFixtures(), "the document fixtures are missing");
}

void TestCliMessages::messagesFollowTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The line under English, exactly.
    QTest::addColumn<QString>("english");
    // What stays as it is in every language; with no own sentence the whole
    // line does.
    QTest::addColumn<QStringList>("kept");
    // The program's own English words, which a translation must not keep.
    QTest::addColumn<QString>("ownSentence");

    const QString cli = QStringLiteral("lexomander-cli: ");
    const auto cannotOpen = [](const QString &file) { return QStringLiteral("Cannot open file \"%1\". ").arg(file); };

    const QString pipe = path("pipe.txt");
    QTest::newRow("named pipe") << QStringList { pipe }
                                << cli + cannotOpen(pipe) + QStringLiteral("It is a named pipe, not a regular file")
                                << QStringList { cannotOpen(pipe) } << QStringLiteral("named pipe, not a regular file");
    const QString zero = path("zero.txt");
    QTest::newRow("device") << QStringList { zero }
                            << cli + cannotOpen(zero) + QStringLiteral("It is a device, not a regular file")
                            << QStringList { cannotOpen(zero) } << QStringLiteral("device, not a regular file");
    // The system's own reason: nothing of the line is the program's.
    const QString missing = path("missing.txt");
    QTest::newRow("missing file") << QStringList { missing }
                                  << cli + cannotOpen(missing) + QStringLiteral("No such file or directory")
                                  << QStringList() << QString();
    const QString unreadable = path("unreadable.txt");
    QTest::newRow("unreadable file") << QStringList { unreadable } << cli + cannotOpen(unreadable) + m_unreadableReason
                                     << QStringList() << QString();
    const QString badAfterMark = path("bad-after-mark.txt");
    QTest::newRow("bad bytes after a UTF-8 mark") << QStringList { badAfterMark }
                                                  << cli
            + QStringLiteral("Cannot decode file \"%1\". The bytes after its UTF-8 mark are not valid UTF-8, so it "
                             "reads as empty")
                  .arg(badAfterMark) << QStringList { badAfterMark }
                                                  << QStringLiteral("Cannot decode file");
    const QString latin1 = path("latin1.txt");
    QTest::newRow("bytes replaced") << QStringList { QStringLiteral("--encoding"), QStringLiteral("UTF-8"), latin1 }
                                    << cli
            + QStringLiteral("warning: File \"%1\": 3 bytes replaced by U+FFFD, not valid in UTF-8").arg(latin1)
                                    << QStringList { latin1, QStringLiteral("U+FFFD") }
                                    << QStringLiteral("replaced by");
    const QString empty = path("empty.txt");
    QTest::newRow("stop-word file with no words")
        << QStringList { QStringLiteral("--stop-words"), empty, QStringLiteral("words.txt") }
        << cli + QStringLiteral("The stop-word file \"%1\" holds no words").arg(empty) << QStringList { empty }
        << QStringLiteral("holds no words");
    // SQLite's own text stays; the program's cause after it is translated.
    QTest::newRow("database is a folder")
        << QStringList { QStringLiteral("--db"), QStringLiteral("folder.mdb"), QStringLiteral("words.txt") }
        << cli + QStringLiteral("folder.mdb: unable to open database file: it is a folder, not a database file")
        << QStringList { QStringLiteral("folder.mdb: unable to open database file: ") }
        << QStringLiteral("not a database file");
    QTest::newRow("corrupt database") << QStringList { QStringLiteral("--db"), QStringLiteral("corrupt.mdb"),
        QStringLiteral("words.txt") } << cli + QStringLiteral("corrupt.mdb: file is not a database")
                                      << QStringList() << QString();
    const QString encrypted = testing::documentFixture(QStringLiteral("encrypted.pdf"));
    QTest::newRow("encrypted PDF") << QStringList { QStringLiteral("--store"), QStringLiteral("memory"), encrypted }
                                   << cli
            + QStringLiteral("Cannot read file \"%1\". It is an encrypted PDF: it needs a password to be read")
                  .arg(encrypted) << QStringList { encrypted }
                                   << QStringLiteral("Cannot read file");
    const QString drm = testing::documentFixture(QStringLiteral("drm.epub"));
    QTest::newRow("book under DRM") << QStringList { QStringLiteral("--store"), QStringLiteral("memory"), drm }
                                    << cli
            + QStringLiteral("Cannot read file \"%1\". Its chapter \"OEBPS/text/chapter1.xhtml\" is encrypted (a book "
                             "under DRM cannot be read)")
                  .arg(drm) << QStringList { drm, QStringLiteral("OEBPS/text/chapter1.xhtml") }
                                    << QStringLiteral("is encrypted");
    // libzip's own text in the brackets stays.
    const QString truncated = testing::documentFixture(QStringLiteral("truncated.docx"));
    QTest::newRow("damaged zip") << QStringList { QStringLiteral("--store"), QStringLiteral("memory"), truncated }
                                 << cli
            + QStringLiteral("Cannot read file \"%1\". It is not a valid zip archive: it is damaged or cut short (Not "
                             "a zip archive)")
                  .arg(truncated) << QStringList { truncated, QStringLiteral("(Not a zip archive)") }
                                 << QStringLiteral("damaged or cut short");
    const QString noFile = path("nothing-here");
    QTest::newRow("folder with no matching file")
        << QStringList { QStringLiteral("--store"), QStringLiteral("memory"), noFile }
        << cli + QStringLiteral("Folder \"%1\": no file matched \"*.txt\"").arg(noFile)
        << QStringList { noFile, QStringLiteral("*.txt") } << QStringLiteral("no file matched");
}

void TestCliMessages::messagesFollowTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, english);
    QFETCH(QStringList, kept);
    QFETCH(QString, ownSentence);

    const Run inEnglish = run(QStringLiteral("en"), arguments);
    QVERIFY(inEnglish.exitCode >= 0);
    const QStringList englishLines = linesOf(inEnglish.err);
    const qsizetype at = englishLines.indexOf(english);
    QVERIFY2(at >= 0, qPrintable(QString::fromUtf8(inEnglish.err)));

    for (const char *code : { "fa", "ar" }) {
        const QString language = QString::fromLatin1(code);
        const Run translated = run(language, arguments);
        QCOMPARE(translated.exitCode, inEnglish.exitCode);
        QCOMPARE(translated.out, inEnglish.out);
        const QStringList lines = linesOf(translated.err);
        QCOMPARE(lines.size(), englishLines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i != at)
                QCOMPARE(lines[i], englishLines[i]);
        }
        const QString &line = lines[at];
        if (ownSentence.isEmpty()) {
            QCOMPARE(line, english);
            continue;
        }
        QVERIFY2(line.startsWith(QStringLiteral("lexomander-cli: ")), qPrintable(line));
        QVERIFY2(!line.contains(ownSentence), qPrintable(line));
        // Nothing English is left once the kept pieces are taken out.
        QString rest = line;
        for (const QString &piece : kept) {
            QVERIFY2(line.contains(piece), qPrintable(line + QStringLiteral(" lacks ") + piece));
            rest.replace(piece, QStringLiteral(" "));
        }
        rest.remove(QStringLiteral("lexomander-cli: "));
        for (const QString &name : namesKept)
            rest.replace(name, QStringLiteral(" "));
        const QRegularExpressionMatch left = QRegularExpression(QStringLiteral("[A-Za-z]{2,}")).match(rest);
        QVERIFY2(!left.hasMatch(),
            qPrintable(language + QStringLiteral(": \"") + left.captured() + QStringLiteral("\" left in ") + line));
        QVERIFY2(rest.contains(arabicScript), qPrintable(line));
        // Each language has its own catalogue.
        QCOMPARE(rest.contains(persianLetters), language == u"fa");
        // Persian writes the program's numbers in its own digits.
        if (language == u"fa")
            QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(TestCliMessages)
#include "tst_climessages.moc"
