#pragma once

#include <QByteArray>
#include <QString>

struct zip;

namespace lexo::documents {

// A zip archive held in memory (DOCX, ODT and EPUB are zipped XML), whose
// members are inflated with bounds so that a small file cannot expand into
// gigabytes: a member is refused before it is inflated when it declares more
// than maxMemberBytes or more than maxRatio times its compressed size, the
// members read from one archive may not add up to more than maxTotalBytes,
// and inflating stops at the declared size. Errors throw DocumentError.
class ZipArchive
{
public:
    static constexpr qint64 maxMemberBytes = qint64(256) << 20;
    static constexpr qint64 maxRatio = 200;
    static constexpr qint64 maxTotalBytes = qint64(512) << 20;

    // bytes is read where it lies, not copied: it must outlive this object.
    explicit ZipArchive(const QByteArray &bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool contains(const QString &name) const;
    // The member's bytes, whole. Throws when it is missing, over the bounds
    // or damaged.
    QByteArray read(const QString &name);

private:
    zip *m_zip = nullptr;
    qint64 m_inflated = 0;
};

} // namespace lexo::documents
