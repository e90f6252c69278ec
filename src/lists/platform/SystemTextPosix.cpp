#include "lists/CodePage.h"
#include "lists/TemporaryName.h"
#include "lists/platform/PosixFileKind.h"
#include "lists/platform/SystemText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <limits>
#include <locale.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace lexo::platform {

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr char utf16Native[] = "UTF-16LE";
#else
constexpr char utf16Native[] = "UTF-16BE";
#endif

// One iconv descriptor per conversion: a descriptor keeps shift state and is
// not safe to share between threads, and opening one is cheap next to a file.
class Iconv
{
public:
    Iconv(const char *to, const char *from)
        : m_cd(iconv_open(to, from))
    {
    }
    ~Iconv()
    {
        if (isValid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;

    // (iconv_t)-1 is how iconv_open reports a failure.
    bool isValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); } // NOLINT(performance-no-int-to-ptr)
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Output buffers of either kind, sized in bytes: text is converted straight
// into the QString it ends up in rather than copied there afterwards.
qsizetype byteSize(const QByteArray &out)
{
    return out.size();
}
qsizetype byteSize(const QString &out)
{
    return out.size() * 2;
}
char *bytesOf(QByteArray &out)
{
    return out.data();
}
char *bytesOf(QString &out)
{
    return reinterpret_cast<char *>(out.data());
}
void resizeBytes(QByteArray &out, qsizetype n)
{
    out.resize(n);
}
void resizeBytes(QString &out, qsizetype n)
{
    out.resize((n + 1) / 2);
}

// Runs cd over input, growing out as needed. When the converter stops at a
// sequence it cannot convert (or at an incomplete one at the end), skip()
// appends a replacement to out and returns how many input bytes to step over
// (at least one), so bad input can neither stop nor loop the conversion.
template <typename Out, typename Skip>
void convertAll(iconv_t cd, const char *in, size_t inLeft, qsizetype initialBytes, Out &out, Skip &&skip)
{
    resizeBytes(out, initialBytes + 16);
    qsizetype used = 0;
    for (;;) {
        char *dst = bytesOf(out) + used;
        size_t dstLeft = size_t(byteSize(out) - used);
        char *src = const_cast<char *>(in);
        // Once the input is used up, one call with no input resets the
        // shift state of stateful code pages.
        const bool flushing = inLeft == 0;
        const size_t rc
            = flushing ? iconv(cd, nullptr, nullptr, &dst, &dstLeft) : iconv(cd, &src, &inLeft, &dst, &dstLeft);
        const int error = errno;
        used = byteSize(out) - qsizetype(dstLeft);
        in = src;
        if (rc != size_t(-1)) {
            if (flushing)
                break;
            continue;
        }
        if (error == E2BIG) {
            resizeBytes(out, byteSize(out) * 2 + 16);
            continue;
        }
        if (flushing)
            break; // the reset failed: nothing is left to convert anyway
        // EILSEQ or EINVAL: the converter cannot take what is at `in`.
        resizeBytes(out, used);
        const size_t step = qMax<size_t>(1, qMin(inLeft, skip(in, inLeft, out)));
        used = byteSize(out);
        resizeBytes(out, used + qsizetype(inLeft) * 2 + 16);
        in += step;
        inLeft -= step;
    }
    resizeBytes(out, used);
}

class IconvCodePage final : public CodePage
{
public:
    explicit IconvCodePage(QByteArray name)
        : m_name(std::move(name))
    {
        // The code page's own '?', for the rare ones that are not ASCII-based.
        Iconv cd(m_name.constData(), utf16Native);
        const char16_t question = u'?';
        QByteArray out;
        convertAll(cd.get(), reinterpret_cast<const char *>(&question), sizeof question, 4, out,
            [](const char *, size_t left, QByteArray &) { return left; });
        m_question = out.isEmpty() ? QByteArray("?") : out;
    }

    QByteArray name() const override { return m_name; }

    QString toUnicode(QByteArrayView bytes, qsizetype *replacedBytes) const override
    {
        Iconv cd(utf16Native, m_name.constData());
        // Common code pages give at most one code unit per byte.
        QString out;
        qsizetype replaced = 0;
        convertAll(cd.get(), bytes.data(), size_t(bytes.size()), bytes.size() * 2, out,
            [&replaced](const char *, size_t, QString &o) {
                o.append(QChar(0xFFFD));
                ++replaced;
                return size_t(1);
            });
        if (replacedBytes)
            *replacedBytes = replaced;
        return out;
    }

