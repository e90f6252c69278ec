#include "MainWindowFixture.h"
#include "PrivateSettings.h"
#include "ShownExplorer.h"
#include "ui/ListEditor.h"
#include "ui/Translations.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QValueAxis>

using namespace lexo;
using testing::MainWindowUnderTest;

// Under each translation, every menu, dialog and window is walked and every
// text a user can see or hear (captions, items, tips, accessible names,
// headers, chart titles) must be in that language. Words that are the same
// in every language are on the short list below. The run of the program is
// then checked to write the same files as under English.
namespace {

// Texts that stay as they are in every language: names, not words.
const QStringList untranslatedWords = {
    QStringLiteral("Lexomander"), // the program
    QStringLiteral("Quorvel"), // its maker
    QStringLiteral("Beta"), // the version caption "Lexomander Beta 1"
    QStringLiteral("English"), // in the language choice, by its own name
    // File formats and encodings, and the tools the options name.
    QStringLiteral("CSV"),
    QStringLiteral("TSV"),
    QStringLiteral("PNG"),
    QStringLiteral("SVG"),
    QStringLiteral("UTF"),
    QStringLiteral("BOM"),
    QStringLiteral("CR"),
    QStringLiteral("F5"),
    QStringLiteral("stopwords"),
    QStringLiteral("iso"),
    QStringLiteral("Snowball"),
    QStringLiteral("libstemmer"),
    // The statistics' column names, which are also those of their exports.
    QStringLiteral("MI"),
    QStringLiteral("logDice"),
    QStringLiteral("expected"),
    QStringLiteral("left"),
    QStringLiteral("right"),
    QStringLiteral("keyness"),
    QStringLiteral("phrase"),
    QStringLiteral("count"),
    QStringLiteral("reference"),
    QStringLiteral("ref"),
    QStringLiteral("frequency"),
    QStringLiteral("range"),
    QStringLiteral("DP"),
    QStringLiteral("DPnorm"),
    QStringLiteral("juilland"),
    QStringLiteral("log"),
    QStringLiteral("ratio"),
    QStringLiteral("LL"),
    QStringLiteral("per"),
    QStringLiteral("million"),
    QStringLiteral("parts"),
    QStringLiteral("min"),
    QStringLiteral("max"),
    QStringLiteral("dp"),
    QStringLiteral("collocate"),
};

struct Found
{
    QString where;
    QString text;
};

class TextCollector
{
public:
    void add(const QString &where, const QString &text)
    {
        if (!text.trimmed().isEmpty())
            m_texts.append({ where, text });
    }

    void addWidget(QWidget *widget)
    {
        const QString where = widget->metaObject()->className() + QLatin1Char(' ') + widget->objectName();
        if (widget->isWindow())
            add(where, widget->windowTitle());
        add(where + QStringLiteral(" tip"), widget->toolTip());
        add(where + QStringLiteral(" name"), widget->accessibleName());
        add(where + QStringLiteral(" description"), widget->accessibleDescription());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(where, button->text());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(where, label->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(where, group->title());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(where, edit->placeholderText());
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            add(where, spin->prefix() + spin->suffix());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                add(where, tabs->tabText(i));
                add(where + QStringLiteral(" tip"), tabs->tabToolTip(i));
            }
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                // An item shown as its own setting word (an encoding, a
                // stemmer) is a name.
                if (combo->itemText(i) != combo->itemData(i).toString())
                    add(where, combo->itemText(i));
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            for (int c = 0; c < view->model()->columnCount(); ++c)
                add(where + QStringLiteral(" header"), view->model()->headerData(c, Qt::Horizontal).toString());
        }
        if (auto *chartView = qobject_cast<QChartView *>(widget); chartView && chartView->chart()) {
            QChart *chart = chartView->chart();
            add(where + QStringLiteral(" chart"), chart->title());
            for (QAbstractAxis *axis : chart->axes())
                add(where + QStringLiteral(" axis"), axis->titleText());
            for (QAbstractSeries *series : chart->series())
                add(where + QStringLiteral(" series"), series->name());
        }
        for (QAction *action : widget->actions())
            addAction(where, action);
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(where, menu->title());
    }

    void addAction(const QString &where, QAction *action)
    {
        if (action->isSeparator())
            return;
        add(where + QStringLiteral(" > ") + action->objectName(), action->text());
        add(where + QStringLiteral(" > ") + action->objectName() + QStringLiteral(" tip"),
            action->toolTip() == QString(action->text()).remove(u'&') ? QString() : action->toolTip());
        add(where + QStringLiteral(" > ") + action->objectName() + QStringLiteral(" status tip"), action->statusTip());
        if (QMenu *menu = action->menu())
            for (QAction *inner : menu->actions())
                addAction(where + QStringLiteral(" > ") + menu->title(), inner);
    }

