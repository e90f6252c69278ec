#pragma once

#include "lists/CodePage.h"
#include "store/ReportRow.h"

#include <QStringList>
#include <functional>

class QWidget;

namespace lexo {

class UserPrompts;

// File > Export Result.
class ResultExport
{
public:
    // One export line per row, in row order.
    static QStringList buildLines(const ReportRows &rows);

    // The whole command: lines built first, then the save dialog; on
    // confirmation `announce` is called with "Export Result." (the window shows
    // it in the status line, then logs it) and the lines are saved by the
    // text-file writing rule, in codePage. Cancelling touches nothing. Write
    // failures throw lexo::Failure.
    static void run(QWidget *parent, UserPrompts &prompts, const ReportRows &rows,
        const std::function<void(const QString &)> &announce, const CodePage &codePage = ansiCodePage());
};

} // namespace lexo
