// Builds the main window's controls and menus with their form settings:
// positions and sizes in pixels, captions, tab order, fonts and colours.
#include "ui/MakerInfo.h"
#include "ui/MirroredPlacement.h"
#include "ui/ReportModel.h"
#include "ui/ReportViewCopy.h"
#include "ui/TForm1.h"
#include "ui/TextBoxText.h"
#include "ui/WindowIcons.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <algorithm>

namespace {

// Stand-ins for the form's fonts, by character height in pixels. DejaVu Sans
// covers Latin and Arabic script with compact line heights (Noto Sans Arabic's
// tall lines would double the rows of the report view).
QFont windowFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Noto Sans Arabic") });
    font.setPixelSize(11);
    // The form's labels were laid out for a narrow bitmap font; slightly
    // narrowed, the stand-in keeps "SplitNumber =" clear of its slider.
    if (!QFontInfo(font).family().startsWith(QLatin1String("MS Sans Serif")))
        font.setStretch(90);
    return font;
}

QFont contentFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Arabic") });
    font.setPixelSize(11);
    return font;
}

template <typename W> W *named(W *widget, const char *name, const QString &accessibleName = {})
{
    widget->setObjectName(QLatin1String(name));
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    return widget;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, int x, int y)
{
    auto *l = named(new QLabel(caption, parent), name);
    l->move(x, y);
    l->adjustSize(); // labels size themselves to their text
    return l;
}

QAction *item(QMenu *menu, const char *name, const QString &caption, int icon)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (icon >= 0)
        action->setIcon(lexo::menuIcon(menu, icon));
    action->setIconVisibleInMenu(true);
    return action;
}

QAction *separator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

