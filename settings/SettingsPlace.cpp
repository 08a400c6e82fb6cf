#include "settings/SettingsPlace.h"

#include "settings/IniFile.h"
#include "settings/store/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

namespace tikora {
namespace {

// The name of the clock's folder among the user's configuration folders.
const QString PerUserFolderName = QStringLiteral("tikora");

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

// The user's configuration folder, or why there is none. On Windows Qt's
// (the local application data folder). Elsewhere as the XDG rules name it:
// XDG_CONFIG_HOME, unless it is unset, empty or relative, which the rules say
// to ignore, else ~/.config. Never a folder named by bytes that are not text
// (which would name another folder), nor /.config for a home that is the
// root or none, where Qt would put it.
struct ConfigFolder {
    QString path;
    QString missing; // why there is none
};

ConfigFolder UsersConfigFolder() {
#ifdef Q_OS_WIN
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!QDir::isAbsolutePath(config) || QFileInfo(config).dir().isRoot()) {
        return {{},
                QCoreApplication::translate("SettingsPlace",
                                            "the local application data folder is not known")};
    }
    return {config, {}};
#else
    const QString configHome = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (QDir::isAbsolutePath(configHome)) {
        if (configHome.contains(QChar::ReplacementCharacter)) {
            return {
                {},
                QCoreApplication::translate("SettingsPlace", "XDG_CONFIG_HOME is not valid UTF-8")};
        }
        return {QDir::cleanPath(configHome), {}};
    }
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (!QDir::isAbsolutePath(home) || QDir(home).isRoot()) {
        return {{},
                QCoreApplication::translate(
                    "SettingsPlace", "HOME is not set to a folder below the filesystem's root")};
    }
    if (home.contains(QChar::ReplacementCharacter)) {
        return {{}, QCoreApplication::translate("SettingsPlace", "HOME is not valid UTF-8")};
    }
    return {QDir::cleanPath(home + QStringLiteral("/.config")), {}};
#endif
}

QString PerUserFile() {
    const QString config = UsersConfigFolder().path;
    if (config.isEmpty()) {
        return {};
    }
    return QDir::cleanPath(config + QLatin1Char('/') + PerUserFolderName + QLatin1Char('/') +
                           FromView(SettingsFileName));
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

QString NoSettingsPathReason() {
    return UsersConfigFolder().missing;
}

bool PrepareSettingsFolder(const QString& path, std::error_code& why) {
    why.clear();
    return path != PerUserFile() ||
           store::MakePrivateFolder(StorePath(QFileInfo(path).path()), why);
}

} // namespace tikora
