// The concordance at widths too narrow for its contexts: each context gives
// way at its outer end, in both reading orders, cut between whole characters,
// with line breaks shown as ⏎.

#include "PrivateSettings.h"
#include "ShownExplorer.h"
#include "ui/ConcordanceDelegate.h"
#include "ui/ConcordanceModel.h"
#include "ui/GraphemeEdges.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

using namespace lexo;
using testing::ShownExplorer;

namespace {

const QString ellipsis = QStringLiteral("…");

// Word i of a numbered text: Latin, or Persian with Persian digits.
QString numbered(bool persian, int i)
{
    return persian ? u"واژه"_qs + QLocale(QLocale::Persian).toString(i) : QStringLiteral("a%1").arg(i);
}

// A text where the phrase KEY stands between numbered words, so that which
// end of a context was kept can be read off the words.
QString numberedText(bool persian)
{
    QStringList words;
    for (int i = 1; i <= 30; ++i)
        words.append(numbered(persian, i));
    words.append(QStringLiteral("KEY"));
    for (int i = 21; i <= 50; ++i)
        words.append(numbered(persian, i));
    return words.join(u' ');
}

bool startsWithMark(const QString &text)
{
    return !text.isEmpty() && text.front().category() == QChar::Mark_NonSpacing;
}

} // namespace

class TestConcordanceElision : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void contextsGiveWayAtTheirOuterEnds_data();
    void contextsGiveWayAtTheirOuterEnds();
    void cutsKeepMarksWithTheirLetters_data();
    void cutsKeepMarksWithTheirLetters();
    void elisionKeepsMarksWithTheirLetters();
    void lineBreaksShowAsOneMark();
};

void TestConcordanceElision::initTestCase()
{
    testing::usePrivateSettings();
    QCoreApplication::setApplicationName(QStringLiteral("LexomanderConcordanceTest"));
    QSettings().clear();
}

void TestConcordanceElision::contextsGiveWayAtTheirOuterEnds_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("persian");
    QTest::newRow("left to right") << int(Qt::LeftToRight) << false;
    QTest::newRow("right to left, Persian") << int(Qt::RightToLeft) << true;
    QTest::newRow("right to left, Latin") << int(Qt::RightToLeft) << false;
}

