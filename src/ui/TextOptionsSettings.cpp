/*
 * Persists the Options dialog's choices between sessions through a QSettings object the caller
 * owns, and words them as one line of text. Loading starts from a default-constructed
 * WindowOptions and overlays what is stored; saving writes the same keys back, so the two
 * functions must agree on key names and on the spelling of values. Both work inside one settings
 * group and leave it before returning.
 */
#include "ui/TextOptionsSettings.h"

#include "engine/WordStemmer.h"

#include <QSettings>

namespace lexo {

namespace {

// Keys under one group, values by their command-line words, so the file
// reads like the companion's options.
const QString group = QStringLiteral("TextOptions");
// Load and save share these keys; after renaming one, a value stored under the old name is no
// longer found and reads as missing.
const QString normalizeKey = QStringLiteral("normalize");
const QString alefMaksuraKey = QStringLiteral("alefMaksuraToYeh");
const QString tehMarbutaKey = QStringLiteral("tehMarbutaToHeh");
const QString diacriticsKey = QStringLiteral("diacritics");
const QString zwnjKey = QStringLiteral("zwnj");
const QString foldCaseKey = QStringLiteral("foldCase");
const QString stripPunctuationKey = QStringLiteral("stripPunctuation");
const QString ngramsKey = QStringLiteral("ngrams");
const QString stopWordsKey = QStringLiteral("stopWords");
const QString stemKey = QStringLiteral("stem");
const QString encodingKey = QStringLiteral("encoding");

// The match is exact and case-sensitive: "true" and "false" count, while a missing key (an empty
// string), "True" or "1" gives the fallback.
bool readBool(QSettings &settings, const QString &key, bool fallback)
{
    const QString value = settings.value(key).toString();
    if (value == u"true")
        return true;
    if (value == u"false")
        return false;
    return fallback;
}

} // namespace

QString WindowOptions::summary() const
{
    QString line = text.summary();
    if (!encoding.isSystemCodePage()) {
        // The comma goes in only after text options: "normalize persian" gives "normalize persian,
        // encoding ...", an empty line just "encoding ...".
        if (!line.isEmpty())
            line += QStringLiteral(", ");
        line += QStringLiteral("encoding ") + encoding.name();
    }
    return line;
}

WindowOptions loadWindowOptions(QSettings &settings)
{
    WindowOptions options;
    TextOptions &text = options.text;
    settings.beginGroup(group);
    TextOptions::profileFromName(settings.value(normalizeKey).toString(), text.profile);
    // The field's default doubles as the fallback.
    text.alefMaksuraToYeh = readBool(settings, alefMaksuraKey, text.alefMaksuraToYeh);
    text.tehMarbutaToHeh = readBool(settings, tehMarbutaKey, text.tehMarbutaToHeh);
    TextOptions::diacriticsFromName(settings.value(diacriticsKey).toString(), text.diacritics);
    TextOptions::zwnjFromName(settings.value(zwnjKey).toString(), text.zwnj);
    text.foldCase = readBool(settings, foldCaseKey, text.foldCase);
    text.stripPunctuation = readBool(settings, stripPunctuationKey, text.stripPunctuation);
    TextOptions::phraseModeFromName(settings.value(ngramsKey).toString(), text.phraseMode);
    text.stopWords = settings.value(stopWordsKey).toString();
    // A stemmer this build does not have is left off rather than failing every run.
    text.stem = settings.value(stemKey).toString();
    // An empty name ends up empty whether or not the list contains it, so no stemming needs no
    // case of its own.
    if (!WordStemmer::algorithms().contains(text.stem))
        text.stem.clear();
    FileEncoding::fromName(settings.value(encodingKey).toString(), options.encoding);
    // Restores the caller's group; left open, a second load on this object would look under
    // TextOptions/TextOptions.
    settings.endGroup();
    return options;
}

// Defaults are written too, so an option set back to its default replaces the earlier stored
// value.
void saveWindowOptions(QSettings &settings, const WindowOptions &options)
{
    const TextOptions &text = options.text;
    settings.beginGroup(group);
    settings.setValue(normalizeKey, TextOptions::profileName(text.profile));
    settings.setValue(alefMaksuraKey, text.alefMaksuraToYeh ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(tehMarbutaKey, text.tehMarbutaToHeh ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(diacriticsKey, TextOptions::diacriticsName(text.diacritics));
    settings.setValue(zwnjKey, TextOptions::zwnjName(text.zwnj));
    settings.setValue(foldCaseKey, text.foldCase ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(stripPunctuationKey, text.stripPunctuation ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(ngramsKey, TextOptions::phraseModeName(text.phraseMode));
    settings.setValue(stopWordsKey, text.stopWords);
    settings.setValue(stemKey, text.stem);
    settings.setValue(encodingKey, options.encoding.name());
    settings.endGroup();
    // Writes pending changes out now instead of when QSettings next does so itself.
    settings.sync();
}

} // namespace lexo
