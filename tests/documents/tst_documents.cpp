// Documents in: each format's body text against the paragraphs it was made
// from, the choice between the document readers and the text-file rules by
// name and signature, and every bad document's error.

#include "DocumentFixtures.h"
#include "TestFiles.h"
#include "documents/DocumentReader.h"
#include "lists/TextFile.h"

#include <QRegularExpression>
#include <QTest>

using namespace testing;

class tst_documents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(haveDocumentFixtures(), "make-fixtures has not written the fixture documents"); }

    void bodyText_data();
    void bodyText();
    void readAsText_data();
    void readAsText();
    void badDocument_data();
    void badDocument();
    void openedLine();
    void notRegularFile();
    void oversizedFile();
};

void tst_documents::bodyText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("summary");
    for (const char *language : { "en", "fa" }) {
        const QString lang = QString::fromLatin1(language);
        for (const auto &[suffix, summary] :
            std::initializer_list<std::pair<const char *, const char *>> { { "docx", "DOCX" }, { "odt", "ODT" },
                { "epub", "EPUB, 2 documents" }, { "html", "HTML" }, { "xhtml", "HTML" }, { "pdf", "PDF, 2 pages" } }) {
            const QString file = lang + u'.' + QString::fromLatin1(suffix);
            QTest::newRow(qPrintable(file)) << file << lang << QString::fromLatin1(summary);
        }
    }
    QTest::newRow("fa-strict.docx") << "fa-strict.docx"
                                    << "fa"
                                    << "DOCX";
    // Only a user password locks a PDF; an owner's restrictions do not.
    QTest::newRow("restricted.pdf") << "restricted.pdf"
                                    << "en"
                                    << "PDF, 2 pages";
    // Without a declared encoding a page is taken as UTF-8, not Latin-1.
    QTest::newRow("fa-bare.html") << "fa-bare.html"
                                  << "fa"
                                  << "HTML";
}

// The paragraphs' words in order, one line a paragraph, and nothing of the
// titles, metadata, scripts, styles, headers, notes and deleted text the
// fixtures carry beside them.
void tst_documents::bodyText()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QString, summary);
    const std::optional<lexo::Document> document = lexo::readDocument(documentFixture(file));
    QVERIFY(document);
    QCOMPARE(document->summary(), summary);
    const QStringList paragraphs = fixtureParagraphs(language);
    QCOMPARE(paragraphs.size(), 2);
    QVERIFY2(!document->text.contains(QStringLiteral("NOISEWORD")), qPrintable(document->text));
    QCOMPARE(wordsOf(document->text), wordsOf(paragraphs.join(u' ')));
    const QStringList lines = document->text.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(wordsOf(lines[i]), wordsOf(paragraphs[i]));
}

void tst_documents::readAsText_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("a zip named .txt") << "zip-named.txt";
    QTest::newRow("plain text named .pdf") << "text-named.pdf";
    QTest::newRow("a text file") << "en.txt";
    QTest::newRow("standard input") << "-";
}

// Only a name backed by its signature makes a document: the rest is left
// to the text-file rules.
void tst_documents::readAsText()
{
    QFETCH(QString, file);
    QVERIFY(!lexo::readDocument(file == u"-" ? file : documentFixture(file)));
}

void tst_documents::badDocument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("encrypted PDF") << "encrypted.pdf"
                                   << "It is an encrypted PDF: it needs a password to be read";
    QTest::newRow("image-only PDF") << "image-only.pdf"
                                    << "Its 2 pages hold no text layer, only images (a scan needs text recognition "
                                       "first)";
    QTest::newRow("damaged PDF") << "damaged.pdf"
                                 << "It is a damaged PDF";
    QTest::newRow("zip bomb") << "bomb.docx"
                              << "Its zip member \"word/document.xml\" declares 20.0 MiB uncompressed from";
    QTest::newRow("member over 256 MiB") << "huge-member.docx"
                                         << "Its zip member \"word/document.xml\" declares 300.0 MiB uncompressed, "
                                            "more than the 256.0 MiB allowed";
    QTest::newRow("member longer than declared")
        << "lying-member.docx"
        << "Its zip member \"word/document.xml\" is damaged: it inflates past the 494 bytes it declares";
    QTest::newRow("EPUB under DRM") << "drm.epub"
                                    << "Its chapter \"OEBPS/text/chapter1.xhtml\" is encrypted (a book under DRM "
                                       "cannot be read)";
    QTest::newRow("HTML nested too deep") << "deep.html"
                                          << "It cannot be parsed as HTML to its end (Excessive depth";
    QTest::newRow("truncated DOCX") << "truncated.docx"
                                    << "It is not a valid zip archive: it is damaged or cut short";
}

// Each refused with the file's full path and its reason, nothing read.
void tst_documents::badDocument()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QString path = documentFixture(file);
    const QString message = failureOf([&] { lexo::readDocument(path); });
    const QString start = QStringLiteral("Cannot read file \"%1\". ").arg(path);
    QVERIFY2(message.startsWith(start + reason), qPrintable(message));
}

void tst_documents::openedLine()
{
    const std::optional<lexo::Document> document = lexo::readDocument(documentFixture("fa.pdf"));
    QVERIFY(document);
    QCOMPARE(lexo::openedDocumentLine(documentFixture("fa.pdf"), *document),
        QStringLiteral("Open File : fa.pdf (PDF, 2 pages)"));
}

// The document file itself is held to the text files' rules: a folder or
// a pipe with a document's name is refused unread, as a text file is.
void tst_documents::notRegularFile()
{
    TemporaryFolder folder;
    const QString book = folder.filePath("book.epub");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("book.epub")));
    const QString pipe = folder.filePath("book.pdf");
    QVERIFY(!makeSpecialFile(SpecialFile::NamedPipe, pipe).isEmpty());
    for (const QString &path : { book, pipe }) {
        const QString message = failureOf([&] { lexo::readDocument(path); });
        QVERIFY(message.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)));
        QCOMPARE(message, failureOf([&] { lexo::readTextFile(path); }));
    }
}

// Refused from its size, before it is read (the file is sparse: nothing is
// written but its header).
void tst_documents::oversizedFile()
{
    TemporaryFolder folder;
    const QString path = folder.filePath("huge.pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("%PDF-1.7\n") > 0);
    QVERIFY(file.resize(lexo::documentMaxFileBytes() + 1));
    file.close();
    QCOMPARE(failureOf([&] { lexo::readDocument(path); }),
        QStringLiteral("Cannot open file \"%1\". It is larger than the 96 MiB a document may be").arg(path));
}

QTEST_GUILESS_MAIN(tst_documents)
#include "tst_documents.moc"
