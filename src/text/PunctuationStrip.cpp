/*
 * Narrows a view to the part between its first and last characters that are not punctuation,
 * moving one index in from each end and copying nothing.
 */
#include "text/PunctuationStrip.h"

#include <QChar>

namespace lexo {

namespace {

bool isPunctuation(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringView stripOuterPunctuation(QStringView word)
{
    const char16_t *const u = word.utf16();
    qsizetype begin = 0;
    qsizetype end = word.size();
    // A surrogate pair is one character: both units go or both stay.
    while (begin < end) {
        const bool pair = begin + 1 < end && QChar::isHighSurrogate(u[begin]) && QChar::isLowSurrogate(u[begin + 1]);
        const char32_t c = pair ? QChar::surrogateToUcs4(u[begin], u[begin + 1]) : char32_t(u[begin]);
        if (!isPunctuation(c))
            break;
        begin += pair ? 2 : 1;
    }
    // Runs only if the first loop met a character to keep, which stops this one at the latest: for
    // ‹«a!»› begin is 1 and end goes from 4 to 2.
    while (end > begin) {
        // The bound on end - 2 keeps the look back from reaching a unit the first loop has passed.
        const bool pair = end - 2 >= begin && QChar::isLowSurrogate(u[end - 1]) && QChar::isHighSurrogate(u[end - 2]);
        const char32_t c = pair ? QChar::surrogateToUcs4(u[end - 2], u[end - 1]) : char32_t(u[end - 1]);
        if (!isPunctuation(c))
            break;
        end -= pair ? 2 : 1;
    }
    return word.sliced(begin, end - begin);
}

} // namespace lexo
