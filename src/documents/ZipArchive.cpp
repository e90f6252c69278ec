/*
 * Opens a zip archive from bytes the caller keeps and hands out members as whole byte arrays. The
 * constructor opens the archive, and read() then takes a member through lookup, declared sizes,
 * bounds, inflation and a final length check. A running total of inflated bytes links the read()
 * calls, so whether a member is accepted can depend on those read before it. libzip's error text
 * is copied into a QString before the object holding it is released.
 */
#include "documents/ZipArchive.h"

#include "documents/DocumentError.h"

#include <QCoreApplication>
#include <zip.h>

namespace lexo::documents {

namespace {

QString mebibytes(qint64 bytes)
{
    return QStringLiteral("%1 MiB").arg(double(bytes) / double(1 << 20), 0, 'f', 1);
}

QString zipErrorText(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

} // namespace

// When a constructor throws, the destructor does not run, so each failure path here releases what
// it has acquired so far.
ZipArchive::ZipArchive(const QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        const QString text = zipErrorText(&error);
        zip_error_fini(&error);
        throw DocumentError(QCoreApplication::translate("ZipArchive", "Its zip archive cannot be read (%1)").arg(text));
    }
    // ZIP_CHECKCONS compares the central directory with the local headers,
    // which finds a truncated or patched archive before any member is read.
    m_zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // A failed open leaves the source with this function, which must free it; after a successful
    // open the archive owns it.
    if (!m_zip) {
        zip_source_free(source);
        const QString text = zipErrorText(&error);
        zip_error_fini(&error);
        throw DocumentError(
            QCoreApplication::translate("ZipArchive", "It is not a valid zip archive: it is damaged or cut short (%1)")
                .arg(text));
    }
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive()
{
    // zip_discard closes without writing anything back and releases the source too.
    if (m_zip)
        zip_discard(m_zip);
}

bool ZipArchive::contains(const QString &name) const
{
    return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

QByteArray ZipArchive::read(const QString &name)
{
    const QByteArray utf8Name = name.toUtf8();
    const zip_int64_t index = zip_name_locate(m_zip, utf8Name.constData(), 0);
    if (index < 0)
        throw DocumentError(
            QCoreApplication::translate("ZipArchive", "Its zip archive has no member \"%1\"").arg(name));
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The valid bits say which fields libzip filled in. Without both sizes the bounds below could
    // not be checked, so the member is refused.
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || !(stat.valid & ZIP_STAT_COMP_SIZE))
        throw DocumentError(QCoreApplication::translate("ZipArchive", "Its zip member \"%1\" cannot be read (%2)")
                                .arg(name, QString::fromUtf8(zip_strerror(m_zip))));

    // The bounds come from what the archive declares, before anything is
    // inflated.
    const qint64 size = qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(INT64_MAX)));
    // Both sizes are unsigned 64-bit values; capping them keeps a huge one from turning negative
    // and slipping under the bounds.
    const qint64 compressed = qint64(std::min<zip_uint64_t>(stat.comp_size, zip_uint64_t(INT64_MAX)));
    if (size > maxMemberBytes)
        throw DocumentError(QCoreApplication::translate(
            "ZipArchive", "Its zip member \"%1\" declares %2 uncompressed, more than the %3 allowed")
                                .arg(name, mebibytes(size), mebibytes(maxMemberBytes)));
    // For example, 1000 compressed bytes may declare up to 200000; one more is refused. An empty
    // member passes, even with a compressed size of 0.
    if (size > maxRatio * compressed)
        throw DocumentError(QCoreApplication::translate("ZipArchive",
            "Its zip member \"%1\" declares %2 uncompressed from %3 compressed bytes, "
            "more than %4 times its compressed size (a zip bomb)")
                                .arg(name, mebibytes(size))
                                .arg(compressed)
                                .arg(maxRatio));
    // Two members of 256 MiB just fit. Reading the same member again counts again.
    if (m_inflated + size > maxTotalBytes)
        throw DocumentError(
            QCoreApplication::translate("ZipArchive", "Its zip members add up to more than the %1 allowed uncompressed")
                .arg(mebibytes(maxTotalBytes)));

    zip_file_t *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        throw DocumentError(QCoreApplication::translate("ZipArchive", "Its zip member \"%1\" cannot be read (%2)")
                                .arg(name, QString::fromUtf8(zip_strerror(m_zip))));
    // Left unfilled because the bytes are returned only once the loop has written all of them.
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    // zip_fread may give fewer bytes than asked, so it is called until the buffer is full; 0 (end)
    // or a negative result (error) leaves got short for the check below.
    while (got < size) {
        const zip_int64_t n = zip_fread(file, bytes.data() + got, zip_uint64_t(size - got));
        if (n <= 0)
            break;
        got += n;
    }
    // One byte more than declared would mean the header lies: stop there.
    char extra = 0;
    // Reading on to the end also lets libzip compare the checksum, so a mismatch shows here as a
    // negative result.
    const zip_int64_t beyond = got == size ? zip_fread(file, &extra, 1) : 0;
    // Taken before zip_fclose, which frees the file and its error.
    const QString fileError = QString::fromUtf8(zip_file_strerror(file));
    zip_fclose(file);
    if (beyond > 0)
        throw DocumentError(QCoreApplication::translate(
            "ZipArchive", "Its zip member \"%1\" is damaged: it inflates past the %2 bytes it declares")
                                .arg(name)
                                .arg(size));
    if (got != size || beyond < 0)
        throw DocumentError(QCoreApplication::translate("ZipArchive",
            "Its zip member \"%1\" is damaged: it does not inflate to the %2 bytes it "
            "declares (%3)")
                                .arg(name)
                                .arg(size)
                                .arg(fileError));
    // Reached only on success: a member that fails adds nothing to the total.
    m_inflated += size;
    return bytes;
}

} // namespace lexo::documents
