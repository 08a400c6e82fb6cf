// The encodings a settings file may be in, and the move between a file's
// bytes and the 8-bit text IniText works on.
//
// A file that starts with a UTF-16 byte-order mark, little-endian (what
// Windows Notepad writes as "Unicode") or big-endian, is read as UTF-16 and
// handed on as UTF-8, byte-order mark included; it is written back in its own
// byte order. Any other file is taken byte for byte, as UTF-8 or any 8-bit
// text, and is never written back when it is plainly in an encoding the clock
// does not read: UTF-32 (its byte-order mark), or UTF-16 or UTF-32 without a
// mark (a NUL among its first two bytes, where text has none); adding 8-bit
// lines to it would corrupt it. A UTF-16 file that is not valid UTF-16 (an
// odd length, a lone surrogate) still reads, as far as it can be read, but is
// never written back either: rewriting it would change bytes the user put
// there.
#pragma once

#include <QByteArray>
#include <string_view>

namespace tikora {

enum class IniEncoding { Bytes, Utf16Le, Utf16Be };

struct DecodedIni {
    QByteArray text;
    IniEncoding encoding = IniEncoding::Bytes;
    // Why the file must be left as it is, in words for a message; empty when
    // encoding the text gives back the same bytes.
    std::string_view refusal;

    bool Rewritable() const { return refusal.empty(); }
};

DecodedIni DecodeIni(const QByteArray& bytes);

// The bytes of `text` in a file's encoding.
QByteArray EncodeIni(const QByteArray& text, IniEncoding encoding);

} // namespace tikora
