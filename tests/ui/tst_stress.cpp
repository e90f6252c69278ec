// Hurried users: Stop, Clear, RTL / LTR, Export Result and Exit pressed at
// random moments while runs go over a 200,000-word text. Every run must end
// (no deadlock), with exactly one set of completion lines, or none after
// Exit; the report view must never hold a half-filled row; every export must
// hold exactly the rows shown when it was chosen.
//
// LEXO_STRESS_ROUNDS sets the number of runs (20 unless set);
// LEXO_STRESS_SEED the first round's seed, printed when a round fails.

#include "MainWindowFixture.h"
#include "MainWindowUnderTest.h"
#include "lists/TextFile.h"
#include "run/BackgroundThread.h"
#include "ui/LexoApplication.h"
#include "ui/ResultExport.h"
#include "ui/TForm1.h"
#include "ui/TextBoxText.h"
#include "ui/UserPrompts.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <array>

using Window = testing::MainWindowUnderTest;

using lexo::UserPrompts;

namespace {

const QString separatorLine = QString(68, u'.');
const QString started = QStringLiteral("Start Processing...");
const QString terminatedLine = QStringLiteral("Thread Terminated.");
const QString complete = QStringLiteral("Process Complete Successfully.");

// 200,000 words over a vocabulary of 20,000 (Latin and Persian), a few
// common and most rare, so that a run stores 200,000 rows and shows several
// thousand ranked ones, added in several batches.
QString generatedText()
{
    QRandomGenerator rng(20261215);
    const QString letters = QStringLiteral("ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی");
    QStringList vocabulary;
    for (int i = 0; i < 20000; ++i) {
        if (i % 3 == 0) {
            vocabulary << QStringLiteral("w%1").arg(i);
        } else {
            QString word;
            for (int n = i; n > 0 || word.isEmpty(); n /= int(letters.size()))
                word += letters.at(n % letters.size());
            vocabulary << word;
        }
    }
    QString text;
    for (int i = 0; i < 200000; ++i) {
        const double u = rng.generateDouble();
        text += vocabulary.at(int(u * u * u * vocabulary.size()));
        text += (i % 17 == 16) ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
    return text;
}

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestStress : public QObject, private testing::MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void stopRightAfterStartReportsNoRows();
    void hurriedUser();

private:
    // Every row of the view whole: "- r -" captions counting up by one, a
    // phrase, and a count of digits.
    bool reportRowsWhole(QString &why);
    bool exportMatches(const QString &path, const lexo::ReportRows &rows, QString &why) const;

    QString m_text;
};

void TestStress::initTestCase()
{
    setUp();
    QVERIFY(testing::writeBytes(QStringLiteral("removelist.list"), "w1\r\n"));
    QVERIFY(testing::writeBytes(QStringLiteral("ignorelist.list"), "W2\r\n"));
    m_text = generatedText();
}

void TestStress::cleanupTestCase()
{
    tearDown();
}

bool TestStress::reportRowsWhole(QString &why)
{
    static const QRegularExpression caption(QStringLiteral("^- ([1-9][0-9]*) -$"));
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]*$"));
    const QAbstractItemModel *model = form().ListView1->model();
    qint64 previous = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QString c = model->data(model->index(r, 0)).toString();
        const QString phrase = model->data(model->index(r, 1)).toString();
        const QString count = model->data(model->index(r, 2)).toString();
        const auto m = caption.match(c);
        if (!m.hasMatch() || phrase.isEmpty() || !digits.match(count).hasMatch()) {
            why = QStringLiteral("row %1 is not whole: '%2' '%3' '%4'").arg(r).arg(c, phrase, count);
            return false;
        }
        const qint64 rank = m.captured(1).toLongLong();
        if (previous >= 0 && rank != previous + 1) {
            why = QStringLiteral("row %1 has rank %2 after %3").arg(r).arg(rank).arg(previous);
            return false;
        }
        previous = rank;
    }
    return true;
}

bool TestStress::exportMatches(const QString &path, const lexo::ReportRows &rows, QString &why) const
{
    const QStringList expected = lexo::ResultExport::buildLines(rows);
    const QStringList written = lexo::splitLines(lexo::readTextFile(path));
    if (written != expected) {
        why = QStringLiteral("%1 holds %2 lines, the view showed %3 rows")
                  .arg(path)
                  .arg(written.size())
                  .arg(rows.size());
        return false;
    }
    return true;
}

void TestStress::stopRightAfterStartReportsNoRows()
{
    // A stop confirmed before the worker's thread has begun skips the pass
    // altogether; the run must still report its own count, not the last one's.
    Window &f = form();
    lexo::setTextBoxText(f.Memo_Content, QStringLiteral("a b b c"));
    f.Start1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(f.Start1->isEnabled(), 60000);
    QCOMPARE(f.rows().size(), 3);
    for (int i = 0; i < 20; ++i) {
        const qsizetype logStart = logMessages().size();
        f.Start1->trigger();
        form().userPrompts().setNextConfirmAnswer(true);
        f.Stop1->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(f.Start1->isEnabled(), 60000);
        const QStringList log = logMessages().mid(logStart);
        QVERIFY2(log.contains(QStringLiteral("Result : 0")), qPrintable(log.join(u'|')));
        QCOMPARE(f.statusPanelText(0), QStringLiteral("Process Complete Successfully.Result : 0"));
        QVERIFY(f.rows().isEmpty());
        // Once more with rows, so the next stop has a count to forget.
        f.Start1->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(f.Start1->isEnabled(), 60000);
        QCOMPARE(f.rows().size(), 3);
    }
    closeForm();
}