    void addWindow(QWidget *window)
    {
        addWidget(window);
        for (QWidget *child : window->findChildren<QWidget *>())
            addWidget(child);
    }

    // Texts with an English word that is not on the list.
    QStringList english() const
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        static const QRegularExpression pattern(QStringLiteral("\\*\\.[a-z]+")); // *.txt in file filters
        QStringList found;
        for (const Found &text : m_texts) {
            QString rest = text.text;
            rest.remove(pattern);
            auto words = word.globalMatch(rest);
            while (words.hasNext()) {
                const QString w = words.next().captured();
                if (!untranslatedWords.contains(w) && !m_dataWords.contains(w)) {
                    found << text.where + QStringLiteral(": ") + text.text;
                    break;
                }
            }
        }
        found.removeDuplicates();
        return found;
    }

    qsizetype count() const { return m_texts.size(); }

    // Words of the analysed text, which charts and tables show as they are.
    void setDataWords(const QString &text)
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        for (auto words = word.globalMatch(text); words.hasNext();)
            m_dataWords << words.next().captured();
    }

private:
    QStringList m_dataWords;
    QList<Found> m_texts;
};

// Runs f while the modal dialog that opens is shown, then closes it.
template <typename Open, typename Look> bool whileModal(const char *name, Open open, Look look)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || (name && modal->objectName() != QLatin1String(name)))
            return;
        seen = true;
        look(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    open();
    return seen;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTranslationWalk : public QObject, private testing::MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void filesAreTheSameInEveryLanguage();
    void settingsBoxMirrors_data();
    void settingsBoxMirrors();
    void screenshotsInPersian();
};

void TestTranslationWalk::initTestCase()
{
    testing::usePrivateSettings();
    QCoreApplication::setApplicationName(QStringLiteral("LexomanderTranslationWalkTest"));
}

void TestTranslationWalk::init()
{
    setUp();
}

void TestTranslationWalk::cleanup()
{
    tearDown();
    installInterfaceLanguage(InterfaceLanguage::English);
}

void TestTranslationWalk::everyTextIsTranslated_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("fa") << int(InterfaceLanguage::Persian);
    QTest::newRow("ar") << int(InterfaceLanguage::Arabic);
}

