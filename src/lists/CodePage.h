#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

namespace lexo {

// The system's 8-bit code page ("ANSI" code page): what text files without a
// byte-order mark are read in and what every text file is written in.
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

// The code page in use: the system's, unless a test has put another in place.
const CodePage &ansiCodePage();

// Seam for tests: use `page` as the ANSI code page; nullptr goes back to the
// system's.
void setAnsiCodePage(std::unique_ptr<CodePage> page);

} // namespace lexo
