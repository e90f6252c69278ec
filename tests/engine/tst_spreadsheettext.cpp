/*
 * Checks the text of the spreadsheet export: single cells, the share percentage, whole lines with
 * their header, and the apostrophe put before phrases that start like a formula. Qt Test runs each
 * slot whose name has a _data twin once per row of that twin, and the columns are found by name
 * and type. The expected strings are complete, so an extra quote, separator or line end fails the
 * comparison.
 */
#include "engine/SpreadsheetText.h"

#include <QTest>

using namespace lexo;

class TestSpreadsheetText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void field_data();
    void field();
    void share_data();
    void share();
    void lineAndHeader();
    void formulaCellsAreDefused_data();
    void formulaCellsAreDefused();
};

// A cell is quoted when it holds the separator of its own format, a quotation mark or a line
// break. Other text passes through unchanged.
void TestSpreadsheetText::field_data()
{
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain word") << true << "hello"
                                << "hello";
    QTest::newRow("Persian word") << true << u"کتاب‌ها"_qs << u"کتاب‌ها"_qs;
    QTest::newRow("space needs no quotes") << true << "hello world"
                                           << "hello world";
    QTest::newRow("comma") << true << "a,b"
                           << "\"a,b\"";
    QTest::newRow("Arabic comma is a letter here") << true << u"الف،ب"_qs << u"الف،ب"_qs;
    // The two inner quotation marks become four and one more pair wraps the cell, so 7 characters
    // become 11.
    QTest::newRow("quotes doubled") << true << "say\"hi\""
                                    << "\"say\"\"hi\"\"\"";
    QTest::newRow("line break") << true << "a\r\nb"
                                << "\"a\r\nb\"";
    // A tab separates cells in TSV alone, so the same text stays bare here and is quoted in the
    // next row.
    QTest::newRow("tab in CSV") << true << "a\tb"
                                << "a\tb";
    QTest::newRow("tab in TSV") << false << "a\tb"
                                << "\"a\tb\"";
    QTest::newRow("comma in TSV") << false << "a,b"
                                  << "a,b";
    QTest::newRow("quote in TSV") << false << "\""
                                  << "\"\"\"\"";
    // An empty text stays an empty cell, not a pair of quotation marks.
    QTest::newRow("empty") << true << ""
                           << "";
}

void TestSpreadsheetText::field()
{
    QFETCH(bool, csv);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(spreadsheetField(csv ? SpreadsheetFormat::Csv : SpreadsheetFormat::Tsv, text), field);
}

void TestSpreadsheetText::share_data()
{
    // The values in the rows are spelled qint64(...) because Qt Test demands the exact column
    // type; a plain int would stop the test.
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("tokens");
    QTest::addColumn<QString>("share");
    QTest::newRow("all") << qint64(7) << qint64(7) << "100.00";
    QTest::newRow("third") << qint64(1) << qint64(3) << "33.33";
    QTest::newRow("two thirds rounds up") << qint64(2) << qint64(3) << "66.67";
    // 1 * 100 / 20000 is exactly 0.005, and the half goes up. The next row gives about 0.004999
    // and must go down.
    QTest::newRow("half a hundredth rounds up") << qint64(1) << qint64(20000) << "0.01";
    QTest::newRow("below half a hundredth") << qint64(1) << qint64(20001) << "0.00";
    // Zero tokens must give a plain zero share, not the result of a division by zero.
    QTest::newRow("no tokens") << qint64(0) << qint64(0) << "0.00";
    // The largest signed 32-bit number: scaling it by 100 only fits in a wider type.
    QTest::newRow("large") << qint64(2147483647) << qint64(2147483647) << "100.00";
}

void TestSpreadsheetText::share()
{
    QFETCH(qint64, count);
    QFETCH(qint64, tokens);
    QFETCH(QString, share);
    QCOMPARE(shareOfTokens(count, tokens), share);
}

