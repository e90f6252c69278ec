#include "lists/CodePage.h"

#include "lists/platform/SystemText.h"
#include "text/Failure.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace lexo {

namespace {

// Plain ASCII without the platform's help, for a system whose charset the
// converter does not know: files can still be read, never a missing page.
class AsciiCodePage final : public CodePage
{
public:
    QByteArray name() const override { return "ANSI_X3.4-1968"; }

    QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes) const override
    {
        QString text(bytes.size(), Qt::Uninitialized);
        qsizetype replaced = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const bool ascii = uchar(bytes[i]) < 0x80;
            replaced += ascii ? 0 : 1;
            text[i] = QChar(char16_t(ascii ? uchar(bytes[i]) : 0xFFFD));
        }
        if (replacedBytes)
            *replacedBytes = replaced;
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

// Most systems' code page is UTF-8, and whole books go through it. Qt's own
// UTF-8 codec is several times faster than the platform's converter and gives
// the same result on well-formed input, so it goes first; input it finds
// malformed (a lone surrogate, a bad byte) goes to the platform's converter,
// whose replacement rules stay the ones that apply.
class Utf8FastPath final : public CodePage
{
public:
    explicit Utf8FastPath(std::unique_ptr<CodePage> platformPage)
        : m_platform(std::move(platformPage))
    {
    }

    static bool isUtf8(const QByteArray &name)
    {
        const QByteArray n = name.toUpper();
        return n == "UTF-8" || n == "UTF8";
    }

    QByteArray name() const override { return m_platform->name(); }

    QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes) const override
    {
        // A mark inside the text is a character like any other.
        // Stateless: a sequence cut off by the end is an error too (the
        // platform replaces it), not bytes held back for a next call that
        // never comes.
        QStringDecoder decoder(
            QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return m_platform->toUnicode(bytes, replacedBytes);
        if (replacedBytes)
            *replacedBytes = 0;
        return text;
    }

    QByteArray fromUnicode(QStringView text) const override
    {
        QStringEncoder encoder(QStringEncoder::Utf8);
        QByteArray bytes = encoder.encode(text);
        return encoder.hasError() ? m_platform->fromUnicode(text) : bytes;
    }

private:
    std::unique_ptr<CodePage> m_platform;
};

std::unique_ptr<CodePage> withFastPath(std::unique_ptr<CodePage> page)
{
    if (page && Utf8FastPath::isUtf8(page->name()))
        return std::make_unique<Utf8FastPath>(std::move(page));
    return page;
}

} // namespace

std::unique_ptr<CodePage> makeCodePage(const QByteArray &name)
{
    auto page = platform::makeCodePage(name);
    if (!page)
        throw Failure(QStringLiteral("Unknown code page \"%1\"").arg(QString::fromLatin1(name)));
    return withFastPath(std::move(page));
}

const CodePage &ansiCodePage()
{
    // Built on first use and constant from then on; its members are const.
    static const std::unique_ptr<CodePage> page = []() -> std::unique_ptr<CodePage> {
        if (auto p = platform::makeCodePage(platform::systemCodePageName()))
            return withFastPath(std::move(p));
        return std::make_unique<AsciiCodePage>();
    }();
    return *page;
}

} // namespace lexo
