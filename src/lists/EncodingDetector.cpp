#include "lists/EncodingDetector.h"

#include "text/Utf8.h"

#include <QString>
#include <QStringDecoder>
#include <memory>
#include <unicode/ucsdet.h>

namespace lexo {

namespace {

// The detector judges by statistics; this much text is plenty, and keeps a
// large file from being scanned twice.
constexpr qsizetype sampleBytes = qsizetype(64) * 1024;

bool isUtf8(QByteArrayView bytes)
{
    return isStrictUtf8(bytes) && !bytes.contains('\0');
}

// Text as a person writes it: no byte the encoding lacks, no NUL and no
// control character but tab, line feed, vertical tab, form feed and CR.
bool readsAsText(const QByteArray &name, QByteArrayView sample)
{
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return false;
    // Stateful: a character cut at the end of the sample is no fault.
    const QString text = decoder.decode(sample);
    if (decoder.hasError())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && (u < 0x09 || u > 0x0D)) || (u >= 0x7F && u <= 0x9F))
            return false;
    }
    return true;
}

struct DetectorCloser
{
    void operator()(UCharsetDetector *detector) const { ucsdet_close(detector); }
};

} // namespace

std::optional<DetectedEncoding> detectEncoding(QByteArrayView bytes)
{
    if (isUtf8(bytes))
        return DetectedEncoding { "UTF-8", 100 };

    QByteArrayView sample = bytes.first(std::min(bytes.size(), sampleBytes));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return std::nullopt;
    ucsdet_setText(detector.get(), sample.data(), int32_t(sample.size()), &status);
    int32_t count = 0;
    const UCharsetMatch **matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    for (int32_t i = 0; i < count; ++i) {
        UErrorCode matchStatus = U_ZERO_ERROR;
        const char *name = ucsdet_getName(matches[i], &matchStatus);
        const int confidence = ucsdet_getConfidence(matches[i], &matchStatus);
        if (U_FAILURE(matchStatus) || !name)
            continue;
        // The detector names UTF-8 for ASCII-only text too; that was settled
        // above, and here UTF-8 would only be invalid.
        const QByteArray candidate(name);
        if (candidate == "UTF-8")
            continue;
        if (readsAsText(candidate, sample))
            return DetectedEncoding { candidate, confidence };
    }
    return std::nullopt;
}

} // namespace lexo