void TestStress::hurriedUser()
{
    const int rounds = envInt("LEXO_STRESS_ROUNDS", 20);
    const int firstSeed = envInt("LEXO_STRESS_SEED", 1);
    int exits = 0;
    int stops = 0;
    int exports = 0;
    int withRows = 0;
    int mostRows = 0;
    for (int round = 0; round < rounds; ++round) {
        const int seed = firstSeed + round;
        QRandomGenerator rng { quint32(seed) };
        const QByteArray where = "seed " + QByteArray::number(seed);
        Window &f = form();
        if (f.contentText().size() != m_text.size())
            lexo::setTextBoxText(f.Memo_Content, m_text);
        const qsizetype logStart = logMessages().size();

        // Some users click fast, some wait long enough for the ranked rows.
        const int pace = std::array { 10, 45, 250 }[rng.bounded(3)];
        // What happens to the view during the round, for the failure message.
        int inserted = 0;
        int resets = 0;
        QAbstractItemModel *model = f.ListView1->model();
        const auto onInsert = connect(model, &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
        const auto onReset = connect(model, &QAbstractItemModel::modelReset, this, [&] { ++resets; });
        // The count the pass itself reports, to hold the log and the view to.
        qint32 rowsShown = -1;
        const auto onEnd = connect(
            &f, &TForm1::runEnded, this, [&](const lexo::PassResult &result) { rowsShown = result.rowsShown; });
        f.Start1->trigger();
        bool exited = false;
        bool cleared = false;
        QString why;
        // Act at random moments until the run has ended: sometimes at once,
        // before the pass has even read the content, sometimes while the
        // ranked rows arrive.
        for (int step = 0; step < 400 && !f.Start1->isEnabled(); ++step) {
            const int wait = int(rng.bounded(pace));
            if (wait < 5)
                QCoreApplication::processEvents();
            else
                QTest::qWait(wait - 5);
            QVERIFY2(reportRowsWhole(why), where + ": " + why.toUtf8());
            if (f.Start1->isEnabled())
                break; // ended while we waited
            const int pick = int(rng.bounded(100));
            if (pick < 22) {
                const bool yes = rng.bounded(4) != 0;
                form().userPrompts().setNextConfirmAnswer(yes);
                f.Stop1->trigger();
                stops += yes;
            } else if (pick < 40) {
                f.Clear1->trigger();
                cleared = true;
            } else if (pick < 60) {
                f.RTLLTR1->trigger();
            } else if (pick < 80) {
                const lexo::ReportRows shown = f.rows();
                const QString path = filePath(QStringLiteral("export-%1.txt").arg(seed));
                form().userPrompts().setNextFileName(path);
                f.ExportResult1->trigger();
                ++exports;
                QVERIFY2(exportMatches(path, shown, why), where + ": " + why.toUtf8());
            } else if (pick < 86) {
                const bool yes = rng.bounded(3) != 0;
                form().userPrompts().setNextConfirmAnswer(yes);
                f.Exit1->trigger();
                if (yes) {
                    exited = true;
                    break;
                }
            }
        }

        if (exited) {
            // What the program does once its message loop has ended.
            ++exits;
            f.shutdownWorker();
            QVERIFY2(!f.backgroundThread()->isRunning(), where);
            QTest::qWait(10);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(f.Start1->isEnabled(), where + ": the run never ended", 120000);
            QVERIFY2(!f.backgroundThread()->isRunning(), where);
        }

        const QStringList log = logMessages().mid(logStart);
        QVERIFY2(!log.isEmpty(), where);
        QCOMPARE(log.count(started), 1);
        QVERIFY2(log.count(terminatedLine) <= 1, where + ": " + log.join(u'|').toUtf8());
        QVERIFY2(!log.join(u'\n').contains(QStringLiteral("Error : ")), where + ": " + log.join(u'|').toUtf8());
        const int results = int(log.filter(QRegularExpression(QStringLiteral("^Result : "))).size());
        QVERIFY2(reportRowsWhole(why), where + ": " + why.toUtf8());
        if (exited) {
            QVERIFY2(results == 0 && !log.contains(complete), where + ": " + log.join(u'|').toUtf8());
            closeForm();
            continue;
        }
        // One set of completion lines, and they close the run.
        QVERIFY2(results == 1, where + ": " + log.join(u'|').toUtf8());
        QVERIFY2(log.size() >= 3, where);
        const QString resultLine = QStringLiteral("Result : ") + QString::number(rowsShown);
        QVERIFY2(log.mid(log.size() - 3) == (QStringList { resultLine, complete, separatorLine }),
            where + ": " + log.join(u'|').toUtf8());
        QVERIFY(f.chk1->isEnabled() && f.chk2->isEnabled() && f.EditRemoveList1->isEnabled());
        withRows += rowsShown > 0;
        mostRows = std::max(mostRows, int(rowsShown));
        disconnect(onInsert);
        disconnect(onReset);
        disconnect(onEnd);
        const QByteArray counts = where + ": " + QByteArray::number(f.rows().size()) + " rows shown, "
            + QByteArray::number(rowsShown) + " added by the pass, " + QByteArray::number(inserted)
            + " inserted into the view, " + QByteArray::number(resets) + " resets; " + log.join(u'|').toUtf8();
        if (!cleared)
            QVERIFY2(f.rows().size() == qsizetype(rowsShown), counts);
        else
            QVERIFY2(f.rows().size() <= qsizetype(rowsShown), counts);
    }
    qInfo("%d runs: %d confirmed stops, %d exports, %d exits, %d runs showed rows (at most %d)", rounds, stops, exports,
        exits, withRows, mostRows);
}

int main(int argc, char *argv[])
{
    lexo::LexoApplication app(argc, argv);
    TestStress test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stress.moc"
