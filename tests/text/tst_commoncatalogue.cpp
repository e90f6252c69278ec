#include "text/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The shared catalogue of the lower layers' messages: every entry of each
// language is translated, keeps the placeholders of its source (a lost %2
// would put the next argument in its place), and is written in its own
// language's letters; the compiled catalogue is what the interface
// language installs, and English installs none.
class TestCommonCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesAreComplete_data();
    void entriesAreComplete();
    void installedWithTheLanguage_data();
    void installedWithTheLanguage();
};

namespace {

struct Entry
{
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: empty when finished
};

QList<Entry> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            entry = Entry { context, {}, {}, {} };
        else if (xml.name() == u"source")
            entry.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.translation = xml.readElementText();
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?([1-9][0-9]?)"));
    QSet<QString> numbers;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        numbers.insert(match.captured(1));
    return numbers;
}

} // namespace

void TestCommonCatalogue::entriesAreComplete_data()
{
    QTest::addColumn<QString>("code");
    // Letters the other language writes and this one does not.
    QTest::addColumn<QString>("foreignLetters");
    // Persian's keheh and Farsi yeh, against Arabic's kaf, yeh and teh marbuta.
    QTest::newRow("fa") << QStringLiteral("fa") << QStringLiteral("[\u0643\u064A\u0629]");
    QTest::newRow("ar") << QStringLiteral("ar") << QStringLiteral("[\u06A9\u06CC\u067E\u0686\u0698\u06AF]");
}

void TestCommonCatalogue::entriesAreComplete()
{
    QFETCH(QString, code);
    QFETCH(QString, foreignLetters);
    QString error;
    const QList<Entry> entries
        = readCatalogue(QStringLiteral(LEXO_TRANSLATIONS_DIR "/lexomander-common_%1.ts").arg(code), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());
    const QRegularExpression foreign(foreignLetters);
    for (const Entry &entry : entries) {
        const QString where = entry.context + QStringLiteral(": ") + entry.source;
        QVERIFY2(entry.type.isEmpty(), qPrintable(entry.type + QStringLiteral(" entry ") + where));
        QVERIFY2(!entry.translation.isEmpty() && entry.translation != entry.source, qPrintable(where));
        QVERIFY2(placeholders(entry.translation) == placeholders(entry.source), qPrintable(where));
        QVERIFY2(!entry.translation.contains(foreign), qPrintable(where + QStringLiteral(" -> ") + entry.translation));
    }
}

void TestCommonCatalogue::installedWithTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("translated");
    QTest::newRow("en") << int(lexo::InterfaceLanguage::English) << false;
    QTest::newRow("fa") << int(lexo::InterfaceLanguage::Persian) << true;
    QTest::newRow("ar") << int(lexo::InterfaceLanguage::Arabic) << true;
}

void TestCommonCatalogue::installedWithTheLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, translated);
    const char source[] = "It is a named pipe, not a regular file";
    // The program's own catalogue is missing here; the shared one comes all
    // the same.
    lexo::installInterfaceTranslations(
        lexo::InterfaceLanguage(language), QStringLiteral("no-such-catalogue"), QStringLiteral(":/nowhere"));
    const QString shown = QCoreApplication::translate("TextFile", source);
    QCOMPARE(shown != QLatin1String(source), translated);
    // Installed again, the language replaces the one before.
    lexo::installInterfaceTranslations(
        lexo::InterfaceLanguage::English, QStringLiteral("no-such-catalogue"), QStringLiteral(":/nowhere"));
    QCOMPARE(QCoreApplication::translate("TextFile", source), QLatin1String(source));
}

QTEST_GUILESS_MAIN(TestCommonCatalogue)
#include "tst_commoncatalogue.moc"
