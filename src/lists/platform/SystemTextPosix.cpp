#include "lists/CodePage.h"
#include "lists/platform/PosixFileKind.h"
#include "lists/platform/SystemText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

    bool isValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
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

bool isDirectory(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Temporary files are named ".<target>.<pid>.<random>.tmp".
QString temporaryPrefix(const QString &targetName)
{
    return QStringLiteral(".") + targetName + u'.';
}

// The process id in one of our temporary file names for targetName, or 0
// when the name is not one of ours.
pid_t writerOf(const QString &entry, const QString &targetName)
{
    const QString prefix = temporaryPrefix(targetName);
    const QLatin1StringView suffix(".tmp");
    if (!entry.startsWith(prefix) || !entry.endsWith(suffix))
        return 0;
    const QStringView middle = QStringView(entry).sliced(prefix.size(), entry.size() - prefix.size() - suffix.size());
    const qsizetype dot = middle.indexOf(u'.');
    if (dot <= 0 || dot > 9 || dot + 1 == middle.size() || middle.front() == u'0')
        return 0;
    for (qsizetype i = 0; i < middle.size(); ++i) {
        const char16_t c = middle[i].unicode();
        const bool digit = c >= u'0' && c <= u'9';
        if (i != dot && (i < dot ? !digit : !(digit || (c >= u'a' && c <= u'z'))))
            return 0;
    }
    return pid_t(middle.first(dot).toLong());
}

// An earlier save of the same target that was killed mid-write leaves its
// temporary file behind. Those whose writer has gone are removed; a file of
// a live process (or one we may not signal) is left alone, and so is every
// name not of our own pattern.
void removeStaleTemporaries(const QString &folder, const QString &targetName)
{
    const QString prefix = temporaryPrefix(targetName);
    const QDir dir(folder);
    const QStringList entries
        = dir.entryList({ prefix + u'*' }, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::NoSort);
    for (const QString &entry : entries) {
        const pid_t pid = writerOf(entry, targetName);
        if (pid == 0 || pid == ::getpid())
            continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        ::unlink(QFile::encodeName(dir.filePath(entry)).constData());
    }
}

bool writeAll(int fd, const QByteArray &bytes, int &errorCode)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            errorCode = n < 0 ? errno : ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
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
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("Unknown error %1").arg(errorCode);
}

WriteOutcome writeFileReplacing(const QString &path, const QByteArray &bytes)
{
    // Write through a symbolic link to the file it names, as an editor would.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    const QByteArray native = QFile::encodeName(target);

    // A target that could not be emptied in place counts as not creatable,
    // even though the temporary file could still take its place.
    struct stat st;
    const bool exists = ::stat(native.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return { WriteOutcome::CannotCreate, EISDIR };
    if (exists && !S_ISREG(st.st_mode))
        return { WriteOutcome::NotRegular, 0, posixFileKind(st.st_mode) };
    if (exists && ::access(native.constData(), W_OK) != 0)
        return { WriteOutcome::CannotCreate, errno };

    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.path();
    removeStaleTemporaries(folder, targetInfo.fileName());
    const QString tempStart
        = folder + u'/' + temporaryPrefix(targetInfo.fileName()) + QString::number(::getpid()) + u'.';
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tempName = QFile::encodeName(
            tempStart + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp"));
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0) {
        // A missing folder reports ENOENT, a file in a folder's place ENOTDIR.
        const int error = errno;
        return { WriteOutcome::CannotCreate, error == EISDIR || isDirectory(native) ? EISDIR : error };
    }
    if (exists) {
        // Keep the replaced file's permissions and, where allowed, its owner.
        ::fchmod(fd, st.st_mode & 07777);
        [[maybe_unused]] const int ignored = ::fchown(fd, st.st_uid, st.st_gid);
    }

    int error = 0;
    bool ok = writeAll(fd, bytes, error);
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tempName.constData());
        return { WriteOutcome::WriteFailed, error };
    }
    if (::rename(tempName.constData(), native.constData()) != 0) {
        error = errno;
        ::unlink(tempName.constData());
        return { WriteOutcome::CannotCreate, error };
    }
    return {};
}

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

} // namespace lexo::platform
