// The encodings a settings file may be in, and the move between a file's
// bytes and the 8-bit text IniText works on.
//
// A file that starts with the UTF-16 little-endian byte-order mark (what
// Windows Notepad writes as "Unicode") is read as UTF-16 and handed on as
// UTF-8, byte-order mark included; it is written back in UTF-16 LE. Any other
// file is taken byte for byte. A UTF-16 file that is not valid UTF-16 (an odd
// length, a lone surrogate) still reads, as far as it can be read, but is
// never written back: rewriting it would change bytes the user put there.
#pragma once

#include <QByteArray>

namespace tikora {

enum class IniEncoding { Bytes, Utf16Le };

struct DecodedIni {
    QByteArray text;
    IniEncoding encoding = IniEncoding::Bytes;
    bool exact = true; // encoding the text gives back the same bytes
};

DecodedIni DecodeIni(const QByteArray& bytes);

QByteArray EncodeIni(const QByteArray& text, IniEncoding encoding);

} // namespace tikora
