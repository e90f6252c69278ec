#include "documents/XmlText.h"

#include "documents/DocumentError.h"

#include <QCoreApplication>

namespace lexo::documents {

void throwIfXmlError(const QXmlStreamReader &xml, const QString &member)
{
    if (xml.hasError())
        throw DocumentError(
            QCoreApplication::translate("XmlText", "Its member \"%1\" is not well-formed XML (line %2: %3)")
                .arg(member)
                .arg(xml.lineNumber())
                .arg(xml.errorString()));
}

} // namespace lexo::documents
