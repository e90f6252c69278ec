/*
 * Turns a set of text options into yes/no answers, a one-line description and command-line words,
 * and turns such words back into values. The name functions are the one source of the words:
 * summary() prints them, and the FromName functions search lists built from them, so what is
 * written can be read back. Nothing here keeps state between calls.
 */
#include "text/TextOptions.h"

namespace lexo {

namespace {

// Finds word by its position in names and takes the value at that position, so both lists need the
// same order; N makes the compiler insist on equal lengths. The comparison is exact and
// case-sensitive: "Persian" does not match "persian". Without a match value keeps what it held.
template <typename Enum, std::size_t N>
bool fromName(const QString &word, Enum &value, const QString (&names)[N], const Enum (&values)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (word == names[i]) {
            value = values[i];
            return true;
        }
    return false;
}

} // namespace

// The two Arabic switches are left out on purpose: both are true by default, yet under
// Profile::None they have no effect.
bool TextOptions::keepsText() const
{
    return profile == Profile::None && diacritics == Diacritics::Keep && zwnj == Zwnj::Keep && !foldCase;
}

bool TextOptions::isExact() const
{
    return keepsText() && !stripPunctuation && phraseMode == PhraseMode::Groups && stopWords.isEmpty()
        && stem.isEmpty();
}

// Tests the same options as isExact(), so a new option belongs in both, or an empty line no longer
// means the exact rules. Persian with foldCase set gives "normalize persian, fold case".
QString TextOptions::summary() const
{
    QStringList parts;
    if (profile != Profile::None) {
        QString part = QStringLiteral("normalize ") + profileName(profile);
        if (profile == Profile::Arabic) {
            // Opens the bracket that the next statement closes, so the two belong together:
            // "normalize arabic (alef maksura to yeh, teh marbuta kept)".
            part += alefMaksuraToYeh ? QStringLiteral(" (alef maksura to yeh") : QStringLiteral(" (alef maksura kept");
            part += tehMarbutaToHeh ? QStringLiteral(", teh marbuta to heh)") : QStringLiteral(", teh marbuta kept)");
        }
        parts.append(part);
    }
    if (diacritics != Diacritics::Keep)
        parts.append(QStringLiteral("diacritics ") + diacriticsName(diacritics));
    if (zwnj != Zwnj::Keep)
        parts.append(QStringLiteral("zwnj ") + zwnjName(zwnj));
    if (foldCase)
        parts.append(QStringLiteral("fold case"));
    if (stripPunctuation)
        parts.append(QStringLiteral("strip punctuation"));
    if (phraseMode != PhraseMode::Groups)
        parts.append(QStringLiteral("ngrams ") + phraseModeName(phraseMode));
    if (!stopWords.isEmpty())
        parts.append(QStringLiteral("stop words ") + stopWords);
    if (!stem.isEmpty())
        parts.append(QStringLiteral("stem ") + stem);
    return parts.join(QStringLiteral(", "));
}

QString TextOptions::profileName(Profile profile)
{
    switch (profile) {
    case Profile::None:
        return QStringLiteral("none");
    case Profile::Persian:
        return QStringLiteral("persian");
    case Profile::Arabic:
        return QStringLiteral("arabic");
    }
    // Reached only by a value that is none of the enumerators.
    return QString();
}

QString TextOptions::diacriticsName(Diacritics diacritics)
{
    return diacritics == Diacritics::Keep ? QStringLiteral("keep") : QStringLiteral("remove");
}

QString TextOptions::zwnjName(Zwnj zwnj)
{
    switch (zwnj) {
    case Zwnj::Keep:
        return QStringLiteral("keep");
    case Zwnj::Space:
        return QStringLiteral("space");
    case Zwnj::Remove:
        return QStringLiteral("remove");
    }
    return QString();
}

// Whatever is not Groups reads as "sliding", so a third mode would need a case of its own.
QString TextOptions::phraseModeName(PhraseMode mode)
{
    return mode == PhraseMode::Groups ? QStringLiteral("groups") : QStringLiteral("sliding");
}

bool TextOptions::profileFromName(const QString &word, Profile &profile)
{
    return fromName(word, profile,
        { profileName(Profile::None), profileName(Profile::Persian), profileName(Profile::Arabic) },
        { Profile::None, Profile::Persian, Profile::Arabic });
}

bool TextOptions::diacriticsFromName(const QString &word, Diacritics &diacritics)
{
    return fromName(word, diacritics, { diacriticsName(Diacritics::Keep), diacriticsName(Diacritics::Remove) },
        { Diacritics::Keep, Diacritics::Remove });
}

bool TextOptions::zwnjFromName(const QString &word, Zwnj &zwnj)
{
    return fromName(word, zwnj, { zwnjName(Zwnj::Keep), zwnjName(Zwnj::Space), zwnjName(Zwnj::Remove) },
        { Zwnj::Keep, Zwnj::Space, Zwnj::Remove });
}

bool TextOptions::phraseModeFromName(const QString &word, PhraseMode &mode)
{
    return fromName(word, mode, { phraseModeName(PhraseMode::Groups), phraseModeName(PhraseMode::Sliding) },
        { PhraseMode::Groups, PhraseMode::Sliding });
}

} // namespace lexo
