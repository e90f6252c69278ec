/*
 * Escapes text for JSON and TSV output, appending to the caller's buffer in one pass over the
 * UTF-16 units. The JSON side writes UTF-8 bytes, while the TSV side stays in UTF-16.
 */
#include "engine/FieldText.h"

namespace lexo {

namespace {

void appendHexEscape(QByteArray &out, char16_t c)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\u";
    // Four digits, highest first and zero-padded: 0x1F becomes 001f.
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(c >> shift) & 0xF];
}

} // namespace

void appendJsonString(QByteArray &out, QStringView text)
{
    out += '"';
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end) {
        const char16_t c = *p;
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            switch (c) {
            case u'\n':
                out += "\\n";
                break;
            case u'\r':
                out += "\\r";
                break;
            case u'\t':
                out += "\\t";
                break;
            case u'\b':
                out += "\\b";
                break;
            case u'\f':
                out += "\\f";
                break;
            default:
                appendHexEscape(out, c);
            }
        } else if (c < 0x80) {
            out += char(c);
        } else if (QChar::isHighSurrogate(c) && p + 1 != end && QChar::isLowSurrogate(p[1])) {
            // Both halves must be converted together, since neither has a UTF-8 form alone; this
            // extra step and the one ending the loop skip the pair.
            out += QStringView(p, 2).toUtf8();
            ++p;
        } else if (QChar::isSurrogate(c)) {
            appendHexEscape(out, c);
        } else {
            out += QStringView(p, 1).toUtf8();
        }
        ++p;
    }
    out += '"';
}

void appendTsvField(QString &out, QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            // Doubling keeps a backslash followed by t in the text distinct from an escaped TAB.
            out += u"\\\\";
            break;
        case u'\t':
            out += u"\\t";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        default:
            out += c;
        }
    }
}

} // namespace lexo
