/*
 * Copies standard input into a newly created file and keeps its path for as long as the object
 * lives. The constructor sweeps the folder, claims an unused name, then copies and flushes; the
 * destructor deletes the file. An object that was built therefore always stands for a complete
 * copy, since every failure on the way throws.
 */
#include "cli/StandardInputSpool.h"

#include "cli/CliText.h"
#include "lists/platform/SystemText.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

namespace lexo::cli {

StandardInputSpool::StandardInputSpool(const QString &folder)
{
    const QString where = folder.isEmpty() ? QStringLiteral(".") : folder;
    platform::removeStaleTemporaries(where);
    QFile file;
    // Another name is tried only when the last one was taken, at most 100 times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_path = QDir(where).filePath(QStringLiteral(".stdin.%1.%2.tmp")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QRandomGenerator::global()->generate(), 0, 36));
        file.setFileName(m_path);
        // NewOnly makes opening fail on an existing file, so two runs cannot write into the same
        // one.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        // Any other failure, such as a folder without write permission, would repeat for every
        // name and is reported at once.
        if (QFile::exists(m_path))
            continue;
        const QString reason = file.errorString();
        m_path.clear();
        throw Failure(CliText::tr("Cannot keep standard input in folder \"%1\". %2")
                          .arg(QDir::toNativeSeparators(QDir(where).absolutePath()), reason));
    }
    if (!file.isOpen()) {
        m_path.clear();
        throw Failure(CliText::tr("Cannot keep standard input in folder \"%1\"")
                          .arg(QDir::toNativeSeparators(QDir(where).absolutePath())));
    }
    // A constructor that throws runs no destructor: the file goes here.
    try {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            throw Failure(CliText::tr("Cannot read standard input. %1").arg(in.errorString()));
        for (;;) {
            // Reads at most 1 << 20 = 1048576 bytes at a time, so memory does not grow with the
            // input. An empty block means the end or a read error; in.error() after the loop tells
            // them apart.
            const QByteArray block = in.read(1 << 20);
            if (block.isEmpty())
                break;
            if (file.write(block) != block.size())
                throw Failure(CliText::tr("Cannot keep standard input in file \"%1\". %2")
                                  .arg(QDir::toNativeSeparators(QDir(m_path).absolutePath()), file.errorString()));
        }
        if (in.error() != QFileDevice::NoError)
            throw Failure(CliText::tr("Cannot read standard input. %1").arg(in.errorString()));
        // QFile buffers writes, so a full disk may show only here.
        if (!file.flush())
            throw Failure(CliText::tr("Cannot keep standard input in file \"%1\". %2")
                              .arg(QDir::toNativeSeparators(QDir(m_path).absolutePath()), file.errorString()));
    } catch (...) {
        // Closed before removal, because Windows does not delete a file that is still open.
        file.close();
        QFile::remove(m_path);
        throw;
    }
}

StandardInputSpool::~StandardInputSpool()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

} // namespace lexo::cli
