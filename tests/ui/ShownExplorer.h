#pragma once

// The result explorer on a given result, shown, with its controls found by
// object name, for the tests of its views, keys and charts.

#include "ExplorerFixture.h"
#include "ui/ExplorerRowQuery.h"
#include "ui/ExplorerWindow.h"
#include "ui/UserPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>

namespace testing {

struct ShownExplorer
{
    explicit ShownExplorer(lexo::ExplorerInput result = persianInput())
        : input(std::move(result))
    {
        window->setInput(input);
        window->show();
        filter = window->findChild<QLineEdit *>(QStringLiteral("FilterEdit"));
        regex = window->findChild<QCheckBox *>(QStringLiteral("RegexCheck"));
        table = window->findChild<QTableView *>(QStringLiteral("ResultTable"));
        concordance = window->findChild<QTableView *>(QStringLiteral("ConcordanceView"));
        totals = window->findChild<QLabel *>(QStringLiteral("TotalsLabel"));
    }

    // Every filter, sort and grouping done.
    bool settled() const
    {
        return QTest::qWaitFor([&] { return !window->isBusy(); }, 20000);
    }
    QAction *action(const QString &name) const { return window->findChild<QAction *>(name); }
    QAction *action(const char *name) const { return action(QLatin1StringView(name)); }

    QStringList shownPhrases() const
    {
        QStringList phrases;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            phrases.append(
                table->model()->index(row, int(lexo::ExplorerColumn::Phrase)).data(Qt::AccessibleTextRole).toString());
        return phrases;
    }
    QStringList rankedPhrases() const
    {
        QStringList phrases;
        for (const lexo::ReportRow &row : input.rows)
            phrases.append(row.phrase);
        return phrases;
    }
    // Clicks the phrase cell of the row, with the modifiers held.
    void select(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        const QRect cell = table->visualRect(table->model()->index(row, int(lexo::ExplorerColumn::Phrase)));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    lexo::ExplorerInput input;
    lexo::UserPrompts prompts;
    std::unique_ptr<lexo::ExplorerWindow> window = std::make_unique<lexo::ExplorerWindow>(prompts);
    QLineEdit *filter = nullptr;
    QCheckBox *regex = nullptr;
    QTableView *table = nullptr;
    QTableView *concordance = nullptr;
    QLabel *totals = nullptr;
};

// Typed key by key, as a user types it (QTest::keyClicks takes Latin-1 only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Saved as folder/name.png when LEXO_SCREENSHOT_DIR names a folder.
inline void screenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("LEXO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace testing
