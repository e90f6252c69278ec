/*
 * Describes the text options for the command line and applies them one at a time to a
 * TextOptionSettings. textOptionArguments supplies names, value forms and help texts;
 * applyTextOptionArgument takes such a name with its value and changes the matching setting, or
 * returns an error text. The two are tied only by the spelling of the names, so an option added to
 * one needs its counterpart in the other. Calls build on each other: a later call for the same
 * option replaces what an earlier one set.
 */
#include "cli/TextOptionArguments.h"

#include "cli/CliText.h"
#include "engine/WordStemmer.h"
#include "lists/EncodingDetector.h"
#include "text/StopWords.h"

namespace lexo::cli {

namespace {

// Puts back the dashes that option names are stored without, so the message shows the option as it
// is typed.
QString badValue(const QString &name, const QStringList &allowed, const QString &value)
{
    return notOneOfText(QStringLiteral("--") + name, allowed, value);
}

} // namespace

std::vector<TextOptionArgument> textOptionArguments()
{
    // The stemmer names and the detection threshold are filled in from the values the program
    // itself uses, so the help follows when those change. The defaults named in the texts are
    // plain words and must be kept in step by hand.
    return {
        { QStringLiteral("normalize"), QStringLiteral("none|persian|arabic"),
            CliText::tr("letter maps before counting, on the text and both lists: persian makes Arabic yeh and "
                        "kaf Persian and digits Persian; arabic makes alef variants bare alef and digits "
                        "Arabic-Indic; both map presentation forms to letters and remove tatweel "
                        "(default none: the text as it is)") },
        { QStringLiteral("alef-maksura"), QStringLiteral("yeh|keep"),
            CliText::tr("with --normalize arabic: alef maksura as yeh (default yeh)") },
        { QStringLiteral("teh-marbuta"), QStringLiteral("heh|keep"),
            CliText::tr("with --normalize arabic: teh marbuta as heh (default heh)") },
        { QStringLiteral("diacritics"), QStringLiteral("keep|remove"),
            CliText::tr("remove the Arabic harakat and Quranic marks (default keep)") },
        { QStringLiteral("zwnj"), QStringLiteral("keep|space|remove"),
            CliText::tr("the zero-width non-joiner: kept, made a space (which splits the word) or removed "
                        "(default keep)") },
        { QStringLiteral("strip-punctuation"), QString(),
            CliText::tr("cut punctuation off both ends of every word; a word of punctuation only is dropped") },
        { QStringLiteral("fold-case"), QString(), CliText::tr("full Unicode case folding (ß counts as ss)") },
        { QStringLiteral("ngrams"), QStringLiteral("groups|sliding"),
            CliText::tr("phrases of --split words: groups that do not overlap (default) or sliding, every run "
                        "of that many words") },
        { QStringLiteral("stop-words"), QStringLiteral("none|fa|ar|en|FILE"),
            CliText::tr("drop stop words: a shipped list (Persian, Arabic, English, from stopwords-iso) or a "
                        "file, one word a line, compared like the ignore list after the text options; a "
                        "phrase of several words is dropped when every word in it is a stop word (default "
                        "none)") },
        { QStringLiteral("stem"), QStringLiteral("LANGUAGE"),
            CliText::tr("count stems: every word replaced by its Snowball stem after the text options, "
                        "before phrases are made. Stemmers: %1. There is no Persian stemmer in libstemmer")
                .arg(listText(WordStemmer::algorithms())) },
        { QStringLiteral("encoding"), QStringLiteral("NAME|auto"),
            CliText::tr("encoding of FILE when it has no byte-order mark: system (default), auto (detect "
                        "and say what was chosen, and how sure; below %1% sure, the system's code page), UTF-8, "
                        "windows-1256, ISO-8859-6, CP864, CP720, UTF-16LE, UTF-16BE or another name the "
                        "converter knows; replaced bytes are warned about")
                .arg(detectionThreshold) },
    };
}

// Tries the names one after another, and each branch returns. Names and the values compared here
// must match exactly, including case. An empty result means success, so every error text has to be
// non-empty.
QString applyTextOptionArgument(const QString &name, const QString &value, TextOptionSettings &settings)
{
    TextOptions &text = settings.text;
    // The FromName functions get the field to fill and answer whether they knew the value; the
    // list given to badValue serves only the message. The list therefore has to name the same
    // values the function accepts. Diacritics, zwnj and ngrams work the same way.
    if (name == u"normalize")
        return TextOptions::profileFromName(value, text.profile)
            ? QString()
            : badValue(name, { QStringLiteral("none"), QStringLiteral("persian"), QStringLiteral("arabic") }, value);
    // Both options are a yes/no choice that differs only in the word for yes. For teh-marbuta, on
    // is "heh": the value "heh" sets the flag to true, "keep" sets it to false, and "yeh" is
    // refused.
    if (name == u"alef-maksura" || name == u"teh-marbuta") {
        const QString on = name == u"alef-maksura" ? QStringLiteral("yeh") : QStringLiteral("heh");
        // A reference into settings, so the assignment below changes the caller's options and not
        // a copy.
        bool &sw = name == u"alef-maksura" ? text.alefMaksuraToYeh : text.tehMarbutaToHeh;
        // Checked before the assignment, so a refused value leaves the flag as it was.
        if (value != on && value != u"keep")
            return badValue(name, { on, QStringLiteral("keep") }, value);
        sw = value == on;
        return QString();
    }
    if (name == u"diacritics")
        return TextOptions::diacriticsFromName(value, text.diacritics)
            ? QString()
            : badValue(name, { QStringLiteral("keep"), QStringLiteral("remove") }, value);
    if (name == u"zwnj")
        return TextOptions::zwnjFromName(value, text.zwnj)
            ? QString()
            : badValue(name, { QStringLiteral("keep"), QStringLiteral("space"), QStringLiteral("remove") }, value);
    // A switch can only turn its flag on; nothing in this function sets it back to false.
    if (name == u"strip-punctuation") {
        text.stripPunctuation = true;
        return QString();
    }
    if (name == u"fold-case") {
        text.foldCase = true;
        return QString();
    }
    if (name == u"ngrams")
        return TextOptions::phraseModeFromName(value, text.phraseMode)
            ? QString()
            : badValue(name, { QStringLiteral("groups"), QStringLiteral("sliding") }, value);
    if (name == u"stop-words") {
        // Any value is accepted here, whether a language code or a file name; the list itself is
        // read later, when the run starts. "none" is stored as an empty string, the form that
        // means no list, and so also cancels an earlier choice.
        text.stopWords = value == u"none" ? QString() : value;
        return QString();
    }
    if (name == u"stem") {
        // Tested before the general check, which would also refuse these names but without saying
        // why.
        if (value == u"persian" || value == u"fa")
            return CliText::tr("--stem: there is no Persian stemmer in libstemmer (Snowball)");
        // Only names that libstemmer reports are let through, so a misspelt language is a usage
        // error before any text is read.
        if (!WordStemmer::algorithms().contains(value))
            return CliText::tr("%1 takes one of %2, not \"%3\"")
                .arg(QStringLiteral("--stem"), listText(WordStemmer::algorithms()), value);
        text.stem = value;
        return QString();
    }
    // Stored beside the text options and not among them, since it governs how the file is decoded
    // and not how words are counted.
    if (name == u"encoding")
        return FileEncoding::fromName(value, settings.encoding)
            ? QString()
            : CliText::tr("--encoding: no converter for \"%1\"").arg(value);
    // Reached when no branch knew the name, so an option missing above is reported instead of
    // being dropped silently.
    return CliText::tr("unknown option \"%1\"").arg(QStringLiteral("--") + name);
}

} // namespace lexo::cli
