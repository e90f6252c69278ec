#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

namespace lexo {

// An 8-bit code page: what text files without a byte-order mark are read in
// and what every text file is written in; the system's own ("ANSI" code page)
// unless the caller passes another.
// Characters it cannot represent are written as '?'; bytes that are not valid
// in it are read as U+FFFD, and toUnicode counts them in *replacedBytes.
class CodePage
{
public:
    virtual ~CodePage() = default;
    virtual QByteArray name() const = 0;
    virtual QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes = nullptr) const = 0;
    virtual QByteArray fromUnicode(QStringView text) const = 0;
};

// A converter for a code page by its platform name ("UTF-8", "WINDOWS-1256").
// Throws lexo::Failure when the platform has no such converter.
std::unique_ptr<CodePage> makeCodePage(const QByteArray &name);

// The system's code page, asked for once: the locale it comes from is the one
// the user started the program in, so it never changes afterwards. Every
// function that reads or writes text files takes the code page to use, this
// one by default; a caller that needs another (a test stating file bytes
// exactly) owns one from makeCodePage and passes it.
const CodePage &ansiCodePage();

} // namespace lexo
