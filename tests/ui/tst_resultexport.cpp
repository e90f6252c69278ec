// File > Export Result without the main window: the lines, the dialog it asks,
// and the exact bytes of the file.

#include "TestFiles.h"
#include "lists/CodePage.h"
#include "text/Failure.h"
#include "ui/ResultExport.h"
#include "ui/UserPrompts.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

using lexo::ReportRow;
using lexo::ReportRows;

// Test data columns carry their values through Qt's meta-type system, which needs the row type
// declared at global scope, outside any namespace.
Q_DECLARE_METATYPE(lexo::ReportRow)

using testing::readBytes;
using testing::writeBytes;

namespace {

// Lists the current folder sorted by name. Tests compare the whole list, so a stray or
// half-written file fails them as surely as a missing one.
QStringList entriesHere()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each test, and each data row, runs in a current folder of its own, so bare names such as
// "result.txt" land there and cannot meet files of another test.
class TestResultExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void exportedBytes_data();
    void exportedBytes();
    void emptyViewEmptiesChosenFile();
    void cancelTouchesNothing();
    void nameWithoutExtensionGetsTxt();
    void existingNameInOtherCaseIsReplaced();
    void twoExportsGiveIdenticalFiles();
    void failedWriteThrowsAfterAnnouncing();

private:
    // Runs one export without a window. The answer is queued first because run() asks for the file
    // name while it works; an empty answer stands for a cancelled dialog. Announcements collect in
    // m_announced, and a Failure passes through to the caller.
    void exportRows(const ReportRows &rows, const QString &answer)
    {
        m_prompts.setNextFileName(answer);
        lexo::ResultExport::run(
            nullptr, m_prompts, rows, [this](const QString &text) { m_announced.append(text); }, *m_codePage);
    }

    std::unique_ptr<testing::CurrentTemporaryFolder> m_dir;
    QStringList m_announced;
    lexo::UserPrompts m_prompts;
    // A known single-byte code page, so file bytes can be stated exactly.
    const std::unique_ptr<lexo::CodePage> m_codePage = lexo::makeCodePage("WINDOWS-1256");
};

void TestResultExport::init()
{
    m_dir = std::make_unique<testing::CurrentTemporaryFolder>();
    QVERIFY(m_dir->isValid());
    // One object serves all tests, so answers and announcements left by the previous one must go
    // before the next export is counted.
    m_prompts.clearNextAnswers();
    m_announced.clear();
}

void TestResultExport::cleanup()
{
    m_dir.reset();
}

void TestResultExport::exportedBytes_data()
{
    QTest::addColumn<ReportRows>("rows");
    QTest::addColumn<QByteArray>("bytes");

    // Fixes the caption and the count, so that the rows using it differ in their phrase alone.
    const auto first = [](const QString &phrase) { return ReportRows { { QStringLiteral("- 1 -"), phrase, "3" } }; };
    // A line is the caption, " _ ", the phrase, a comma, the count and CRLF. A space, comma or
    // double quote in the phrase puts it in quotes, and inner quotes are doubled: say"hi" ends in
    // three quotes, two for its own last one and one that closes the field.
    QTest::newRow("single word") << first("hello") << QByteArray("- 1 - _ hello,3\r\n");
    QTest::newRow("two words") << first("hello world") << QByteArray("- 1 - _ \"hello world\",3\r\n");
    QTest::newRow("comma") << first("hello,") << QByteArray("- 1 - _ \"hello,\",3\r\n");
    QTest::newRow("double quotes") << first("say\"hi\"") << QByteArray("- 1 - _ \"say\"\"hi\"\"\",3\r\n");
    // U+060C, U+0622 and U+062C have low bytes 0C, 22 and 2C: still unquoted.
    QTest::newRow("Arabic-script word") << first(QStringLiteral("\u0622\u062C\u060C"))
                                        << QByteArray("- 1 - _ \xC2\xCC\xA1,3\r\n");
    // The last row has an empty phrase, which is written as nothing at all, not as a pair of
    // quotes.
    QTest::newRow("rows in order") << ReportRows { { "- 1 -", "of the", "12" }, { "- 2 -", "the", "7" },
        { "- 3 -", "", "1" } } << QByteArray("- 1 - _ \"of the\",12\r\n- 2 - _ the,7\r\n- 3 - _ ,1\r\n");
}

