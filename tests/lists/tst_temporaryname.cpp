/*
 * Runs lexo::temporaryFileWriter over a table of directory entry names and compares the process id
 * it returns, where 0 means the name is not one of the program's own. Each row supplies the name,
 * the lead character, the case rule for the suffix and the expected id. Lead and case rule are
 * plain arguments, so the rows for both naming schemes run on one system.
 */
#include "lists/TemporaryName.h"

#include <QTest>

// The writer's process id read back from a temporary file's name: the clean-up
// of files left by a killed save removes only names of the program's own
// pattern, so every look-alike must read as 0.
class TestTemporaryName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writerOfName_data();
    void writerOfName();
};

void TestTemporaryName::writerOfName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QChar>("lead");
    QTest::addColumn<bool>("suffixIgnoresCase");
    QTest::addColumn<quint32>("writer");

    const QChar dot(u'.');
    const QChar tilde(u'~');
    QTest::newRow("POSIX name") << QStringLiteral(".list.txt.4242.a1b2c3.tmp") << dot << false << 4242u;
    QTest::newRow("Windows name") << QStringLiteral("~list.txt.4242.a1b2c3.tmp") << tilde << true << 4242u;
    QTest::newRow("Windows, suffix in capitals") << QStringLiteral("~list.txt.7.z.TMP") << tilde << true << 7u;
    // The exact-case rule refuses .TMP here, although the same spelling with the other lead gives
    // 7 in the row above.
    QTest::newRow("POSIX, suffix in capitals") << QStringLiteral(".list.txt.7.z.TMP") << dot << false << 0u;
    QTest::newRow("other system's lead") << QStringLiteral("~list.txt.4242.a1b2c3.tmp") << dot << false << 0u;
    // Both limits are met exactly: nine digits for the id and seven characters for the random
    // part. Ten digits are refused below although 1000000000 would fit in a quint32, and so are
    // eight random characters.
    QTest::newRow("nine-digit pid") << QStringLiteral(".f.999999999.zzzzzzz.tmp") << dot << false << 999999999u;
    QTest::newRow("ten-digit pid") << QStringLiteral(".f.1000000000.a.tmp") << dot << false << 0u;
    QTest::newRow("pid with a leading zero") << QStringLiteral(".f.0123.a.tmp") << dot << false << 0u;
    QTest::newRow("pid not a number") << QStringLiteral(".f.12x.a.tmp") << dot << false << 0u;
    QTest::newRow("random part too long") << QStringLiteral(".f.12.abcdefgh.tmp") << dot << false << 0u;
    QTest::newRow("random part in capitals") << QStringLiteral(".f.12.ABC.tmp") << dot << false << 0u;
    QTest::newRow("no random part") << QStringLiteral(".f.12..tmp") << dot << false << 0u;
    QTest::newRow("no file name") << QStringLiteral("..12.a.tmp") << dot << false << 0u;
    QTest::newRow("no pid") << QStringLiteral(".f.a.tmp") << dot << false << 0u;
    QTest::newRow("user's own file") << QStringLiteral("notes.tmp") << dot << false << 0u;
}

void TestTemporaryName::writerOfName()
{
    QFETCH(QString, entry);
    QFETCH(QChar, lead);
    QFETCH(bool, suffixIgnoresCase);
    QFETCH(quint32, writer);
    QCOMPARE(
        lexo::temporaryFileWriter(entry, lead, suffixIgnoresCase ? Qt::CaseInsensitive : Qt::CaseSensitive), writer);
}

QTEST_APPLESS_MAIN(TestTemporaryName)
#include "tst_temporaryname.moc"
