/*
 * Asks the user for confirmations, file names and folders, or answers from queues filled
 * beforehand. Each question is first counted and its options or text recorded, then a queued
 * answer is taken if there is one, and only otherwise does a box or dialog open. Open, save and
 * folder questions draw on one queue of names, so their answers must be queued in the order the
 * questions come; confirmations and multiple-file questions have queues of their own. File names
 * from the queue and from the dialog get their missing extension by the same rules.
 */
#include "ui/UserPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QScreen>

namespace lexo {

namespace {

// The extension a file type such as "SVG image (*.svg)" gives; empty for one
// that matches every name or several extensions.
QString suffixOfFilter(const QString &nameFilter)
{
    // The last pair of parentheses counts, so a description may hold its own: "Chart (bars)
    // (*.svg)" still gives svg. Without parentheses the whole text is read as the pattern.
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const qsizetype close = nameFilter.lastIndexOf(u')');
    const QString inside = open >= 0 && close > open ? nameFilter.mid(open + 1, close - open - 1) : nameFilter;
    const QStringList globs = inside.split(u' ', Qt::SkipEmptyParts);
    // "*.txt *.csv" makes two patterns and "*" lacks the dot, so neither names a single extension.
    if (globs.size() != 1 || !globs.first().startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = globs.first().mid(2);
    // "*.*" passes the test above and leaves "*", which is no extension either.
    return suffix.contains(u'*') || suffix.contains(u'?') ? QString() : suffix;
}

// The suffix a name without one gets: the chosen file type's, else the
// dialog's default.
QString suffixFor(const QString &nameFilter, const QString &defaultSuffix)
{
    const QString own = suffixOfFilter(nameFilter);
    return own.isEmpty() ? defaultSuffix : own;
}

// An empty name stays empty because it means cancelled. With suffix svg, "chart" becomes
// "chart.svg", while "chart.v2" counts as having an extension and is kept.
QString withDefaultSuffix(const QString &fileName, const QString &suffix)
{
    if (fileName.isEmpty() || suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + suffix;
}

} // namespace

// Shared by the open and save questions, which differ only in acceptMode. It is an int so that the
// header need not include QFileDialog.
QString UserPrompts::askFileName(QWidget *parent, const FileDialogOptions &options, int acceptMode)
{
    const auto mode = QFileDialog::AcceptMode(acceptMode);
    ++m_asked;
    m_lastOptions = options;
    const QStringList filters = options.filter.split(QStringLiteral(";;"));
    if (!m_fileNames.isEmpty()) {
        const auto [name, chosen] = m_fileNames.dequeue();
        // value(0) gives an empty string rather than failing if the list has no entry.
        const QString nameFilter = chosen.isEmpty() ? filters.value(0) : chosen;
        return withDefaultSuffix(name, suffixFor(nameFilter, options.defaultSuffix));
    }

    QFileDialog dialog(parent, options.title, options.directory, options.filter);
    dialog.setAcceptMode(mode);
    // A typed name of a file that does not exist is taken as it is, without
    // the dialog's own "File not found" box: the caller looks at it (Open
    // File then does nothing).
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The dialog does not ask before an existing file is chosen, so the name returned may belong
    // to one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    // Read after the filter is selected, so the suffix fits the type the dialog opens with; the
    // connection below keeps it in step when the user changes the type.
    dialog.setDefaultSuffix(suffixFor(dialog.selectedNameFilter(), options.defaultSuffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &options](const QString &nameFilter) {
        dialog.setDefaultSuffix(suffixFor(nameFilter, options.defaultSuffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // A name the dialog has already completed passes through unchanged, as it now has an
    // extension.
    return withDefaultSuffix(
        dialog.selectedFiles().constFirst(), suffixFor(dialog.selectedNameFilter(), options.defaultSuffix));
}

bool UserPrompts::confirm(QWidget *parent, const QString &text)
{
    ++m_asked;
    m_lastQuestion = text;
    if (!m_confirmAnswers.isEmpty())
        return m_confirmAnswers.dequeue();

    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("lexo::UserPrompts", "Confirm"), text,
        QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QCoreApplication::translate("lexo::UserPrompts", "&Yes"), QMessageBox::YesRole);
    box.addButton(QCoreApplication::translate("lexo::UserPrompts", "&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // The box needs its final size before it is moved, because centring subtracts half its width
    // and height.
    box.adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    box.exec();
    // Closing the box without pressing Yes counts as No.
    return box.clickedButton() == yes;
}

QString UserPrompts::openFileName(QWidget *parent, const FileDialogOptions &options)
{
    return askFileName(parent, options, QFileDialog::AcceptOpen);
}

QString UserPrompts::saveFileName(QWidget *parent, const FileDialogOptions &options)
{
    return askFileName(parent, options, QFileDialog::AcceptSave);
}

QStringList UserPrompts::openFileNames(QWidget *parent, const FileDialogOptions &options)
{
    ++m_asked;
    m_lastOptions = options;
    if (!m_fileNameLists.isEmpty())
        return m_fileNameLists.dequeue();
    QFileDialog dialog(parent, options.title, options.directory, options.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString UserPrompts::existingFolder(QWidget *parent, const FileDialogOptions &options)
{
    ++m_asked;
    m_lastOptions = options;
    // Only the name of the queued pair matters here; a folder has no file type and gets no suffix.
    if (!m_fileNames.isEmpty())
        return m_fileNames.dequeue().first;
    return QFileDialog::getExistingDirectory(parent, options.title, options.directory);
}

void UserPrompts::setNextFileNames(const QStringList &fileNames)
{
    m_fileNameLists.enqueue(fileNames);
}

void UserPrompts::setNextConfirmAnswer(bool yes)
{
    m_confirmAnswers.enqueue(yes);
}

void UserPrompts::setNextFileName(const QString &fileName, const QString &nameFilter)
{
    m_fileNames.enqueue({ fileName, nameFilter });
}

// Drops unused answers of all three queues, so none reaches a later question. The recorded options
// and question text stay.
void UserPrompts::clearNextAnswers()
{
    m_confirmAnswers.clear();
    m_fileNames.clear();
    m_fileNameLists.clear();
    m_asked = 0;
}

} // namespace lexo
