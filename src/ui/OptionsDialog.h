#pragma once

#include "text/InterfaceLanguage.h"
#include "ui/TextOptionsSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lexo {

// Tools > Options: the text options, the encoding of Open File and the
// interface language. The
// dialog only edits a copy; the window takes options() when it is accepted.
// Controls carry object names so tests can set them.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(const WindowOptions &options, QWidget *parent = nullptr);

    WindowOptions options() const;

    // The interface language shown, which takes effect at the next start.
    void setInterfaceLanguage(InterfaceLanguage language);
    InterfaceLanguage interfaceLanguage() const;

private:
    void showOptions(const WindowOptions &options);
    void updateArabicSwitches();
    void updateStopWordFile();

    QComboBox *m_normalize = nullptr;
    QCheckBox *m_alefMaksura = nullptr;
    QCheckBox *m_tehMarbuta = nullptr;
    QCheckBox *m_removeDiacritics = nullptr;
    QComboBox *m_zwnj = nullptr;
    QCheckBox *m_foldCase = nullptr;
    QCheckBox *m_stripPunctuation = nullptr;
    QComboBox *m_ngrams = nullptr;
    QComboBox *m_stopWords = nullptr;
    QLineEdit *m_stopWordFile = nullptr;
    QComboBox *m_stem = nullptr;
    QComboBox *m_encoding = nullptr;
    QComboBox *m_language = nullptr;
};

} // namespace lexo
