#pragma once

// The fixture documents tests/documents/make-fixtures writes before the
// tests that read them (CTest fixture document_fixtures): the folder, and
// what each language's documents must read as.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace testing {

inline QString documentFixture(const QString &name)
{
    return qEnvironmentVariable("LEXO_DOCUMENT_FIXTURES") + u'/' + name;
}

// Whether the fixtures are there; a test without them fails with the reason.
inline bool haveDocumentFixtures()
{
    return !qEnvironmentVariableIsEmpty("LEXO_DOCUMENT_FIXTURES") && QFile::exists(documentFixture("en.txt"));
}

// The paragraphs of a language ("en", "fa"), one a line.
inline QStringList fixtureParagraphs(const QString &language)
{
    QFile file(documentFixture(language + QStringLiteral(".txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

inline QStringList wordsOf(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace testing
