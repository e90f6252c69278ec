#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace lexo::cli {

// The context of the companion's own texts: CliText::tr("...") is a text of
// --help or of standard error, in the language of --lang. lupdate files
// every such call under this context in translations/lexomander-cli_*.ts.
class CliText
{
    Q_DECLARE_TR_FUNCTIONS(CliText)
};

// Words or names one after another, with the comma of the language:
// "a, b, c" in English, "a، b، c" in Persian and Arabic.
QString listText(const QStringList &items);

// The usage error of a value that is none of the words an option takes:
// "--store takes sqlite or memory, not "x"". words has at least two.
QString notOneOfText(const QString &option, QStringList words, const QString &value);

} // namespace lexo::cli
