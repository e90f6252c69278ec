#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace lexo {

// How one text goes into a field of the machine-readable outputs.

// A JSON string in double quotes, UTF-8, with an unpaired surrogate kept as
// its \u escape so that the text comes back exactly as it was counted.
void appendJsonString(QByteArray &out, QStringView text);

// A TSV field: the characters that would break the layout (TAB, CR, LF) are
// written as \t, \r, \n, and the escape character itself as \\.
void appendTsvField(QString &out, QStringView text);

} // namespace lexo
