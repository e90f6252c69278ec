#pragma once

#include "store/ReportRow.h"

#include <QString>

namespace lexo {

// What stays live while a pass runs: the content text (taken when the pass
// reaches that step), the two settings the user may still change, the report
// and the event log. Everything locked during a run comes in PassSettings
// instead. In the window each call is carried out on the user-interface
// thread; tests and the command-line companion hand the pass a plain object.
class AnalysisHost
{
public:
    virtual ~AnalysisHost() = default;

    // The content box's text, lines joined by CR LF; read once per pass,
    // after its first stop check.
    virtual QString readContent() = 0;
    // A host that reads the content from a file rather than holding it hands
    // it over a piece at a time instead (readContent() is then not called):
    // nextContentPiece() gives the next piece, false at the end, and may
    // throw lexo::Failure when the reading fails, which fails the pass.
    virtual bool streamsContent() const { return false; }
    virtual bool nextContentPiece(QString &piece)
    {
        Q_UNUSED(piece);
        return false;
    }
    // About how many code units the streamed content holds (a file's size
    // in bytes will do), or -1 when that is not known: a long text is split
    // between threads, which gains nothing on a short one.
    virtual qint64 contentSizeHint() const { return -1; }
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
