#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>

namespace lexo {

// The program's one UTF-8 check, decoder and encoder: files, the stores and
// the companion's output all go through these.

// Strict UTF-8: no overlong forms, no encoded surrogates, nothing above
// U+10FFFF, no stray or missing continuation bytes.
bool isStrictUtf8(QByteArrayView bytes);

// The length (1 to 4) of the well-formed UTF-8 sequence that starts at p,
// or 0 when none does; end is where the bytes end.
int utf8SequenceLength(const unsigned char *p, const unsigned char *end);

// Decodes UTF-8 leniently: every well-formed sequence is its character, and
// every byte that does not start one (a stray continuation byte, a sequence
// cut short, an overlong form, an encoded surrogate) is read as one U+FFFD
// and counted in *replacedBytes. A U+FEFF anywhere is kept as a character.
QString decodeUtf8(QByteArrayView bytes, qsizetype *replacedBytes = nullptr);

// What the encoder does with a code unit of a surrogate pair that has no
// partner: UTF-8 cannot hold one.
enum class LoneSurrogate {
    // The three bytes of its own code point (the stores' form: one-to-one,
    // and it keeps code point order under a byte compare).
    AsCodePoint,
    // '?', as every character a text file's code page lacks is written.
    AsQuestionMark,
    // Nothing is written from it on; its index is returned (PostgreSQL's
    // text refuses it).
    Refuse,
};

// Appends text as UTF-8. Returns -1, or with LoneSurrogate::Refuse the
// index in text of the first unpaired surrogate (out then holds the bytes
// of the text before it).
qsizetype appendUtf8(QStringView text, std::string &out, LoneSurrogate loneSurrogate);
qsizetype appendUtf8(QStringView text, QByteArray &out, LoneSurrogate loneSurrogate);

} // namespace lexo
