#pragma once

#include <QString>
#include <QXmlStreamReader>

namespace lexo::documents {

// The DOCX, ODT and EPUB parts are read with QXmlStreamReader; a part that
// is not well-formed XML is an error, never a silently shorter text.
void throwIfXmlError(const QXmlStreamReader &xml, const QString &member);

} // namespace lexo::documents
