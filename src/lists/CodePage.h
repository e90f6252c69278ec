#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

namespace lexo {

// A code page: what text files without a byte-order mark are read in and
// what every text file is written in; the system's own ("ANSI" code page)
// unless the caller passes another. Every code page, the system's or a named
// one, converts through the one implementation its name picks (makeCodePage):
// UTF-8 and UTF-16 by the program's own code, the single-byte pages by their
// vendors' tables (the same bytes on every system), and only the rest
// (multi-byte pages) by the platform's converter.
// Characters it cannot represent are written as '?'; bytes that are not valid
// in it are read as U+FFFD, and toUnicode counts them in *replacedBytes (for
// UTF-16 an odd last byte, which is left out, is counted there too).
class CodePage
{
public:
    virtual ~CodePage() = default;
    virtual QByteArray name() const = 0;
    virtual QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes = nullptr) const = 0;
    virtual QByteArray fromUnicode(QStringView text) const = 0;
};

// The converter for a code page by name ("UTF-8", "windows-1256", "CP1256",
// "ISO-8859-6", "CP864", "CP720", "UTF-16LE", ...; letter case, dashes and
// underscores do not matter), keeping the name as given. nullptr when
// neither the tables nor the platform know it.
std::unique_ptr<CodePage> findCodePage(const QByteArray &name);
// The same, throwing lexo::Failure for a name nothing knows.
std::unique_ptr<CodePage> makeCodePage(const QByteArray &name);

// The system's code page, asked for once: the locale it comes from is the one
// the user started the program in, so it never changes afterwards. Every
// function that reads or writes text files takes the code page to use, this
// one by default; a caller that needs another (a test stating file bytes
// exactly) owns one from makeCodePage and passes it.
const CodePage &ansiCodePage();

} // namespace lexo
