#include "settings/IniEncoding.h"

#include <QString>
#include <QStringDecoder>
#include <QtEndian>

namespace tikora {
namespace {

constexpr QByteArrayView Utf16LeMark("\xFF\xFE");
constexpr QByteArrayView Utf16BeMark("\xFE\xFF");
// UTF-32 LE's mark starts as UTF-16 LE's does, so it is looked for first.
constexpr QByteArrayView Utf32LeMark("\xFF\xFE\0\0", 4);
constexpr QByteArrayView Utf32BeMark("\0\0\xFE\xFF", 4);

// Every whole unit, surrogates unchecked: a last odd byte is left out.
QString FromUtf16(const QByteArray& bytes, IniEncoding encoding) {
    QString units(bytes.size() / 2, Qt::Uninitialized);
    if (encoding == IniEncoding::Utf16Be) {
        qFromBigEndian<char16_t>(bytes.constData(), units.size(), units.data());
    } else {
        qFromLittleEndian<char16_t>(bytes.constData(), units.size(), units.data());
    }
    return units;
}

DecodedIni DecodeUtf16(const QByteArray& bytes, IniEncoding encoding) {
    const QString units = FromUtf16(bytes, encoding);
    const bool exact = bytes.size() % 2 == 0 && units.isValidUtf16();
    return {units.toUtf8(), encoding,
            exact ? std::string_view()
                  : "The file is not valid UTF-16 (an odd length or a lone surrogate), and "
                    "rewriting it would change bytes that are not the clock's"};
}

// 8-bit text holds no NUL in its first two bytes; UTF-16 and UTF-32 without
// a byte-order mark do, for any character below U+0100.
bool LooksWideWithoutMark(const QByteArray& bytes) {
    return bytes.left(2).contains('\0');
}

} // namespace

DecodedIni DecodeIni(const QByteArray& bytes) {
    if (bytes.startsWith(Utf32LeMark) || bytes.startsWith(Utf32BeMark)) {
        return {bytes, IniEncoding::Bytes, "The file is in UTF-32, which the clock does not read"};
    }
    if (bytes.startsWith(Utf16LeMark)) {
        return DecodeUtf16(bytes, IniEncoding::Utf16Le);
    }
    if (bytes.startsWith(Utf16BeMark)) {
        return DecodeUtf16(bytes, IniEncoding::Utf16Be);
    }
    if (LooksWideWithoutMark(bytes)) {
        return {bytes, IniEncoding::Bytes,
                "The file starts with a NUL byte, as UTF-16 or UTF-32 without a byte-order "
                "mark does, which the clock does not read"};
    }
    return {bytes, IniEncoding::Bytes, {}};
}

QByteArray EncodeIni(const QByteArray& text, IniEncoding encoding) {
    if (encoding == IniEncoding::Bytes) {
        return text;
    }
    // The byte-order mark is text like any other here: it stands first.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString units = decoder(text);
    QByteArray bytes(units.size() * 2, Qt::Uninitialized);
    if (encoding == IniEncoding::Utf16Be) {
        qToBigEndian<char16_t>(units.constData(), units.size(), bytes.data());
    } else {
        qToLittleEndian<char16_t>(units.constData(), units.size(), bytes.data());
    }
    return bytes;
}

} // namespace tikora
