// EPUB: META-INF/container.xml names the package document, whose spine
// lists the book's documents in reading order; each is read as HTML. The
// package's metadata (dc:title, dc:creator and the like), the table of
// contents and every file the spine does not list are left out.
#include "documents/DocumentError.h"
#include "documents/DocumentFormats.h"
#include "documents/ParagraphText.h"
#include "documents/XmlText.h"
#include "documents/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QUrl>

namespace lexo::documents {

namespace {

const QString containerPart = QStringLiteral("META-INF/container.xml");

QString packagePath(ZipArchive &archive)
{
    if (!archive.contains(containerPart))
        throw DocumentError(
            QCoreApplication::translate("EpubText", "It is not an EPUB book: its zip archive has no \"%1\"")
                .arg(containerPart));
    const QByteArray bytes = archive.read(containerPart);
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"rootfile") {
            QString path = xml.attributes().value(QLatin1String("full-path")).toString();
            if (!path.isEmpty())
                return path;
        }
    }
    throwIfXmlError(xml, containerPart);
    throw DocumentError(
        QCoreApplication::translate("EpubText", "It is not an EPUB book: \"%1\" names no package document")
            .arg(containerPart));
}

// A manifest href, relative to the package document's folder, as a member name.
QString memberName(const QString &packageFolder, const QString &href)
{
    const QString path = QUrl::fromPercentEncoding(href.section(u'#', 0, 0).toUtf8());
    return QDir::cleanPath(packageFolder.isEmpty() ? path : packageFolder + u'/' + path);
}

// The members META-INF/encryption.xml names: encrypted under a shop's DRM
// (or fonts obfuscated, which the spine never lists).
QSet<QString> encryptedMembers(ZipArchive &archive)
{
    const QString part = QStringLiteral("META-INF/encryption.xml");
    QSet<QString> members;
    if (!archive.contains(part))
        return members;
    const QByteArray bytes = archive.read(part);
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"CipherReference")
            members.insert(memberName(QString(), xml.attributes().value(QLatin1String("URI")).toString()));
    }
    throwIfXmlError(xml, part);
    return members;
}

} // namespace

Extracted extractEpub(const QByteArray &bytes)
{
    ZipArchive archive(bytes);
    const QString package = packagePath(archive);
    const QString packageFolder = package.contains(u'/') ? package.section(u'/', 0, -2) : QString();
    const QByteArray packageBytes = archive.read(package);

    QHash<QString, QString> manifest; // id -> member
    QStringList spine; // ids in reading order
    QXmlStreamReader xml(packageBytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"item")
            manifest.insert(xml.attributes().value(QLatin1String("id")).toString(),
                memberName(packageFolder, xml.attributes().value(QLatin1String("href")).toString()));
        else if (xml.name() == u"itemref")
            spine.append(xml.attributes().value(QLatin1String("idref")).toString());
    }
    throwIfXmlError(xml, package);
    if (spine.isEmpty())
        throw DocumentError(
            QCoreApplication::translate("EpubText", "It is not an EPUB book: \"%1\" has no spine").arg(package));

    const QSet<QString> encrypted = encryptedMembers(archive);
    ParagraphText out;
    for (const QString &id : spine) {
        const auto member = manifest.constFind(id);
        if (member == manifest.constEnd())
            throw DocumentError(QCoreApplication::translate(
                "EpubText", "Its package \"%1\" lists \"%2\" in the spine but not in the manifest")
                                    .arg(package, id));
        // Encrypted chapters would read as noise, not as the book.
        if (encrypted.contains(*member))
            throw DocumentError(QCoreApplication::translate(
                "EpubText", "Its chapter \"%1\" is encrypted (a book under DRM cannot be read)")
                                    .arg(*member));
        appendHtmlText(archive.read(*member), out);
    }
    return { out.take(), 0, int(spine.size()) };
}

} // namespace lexo::documents
