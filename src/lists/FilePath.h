#pragma once

#include <QByteArray>
#include <QString>

namespace lexo {

// A path as the file system holds it. A name found in a folder may be bytes
// that are not valid in the locale's character set (a Latin-1 "caf\xE9.txt"
// on a UTF-8 system); kept as bytes it still opens, where a QString made
// from it would name another file. "-" stands for standard input.
class FilePath
{
public:
    FilePath() = default;
    // A path as the user or the program wrote it.
    FilePath(const QString &path); // NOLINT(google-explicit-constructor): every QString path is one
    static FilePath fromNative(const QByteArray &native);
    static FilePath standardInput() { return FilePath(QStringLiteral("-")); }
    // A command-line argument as text that keeps every byte: where it is not
    // valid UTF-8, each byte that does not decode becomes the lone
    // surrogate U+DC80..U+DCFF, which FilePath(QString) turns back into that
    // byte, so a file named in another character set opens as named.
    static QString argumentText(const QByteArray &argument);

    bool isStandardInput() const { return m_native == "-"; }
    bool isEmpty() const { return m_native.isEmpty(); }
    // The bytes the platform's file calls take.
    const QByteArray &native() const { return m_native; }
    // The path as text: exact where the name decodes; otherwise with each
    // byte that does not decode written as \xHH.
    QString text() const;
    // text() made absolute, in the platform's spelling, as messages name a
    // file.
    QString shown() const;
    // The entry name inside this folder.
    FilePath child(const QByteArray &name) const;
    // The last part of the path (its bytes), for matching a name pattern.
    QByteArray fileName() const;

    bool operator==(const FilePath &) const = default;
    // Byte order of the whole path, so that a walk lists its files in the
    // same order on every run.
    bool operator<(const FilePath &other) const { return m_native < other.m_native; }

private:
    QByteArray m_native;
};

} // namespace lexo