void TForm1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lexomander"));
    setWindowIcon(lexo::applicationIcon());
    setFont(windowFont());
    // Fixed single border: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The client area is 866 x 637 below the menu: the pages, then the
    // status bar along the bottom (sized below, once its panels exist).
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    pgc1 = named(new QTabWidget(client), "pgc1", tr("Pages"));
    pgc1->setGeometry(8, 8, 849, 601);
    ts1 = named(new QWidget, "ts1");
    ts2 = named(new QWidget, "ts2");
    pgc1->addTab(ts1, lexo::tabIcon(this, 0), tr("Word Frequency : "));
    pgc1->addTab(ts2, lexo::tabIcon(this, 1), tr("Events :"));
    pgc1->setCurrentWidget(ts1);

    grp1 = named(new QGroupBox(tr("Settings :"), ts1), "grp1");
    grp1->setGeometry(8, 8, 825, 129);

    Label2 = label(grp1, "Label2", tr("SplitNumber =  "), 16, 32);
    TrackBar1 = named(new QSlider(Qt::Horizontal, grp1), "TrackBar1", tr("Split number"));
    TrackBar1->setGeometry(88, 24, 249, 45);
    TrackBar1->setRange(0, 20);
    TrackBar1->setValue(1);
    Label3 = label(grp1, "Label3", QStringLiteral("..."), 344, 29);

    Label1 = label(grp1, "Label1", tr("Length       >="), 16, 64);
    TrackBar2 = named(new QSlider(Qt::Horizontal, grp1), "TrackBar2", tr("Minimum length"));
    TrackBar2->setGeometry(88, 56, 249, 45);
    TrackBar2->setRange(1, 30);
    TrackBar2->setValue(1);
    Label4 = label(grp1, "Label4", QStringLiteral("..."), 344, 61);
    for (QSlider *slider : { TrackBar1, TrackBar2 }) {
        // The form's sliders are 45 high but draw their channel near the top;
        // a Qt slider centres it, so at full height the next row would cover
        // the tick marks. 32 pixels keep channel and ticks where they were.
        slider->resize(slider->width(), 32);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setSingleStep(1);
        slider->setPageStep(2);
    }

    Label5 = label(grp1, "Label5", tr("Result        >="), 16, 97);
    Edit1 = named(new QLineEdit(QStringLiteral("1"), grp1), "Edit1", tr("Minimum frequency"));
    Edit1->setGeometry(92, 94, 141, 21);
    Edit1->setMaxLength(8);

    chk1 = named(new QCheckBox(tr("Remove List"), grp1), "chk1");
    chk1->setGeometry(416, 24, 97, 17);
    chk1->setChecked(true);
    chk2 = named(new QCheckBox(tr("Ignore List"), grp1), "chk2");
    chk2->setGeometry(416, 48, 97, 17);
    chk2->setChecked(true);
    // Right to left the box reads from its right edge: labels, then their
    // sliders and field, then the check boxes on the left.
    lexo::mirrorChildrenForReadingOrder(grp1);

    Memo_Content = named(new QPlainTextEdit(ts1), "Memo_Content", tr("Content"));
    Memo_Content->setGeometry(8, 144, 825, 185);
    Memo_Content->setFont(contentFont());
    Memo_Content->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Like any multi-line box of the toolkit, Tab moves the focus on; a tab
    // can still be pasted.
    Memo_Content->setTabChangesFocus(true);
    Memo_Content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette contentPalette = Memo_Content->palette();
    contentPalette.setColor(QPalette::Text, QColor(128, 128, 128));
    Memo_Content->setPalette(contentPalette);
    lexo::setTextBoxText(Memo_Content, lexo::welcomeLines().join(QLatin1String("\r\n")));

    m_report = new lexo::ReportModel(this);
    ListView1 = named(new QTreeView(ts1), "ListView1", tr("Result"));
    ListView1->setGeometry(8, 336, 825, 225);
    ListView1->setFont(contentFont());
    ListView1->setModel(m_report);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true); // keeps very long results smooth
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSortingEnabled(false);
    ListView1->setTextElideMode(Qt::ElideRight);
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsClickable(false);
    ListView1->header()->resizeSection(0, 100);
    ListView1->header()->resizeSection(1, 600);
    ListView1->header()->resizeSection(2, 100);
    new lexo::ReportViewCopy(ListView1, m_report); // Ctrl+C, Copy, Copy All

    // Both boxes start left-to-right, set on the box itself, whatever the
    // desktop's language.
    setReadingOrder(Qt::LeftToRight);

    Memo_Log = named(new QPlainTextEdit(ts2), "Memo_Log", tr("Event log"));
    Memo_Log->setGeometry(8, 8, 825, 553);
    Memo_Log->setReadOnly(true);
    Memo_Log->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    stat1 = named(new QStatusBar(this), "stat1");
    stat1->setSizeGripEnabled(false);
    // No accessible name of its own: a screen reader reads the panel's text,
    // and is told on every change.
    m_statusPanel0 = named(new QLabel, "stat1Panel0");
    m_statusPanel0->setAccessibleDescription(tr("Status"));
    m_statusPanel0->setFixedWidth(750);
    m_statusPanel1 = named(new QLabel(QStringLiteral("Lexomander Beta 1")), "stat1Panel1");
    m_statusPanel2 = named(new QLabel, "stat1Panel2");
    for (QLabel *panel : { m_statusPanel0, m_statusPanel1, m_statusPanel2 }) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
    }
    m_statusPanel2->hide();
    stat1->addWidget(m_statusPanel0);
    stat1->addWidget(m_statusPanel1, 1); // the last panel reaches the right edge
    stat1->addWidget(m_statusPanel2);
    setStatusBar(stat1);
    // The form's bar is 19 pixels high, but the toolkit's bar keeps 5 of them
    // above and below its panels, which would leave a framed panel too little
    // room for the stand-in font's descenders; the bar grows by what the
    // panels lack, and the page area above it gives that up.
    const int statusHeight = std::max(19, stat1->minimumSizeHint().height());
    stat1->setFixedHeight(statusHeight);
    client->setFixedSize(866, 637 - statusHeight);

    // Labels stay readable where they meet the sliders.
    for (QLabel *l : { Label1, Label2, Label3, Label4, Label5 })
        l->raise();

    // Tab order among siblings, as on the form.
    setTabOrder(pgc1, Memo_Content);
    setTabOrder(Memo_Content, ListView1);
    setTabOrder(ListView1, TrackBar1);
    setTabOrder(TrackBar1, TrackBar2);
    setTabOrder(TrackBar2, Edit1);
    setTabOrder(Edit1, chk1);
    setTabOrder(chk1, chk2);
    setTabOrder(chk2, Memo_Log);
}

