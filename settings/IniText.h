// The bytes of one INI file, read and edited in memory.
//
// Looks up a value by section and key the way the profile functions do: names
// match ASCII case-insensitively, the first matching section and the first
// matching key in it win, blanks around names and values do not count, and a
// value in one pair of matching quotes reads without them. Lines end in "\n",
// "\r\n" or a lone "\r"; a leading UTF-8 byte-order mark is skipped; every
// byte is just a byte, so any input parses. Lines before the first section,
// lines without "=" and comments are never matched.
//
// Edits change only the one line they concern (or insert one), keeping every
// other byte, the file's line-ending style and its byte-order mark. A lookup
// goes straight from one line holding "[" or "=" to the next, so a file of
// blank lines or other text costs no more than a search through its bytes. This type
// does not touch the disk and does not cut long values; see IniFile.h.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace tikora {

class IniText {
public:
    IniText() = default;
    // `newLineBreak` ends the lines added to a text that has no line break yet.
    explicit IniText(QByteArray bytes, QByteArrayView newLineBreak = "\n");

    const QByteArray& Bytes() const { return bytes_; }

    // The stored text, or nothing when the section or the key is missing.
    std::optional<QByteArray> Value(QByteArrayView section, QByteArrayView key) const;

    // Replaces the value in place, or adds the key at the end of the section,
    // or adds the section at the end of the text. Refuses (false, text
    // unchanged) names or values that cannot stand on one line as themselves:
    // line breaks, "]" in a section, "=" in a key, a key starting with "[",
    // empty names, blanks around names.
    bool SetValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

private:
    QByteArray bytes_;
    QByteArray newLineBreak_ = "\n";
};

} // namespace tikora
