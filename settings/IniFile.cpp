#include "settings/IniFile.h"

#include "settings/IniEncoding.h"
#include "settings/IniText.h"
#include "settings/store/StoredFile.h"

#include <QCoreApplication>
#include <optional>
#include <string_view>
#include <variant>

namespace tikora {

std::filesystem::path StorePath(const QString& path) {
    return path.toStdU16String();
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ErrorText(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message()).trimmed();
}

namespace {

QByteArray FromStd(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The text a write starts from and how to write it back, or why the file must
// be left alone: too large, unreadable, or in an encoding it would not come
// back in. A read-only file is refused by the replace itself, which looks at
// the file it is about to replace. A link is replaced by a file of our own,
// which starts empty: copying its target could publish a file the link was
// planted to reach.
std::variant<DecodedIni, QString> TextToEdit(const store::StoredFile& file) {
    switch (file.kind) {
    case store::FileKind::Missing:
    case store::FileKind::Link:
        return DecodedIni{};
    case store::FileKind::Regular:
        break;
    case store::FileKind::Other:
        return QCoreApplication::translate(
            "IniFile", "The path holds no regular file that the clock may read");
    }
    if (!file.whole) {
        return QCoreApplication::translate(
                   "IniFile", "The file is larger than %1 bytes, of which only the start is read")
            .arg(MaxIniFileSize);
    }
    DecodedIni decoded = DecodeIni(FromStd(file.bytes));
    if (!decoded.Rewritable()) {
        return FromView(decoded.refusal);
    }
    return decoded;
}

} // namespace

QByteArray ReadIniString(const QString& path, QByteArrayView section, QByteArrayView key,
                         QByteArrayView defaultValue) {
    const store::StoredFile file = store::ReadStoredFile(StorePath(path), MaxIniFileSize);
    std::optional<QByteArray> value;
    if (file.kind == store::FileKind::Regular) {
        value = IniText(DecodeIni(FromStd(file.bytes)).text).Value(section, key);
    }
    const QByteArray text = value ? *value : defaultValue.toByteArray();
    return text.left(MaxIniValueSize);
}

IniWriteResult WriteIniStrings(const QString& path, QByteArrayView section,
                               std::span<const IniEntry> entries) {
    QString refusal; // why the edit left the file alone
    const auto edit = [&](const store::StoredFile& file) -> std::optional<std::string> {
        const std::variant<DecodedIni, QString> decoded = TextToEdit(file);
        if (const QString* why = std::get_if<QString>(&decoded)) {
            refusal = *why;
            return std::nullopt;
        }
        const DecodedIni& start = std::get<DecodedIni>(decoded);
        IniText text(start.text, NewFileLineBreak);
        for (const IniEntry& entry : entries) {
            if (!text.SetValue(section, entry.key, entry.value)) {
                refusal = QCoreApplication::translate(
                    "IniFile", "A name or value cannot stand on one line as itself");
                return std::nullopt;
            }
        }
        const QByteArray bytes = EncodeIni(text.Bytes(), start.encoding);
        if (bytes.size() > MaxIniFileSize) {
            refusal = QCoreApplication::translate("IniFile", "The file would grow past %1 bytes")
                          .arg(MaxIniFileSize);
            return std::nullopt; // it could not be read whole again
        }
        return bytes.toStdString();
    };
    std::error_code why;
    if (store::EditStoredFile(StorePath(path), MaxIniFileSize, edit, why)) {
        return {};
    }
    return {refusal.isEmpty() ? ErrorText(why) : refusal};
}

IniWriteResult WriteIniString(const QString& path, QByteArrayView section, QByteArrayView key,
                              QByteArrayView value) {
    const IniEntry entry{key, value};
    return WriteIniStrings(path, section, {&entry, 1});
}

} // namespace tikora
