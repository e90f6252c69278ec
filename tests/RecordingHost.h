#pragma once

// The live side of a pass as plain values, for every test (and fuzz target)
// that runs a pass without a window: the content, the two settings the user
// may change during a pass, and a record of every call the pass makes back.

#include "engine/AnalysisHost.h"
#include "store/ReportRow.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace testing {

class RecordingHost : public lexo::AnalysisHost
{
public:
    QString text;
    int minLength = 1;
    QString threshold = QStringLiteral("1");
    // Called at every read of the minimum length with the read's number
    // (from 1): a test sets the stop flag there, or changes minLength.
    std::function<void(int)> onMinimumLength;

    lexo::ReportRows rows;
    QStringList log;
    QVector<int> batchSizes;
    int contentReads = 0;
    int minimumLengthReads = 0; // one per phrase the length test looks at
    int thresholdReads = 0;

    QString readContent() override
    {
        ++contentReads;
        return text;
    }
    int minimumLength() override
    {
        ++minimumLengthReads;
        if (onMinimumLength)
            onMinimumLength(minimumLengthReads);
        return minLength;
    }
    QString thresholdText() override
    {
        ++thresholdReads;
        return threshold;
    }
    void addReportRows(const lexo::ReportRows &batch) override
    {
        batchSizes.append(int(batch.size()));
        rows += batch;
    }
    void addLog(const QString &message) override { log.append(message); }

    // The report as (phrase, count), in rank order.
    QVector<QPair<QString, QString>> rankedPairs() const
    {
        QVector<QPair<QString, QString>> out;
        for (const lexo::ReportRow &row : rows)
            out.append({ row.phrase, row.count });
        return out;
    }
    // The report as phrase -> count.
    QMap<QString, int> counts() const
    {
        QMap<QString, int> out;
        for (const lexo::ReportRow &row : rows)
            out[row.phrase] += row.count.toInt();
        return out;
    }
};

} // namespace testing
