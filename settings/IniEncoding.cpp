#include "settings/IniEncoding.h"

#include <QString>
#include <QStringDecoder>
#include <QtEndian>

namespace tikora {
namespace {

constexpr QByteArrayView Utf16LeMark("\xFF\xFE");

bool IsValidUtf16(QStringView units) {
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate()) {
            ++i;
        } else if (units[i].isSurrogate()) {
            return false;
        }
    }
    return true;
}

QString FromUtf16Le(const QByteArray& bytes) {
    QString units(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < units.size(); ++i) {
        units[i] = QChar(qFromLittleEndian<char16_t>(bytes.constData() + 2 * i));
    }
    return units;
}

} // namespace

DecodedIni DecodeIni(const QByteArray& bytes) {
    if (!bytes.startsWith(Utf16LeMark)) {
        return {bytes, IniEncoding::Bytes, true};
    }
    const QString units = FromUtf16Le(bytes);
    const bool exact = bytes.size() % 2 == 0 && IsValidUtf16(units);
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
    for (qsizetype i = 0; i < units.size(); ++i) {
        qToLittleEndian<char16_t>(units[i].unicode(), bytes.data() + 2 * i);
    }
    return bytes;
}

} // namespace tikora
