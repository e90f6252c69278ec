#include "CodePage.h"

#include "Failure.h"
#include "platform/SystemText.h"

namespace lexo {

namespace {

// Plain ASCII without the platform's help, for a system whose charset the
// converter does not know: files can still be read, never a missing page.
class AsciiCodePage final : public CodePage
{
public:
    QByteArray name() const override { return "ANSI_X3.4-1968"; }

    QString toUnicode(QByteArrayView bytes) const override
    {
        QString text(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            text[i] = QChar(char16_t(uchar(bytes[i]) < 0x80 ? uchar(bytes[i]) : 0xFFFD));
        return text;
    }

    QByteArray fromUnicode(QStringView text) const override
    {
        QByteArray bytes;
        bytes.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            bytes.append(c < 0x80 ? char(c) : '?');
            // A surrogate pair is one character: one '?'.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
        }
        return bytes;
    }
};

// The system's code page is asked for once: the locale it comes from is the
// one the user started the program in.
const CodePage &systemCodePage()
{
    static const std::unique_ptr<CodePage> page = []() -> std::unique_ptr<CodePage> {
        if (auto p = platform::makeCodePage(platform::systemCodePageName()))
            return p;
        return std::make_unique<AsciiCodePage>();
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