void TForm1::fitStatusPanels()
{
    // Panels 0 and 1 keep the form's widths while the options panel is
    // hidden. When it shows, the three must share the window's width: the
    // options panel takes what its text needs up to two fifths of the bar
    // (the rest of its text is in its tool tip), the product's name keeps
    // its room, and the status line gives up the difference.
    constexpr int formStatusWidth = 750;
    if (m_statusPanel2->isHidden()) {
        m_statusPanel2->clear();
        m_statusPanel0->setFixedWidth(formStatusWidth);
        return;
    }
    const int barWidth = 866;
    const int frame = 2 * m_statusPanel2->frameWidth() + 2 * m_statusPanel2->margin() + 4;
    const QFontMetrics metrics(m_statusPanel2->font());
    const int optionsWidth = std::min(metrics.horizontalAdvance(m_optionsText) + frame, barWidth * 2 / 5);
    m_statusPanel2->setText(metrics.elidedText(m_optionsText, Qt::ElideRight, optionsWidth - frame));
    m_statusPanel2->setFixedWidth(optionsWidth);
    // What the bar's own layout keeps around and between its panels.
    const int spacing = 3 * std::max(0, stat1->layout()->spacing()) + 16;
    const int nameWidth = m_statusPanel1->sizeHint().width();
    m_statusPanel0->setFixedWidth(std::min(formStatusWidth, barWidth - optionsWidth - nameWidth - spacing));
}

void TForm1::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File2 = named(bar->addMenu(tr("File")), "File2");
    OpenFile1 = item(File2, "OpenFile1", tr("Open File"), 5);
    RecentFilesMenu = named(File2->addMenu(tr("Recent Files")), "RecentFilesMenu");
    RecentFilesMenu->menuAction()->setObjectName(QStringLiteral("RecentFiles1"));
    N3 = separator(File2, "N3");
    ExportResult1 = item(File2, "ExportResult1", tr("Export Result"), 9);
    Exit1 = item(File2, "Exit1", tr("Exit"), 7);

    File1 = named(bar->addMenu(tr("Tools")), "File1");
    Start1 = item(File1, "Start1", tr("Start"), 0);
    Stop1 = item(File1, "Stop1", tr("Stop"), 1);
    N1 = separator(File1, "N1");
    Clear1 = item(File1, "Clear1", tr("Clear"), 8);
    RTLLTR1 = item(File1, "RTLLTR1", tr("RTL / LTR"), 2);
    N2 = separator(File1, "N2");
    EditRemoveList1 = item(File1, "EditRemoveList1", tr("Edit Remove List"), 3);
    EditIgnoreList1 = item(File1, "EditIgnoreList1", tr("Edit Ignore List"), 4);
    N4 = separator(File1, "N4");
    ExploreResult1 = item(File1, "ExploreResult1", tr("Explore Result"), 10);
    N5 = separator(File1, "N5");
    Options1 = item(File1, "Options1", tr("Options..."), -1);

    Help1 = named(bar->addMenu(tr("Help")), "Help1");
    MyBlog1 = item(Help1, "MyBlog1", tr("My Blog"), 6);

    // The menus on the bar get no picture (it would take the caption's
    // place), only their items do. Every level gets access letters, unique
    // within it.
    for (QMenu *menu : { File2, File1, Help1 })
        lexo::assignAccessLetters(menu->actions());
    lexo::assignAccessLetters(bar->actions());
}
