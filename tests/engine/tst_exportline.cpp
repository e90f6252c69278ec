/*
 * Checks how a list of strings becomes one comma-separated text and how a report row becomes one
 * export line. Each function ending in _data fills a table, and Qt Test then runs the function of
 * the same name once per row. That function fetches its columns by name, so the names and types in
 * both must agree. Expected texts are written out in full, so a change in quoting shows as a plain
 * string difference.
 */
#include "engine/ExportLine.h"

#include <QTest>

using namespace lexo;

class TestExportLine : public QObject
{
    Q_OBJECT

private slots:
    void commaTextOfItems_data();
    void commaTextOfItems();
    void lineOfRow_data();
    void lineOfRow();
};

void TestExportLine::commaTextOfItems_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");

    QTest::newRow("no items") << QStringList() << QString();
    // A lone empty item is written as a pair of marks, since bare it would look like the empty
    // list above. With two items the comma already tells them apart.
    QTest::newRow("one empty item") << QStringList { QString() } << u"\"\""_qs;
    QTest::newRow("two empty items") << QStringList { QString(), QString() } << u","_qs;
    QTest::newRow("empty item in the middle") << QStringList { u"a"_qs, QString(), u"b"_qs } << u"a,,b"_qs;
    QTest::newRow("empty phrase and count") << QStringList { QString(), u"3"_qs } << u",3"_qs;
    QTest::newRow("one plain item") << QStringList { u"hello"_qs } << u"hello"_qs;
    QTest::newRow("plain items") << QStringList { u"hello"_qs, u"3"_qs } << u"hello,3"_qs;
    QTest::newRow("space") << QStringList { u"hello world"_qs, u"3"_qs } << u"\"hello world\",3"_qs;
    QTest::newRow("lone space") << QStringList { u" "_qs } << u"\" \""_qs;
    QTest::newRow("comma") << QStringList { u"hello,"_qs } << u"\"hello,\""_qs;
    // Two inner marks become four and the enclosing pair adds two, so the text ends in three
    // marks.
    QTest::newRow("quotes doubled") << QStringList { u"say\"hi\""_qs } << u"\"say\"\"hi\"\"\""_qs;
    QTest::newRow("lone quote") << QStringList { u"\""_qs } << u"\"\"\"\""_qs;
    QTest::newRow("tab") << QStringList { u"a\tb"_qs } << u"\"a\tb\""_qs;
    QTest::newRow("line break") << QStringList { u"a\r\nb"_qs } << u"\"a\r\nb\""_qs;
    QTest::newRow("U+0001") << QStringList { u"a\x01"_qs } << u"\"a\x01\""_qs;
    QTest::newRow("U+007F not quoted") << QStringList { u"a\x7f"_qs } << u"a\x7f"_qs;
    // QChar::isSpace() is true for U+00A0, so a quoting test built on it would fail here.
    QTest::newRow("U+00A0 not quoted") << QStringList { u"a\u00A0b"_qs } << u"a\u00A0b"_qs;
    // U+0000 is outside U+0001..U+0020 and so leaves an item unquoted.
    QTest::newRow("U+0000 not quoted") << QStringList { QString(QChar(u'\0')) } << QString(QChar(u'\0'));
    QTest::newRow("quoted word beside plain one")
        << QStringList { u"a b"_qs, u"c"_qs, u"d,e"_qs } << u"\"a b\",c,\"d,e\""_qs;

    // Characters whose low byte is a control, quote or comma code: only the
    // whole code unit counts.
    QTest::newRow("Arabic comma U+060C") << QStringList { u"سلام،"_qs, u"3"_qs } << u"سلام،,3"_qs;
    // Cut to its low byte, U+0622 would be 0x22, the quotation mark.
    QTest::newRow("alef with madda U+0622") << QStringList { u"آب"_qs } << u"آب"_qs;
    // The low byte here is 0x2C, the comma.
    QTest::newRow("jeem U+062C") << QStringList { u"جان"_qs } << u"جان"_qs;
    QTest::newRow("U+0120 and U+0101") << QStringList { u"\u0120\u0101"_qs } << u"\u0120\u0101"_qs;
    QTest::newRow("Persian phrase") << QStringList { u"کتاب خوب"_qs, u"12"_qs } << u"\"کتاب خوب\",12"_qs;
}

void TestExportLine::commaTextOfItems()
{
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QCOMPARE(commaText(items), text);
}

void TestExportLine::lineOfRow_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("line");

    // The caption holds spaces yet stays unquoted: only phrase and count follow the quoting rules,
    // after " _ ".
    QTest::newRow("single word") << u"- 1 -"_qs << u"hello"_qs << u"3"_qs << u"- 1 - _ hello,3"_qs;
    QTest::newRow("two words") << u"- 1 -"_qs << u"hello world"_qs << u"3"_qs << u"- 1 - _ \"hello world\",3"_qs;
    QTest::newRow("word with comma") << u"- 1 -"_qs << u"hello,"_qs << u"3"_qs << u"- 1 - _ \"hello,\",3"_qs;
    QTest::newRow("word with quotes") << u"- 1 -"_qs << u"say\"hi\""_qs << u"3"_qs << u"- 1 - _ \"say\"\"hi\"\"\",3"_qs;
    QTest::newRow("empty phrase") << u"- 2 -"_qs << QString() << u"7"_qs << u"- 2 - _ ,7"_qs;
    QTest::newRow("caption unchanged") << u"- 12 -"_qs << u"جان"_qs << u"1000"_qs << u"- 12 - _ جان,1000"_qs;
}

void TestExportLine::lineOfRow()
{
    QFETCH(QString, caption);
    QFETCH(QString, phrase);
    QFETCH(QString, count);
    QFETCH(QString, line);
    // All three fields are strings, so swapping them would still compile.
    QCOMPARE(exportLine(ReportRow { caption, phrase, count }), line);
}

QTEST_APPLESS_MAIN(TestExportLine)
#include "tst_exportline.moc"
