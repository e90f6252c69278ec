/*
 * Shows WindowOptions as form controls and reads them back. The combo boxes carry untranslated
 * words as item data, and select() and selected() work on those, so the translated captions never
 * matter to the result. showOptions() and options() are counterparts: a new setting needs a line
 * in both, besides its control. The interface language is not part of WindowOptions and travels
 * through its own setter and getter. The dialog itself saves nothing.
 */
#include "ui/OptionsDialog.h"

#include "engine/WordStemmer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo {

namespace {

// Returns the widget with its own type, so that a control can be created, named and assigned in
// one expression.
template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Each combo box item carries the option's command-line word as its data.
QComboBox *comboOf(const char *name, std::initializer_list<std::pair<QString, QString>> items)
{
    auto *box = named(new QComboBox, name);
    for (const auto &[text, word] : items)
        box->addItem(text, word);
    return box;
}

// Selects by item data. A word that no item carries falls back to the first item, so the first
// entry of each box serves as its default.
void select(QComboBox *box, const QString &word)
{
    const int index = box->findData(word);
    box->setCurrentIndex(index < 0 ? 0 : index);
}

QString selected(const QComboBox *box)
{
    return box->currentData().toString();
}

} // namespace

OptionsDialog::OptionsDialog(const WindowOptions &options, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(tr("Options"));

    m_normalize = comboOf("cmbNormalize",
        { { tr("None: compare the text exactly"), TextOptions::profileName(TextOptions::Profile::None) },
            { tr("Persian"), TextOptions::profileName(TextOptions::Profile::Persian) },
            { tr("Arabic"), TextOptions::profileName(TextOptions::Profile::Arabic) } });
    m_alefMaksura = named(new QCheckBox(tr("Alef maksura ى as yeh ي")), "chkAlefMaksura");
    m_tehMarbuta = named(new QCheckBox(tr("Teh marbuta ة as heh ه")), "chkTehMarbuta");
    // One tick stands for the two values of TextOptions::Diacritics: ticked is Remove, unticked is
    // Keep.
    m_removeDiacritics = named(new QCheckBox(tr("Remove diacritics (harakat, Quranic marks)")), "chkRemoveDiacritics");
    m_zwnj = comboOf("cmbZwnj",
        { { tr("Keep"), TextOptions::zwnjName(TextOptions::Zwnj::Keep) },
            { tr("As a space"), TextOptions::zwnjName(TextOptions::Zwnj::Space) },
            { tr("Remove"), TextOptions::zwnjName(TextOptions::Zwnj::Remove) } });
    m_foldCase = named(new QCheckBox(tr("Fold letter case")), "chkFoldCase");
    m_stripPunctuation
        = named(new QCheckBox(tr("Strip punctuation from both ends of each word")), "chkStripPunctuation");
    m_ngrams = comboOf("cmbNgrams",
        { { tr("Groups that do not overlap"), TextOptions::phraseModeName(TextOptions::PhraseMode::Groups) },
            { tr("Sliding: every run of words"), TextOptions::phraseModeName(TextOptions::PhraseMode::Sliding) } });
    // Stop words: the lists shipped with the program, or a file of one's own.
    m_stopWords = comboOf("cmbStopWords",
        { { tr("None"), QString() }, { tr("Persian (stopwords-iso)"), QStringLiteral("fa") },
            { tr("Arabic (stopwords-iso)"), QStringLiteral("ar") },
            { tr("English (stopwords-iso)"), QStringLiteral("en") },
            { tr("A file of my own, one word a line"), QStringLiteral("file") } });
    m_stopWordFile = named(new QLineEdit, "edtStopWordFile");
    m_stopWordFile->setPlaceholderText(tr("Path of the stop-word file"));
    m_stopWordFile->setAccessibleName(tr("Stop-word file"));
    m_stem = named(new QComboBox, "cmbStem");
    m_stem->addItem(tr("Off: count words as they are"), QString());
    // The algorithm's name is both caption and data, and so is not translated.
    for (const QString &name : WordStemmer::algorithms())
        m_stem->addItem(name, name);
    auto *stemNote = named(new QLabel(tr("Snowball stemmers (libstemmer). There is none for Persian.")), "lblStemNote");
    stemNote->setWordWrap(true);
    m_encoding = named(new QComboBox, "cmbEncoding");
    // Only the system and auto entries get a translated caption; their data stays the plain name,
    // which options() hands to FileEncoding::fromName().
    for (const QString &name : offeredEncodingNames()) {
        if (name == FileEncoding::systemName())
            m_encoding->addItem(tr("System code page"), name);
        else if (name == FileEncoding::autoName())
            m_encoding->addItem(tr("Detect (auto)"), name);
        else
            m_encoding->addItem(name, name);
    }

    // Each language by its own name, whatever the language in force.
    m_language = named(new QComboBox, "cmbLanguage");
    for (InterfaceLanguage language :
        { InterfaceLanguage::English, InterfaceLanguage::Persian, InterfaceLanguage::Arabic })
        m_language->addItem(interfaceLanguageNativeName(language), interfaceLanguageCode(language));
    auto *languageNote
        = named(new QLabel(tr("The interface language takes effect at the next start.")), "lblLanguageNote");
    languageNote->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("Normalization :"), m_normalize);
    form->addRow(QString(), m_alefMaksura);
    form->addRow(QString(), m_tehMarbuta);
    form->addRow(QString(), m_removeDiacritics);
    form->addRow(tr("Zero-width non-joiner :"), m_zwnj);
    form->addRow(QString(), m_foldCase);
    form->addRow(QString(), m_stripPunctuation);
    form->addRow(tr("Phrases :"), m_ngrams);
    form->addRow(tr("Stop words :"), m_stopWords);
    form->addRow(QString(), m_stopWordFile);
    form->addRow(tr("Count stems :"), m_stem);
    form->addRow(QString(), stemNote);
    form->addRow(tr("Open File encoding :"), m_encoding);
    form->addRow(tr("Interface language :"), m_language);
    form->addRow(QString(), languageNote);

    auto *buttons = named(
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults),
        "optionsButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This button neither accepts nor rejects the dialog: it only refills the controls, and Cancel
    // still drops the change. The language needs its own call because WindowOptions does not hold
    // it.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        showOptions(WindowOptions());
        setInterfaceLanguage(InterfaceLanguage::English);
    });
    // Connected after the boxes are filled, so adding items does not trigger the updates;
    // showOptions() below sets the first enabled states.
    connect(m_normalize, &QComboBox::currentIndexChanged, this, &OptionsDialog::updateArabicSwitches);
    connect(m_stopWords, &QComboBox::currentIndexChanged, this, &OptionsDialog::updateStopWordFile);

    auto *layout = new QVBoxLayout(this);
    // The controls were created without a parent; putting the form into the dialog's layout makes
    // them children of the dialog, which then deletes them.
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The language is not set here: its box stands on English, the first item, until
    // setInterfaceLanguage() is called.
    showOptions(options);
}

