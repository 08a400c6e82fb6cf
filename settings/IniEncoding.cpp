#include "settings/IniEncoding.h"

#include <QString>
#include <QStringDecoder>
#include <QtEndian>

namespace tikora {
namespace {

constexpr QByteArrayView Utf16LeMark("\xFF\xFE");

// Every whole unit, surrogates unchecked: a last odd byte is left out.
QString FromUtf16Le(const QByteArray& bytes) {
    QString units(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), units.size(), units.data());
    return units;
}

} // namespace

DecodedIni DecodeIni(const QByteArray& bytes) {
    if (!bytes.startsWith(Utf16LeMark)) {
        return {bytes, IniEncoding::Bytes, true};
    }
    const QString units = FromUtf16Le(bytes);
    const bool exact = bytes.size() % 2 == 0 && units.isValidUtf16();
    return {units.toUtf8(), IniEncoding::Utf16Le, exact};
}

QByteArray EncodeIni(const QByteArray& text, IniEncoding encoding) {
    if (encoding == IniEncoding::Bytes) {
        return text;
    }
    // The byte-order mark is text like any other here: it stands first.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString units = decoder(text);
    QByteArray bytes(units.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(units.constData(), units.size(), bytes.data());
    return bytes;
}

} // namespace tikora
