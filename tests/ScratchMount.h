#pragma once

// A small tmpfs of its own for fault tests: a file system that really fills
// up, or that really refuses writes once remounted read-only. Tests run as
// root in CI, where file permissions stop nothing, so only a file system that
// is full or read-only gives these faults for real. Mounting needs the right
// to mount; where the machine does not give it, isMounted() is false and
// REQUIRE_SCRATCH_MOUNT skips the test, saying why. Under CI=true, where
// every test must run, it fails the test instead.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace testing {

class ScratchMount
{
public:
    explicit ScratchMount(qint64 sizeBytes)
        : m_options(QByteArray("size=") + QByteArray::number(sizeBytes))
    {
        if (!m_folder.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        m_target = QFile::encodeName(m_folder.path());
        if (::mount("tmpfs", m_target.constData(), "tmpfs", 0, m_options.constData()) != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
    }

    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(m_target.constData(), MNT_DETACH);
    }

    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Remounts read-only or writable again; files stay as they are.
    bool setReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", m_target.constData(), "tmpfs", flags, m_options.constData()) == 0;
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_options;
    QByteArray m_target;
    QString m_error;
    bool m_mounted = false;
};

// Fills the file system that holds folder until nothing more fits.
inline bool fillUp(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) { }
    // Whatever part of a block is left over goes byte by byte.
    while (filler.write("f", 1) == 1 && filler.flush()) { }
    return true;
}

// Whether the tests run in CI, where a test that cannot run fails.
inline bool runsInCi()
{
    return qgetenv("CI") == "true";
}

} // namespace testing

#define REQUIRE_SCRATCH_MOUNT(mount)                                                                                   \
    do {                                                                                                               \
        if (!(mount).isMounted()) {                                                                                    \
            const QString why = QStringLiteral("cannot mount a scratch file system: ") + (mount).error();              \
            if (testing::runsInCi())                                                                                   \
                QFAIL(qPrintable(why));                                                                                \
            QSKIP(qPrintable(why));                                                                                    \
        }                                                                                                              \
    } while (false)