// Fills every control except the language box, for the constructor and for the defaults button
// alike.
void OptionsDialog::showOptions(const WindowOptions &options)
{
    const TextOptions &text = options.text;
    select(m_normalize, TextOptions::profileName(text.profile));
    m_alefMaksura->setChecked(text.alefMaksuraToYeh);
    m_tehMarbuta->setChecked(text.tehMarbutaToHeh);
    m_removeDiacritics->setChecked(text.diacritics == TextOptions::Diacritics::Remove);
    select(m_zwnj, TextOptions::zwnjName(text.zwnj));
    m_foldCase->setChecked(text.foldCase);
    m_stripPunctuation->setChecked(text.stripPunctuation);
    select(m_ngrams, TextOptions::phraseModeName(text.phraseMode));
    // The stopWords string holds either a shipped list's code or a path. "fa" is found among the
    // items and selected directly; "lists/my.txt" is not, so the box goes to the file entry and
    // the path into the line edit.
    const bool ownFile = !text.stopWords.isEmpty() && m_stopWords->findData(text.stopWords) < 0;
    select(m_stopWords, ownFile ? QStringLiteral("file") : text.stopWords);
    m_stopWordFile->setText(ownFile ? text.stopWords : QString());
    select(m_stem, text.stem);
    // Called directly because currentIndexChanged is not emitted when the selected index stays the
    // same, as when the box already stands on "None". The same holds for updateArabicSwitches() at
    // the end.
    updateStopWordFile();
    // A name typed for the companion that the list does not offer is shown
    // as it is, so that OK keeps it.
    if (m_encoding->findData(options.encoding.name()) < 0)
        m_encoding->addItem(options.encoding.name(), options.encoding.name());
    select(m_encoding, options.encoding.name());
    updateArabicSwitches();
}

void OptionsDialog::updateStopWordFile()
{
    m_stopWordFile->setEnabled(selected(m_stopWords) == u"file");
}

// The alef maksura and teh marbuta switches can be changed only under the Arabic profile.
// Disabling leaves their ticks alone, so going to Persian and back to Arabic restores what was
// set.
void OptionsDialog::updateArabicSwitches()
{
    const bool arabic = selected(m_normalize) == TextOptions::profileName(TextOptions::Profile::Arabic);
    m_alefMaksura->setEnabled(arabic);
    m_tehMarbuta->setEnabled(arabic);
}

void OptionsDialog::setInterfaceLanguage(InterfaceLanguage language)
{
    select(m_language, interfaceLanguageCode(language));
}

InterfaceLanguage OptionsDialog::interfaceLanguage() const
{
    InterfaceLanguage language = InterfaceLanguage::English;
    interfaceLanguageFromCode(selected(m_language), language);
    return language;
}

// Starts from default options and overwrites them from the controls. The two Arabic switches are
// read even while disabled, so their values are kept under another profile.
WindowOptions OptionsDialog::options() const
{
    WindowOptions options;
    TextOptions &text = options.text;
    TextOptions::profileFromName(selected(m_normalize), text.profile);
    text.alefMaksuraToYeh = m_alefMaksura->isChecked();
    text.tehMarbutaToHeh = m_tehMarbuta->isChecked();
    text.diacritics = m_removeDiacritics->isChecked() ? TextOptions::Diacritics::Remove : TextOptions::Diacritics::Keep;
    TextOptions::zwnjFromName(selected(m_zwnj), text.zwnj);
    text.foldCase = m_foldCase->isChecked();
    text.stripPunctuation = m_stripPunctuation->isChecked();
    TextOptions::phraseModeFromName(selected(m_ngrams), text.phraseMode);
    // The word "file" is only a marker inside the dialog; the path takes its place in the result.
    // A blank path gives an empty string, the same as "None", and the dialog shows it as "None"
    // the next time.
    text.stopWords = selected(m_stopWords) == u"file" ? m_stopWordFile->text().trimmed() : selected(m_stopWords);
    text.stem = selected(m_stem);
    FileEncoding::fromName(selected(m_encoding), options.encoding);
    return options;
}

} // namespace lexo
