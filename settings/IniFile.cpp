#include "settings/IniFile.h"

#include "settings/IniEncoding.h"
#include "settings/IniText.h"
#include "settings/store/StoredFile.h"

#include <optional>

namespace tikora {

std::filesystem::path StorePath(const QString& path) {
    return path.toStdU16String();
}

namespace {

QByteArray FromStd(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The text a write starts from and how to write it back, or nothing when the
// file must be left alone: too large, unreadable, or UTF-16 that would not
// come back as it was. A read-only file is refused by the replace itself,
// which looks at the file it is about to replace. A link is replaced by a
// file of our own, which starts empty: copying its target could publish a
// file the link was planted to reach.
std::optional<DecodedIni> TextToEdit(const store::StoredFile& file) {
    switch (file.kind) {
    case store::FileKind::Missing:
    case store::FileKind::Link:
        return DecodedIni{};
    case store::FileKind::Regular:
        break;
    case store::FileKind::Other:
        return std::nullopt;
    }
    if (!file.whole) {
        return std::nullopt;
    }
    DecodedIni decoded = DecodeIni(FromStd(file.bytes));
    return decoded.exact ? std::optional(std::move(decoded)) : std::nullopt;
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

bool WriteIniStrings(const QString& path, QByteArrayView section,
                     std::span<const IniEntry> entries) {
    const auto edit = [&](const store::StoredFile& file) -> std::optional<std::string> {
        const std::optional<DecodedIni> decoded = TextToEdit(file);
        if (!decoded) {
            return std::nullopt;
        }
        IniText text(decoded->text, NewFileLineBreak);
        for (const IniEntry& entry : entries) {
            if (!text.SetValue(section, entry.key, entry.value)) {
                return std::nullopt;
            }
        }
        const QByteArray bytes = EncodeIni(text.Bytes(), decoded->encoding);
        if (bytes.size() > MaxIniFileSize) {
            return std::nullopt; // it could not be read whole again
        }
        return bytes.toStdString();
    };
    return store::EditStoredFile(StorePath(path), MaxIniFileSize, edit);
}

bool WriteIniString(const QString& path, QByteArrayView section, QByteArrayView key,
                    QByteArrayView value) {
    const IniEntry entry{key, value};
    return WriteIniStrings(path, section, {&entry, 1});
}

} // namespace tikora
