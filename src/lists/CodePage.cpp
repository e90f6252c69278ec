#include "lists/CodePage.h"

#include "lists/CodePageTables.h"
#include "lists/platform/SystemText.h"
#include "text/Failure.h"
#include "text/Utf8.h"

#include <QCoreApplication>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <utility>
#include <vector>

namespace lexo {

namespace {

// A code page's name reduced to what tells names apart: capitals and digits
// ("windows-1256", "CP1256" and "Windows_1256" give WINDOWS1256 and CP1256,
// both names of the same table).
QByteArray lookupName(const QByteArray &name)
{
    QByteArray key;
    for (const char c : name) {
        if (c >= 'a' && c <= 'z')
            key += char(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            key += c;
    }
    return key;
}

const tables::SingleByteCodePage *singleByteTable(const QByteArray &name)
{
    const QByteArray key = lookupName(name);
    if (key.isEmpty())
        return nullptr;
    for (qsizetype i = 0; i < tables::singleByteCodePageCount; ++i) {
        const auto &page = tables::singleByteCodePages[i];
        for (const QByteArray &alias : QByteArray(page.names).split(' '))
            if (alias == key)
                return &page;
    }
    return nullptr;
}

// Appends what a character the code page lacks is written as: one '?' for a
// surrogate pair too, which is one character. Returns the units it stands for.
qsizetype appendUnrepresentable(QByteArray &out, QStringView text, qsizetype i)
{
    out += '?';
    return QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// A code page of one byte per character, from its vendor's table.
class SingleByteCodePage final : public CodePage
{
public:
    SingleByteCodePage(QByteArray name, const tables::SingleByteCodePage &table)
        : m_name(std::move(name))
        , m_units(table.units)
    {
        for (int b = 0; b < 256; ++b)
            if (m_units[b] != 0xFFFD)
                m_bytes.emplace_back(m_units[b], char(b));
        std::sort(m_bytes.begin(), m_bytes.end());
    }

    QByteArray name() const override { return m_name; }

    QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes) const override
    {
        QString text(bytes.size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        qsizetype replaced = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char16_t c = m_units[uchar(bytes[i])];
            replaced += c == 0xFFFD ? 1 : 0;
            out[i] = c;
        }
        if (replacedBytes)
            *replacedBytes = replaced;
        return text;
    }

    QByteArray fromUnicode(QStringView text) const override
    {
        QByteArray bytes;
        bytes.reserve(text.size());
        for (qsizetype i = 0; i < text.size();) {
            const char16_t c = text[i].unicode();
            if (c < 0x80 && m_units[c] == c) {
                bytes += char(c);
                ++i;
                continue;
            }
            const auto found = std::lower_bound(m_bytes.begin(), m_bytes.end(), c,
                [](const std::pair<char16_t, char> &entry, char16_t unit) { return entry.first < unit; });
            if (found != m_bytes.end() && found->first == c) {
                bytes += found->second;
                ++i;
            } else {
                i += appendUnrepresentable(bytes, text, i);
            }
        }
        return bytes;
    }

private:
    QByteArray m_name;
    const char16_t *m_units;
    std::vector<std::pair<char16_t, char>> m_bytes; // by character, for writing
};

// UTF-8 by the program's own decoder and encoder: a byte that starts no
// well-formed sequence reads as one U+FFFD, an unpaired surrogate is
// written as '?'.
class Utf8CodePage final : public CodePage
{
public:
    explicit Utf8CodePage(QByteArray name)
        : m_name(std::move(name))
    {
    }

    static bool isUtf8(const QByteArray &name)
    {
        const QByteArray key = lookupName(name);
        return key == "UTF8" || key == "CP65001";
    }

    QByteArray name() const override { return m_name; }

    QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes) const override
    {
        return decodeUtf8(bytes, replacedBytes);
    }

    QByteArray fromUnicode(QStringView text) const override
    {
        QByteArray bytes;
        appendUtf8(text, bytes, LoneSurrogate::AsQuestionMark);
        return bytes;
    }

private:
    QByteArray m_name;
};

// UTF-16 without a mark, read as the text-file rule reads it after one:
// every pair of bytes is a code unit as it stands. An odd last byte is half
// a unit: it is left out and counted in replacedBytes.
class Utf16CodePage final : public CodePage
{
public:
    Utf16CodePage(QByteArray name, bool bigEndian)
        : m_name(std::move(name))
        , m_bigEndian(bigEndian)
    {
    }

    // "UTF-16LE" or "UTF-16BE"; false for anything else.
    static bool isUtf16(const QByteArray &name, bool &bigEndian)
    {
        const QByteArray key = lookupName(name);
        bigEndian = key == "UTF16BE";
        return bigEndian || key == "UTF16LE";
    }

    QByteArray name() const override { return m_name; }

    QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes) const override
    {
        QString text(bytes.size() / 2, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = m_bigEndian ? qFromBigEndian<char16_t>(bytes.data() + 2 * i)
                                 : qFromLittleEndian<char16_t>(bytes.data() + 2 * i);
        if (replacedBytes)
            *replacedBytes = bytes.size() % 2;
        return text;
    }

    QByteArray fromUnicode(QStringView text) const override
    {
        QByteArray bytes(text.size() * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (m_bigEndian)
                qToBigEndian<char16_t>(text[i].unicode(), bytes.data() + 2 * i);
            else
                qToLittleEndian<char16_t>(text[i].unicode(), bytes.data() + 2 * i);
        }
        return bytes;
    }

private:
    QByteArray m_name;
    bool m_bigEndian;
};

// Plain ASCII without the platform's help, for a system whose charset no
// converter knows: files can still be read, never a missing page. Each byte
// over 0x7F reads as U+FFFD, each character over U+007F is written as '?'.
std::unique_ptr<CodePage> asciiCodePage()
{
    static constexpr tables::SingleByteCodePage ascii = [] {
        tables::SingleByteCodePage page { "ANSIX341968", {} };
        for (int b = 0; b < 256; ++b)
            page.units[b] = b < 0x80 ? char16_t(b) : char16_t(0xFFFD);
        return page;
    }();
    return std::make_unique<SingleByteCodePage>("ANSI_X3.4-1968", ascii);
}

} // namespace

std::unique_ptr<CodePage> findCodePage(const QByteArray &name)
{
    if (Utf8CodePage::isUtf8(name))
        return std::make_unique<Utf8CodePage>(name);
    bool bigEndian = false;
    if (Utf16CodePage::isUtf16(name, bigEndian))
        return std::make_unique<Utf16CodePage>(name, bigEndian);
    if (const auto *table = singleByteTable(name))
        return std::make_unique<SingleByteCodePage>(name, *table);
    // The rest (multi-byte East Asian pages and the like) only the platform
    // knows.
    return platform::makeCodePage(name);
}

std::unique_ptr<CodePage> makeCodePage(const QByteArray &name)
{
    auto page = findCodePage(name);
    if (!page)
        throw Failure(
            QCoreApplication::translate("CodePage", "Unknown code page \"%1\"").arg(QString::fromLatin1(name)));
    return page;
}

const CodePage &ansiCodePage()
{
    // Built on first use and constant from then on; its members are const.
    static const std::unique_ptr<CodePage> page = []() -> std::unique_ptr<CodePage> {
        if (auto p = findCodePage(platform::systemCodePageName()))
            return p;
        return asciiCodePage();
    }();
    return *page;
}

} // namespace lexo
