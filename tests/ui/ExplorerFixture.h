#pragma once

// A Persian result for the explorer's tests: a text with a Zipf-like spread
// of words, the ranked rows that the real analysis pass gives for it, and
// where every stored row came from.

#include "RecordingHost.h"
#include "engine/AnalysisPass.h"
#include "store/MemoryWordStore.h"
#include "ui/ExplorerInput.h"

#include <QStringList>
#include <random>

namespace testing {

// Word w of the vocabulary occurs about 120 / (w + 1) times, in an order
// fixed by the seed; lines end in CR LF as in the content box. Phrases that
// a spreadsheet must quote are there too.
inline QString persianText()
{
    const QStringList vocabulary = {
        u"و"_qs,
        u"در"_qs,
        u"به"_qs,
        u"از"_qs,
        u"که"_qs,
        u"این"_qs,
        u"را"_qs,
        u"با"_qs,
        u"کتاب"_qs,
        u"کتاب‌ها"_qs,
        u"می‌خواهم"_qs,
        u"دانشگاه"_qs,
        u"تهران"_qs,
        u"شعر"_qs,
        u"حافظ"_qs,
        u"سعدی"_qs,
        u"«نو»"_qs,
        u"فارسی،"_qs,
        u"۱۴۰۲"_qs,
        u"Book"_qs,
        u"book"_qs,
        u"\"a,b\""_qs,
        u"\"say\"\"hi\"\"\""_qs,
        u"\"two\r\nlines\""_qs,
        u"زبان"_qs,
        u"ایران"_qs,
    };
    QStringList words;
    for (qsizetype w = 0; w < vocabulary.size(); ++w)
        for (qsizetype i = 0; i < 120 / (w + 1); ++i)
            words.append(vocabulary[w]);
    std::mt19937 random(14);
    std::shuffle(words.begin(), words.end(), random);
    QString text;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += (i % 13 == 0) ? QStringLiteral("\r\n") : QStringLiteral(" ");
        text += words[i];
    }
    return text;
}

// The real pass over text with the settings, recording where every stored
// row came from, as a window run notes it.
inline lexo::ExplorerInput inputOf(const QString &text, lexo::PassSettings settings)
{
    RecordingHost host;
    host.text = text;
    settings.recordSources = true;
    lexo::MemoryWordStore store;
    const std::atomic_bool stop { false };
    lexo::PassResult result = lexo::runAnalysisPass(settings, host, stop, store);

    lexo::ExplorerInput input;
    input.rows = host.rows;
    input.contentText = text;
    input.splitNumber = settings.splitNumber;
    input.textOptions = settings.textOptions;
    input.storedRows = std::move(result.storedRows);
    return input;
}

// The same with single words and no lists.
inline lexo::ExplorerInput persianInput(const QString &text = persianText())
{
    return inputOf(text, lexo::PassSettings());
}

} // namespace testing
