// Documents given to the companion: one file through the pass, through the
// memory store, and found in a folder by --glob, each counted exactly as the
// paragraphs it was made from; the line naming the format, --quiet, and the
// bad documents' errors.

#include "CliProcess.h"
#include "DocumentFixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace testing;

class tst_clidocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void countsParagraphs_data();
    void countsParagraphs();
    void quietHidesFormatLine();
    void textWithDocumentSignature();
    void badDocument_data();
    void badDocument();

private:
    QTemporaryDir m_work;
    QString db() const { return m_work.filePath(QStringLiteral("Lexomander.mdb")); }
};

void tst_clidocuments::initTestCase()
{
    QVERIFY2(haveDocumentFixtures(), "make-fixtures has not written the fixture documents");
    QVERIFY(m_work.isValid());
}

void tst_clidocuments::countsParagraphs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("how");
    for (const char *how : { "pass", "memory", "folder" })
        for (const auto &[file, summary] : std::initializer_list<std::pair<const char *, const char *>> {
                 { "fa.docx", "DOCX" }, { "en.odt", "ODT" }, { "fa.epub", "EPUB, 2 documents" }, { "fa.html", "HTML" },
                 { "fa.pdf", "PDF, 2 pages" }, { "en.pdf", "PDF, 2 pages" } })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(file), QString::fromLatin1(how))))
                << QString::fromLatin1(file) << QString::fromLatin1(summary) << QString::fromLatin1(how);
}

// The ranked rows are those of the paragraphs as a text file, byte for byte.
void tst_clidocuments::countsParagraphs()
{
    QFETCH(QString, file);
    QFETCH(QString, summary);
    QFETCH(QString, how);
    const QString text = documentFixture(file.section(u'.', 0, 0) + QStringLiteral(".txt"));
    QStringList arguments { QStringLiteral("--db"), db(), QStringLiteral("--split"), QStringLiteral("2") };
    if (how == u"memory")
        arguments << QStringLiteral("--store") << QStringLiteral("memory");
    const Run expected = runCli(m_work.path(), arguments + QStringList { text });
    QCOMPARE(expected.exitCode, 0);

    QTemporaryDir folder;
    QString input = documentFixture(file);
    if (how == u"folder") {
        QVERIFY(QFile::copy(input, folder.filePath(file)));
        QVERIFY(QFile::copy(text, folder.filePath(QStringLiteral("left-out.txt"))));
        input = folder.path();
        arguments << QStringLiteral("--glob") << QStringLiteral("*.") + file.section(u'.', 1);
    }
    const Run run = runCli(m_work.path(), arguments + QStringList { input });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected.out);
    QVERIFY2(run.err.contains(QStringLiteral("Open File : %1 (%2)\n").arg(file, summary).toUtf8()), run.err);
}

void tst_clidocuments::quietHidesFormatLine()
{
    const Run run = runCli(m_work.path(),
        { QStringLiteral("--quiet"), QStringLiteral("--db"), db(), documentFixture(QStringLiteral("en.docx")) });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("Result : 26\n"));
}

// A zip archive named .txt is a text file: no document reader, no format line.
void tst_clidocuments::textWithDocumentSignature()
{
    const Run run
        = runCli(m_work.path(), { QStringLiteral("--db"), db(), documentFixture(QStringLiteral("zip-named.txt")) });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.err.contains("Open File"), run.err);
    QVERIFY2(run.err.endsWith("Result : 0\n"), run.err); // one word (the text ends at its first NUL): no phrase
}

void tst_clidocuments::badDocument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("memory");
    for (const bool memory : { false, true }) {
        const char *suffix = memory ? " memory" : "";
        QTest::addRow("encrypted PDF%s", suffix) << "encrypted.pdf"
                                                 << "It is an encrypted PDF" << memory;
        QTest::addRow("image-only PDF%s", suffix) << "image-only.pdf"
                                                  << "Its 2 pages hold no text layer" << memory;
        QTest::addRow("zip bomb%s", suffix)
            << "bomb.docx"
            << "Its zip member \"word/document.xml\" declares 20.0 MiB uncompressed" << memory;
        QTest::addRow("truncated DOCX%s", suffix) << "truncated.docx"
                                                  << "It is not a valid zip archive" << memory;
    }
}

// Exit 1 with one line naming the file, and no rows: nothing half-read.
void tst_clidocuments::badDocument()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QFETCH(bool, memory);
    QStringList arguments { QStringLiteral("--db"), db() };
    if (memory)
        arguments << QStringLiteral("--store") << QStringLiteral("memory");
    const Run run = runCli(m_work.path(), arguments + QStringList { documentFixture(file) });
    QCOMPARE(run.exitCode, 1);
    const QByteArray start
        = QStringLiteral("lexomander-cli: Cannot read file \"%1\". %2").arg(documentFixture(file), reason).toUtf8();
    QVERIFY2(run.err.startsWith(start), run.err);
    QVERIFY2(run.out.isEmpty(), run.out);
}

QTEST_GUILESS_MAIN(tst_clidocuments)
#include "tst_clidocuments.moc"
