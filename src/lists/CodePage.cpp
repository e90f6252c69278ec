#include "CodePage.h"

#include "Failure.h"
#include "platform/SystemText.h"

namespace lexo {

namespace {

// The system's code page is asked for once: the locale it comes from is the
// one the user started the program in.
const CodePage &systemCodePage()
{
    static const std::unique_ptr<CodePage> page = [] {
        auto p = platform::makeCodePage(platform::systemCodePageName());
        // A charset name the converter does not know: plain ASCII, which
        // every converter has, rather than no way to read files at all.
        return p ? std::move(p) : platform::makeCodePage("ANSI_X3.4-1968");
    }();
    return *page;
}

std::unique_ptr<CodePage> &codePageInPlace()
{
    static std::unique_ptr<CodePage> page;
    return page;
}

} // namespace

std::unique_ptr<CodePage> makeCodePage(const QByteArray &name)
{
    auto page = platform::makeCodePage(name);
    if (!page)
        throw Failure(QStringLiteral("Unknown code page \"%1\"").arg(QString::fromLatin1(name)));
    return page;
}

const CodePage &ansiCodePage()
{
    const auto &inPlace = codePageInPlace();
    return inPlace ? *inPlace : systemCodePage();
}

void setAnsiCodePage(std::unique_ptr<CodePage> page)
{
    codePageInPlace() = std::move(page);
}

} // namespace lexo