void TestTranslationWalk::everyTextIsTranslated()
{
    QFETCH(int, language);
    installInterfaceLanguage(InterfaceLanguage(language));
    TextCollector texts;
    texts.setDataWords(testing::persianText());

    // The main window after a run, with its menus.
    MainWindowUnderTest &f = form();
    f.show();
    QCOMPARE(f.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(f.menuBar()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(f.statusBar()->layoutDirection(), Qt::RightToLeft);
    // The text and the report keep the reading order of Tools > RTL / LTR.
    QCOMPARE(f.Memo_Content->layoutDirection(), Qt::LeftToRight);
    f.Memo_Content->setPlainText(QStringLiteral("کتاب کتاب خانه"));
    startRunAndWait();
    // The status line counts in the language's digits: Persian digits for
    // Persian, the digits of the source text otherwise; the log keeps its
    // English line.
    const QString status = f.findChild<QLabel *>(QStringLiteral("stat1Panel0"))->text();
    QVERIFY2(
        status.contains(InterfaceLanguage(language) == InterfaceLanguage::Persian ? u'۲' : u'2'), qPrintable(status));
    QVERIFY(logMessages().contains(QStringLiteral("Process Complete Successfully.")));
    texts.addWindow(&f);
    for (QAction *menu : f.menuBar()->actions())
        texts.addAction(QStringLiteral("menu bar"), menu);

    // Tools > Options.
    QVERIFY(whileModal(
        "OptionsDialog", [&] { f.findChild<QAction *>(QStringLiteral("Options1"))->trigger(); },
        [&](QWidget *dialog) { texts.addWindow(dialog); }));

    // The list editors.
    TForm2 removeEditor(f.wordLists(), f.failureHandler(), &f);
    TForm3 ignoreEditor(f.wordLists(), f.failureHandler(), &f);
    for (QDialog *editor : { static_cast<QDialog *>(&removeEditor), static_cast<QDialog *>(&ignoreEditor) }) {
        editor->show();
        QCOMPARE(editor->layoutDirection(), Qt::RightToLeft);
        texts.addWindow(editor);
        editor->hide();
    }

    // The confirmation box of Exit and Stop.
    UserPrompts prompts;
    QVERIFY(whileModal(
        nullptr, [&] { prompts.confirm(&f, f.tr("Exit ?")); },
        [&](QWidget *box) {
            texts.addWindow(box);
            if (auto *message = qobject_cast<QMessageBox *>(box))
                message->button(QMessageBox::No) ? message->button(QMessageBox::No)->click()
                                                 : message->buttons().last()->click();
        }));

    // The explorer with each of its tabs, a phrase chosen.
    testing::ShownExplorer e;
    QVERIFY(e.settled());
    QCOMPARE(e.window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(e.table->layoutDirection(), Qt::LeftToRight);
    e.window->selectPhrase(e.rankedPhrases().first());
    QVERIFY(e.settled());
    for (QTabWidget *tabs : e.window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QVERIFY(e.settled());
            texts.addWindow(e.window.get());
        }
    for (QAction *menu : e.window->menuBar()->actions())
        texts.addAction(QStringLiteral("explorer menu bar"), menu);

    QVERIFY(texts.count() > 100);
    const QStringList english = texts.english();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

void TestTranslationWalk::filesAreTheSameInEveryLanguage()
{
    // Export Result and the explorer's CSV export of one run, under each
    // language: the files are the same bytes.
    QList<QByteArray> results;
    QList<QByteArray> tables;
    for (InterfaceLanguage language :
        { InterfaceLanguage::English, InterfaceLanguage::Persian, InterfaceLanguage::Arabic }) {
        installInterfaceLanguage(language);
        MainWindowUnderTest &f = form();
        f.Memo_Content->setPlainText(QStringLiteral("کتاب کتاب خانه ۱۲ 34 book book"));
        startRunAndWait();
        const QString code = interfaceLanguageCode(language);
        const QString result = filePath(QStringLiteral("result-") + code + QStringLiteral(".txt"));
        f.userPrompts().setNextFileName(result);
        f.ExportResult1->trigger();
        results << contents(result);

        testing::ShownExplorer e(testing::persianInput(QStringLiteral("کتاب کتاب خانه ۱۲ 34 book book")));
        QVERIFY(e.settled());
        const QString table = filePath(QStringLiteral("rows-") + code + QStringLiteral(".csv"));
        e.prompts.setNextFileName(table);
        e.action(QStringLiteral("ExportCsv"))->trigger();
        tables << contents(table);
        closeForm();
    }
    QVERIFY(!results.first().isEmpty());
    QVERIFY(!tables.first().isEmpty());
    for (qsizetype i = 1; i < results.size(); ++i) {
        QCOMPARE(results[i], results.first());
        QCOMPARE(tables[i], tables.first());
    }
}

void TestTranslationWalk::screenshotsInPersian()
{
    // Pictures for looking at by eye: LEXO_SCREENSHOT_DIR=folder keeps them.
    installInterfaceLanguage(InterfaceLanguage::Persian);
    MainWindowUnderTest &f = form();
    f.show();
    f.Memo_Content->setPlainText(testing::persianText());
    startRunAndWait();
    testing::screenshot(&f, QStringLiteral("persian-main-window"));
    QVERIFY(!f.grab().isNull());

    testing::ShownExplorer e;
    e.window->resize(1000, 700);
    QVERIFY(e.settled());
    e.window->selectPhrase(e.rankedPhrases().first());
    QVERIFY(e.settled());
    testing::screenshot(e.window.get(), QStringLiteral("persian-explorer"));
    QVERIFY(!e.window->grab().isNull());
}

QTEST_MAIN(TestTranslationWalk)
void TestTranslationWalk::settingsBoxMirrors_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("en") << int(InterfaceLanguage::English) << false;
    QTest::newRow("fa") << int(InterfaceLanguage::Persian) << true;
    QTest::newRow("ar") << int(InterfaceLanguage::Arabic) << true;
}

// The settings box's controls sit at fixed places; right to left each one
// stands where its mirror image would, and a value label that grows with its
// number keeps the edge its text begins at.
void TestTranslationWalk::settingsBoxMirrors()
{
    QFETCH(int, language);
    QFETCH(bool, mirrored);
    installInterfaceLanguage(InterfaceLanguage(language));
    MainWindowUnderTest &f = form();
    f.show();
    const int width = f.grp1->width();
    QCOMPARE(width, 825);
    const auto place = [&](int x, int w) { return mirrored ? width - x - w : x; };
    // English keeps the form's own places.
    QCOMPARE(f.Label2->pos(), QPoint(place(16, f.Label2->width()), 32));
    QCOMPARE(f.TrackBar1->geometry(), QRect(place(88, 249), 24, 249, 32));
    QCOMPARE(f.Edit1->geometry(), QRect(place(92, 141), 94, 141, 21));
    QCOMPARE(f.chk2->geometry(), QRect(place(416, 97), 48, 97, 17));

    QLabel *value = f.Label3;
    const int leadingEdge = mirrored ? value->x() + value->width() : value->x();
    const int before = value->width();
    f.TrackBar1->setValue(20);
    QCOMPARE(value->text(),
        InterfaceLanguage(language) == InterfaceLanguage::Persian ? QStringLiteral("۲۰") : QStringLiteral("20"));
    QVERIFY(value->width() != before);
    QCOMPARE(mirrored ? value->x() + value->width() : value->x(), leadingEdge);
    if (mirrored)
        QCOMPARE(leadingEdge, width - 344);
}

#include "tst_translationwalk.moc"
