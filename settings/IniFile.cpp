#include "settings/IniFile.h"

#include "settings/IniText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tikora {
namespace {

std::filesystem::path FsPath(const QString& path) {
    return path.toStdU16String();
}

// The first `limit` bytes of the file, empty when there is no file, nothing
// when something stands at the path that cannot be read as a file (a folder,
// a pipe that could block, no permission).
std::optional<QByteArray> ReadFileStart(const QString& path, qint64 limit) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(FsPath(path), error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return QByteArray();
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

bool IsSymbolicLink(const QString& path) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(FsPath(path), error));
}

// QSaveFile writes through a symbolic link to its target; this replaces the
// link itself with a synced temporary file renamed over it.
bool ReplaceSymbolicLink(const QString& path, const QByteArray& bytes) {
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        return false;
    }
#endif
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    std::error_code error;
    std::filesystem::rename(FsPath(file.fileName()), FsPath(path), error);
    if (error) {
        return false;
    }
    file.setAutoRemove(false); // its name is now the settings file's
    return true;
}

bool ReplaceFile(const QString& path, const QByteArray& bytes) {
    if (IsSymbolicLink(path)) {
        return ReplaceSymbolicLink(path, bytes);
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false); // never give up atomicity
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QByteArray ReadIniString(const QString& path, QByteArrayView section, QByteArrayView key,
                         QByteArrayView defaultValue) {
    const std::optional<QByteArray> bytes = ReadFileStart(path, MaxIniFileSize);
    std::optional<QByteArray> value;
    if (bytes) {
        value = IniText(*bytes).Value(section, key);
    }
    const QByteArray text = value ? *value : defaultValue.toByteArray();
    return text.left(MaxIniValueSize);
}

bool WriteIniString(const QString& path, QByteArrayView section, QByteArrayView key,
                    QByteArrayView value) {
    // A link at the path is replaced by a file of our own, which starts empty:
    // copying the link's target into it could publish a file the link was
    // planted to reach.
    const std::optional<QByteArray> bytes =
        IsSymbolicLink(path) ? QByteArray() : ReadFileStart(path, MaxIniFileSize + 1);
    if (!bytes || bytes->size() > MaxIniFileSize) {
        return false;
    }
    IniText text(*bytes);
    return text.SetValue(section, key, value) && ReplaceFile(path, text.Bytes());
}

} // namespace tikora
