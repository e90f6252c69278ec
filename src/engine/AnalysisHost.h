#pragma once

#include "ReportRow.h"

#include <QString>

namespace lexo {

// What the analysis pass reads from and writes to the main window. In the
// window each call is carried out on the user-interface thread; tests and the
// command-line companion hand the pass a plain object instead.
class AnalysisHost
{
public:
    virtual ~AnalysisHost() = default;

    struct Content
    {
        QString text;        // the content box's text, lines joined by CR LF
        qint32 splitNumber;  // SplitNumber, read in the same call
    };

    virtual Content readContent() = 0;
    // The two list switches; they are locked while a pass runs, so the pass
    // reads them once.
    virtual bool removeListChecked() = 0;
    virtual bool ignoreListChecked() = 0;
    // Minimum phrase length; may change during a pass and is read for every
    // phrase, so it must be cheap (the window mirrors its slider atomically).
    virtual int minimumLength() = 0;
    // Threshold text, read once when the ranked query is prepared.
    virtual QString thresholdText() = 0;
    // Adds rows at the end of the report view, each row whole, in order.
    virtual void addReportRows(const ReportRows &rows) = 0;
    // add_log: one time-stamped line in the event log.
    virtual void addLog(const QString &message) = 0;
};

} // namespace lexo
