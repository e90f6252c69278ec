/*
 * Checks small helpers of the log, the report list, key input and menus by comparing their results
 * with fixed values. Three of the tests are table driven: Qt Test runs the slot ending in _data
 * first, then calls the slot of the same name once per row, which reads its columns back by name
 * with QFETCH. The last two build their own objects on the stack and share nothing, so the tests
 * can run in any order.
 */
#include "ui/LogTimeStamp.h"
#include "ui/ReportModel.h"
#include "ui/TypedCharacter.h"
#include "ui/WindowIcons.h"

#include <QAction>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

class TestWindowParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeSeparator_data();
    void timeSeparator();
    void timeStamp_data();
    void timeStamp();
    void typedCharacter_data();
    void typedCharacter();
    void accessLettersAreUnique();
    void reportModelKeepsOrderAndClears();
};

void TestWindowParts::timeSeparator_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("colon") << "HH:mm:ss" << QChar(u':');
    QTest::newRow("dot") << "H.mm" << QChar(u'.');
    QTest::newRow("twelve hour") << "h:mm AP" << QChar(u':');
    // With nothing between the fields there is no separator to find, so a colon is expected, as
    // for the empty format below.
    QTest::newRow("none") << "HHmm" << QChar(u':');
    // The quoted h is literal text and the blanks around it are not taken as the separator either,
    // so the result is again the colon.
    QTest::newRow("quoted letters") << "H 'h' mm" << QChar(u':');
    QTest::newRow("empty") << "" << QChar(u':');
}

void TestWindowParts::timeSeparator()
{
    QFETCH(QString, format);
    QFETCH(QChar, separator);
    QCOMPARE(lexo::timeSeparatorOf(format), separator);
}

void TestWindowParts::timeStamp_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("morning") << QTime(9, 5, 3, 7) << QChar(u':') << "09:05:03.007";
    // The separator goes between hours, minutes and seconds only; the row above shows that
    // milliseconds follow a dot even when it is a colon.
    QTest::newRow("late") << QTime(23, 59, 59, 999) << QChar(u'.') << "23.59.59.999";
    QTest::newRow("midnight") << QTime(0, 0, 0, 0) << QChar(u':') << "00:00:00.000";
}

void TestWindowParts::timeStamp()
{
    QFETCH(QTime, time);
    QFETCH(QChar, separator);
    QFETCH(QString, stamp);
    QCOMPARE(lexo::logTimeStamp(time, separator), stamp);
    // Every field is zero padded, so the width is fixed: 2+1+2+1+2+1+3 = 12.
    QCOMPARE(stamp.size(), 12);
}

void TestWindowParts::typedCharacter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("character"); // -1: types nothing
    QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5" << int('5');
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << int('a');
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
    // The event carries no text here, so the character must come from key and modifier: the
    // letter's place in the alphabet, C = 3, V = 22 (0x16), Z = 26 (0x1A).
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier) << "" << 3;
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << 0x16;
    QTest::newRow("ctrl+z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "" << 0x1A;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << "" << -1;
    // Delete and Tab do carry text, yet must count as typing nothing, so passing on the event's
    // text is not enough.
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "\x7f" << -1;
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t" << -1;
}

void TestWindowParts::typedCharacter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, character);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    const std::optional<QChar> typed = lexo::typedCharacter(event);
    if (character < 0)
        QVERIFY(!typed.has_value());
    else
        QCOMPARE(typed, std::optional<QChar>(QChar(char16_t(character))));
}

void TestWindowParts::accessLettersAreUnique()
{
    QAction start(QStringLiteral("Start")), stop(QStringLiteral("Stop")), separator, clear(QStringLiteral("Clear"));
    separator.setSeparator(true);
    QAction s2(QStringLiteral("S"));
    // List order decides who gets a letter first: Start takes S, Stop falls to t, Clear takes C,
    // and the last S finds its only letter used.
    lexo::assignAccessLetters({ &start, &stop, &separator, &clear, &s2 });
    QCOMPARE(start.text(), QStringLiteral("&Start"));
    QCOMPARE(stop.text(), QStringLiteral("S&top")); // S is taken: the next free letter
    QCOMPARE(clear.text(), QStringLiteral("&Clear"));
    QCOMPARE(s2.text(), QStringLiteral("S")); // nothing free: left as it is
    QVERIFY(separator.text().isEmpty());
}

void TestWindowParts::reportModelKeepsOrderAndClears()
{
    lexo::ReportModel model;
    // The spy has to exist before the first append, since it records only signals sent after its
    // creation.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.appendRows({ { "- 1 -", "b", "2" }, { "- 2 -", "a", "2" } });
    model.appendRows({});
    model.appendRows({ { "- 3 -", QString::fromUtf8("کتاب"), "1" } });
    // Three appends but two signals: the empty batch must not announce any rows.
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("b"));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("- 3 -"));
    QCOMPARE(model.index(2, 1).data().toString(), QString::fromUtf8("کتاب"));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.rows().isEmpty());

    // Batches of uneven sizes, as a pass and later passes add them: every
    // row, at each batch's first and last place too, is where it was added.
    lexo::ReportRows expected;
    // The rank runs on across batches, so each of the 4801 rows is unique and a misplaced one
    // cannot compare equal.
    int rank = 0;
    for (const int size : { 1, 4096, 3, 1, 700 }) {
        lexo::ReportRows batch;
        for (int i = 0; i < size; ++i) {
            ++rank;
            batch.append({ QStringLiteral("- %1 -").arg(rank), QStringLiteral("w%1").arg(rank), QStringLiteral("1") });
        }
        model.appendRows(batch);
        expected += batch;
    }
    QCOMPARE(model.rowCount(), expected.size());
    QCOMPARE(model.rows(), expected);
    // Reads each row by both routes, row() and the index used by views, so that they must agree at
    // batch edges such as rows 0, 1, 4097 and 4100.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(model.row(i), expected.at(i));
        QCOMPARE(model.index(int(i), 1).data().toString(), expected.at(i).phrase);
    }
}

QTEST_MAIN(TestWindowParts)
#include "tst_windowparts.moc"
