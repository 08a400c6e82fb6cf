#include "settings/SettingsPlace.h"

#include "settings/ClockSettings.h"
#include "settings/IniFile.h"
#include "settings/store/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

namespace tikora {
namespace {

// The name of the clock's folder among the user's configuration folders.
const QString PerUserFolderName = QStringLiteral("tikora");

QString FileName() {
    return QString::fromLatin1(SettingsFileName.data(), qsizetype(SettingsFileName.size()));
}

// The path as Qt names files (with forward slashes on Windows too), or
// nothing where Qt would name another file: on POSIX, bytes that are not
// UTF-8, in which Qt 6 names files.
std::optional<QString> QtName(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(QString::fromStdWString(path.native()));
#else
    const QByteArray bytes = QByteArray::fromStdString(path.native());
    const QString name = QFile::decodeName(bytes);
    return QFile::encodeName(name) == bytes ? std::optional(name) : std::nullopt;
#endif
}

// Beside the executable, when a file stands there or can be made there.
std::optional<QString> BesideTheProgram() {
    const std::optional<std::filesystem::path> executable = store::RunningExecutable();
    if (!executable) {
        return std::nullopt;
    }
    const std::filesystem::path file = executable->parent_path() / SettingsFileName;
    const std::optional<QString> name = QtName(file);
    if (!name) {
        return std::nullopt;
    }
    const store::NameState state = store::StateOfName(file);
    const bool here = state == store::NameState::Taken ||
                      (state == store::NameState::Free && store::MayCreate(file));
    return here ? name : std::nullopt;
}

// Qt's configuration folder for the user, unless the environment gave a
// relative one (which would land in the working folder), bytes that are not
// text (which would name another folder), or no home folder, for which Qt
// names a folder at the filesystem's root.
QString PerUserFile() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!QDir::isAbsolutePath(config) || config.contains(QChar::ReplacementCharacter) ||
        QFileInfo(config).dir().isRoot()) {
        return {};
    }
    return QDir::cleanPath(config + QLatin1Char('/') + PerUserFolderName + QLatin1Char('/') +
                           FileName());
}

} // namespace

QString SettingsFilePath(SettingsPlaces places) {
    if (places == SettingsPlaces::BesideTheProgramFirst) {
        if (const std::optional<QString> beside = BesideTheProgram()) {
            return *beside;
        }
    }
    return PerUserFile();
}

bool PrepareSettingsFolder(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    return path != PerUserFile() || store::MakePrivateFolder(StorePath(QFileInfo(path).path()));
}

} // namespace tikora
