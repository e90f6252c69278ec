#pragma once

#include <QString>
#include <QStringList>

namespace lexo {

// How a text is prepared before it is counted. Every member at its default
// is the exact rule: text compared code unit by code unit, phrases as
// non-overlapping groups. The letter maps and switches run on the content and
// on both lists before the pass (TextNormalizer); the punctuation strip runs
// on each word after the split; the phrase mode decides how words become
// phrases.
struct TextOptions
{
    enum class Profile { None, Persian, Arabic };
    enum class Diacritics { Keep, Remove };
    enum class Zwnj { Keep, Space, Remove };
    enum class PhraseMode { Groups, Sliding };

    Profile profile = Profile::None;
    // Two switches of the Arabic profile; no other profile looks at them.
    bool alefMaksuraToYeh = true; // ى -> ي
    bool tehMarbutaToHeh = true; // ة -> ه
    Diacritics diacritics = Diacritics::Keep;
    Zwnj zwnj = Zwnj::Keep;
    bool foldCase = false;
    bool stripPunctuation = false;
    PhraseMode phraseMode = PhraseMode::Groups;
    // Stop words: empty for none, "fa", "ar" or "en" for a list shipped with
    // the program, anything else a file's path. The host reads the list; the
    // run drops a phrase all of whose words are on it.
    QString stopWords;
    // Count stems: empty for off, else a Snowball algorithm name ("arabic").
    QString stem;

    bool operator==(const TextOptions &) const = default;

    // True when the text maps of TextNormalizer change nothing.
    bool keepsText() const;
    // True when the result is the exact rules' in every respect (no map, no
    // strip, no stop words, no stems, non-overlapping groups).
    bool isExact() const;

    // The options in force as one line, "normalize persian, diacritics
    // remove, ..."; empty when isExact().
    QString summary() const;

    // Option values by their command-line words.
    static QString profileName(Profile profile);
    static QString diacriticsName(Diacritics diacritics);
    static QString zwnjName(Zwnj zwnj);
    static QString phraseModeName(PhraseMode mode);
    // The opposite direction; false when word names none.
    static bool profileFromName(const QString &word, Profile &profile);
    static bool diacriticsFromName(const QString &word, Diacritics &diacritics);
    static bool zwnjFromName(const QString &word, Zwnj &zwnj);
    static bool phraseModeFromName(const QString &word, PhraseMode &mode);
};

} // namespace lexo