    QByteArray fromUnicode(QStringView text) const override
    {
        Iconv cd(m_name.constData(), utf16Native);
        QByteArray out;
        convertAll(cd.get(), reinterpret_cast<const char *>(text.utf16()), size_t(text.size()) * 2,
            text.size() + text.size() / 4, out, [&](const char *at, size_t left, QByteArray &o) {
                o.append(m_question);
                // A pair the code page lacks is one character: one '?'.
                char16_t units[2] = {};
                std::memcpy(units, at, qMin(left, sizeof units));
                const bool pair = left >= 4 && QChar::isHighSurrogate(units[0]) && QChar::isLowSurrogate(units[1]);
                return size_t(pair ? 4 : 2);
            });
        return out;
    }

private:
    QByteArray m_name;
    QByteArray m_question;
};

// strerror_r comes in two shapes: XSI returns int, GNU returns the text.
[[maybe_unused]] const char *pickText(int rc, const char *buffer)
{
    return rc == 0 ? buffer : nullptr;
}
[[maybe_unused]] const char *pickText(const char *text, const char *)
{
    return text;
}

} // namespace

QByteArray systemCodePageName()
{
    // The user's locale as setlocale(LC_ALL, "") would set it, asked for
    // without changing the process's locale behind the application's back.
    const locale_t user = ::newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
    QByteArray name;
    if (user != locale_t(nullptr)) {
        name = ::nl_langinfo_l(CODESET, user);
        ::freelocale(user);
    }
    const QByteArray upper = name.toUpper();
    if (upper.isEmpty() || upper == "ANSI_X3.4-1968" || upper == "ASCII" || upper == "US-ASCII")
        return "UTF-8";
    return name;
}

std::unique_ptr<CodePage> makeCodePage(const QByteArray &name)
{
    if (name.isEmpty() || !Iconv(utf16Native, name.constData()).isValid()
        || !Iconv(name.constData(), utf16Native).isValid())
        return nullptr;
    return std::make_unique<IconvCodePage>(name);
}

QString errorDescription(int errorCode)
{
    char buffer[256] = {};
    const char *text = pickText(::strerror_r(errorCode, buffer, sizeof buffer), buffer);
    return text ? QString::fromLocal8Bit(text)
                : QCoreApplication::translate("SystemText", "Unknown error %1").arg(errorCode);
}

ReplaceCheck checkReplaceable(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0)
        return {}; // nothing there yet (or nothing we can see): creating it says why not
    if (S_ISDIR(st.st_mode))
        return { ReplaceCheck::CannotCreate, EISDIR };
    if (!S_ISREG(st.st_mode))
        return { ReplaceCheck::NotRegular, 0, posixFileKind(st.st_mode) };
    if (::access(native.constData(), W_OK) != 0)
        return { ReplaceCheck::CannotCreate, errno };
    return {};
}

void removeStaleTemporaries(const QString &folder)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(
        { QStringLiteral(".*.tmp") }, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::NoSort);
    for (const QString &entry : entries) {
        // ".<file>.<pid>.<random>.tmp": the pattern of the program's temporaries here.
        const pid_t pid = pid_t(temporaryFileWriter(entry, u'.', Qt::CaseSensitive));
        if (pid == 0 || pid == ::getpid())
            continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        // Another save may have removed it first: nothing to report either way.
        ::unlink(QFile::encodeName(dir.filePath(entry)).constData());
    }
}

int copyModeAndOwner(int handle, const QString &existing)
{
    struct stat st;
    if (::stat(QFile::encodeName(existing).constData(), &st) != 0)
        return errno;
    // The owner first: a change of owner clears the set-id bits.
    struct stat mine;
    if (::fstat(handle, &mine) != 0)
        return errno;
    if ((mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) && ::fchown(handle, st.st_uid, st.st_gid) != 0
        && errno != EPERM)
        return errno;
    if (::fchmod(handle, st.st_mode & 07777) != 0)
        return errno;
    return 0;
}

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

} // namespace lexo::platform