void TestSpreadsheetText::lineAndHeader()
{
    QCOMPARE(spreadsheetHeader(SpreadsheetFormat::Csv), "rank,phrase,count,share of tokens (%)");
    QCOMPARE(spreadsheetHeader(SpreadsheetFormat::Tsv), "rank\tphrase\tcount\tshare of tokens (%)");
    // 3 of 8 tokens is 37.5 percent, written with two decimals. Only the phrase needs quotes.
    QCOMPARE(spreadsheetLine(SpreadsheetFormat::Csv, 12, u"a,b", 3, 8), "12,\"a,b\",3,37.50");
    QCOMPARE(spreadsheetLine(SpreadsheetFormat::Tsv, 1, u"هادی", 5, 5), u"1\tهادی\t5\t100.00"_qs);
    QCOMPARE(utf8ByteOrderMark(), QByteArray("\xEF\xBB\xBF"));
    QCOMPARE(spreadsheetLineEnd(), QLatin1StringView("\r\n"));
}

// Both expected cells already include the quoting. The apostrophe is added before the cell is
// quoted, so it stands inside the quotation marks.
void TestSpreadsheetText::formulaCellsAreDefused_data()
{
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("defused"); // the phrase's cell, defused
    QTest::addColumn<QString>("raw"); // the phrase's cell as it is

    QTest::newRow("=") << true << "=1+1"
                       << "'=1+1"
                       << "=1+1";
    QTest::newRow("+") << true << "+1"
                       << "'+1"
                       << "+1";
    // One character is enough: a lone minus sign gets the apostrophe too.
    QTest::newRow("-") << true << "-"
                       << "'-"
                       << "-";
    QTest::newRow("@") << true << "@name"
                       << "'@name"
                       << "@name";
    QTest::newRow("command with a comma") << true << "=cmd|' /C calc'!A0,x"
                                          << "\"'=cmd|' /C calc'!A0,x\""
                                          << "\"=cmd|' /C calc'!A0,x\"";
    QTest::newRow("tab, in CSV") << true << "\tx"
                                 << "'\tx"
                                 << "\tx";
    QTest::newRow("tab, in TSV") << false << "\tx"
                                 << "\"'\tx\""
                                 << "\"\tx\"";
    // CR is both a formula start and a line break, so this cell gets the apostrophe and the
    // quotes.
    QTest::newRow("CR") << true << "\rx"
                        << "\"'\rx\""
                        << "\"\rx\"";
    QTest::newRow("= in TSV") << false << "==="
                              << "'==="
                              << "===";
    // Only the first character counts; the rest, and other words, stay.
    QTest::newRow("inner =") << true << "a=b"
                             << "a=b"
                             << "a=b";
    // The space is neither trimmed nor skipped, so the equals sign comes second and does not
    // count.
    QTest::newRow("leading space") << true << " =x"
                                   << " =x"
                                   << " =x";
    // A phrase that already starts with an apostrophe gets no second one.
    QTest::newRow("apostrophe") << true << "'x"
                                << "'x"
                                << "'x";
    QTest::newRow("Persian") << true << u"«نو»"_qs << u"«نو»"_qs << u"«نو»"_qs;
    QTest::newRow("LF is quoted, not defused") << true << "\nx"
                                               << "\"\nx\""
                                               << "\"\nx\"";
}

void TestSpreadsheetText::formulaCellsAreDefused()
{
    QFETCH(bool, csv);
    QFETCH(QString, phrase);
    QFETCH(QString, defused);
    QFETCH(QString, raw);
    const SpreadsheetFormat format = csv ? SpreadsheetFormat::Csv : SpreadsheetFormat::Tsv;
    const QChar s = csv ? u',' : u'\t';
    // Rank, count and share are numbers: never changed, however the phrase is.
    const QString tail = s + QStringLiteral("3") + s + QStringLiteral("37.50");
    // Without the last argument the line must equal the one for TextCells::Defused, which pins the
    // default.
    QCOMPARE(spreadsheetLine(format, 12, phrase, 3, 8), QStringLiteral("12") + s + defused + tail);
    QCOMPARE(spreadsheetLine(format, 12, phrase, 3, 8, TextCells::Defused), QStringLiteral("12") + s + defused + tail);
    // Raw leaves out only the apostrophe; quoting still applies, or a comma in the phrase would
    // shift the columns after it.
    QCOMPARE(spreadsheetLine(format, 12, phrase, 3, 8, TextCells::Raw), QStringLiteral("12") + s + raw + tail);
}

QTEST_GUILESS_MAIN(TestSpreadsheetText)
#include "tst_spreadsheettext.moc"
