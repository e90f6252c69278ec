#pragma once

#include "engine/PhraseMaker.h"

#include <QString>
#include <QStringList>

namespace lexo::testing {

// A phrase sink that keeps every phrase as "phrase@start-end#first word", in
// order, so that two runs can be compared phrase by phrase with their places.
// With stopAfter, it asks to stop once that many phrases are stored.
class PhraseRecorder final : public PhraseSink
{
public:
    QStringList phrases;
    int minimum = 1;
    int stopAfter = -1;

    bool stopRequested() override { return stopAfter >= 0 && phrases.size() >= stopAfter; }
    int minimumLength() override { return minimum; }
    void store(QStringView phrase, PhraseSpan span) override
    {
        phrases.append(
            phrase.toString() + QStringLiteral("@%1-%2#%3").arg(span.start).arg(span.end).arg(span.firstWord));
    }
};

} // namespace lexo::testing
