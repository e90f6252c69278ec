#include "ui/UserPrompts.h"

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

QString withDefaultSuffix(const QString &fileName, const QString &suffix)
{
    if (fileName.isEmpty() || suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + suffix;
}

} // namespace

QString UserPrompts::askFileName(QWidget *parent, const FileDialogOptions &options, int acceptMode)
{
    const auto mode = QFileDialog::AcceptMode(acceptMode);
    ++m_asked;
    m_lastOptions = options;
    if (!m_fileNames.isEmpty())
        return withDefaultSuffix(m_fileNames.dequeue(), options.defaultSuffix);

    QFileDialog dialog(parent, options.title, options.directory, options.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(options.defaultSuffix);
    const QStringList filters = options.filter.split(QStringLiteral(";;"));
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return withDefaultSuffix(dialog.selectedFiles().constFirst(), options.defaultSuffix);
}

bool UserPrompts::confirm(QWidget *parent, const QString &text)
{
    ++m_asked;
    if (!m_confirmAnswers.isEmpty())
        return m_confirmAnswers.dequeue();

    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    box.exec();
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
    if (!m_fileNames.isEmpty())
        return m_fileNames.dequeue();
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

void UserPrompts::setNextFileName(const QString &fileName)
{
    m_fileNames.enqueue(fileName);
}

void UserPrompts::clearNextAnswers()
{
    m_confirmAnswers.clear();
    m_fileNames.clear();
    m_fileNameLists.clear();
    m_asked = 0;
}

} // namespace lexo
