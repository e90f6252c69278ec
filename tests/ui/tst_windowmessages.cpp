// The lower layers' messages in the main window under the Persian interface:
// File > Open File on a file that cannot be read puts the fixed "Open File."
// and "Error : " words in the event log, followed by the message in Persian,
// with the path, the system's text and the sentence every open error
// begins with left as they are. Under English the line is the English one.

#include "DocumentFixtures.h"
#include "MainWindowFixture.h"
#include "text/InterfaceLanguage.h"
#include "ui/Translations.h"

#include <QRegularExpression>
#include <QTest>

using namespace testing;

class TestWindowMessages : public QObject, public MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(haveDocumentFixtures(), "make-fixtures has not written the fixture documents"); }
    void init() { setUp(); }
    void cleanup()
    {
        tearDown();
        lexo::installInterfaceLanguage(lexo::InterfaceLanguage::English);
    }
    void openFileFailureInTheLog_data();
    void openFileFailureInTheLog();
};

void TestWindowMessages::openFileFailureInTheLog_data()
{
    QTest::addColumn<int>("kind"); // 0: named pipe, 1: encrypted PDF
    QTest::addColumn<QString>("english"); // %1: the file
    QTest::addColumn<QString>("kept"); // %1: the file
    QTest::addColumn<QString>("ownSentence");
    QTest::newRow("named pipe") << 0
                                << QStringLiteral("Cannot open file \"%1\". It is a named pipe, not a regular file")
                                << QStringLiteral("Cannot open file \"%1\". ")
                                << QStringLiteral("named pipe, not a regular file");
    QTest::newRow("encrypted PDF")
        << 1 << QStringLiteral("Cannot read file \"%1\". It is an encrypted PDF: it needs a password to be read")
        << QStringLiteral("%1") << QStringLiteral("Cannot read file");
}

void TestWindowMessages::openFileFailureInTheLog()
{
    QFETCH(int, kind);
    QFETCH(QString, english);
    QFETCH(QString, kept);
    QFETCH(QString, ownSentence);

    const QString file = kind == 0 ? makeSpecialFile(SpecialFile::NamedPipe, filePath(QStringLiteral("pipe.txt")))
                                   : documentFixture(QStringLiteral("encrypted.pdf"));
    QVERIFY(!file.isEmpty());
    english = english.arg(file);
    kept = kept.arg(file);

    for (const lexo::InterfaceLanguage language :
        { lexo::InterfaceLanguage::English, lexo::InterfaceLanguage::Persian }) {
        lexo::installInterfaceLanguage(language);
        closeForm();
        form().userPrompts().setNextFileName(file);
        form().OpenFile1->trigger();
        const QStringList log = logMessages();
        QCOMPARE(log.size(), 2);
        // The fixed words of the log stay in every language.
        QCOMPARE(log[0], QStringLiteral("Open File."));
        QVERIFY2(log[1].startsWith(QStringLiteral("Error : ")), qPrintable(log[1]));
        const QString message = log[1].mid(8);
        if (language == lexo::InterfaceLanguage::English) {
            QCOMPARE(message, english);
            continue;
        }
        QVERIFY2(message.contains(kept), qPrintable(message));
        QVERIFY2(!message.contains(ownSentence), qPrintable(message));
        QString rest = message;
        rest.remove(kept);
        rest.remove(QStringLiteral("PDF"));
        QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))), qPrintable(message));
        QVERIFY2(rest.contains(QRegularExpression(QStringLiteral("[\u06A9\u06AF\u06CC\u067E]"))), qPrintable(message));
    }
}

QTEST_MAIN(TestWindowMessages)
#include "tst_windowmessages.moc"
