/*
 * Supplies the icons for menus, tabs and the application, and marks access letters in menu
 * captions. Menu and tab icons are looked up by position in a fixed table and resolved through the
 * desktop theme, then the widget's style. The application icon is painted at several sizes and
 * needs neither. The access letters are written straight into the actions' texts.
 */
#include "ui/WindowIcons.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyle>
#include <QWidget>

namespace lexo {

namespace {

// One table entry: the theme's name for a picture and the style's picture to use when the theme
// has none.
struct IconSource
{
    const char *themeName;
    QStyle::StandardPixmap fallback;
};

QIcon themedIcon(const QWidget *widget, const IconSource &source)
{
    QIcon themed = QIcon::fromTheme(QLatin1String(source.themeName));
    if (!themed.isNull())
        return themed;
    return widget->style()->standardIcon(source.fallback, nullptr, widget);
}

} // namespace

QIcon menuIcon(const QWidget *widget, int index)
{
    // The position in the table is the index callers pass, so a new entry belongs at the end;
    // inserting one earlier would shift the pictures after it.
    static const IconSource sources[] = {
        { "media-playback-start", QStyle::SP_MediaPlay }, // 0 Start
        { "media-playback-stop", QStyle::SP_MediaStop }, // 1 Stop
        { "format-text-direction-rtl", QStyle::SP_BrowserReload }, // 2 RTL / LTR
        { "document-edit", QStyle::SP_FileDialogDetailedView }, // 3 Edit Remove List
        { "accessories-text-editor", QStyle::SP_FileDialogListView }, // 4 Edit Ignore List
        { "document-open", QStyle::SP_DialogOpenButton }, // 5 Open File
        { "internet-web-browser", QStyle::SP_DirHomeIcon }, // 6 My Blog (Help menu)
        { "application-exit", QStyle::SP_DialogCloseButton }, // 7 Exit
        { "edit-clear", QStyle::SP_DialogResetButton }, // 8 Clear
        { "document-save-as", QStyle::SP_DialogSaveButton }, // 9 Export Result
        { "edit-find", QStyle::SP_FileDialogContentsView }, // 10 Explore Result
    };
    // An index outside the table gives an empty icon instead of reading past its end.
    if (index < 0 || index >= int(std::size(sources)))
        return {};
    return themedIcon(widget, sources[index]);
}

QIcon tabIcon(const QWidget *widget, int index)
{
    static const IconSource sources[] = {
        { "x-office-document", QStyle::SP_FileIcon }, // 0 Word Frequency
        { "text-x-generic", QStyle::SP_FileDialogInfoView }, // 1 Events
    };
    if (index < 0 || index >= int(std::size(sources)))
        return {};
    return themedIcon(widget, sources[index]);
}

QIcon applicationIcon()
{
    // Drawn here rather than loaded, so the window has its picture without an
    // image plugin; the desktop entry's SVG shows the same design.
    QIcon icon;
    for (int size : { 16, 32, 48, 64 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The shapes below are given on a 64 by 64 grid and scaled to each size: at 16 the factor
        // is 0.25, so the 40 wide bar becomes 10 pixels.
        painter.scale(size / 64.0, size / 64.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1f, 0x6f, 0x8b));
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
        painter.setBrush(QColor(0xf4, 0xf1, 0xe8));
        // Ranked bars: a word-frequency table at a glance.
        painter.drawRoundedRect(QRectF(12, 14, 40, 8), 3, 3);
        painter.drawRoundedRect(QRectF(12, 28, 28, 8), 3, 3);
        painter.drawRoundedRect(QRectF(12, 42, 16, 8), 3, 3);
        // Painting must be finished before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void assignAccessLetters(const QList<QAction *> &actions)
{
    QSet<QChar> used;
    const auto take = [&](QAction *action, const QString &text, qsizetype at) {
        // Letters are compared in lower case, so "E" and "e" count as the same one.
        used.insert(text.at(at).toLower());
        QString marked = text;
        marked.insert(at, QLatin1Char('&'));
        action->setText(marked);
    };
    // Only captions still without a letter wait here. With "Open" and "Options", the first round
    // gives O to "Open"; "Options" has no other initial, so the second round marks its p:
    // "O&ptions".
    QList<QAction *> pending;
    for (QAction *action : actions) {
        const QString text = action->text();
        if (action->isSeparator() || text.isEmpty() || text.contains(QLatin1Char('&')))
            continue;
        pending << action;
    }
    // Two rounds: first the initial letters of words, then any letter.
    for (int round = 0; round < 2; ++round) {
        for (qsizetype n = 0; n < pending.size(); ++n) {
            QAction *action = pending.at(n);
            const QString text = action->text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                // A word starts at the beginning of the caption or after a space.
                const bool initial = i == 0 || text.at(i - 1).isSpace();
                if (!text.at(i).isLetterOrNumber() || used.contains(text.at(i).toLower()))
                    continue;
                if (round == 0 && !initial)
                    continue;
                take(action, text, i);
                // Stepping n back makes the loop's increment land on the action that moved into
                // the freed place. A caption whose letters are all taken stays in the list and
                // keeps its text unmarked.
                pending.removeAt(n--);
                break;
            }
        }
    }
}

} // namespace lexo