void TestResultExport::exportedBytes()
{
    QFETCH(ReportRows, rows);
    QFETCH(QByteArray, bytes);
    exportRows(rows, QStringLiteral("result.txt"));

    QCOMPARE(readBytes(QStringLiteral("result.txt")), bytes);
    QCOMPARE(m_announced, QStringList { QStringLiteral("Export Result.") });
    QCOMPARE(m_prompts.questionsAsked(), 1);
    const lexo::FileDialogOptions options = m_prompts.lastFileDialogOptions();
    QCOMPARE(options.title, QStringLiteral("Save your Result : Quorvel"));
    QCOMPARE(options.directory, QDir::currentPath());
    QCOMPARE(options.filter, QStringLiteral("Text file (*.txt)"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("txt"));
}

void TestResultExport::emptyViewEmptiesChosenFile()
{
    QVERIFY(writeBytes(QStringLiteral("old.txt"), "earlier result\r\n"));
    exportRows({}, QStringLiteral("old.txt"));
    QCOMPARE(readBytes(QStringLiteral("old.txt")), QByteArray());
    QCOMPARE(m_announced, QStringList { QStringLiteral("Export Result.") });
    // Replaced without a question of its own.
    QCOMPARE(m_prompts.questionsAsked(), 1);
}

void TestResultExport::cancelTouchesNothing()
{
    QVERIFY(writeBytes(QStringLiteral("keep.txt"), "kept"));
    // A null name is the cancelled dialog. The question is still counted, but nothing may be
    // announced or written after it.
    exportRows({ { "- 1 -", "a", "1" } }, QString());
    QCOMPARE(m_prompts.questionsAsked(), 1);
    QVERIFY(m_announced.isEmpty());
    QCOMPARE(entriesHere(), QStringList { QStringLiteral("keep.txt") });
    QCOMPARE(readBytes(QStringLiteral("keep.txt")), QByteArray("kept"));
}

void TestResultExport::nameWithoutExtensionGetsTxt()
{
    exportRows({ { "- 1 -", "a", "1" } }, QStringLiteral("result"));
    // The full listing also shows that no file named plain "result" was left beside the one with
    // the suffix.
    QCOMPARE(entriesHere(), QStringList { QStringLiteral("result.txt") });
    QCOMPARE(readBytes(QStringLiteral("result.txt")), QByteArray("- 1 - _ a,1\r\n"));
}

void TestResultExport::existingNameInOtherCaseIsReplaced()
{
    QVERIFY(writeBytes(QStringLiteral("Result.TXT"), "earlier"));
    exportRows({ { "- 1 -", "a", "1" } }, QStringLiteral("result.txt"));
    // The old spelling must stay the single entry, even on a file system that tells case apart,
    // where a plain open would create a second file.
    QCOMPARE(entriesHere(), QStringList { QStringLiteral("Result.TXT") });
    QCOMPARE(readBytes(QStringLiteral("Result.TXT")), QByteArray("- 1 - _ a,1\r\n"));
}

void TestResultExport::twoExportsGiveIdenticalFiles()
{
    const ReportRows rows { { "- 1 -", "of the", "12" }, { "- 2 -", QStringLiteral("\u0633\u0644\u0627\u0645"), "7" } };
    exportRows(rows, QStringLiteral("one.txt"));
    exportRows(rows, QStringLiteral("two.txt"));
    QCOMPARE(readBytes(QStringLiteral("two.txt")), readBytes(QStringLiteral("one.txt")));
    // Two equally wrong files would pass the comparison above, so one is also held to exact bytes:
    // the four letters U+0633, U+0644, U+0627 and U+0645 become D3, E1, C7 and E3.
    QCOMPARE(
        readBytes(QStringLiteral("one.txt")), QByteArray("- 1 - _ \"of the\",12\r\n- 2 - _ \xD3\xE1\xC7\xE3,7\r\n"));
}

void TestResultExport::failedWriteThrowsAfterAnnouncing()
{
    // The parent folder does not exist, so creating the file has to fail.
    const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("no such folder/result.txt"));
    QString message;
    try {
        exportRows({ { "- 1 -", "a", "1" } }, chosen);
    } catch (const lexo::Failure &failure) {
        message = failure.message();
    }
    // An export that does not throw leaves the message empty and fails here. The path may appear
    // with native or forward slashes, and the text after it is not compared.
    QVERIFY2(message.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(chosen)))
            || message.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(chosen)),
        qPrintable(message));
    // The announcement comes before the write, so it stays even though the export failed; a
    // cancelled dialog, by contrast, announces nothing.
    QCOMPARE(m_announced, QStringList { QStringLiteral("Export Result.") });
    QCOMPARE(entriesHere(), QStringList {});
}

QTEST_MAIN(TestResultExport)
#include "tst_resultexport.moc"
