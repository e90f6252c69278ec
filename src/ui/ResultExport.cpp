#include "ui/ResultExport.h"

#include "engine/ExportLine.h"
#include "lists/TextFile.h"
#include "lists/WordLists.h"
#include "ui/UserPrompts.h"

#include <QCoreApplication>
#include <QDir>

namespace lexo {

QStringList ResultExport::buildLines(const ReportRows &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const ReportRow &row : rows)
        lines.append(exportLine(row));
    return lines;
}

void ResultExport::run(QWidget *parent, UserPrompts &prompts, const ReportRows &rows,
    const std::function<void(const QString &)> &announce, const CodePage &codePage)
{
    // The lines are fixed before the dialog opens: rows that a running pass
    // adds meanwhile are not exported.
    const QStringList lines = buildLines(rows);

    FileDialogOptions options;
    options.title = QCoreApplication::translate("lexo::ResultExport", "Save your Result : Quorvel");
    options.directory = QDir::currentPath();
    options.filter = QCoreApplication::translate("lexo::ResultExport", "Text file (*.txt)");
    options.defaultSuffix = QStringLiteral("txt");
    const QString fileName = prompts.saveFileName(parent, options);
    if (fileName.isEmpty())
        return;

    announce(QStringLiteral("Export Result."));
    // A full path, so a failure names the file the user chose; an existing
    // file whose name differs only in case is the one replaced.
    saveList(lines, resolveFileNameIgnoringCase(QDir::current().absoluteFilePath(fileName)), codePage);
}

} // namespace lexo