void TestConcordanceElision::contextsGiveWayAtTheirOuterEnds()
{
    QFETCH(int, direction);
    QFETCH(bool, persian);
    ShownExplorer e(testing::persianInput(numberedText(persian)));
    e.window->setReadingOrder(Qt::LayoutDirection(direction));
    e.window->findChild<QSpinBox *>(QStringLiteral("ContextWidth"))->setValue(60);
    e.window->resize(520, 600);
    QVERIFY(e.settled());
    e.window->selectPhrase(QStringLiteral("KEY"));
    QVERIFY(e.settled());
    QCOMPARE(e.concordance->model()->rowCount(), 1);
    auto *delegate = qobject_cast<ConcordanceDelegate *>(e.concordance->itemDelegate());
    QVERIFY(delegate);
    const QAbstractItemModel *lines = e.concordance->model();
    const QString before = lines->index(0, ConcordanceModel::Before).data().toString();
    const QString after = lines->index(0, ConcordanceModel::After).data().toString();
    const QString shownBefore = delegate->shownText(lines->index(0, ConcordanceModel::Before));
    const QString shownAfter = delegate->shownText(lines->index(0, ConcordanceModel::After));

    // Too narrow for either context: the words next to the phrase stay.
    QVERIFY2(shownBefore.startsWith(ellipsis) && shownBefore != before, qPrintable(shownBefore));
    QVERIFY(before.endsWith(shownBefore.mid(1)));
    QVERIFY(shownBefore.endsWith(numbered(persian, 29) + u' ' + numbered(persian, 30) + u' '));
    QVERIFY2(shownAfter.endsWith(ellipsis) && shownAfter != after, qPrintable(shownAfter));
    QVERIFY(after.startsWith(shownAfter.chopped(1)));
    QVERIFY(shownAfter.startsWith(u' ' + numbered(persian, 21) + u' ' + numbered(persian, 22)));
    // And what is shown fits its column.
    const int room = e.concordance->columnWidth(ConcordanceModel::Before);
    QVERIFY(e.concordance->fontMetrics().horizontalAdvance(shownBefore) < room);
    QCOMPARE(delegate->shownText(lines->index(0, ConcordanceModel::Keyword)), QStringLiteral("KEY"));
    testing::screenshot(e.window.get(),
        QStringLiteral("concordance-narrow-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
}

void TestConcordanceElision::cutsKeepMarksWithTheirLetters_data()
{
    QTest::addColumn<int>("width");
    for (int width = 1; width <= 12; ++width)
        QTest::newRow(qPrintable(QString::number(width))) << width;
}

void TestConcordanceElision::cutsKeepMarksWithTheirLetters()
{
    QFETCH(int, width);
    // Every letter carries one or two harakat.
    const QString text = u"بِسْمِ اللَّهِ الرَّحْمَٰنِ كِتَابٌ الرَّحِيمِ مُحَمَّدٌ"_qs;
    ShownExplorer e(testing::persianInput(text));
    e.window->findChild<QSpinBox *>(QStringLiteral("ContextWidth"))->setValue(width);
    QVERIFY(e.settled());
    e.window->selectPhrase(u"كِتَابٌ"_qs);
    QVERIFY(e.settled());
    const QAbstractItemModel *lines = e.concordance->model();
    QCOMPARE(lines->rowCount(), 1);
    const QString before = lines->index(0, ConcordanceModel::Before).data().toString();
    const QString after = lines->index(0, ConcordanceModel::After).data().toString();
    // The model's cut: no context begins with a lone mark, none ends before
    // the marks of its last letter, and none is wider than asked.
    QVERIFY2(!startsWithMark(before), qPrintable(before));
    QVERIFY(before.size() <= width);
    QVERIFY(after.size() <= width);
    const qsizetype afterEnd = text.indexOf(u"كِتَابٌ"_qs) + 7 + after.size();
    QVERIFY2(afterEnd >= text.size() || text[afterEnd].category() != QChar::Mark_NonSpacing, qPrintable(after));
}

void TestConcordanceElision::elisionKeepsMarksWithTheirLetters()
{
    // The view's cut, at every room from nothing to the whole text.
    const QFontMetrics metrics(QApplication::font());
    const QString whole = u"الرَّحْمَٰنِ كِتَابٌ الرَّحِيمِ"_qs;
    for (int room = 0; room <= metrics.horizontalAdvance(whole) + 4; room += 3) {
        const QString kept = elideAtGraphemes(whole, metrics, room, KeptEnd::End);
        QVERIFY(kept == ellipsis || !kept.endsWith(ellipsis));
        QVERIFY2(!startsWithMark(kept.startsWith(ellipsis) ? kept.mid(1) : kept), qPrintable(kept));
        const QString start = elideAtGraphemes(whole, metrics, room, KeptEnd::Start);
        const QString body = start.endsWith(ellipsis) ? start.chopped(1) : start;
        QVERIFY(whole.startsWith(body));
        QVERIFY2(
            body.size() == whole.size() || whole[body.size()].category() != QChar::Mark_NonSpacing, qPrintable(start));
    }
}

void TestConcordanceElision::lineBreaksShowAsOneMark()
{
    ShownExplorer e(testing::persianInput(QStringLiteral("one two\r\nthree KEY four\r\nfive\tsix")));
    QVERIFY(e.settled());
    e.window->selectPhrase(QStringLiteral("KEY"));
    QVERIFY(e.settled());
    const QAbstractItemModel *lines = e.concordance->model();
    QCOMPARE(lines->index(0, ConcordanceModel::Before).data().toString(), QStringLiteral("one two\u23CEthree "));
    QCOMPARE(lines->index(0, ConcordanceModel::After).data().toString(), QStringLiteral(" four\u23CEfive six"));
}

QTEST_MAIN(TestConcordanceElision)
#include "tst_concordanceelision.moc"
