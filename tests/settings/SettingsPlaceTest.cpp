// The user's own folder for the settings: named by the environment as the
// XDG rules read it (a relative XDG_CONFIG_HOME ignored), never relative,
// undecodable or at the filesystem's root, and made private to the user by
// the first save, not by reading; a save that cannot be made says why.
#include "settings/SettingsPlace.h"

#include "TestFiles.h"
#include "settings/ClockSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace tikora {
namespace {

#ifdef Q_OS_UNIX

// Sets (or, given nothing, removes) an environment variable, as bytes, for as
// long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : name_(name)
        , old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(old_); }

private:
    void Set(const std::optional<QByteArray>& value) {
        value ? qputenv(name_, *value) : qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

unsigned ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 07777 : 0;
}

class PerUserFolder : public InTemporaryFolder {
protected:
    QString Config() const { return PathOf("config"); }
    ScopedVariable config_{"XDG_CONFIG_HOME", QFile::encodeName(Config())};
};

TEST_F(PerUserFolder, IsTheClocksFolderAmongTheUsersConfiguration) {
    EXPECT_EQ(SettingsFilePath(SettingsPlaces::PerUserOnly), Config() + "/tikora/Varnel.ini");
}

TEST_F(PerUserFolder, IsMadeByTheFirstSaveForTheUserAlone) {
    const QString path = SettingsFilePath(SettingsPlaces::PerUserOnly);
    const TimeControl values = DesignTimeControl();
    EXPECT_TRUE(LoadSettings(path, values).messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Config())) << "reading made a folder";
    ASSERT_TRUE(SaveSettings(path, values));
    EXPECT_EQ(ModeOf(Config()), 0700u);
    EXPECT_EQ(ModeOf(Config() + "/tikora"), 0700u);
    EXPECT_EQ(ReadAll(path), AsCreated("[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\n"
                                       "Movetime=0\nusetime=no\n"));
}

// A file where the clock's folder should be: nothing is saved, and the
// failure says so, for standard error.
TEST_F(PerUserFolder, AFileWhereItsFolderShouldBeIsReported) {
    ASSERT_TRUE(QDir().mkpath(Config()));
    WriteAll(Config() + "/tikora", "notes");
    const TimeControl values = DesignTimeControl();
    const QString path = SettingsFilePath(SettingsPlaces::PerUserOnly);
    EXPECT_EQ(
        SaveSettings(path, values).failure,
        QStringLiteral("the time control was not saved in %1: its folder could not be made: %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    EXPECT_EQ(ReadAll(Config() + "/tikora"), "notes");
}

TEST_F(PerUserFolder, AnExistingFolderKeepsItsMode) {
    ASSERT_TRUE(QDir().mkpath(Config() + "/tikora"));
    ASSERT_EQ(::chmod(QFile::encodeName(Config() + "/tikora"), 0750), 0);
    const TimeControl values = DesignTimeControl();
    ASSERT_TRUE(SaveSettings(SettingsFilePath(SettingsPlaces::PerUserOnly), values));
    EXPECT_EQ(ModeOf(Config() + "/tikora"), 0750u);
}

// No path at all: nothing is written, not even into the working folder.
TEST_F(InTemporaryFolder, WithoutAPathNothingIsSaved) {
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(FolderPath()));
    const TimeControl values = DesignTimeControl();
    EXPECT_TRUE(SaveSettings(QString(), values)
                    .failure.startsWith("the time control was not saved: there is no folder for "
                                        "Varnel.ini ("));
    QDir::setCurrent(working);
    EXPECT_TRUE(QDir(FolderPath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

struct Environment {
    const char* name;
    std::optional<QByteArray> configHome; // XDG_CONFIG_HOME
    std::optional<QByteArray> home;       // HOME
    const char* expected;                 // under the test's folder, or empty for no path
    const char* reason = "";              // why there is no path
};

void PrintTo(const Environment& environment, std::ostream* os) {
    *os << environment.name;
}

const Environment environments[] = {
    {"ConfigHome", "/config", "/home", "/config/tikora/Varnel.ini"},
    {"HomeAlone", std::nullopt, "/home", "/home/.config/tikora/Varnel.ini"},
    // The XDG rules ignore a relative or empty XDG_CONFIG_HOME.
    {"RelativeConfigHome", "config", "/home", "/home/.config/tikora/Varnel.ini"},
    {"EmptyConfigHome", "", "/home", "/home/.config/tikora/Varnel.ini"},
    {"RelativeConfigHomeNoHome", "config", std::nullopt, "",
     "HOME is not set to a folder below the filesystem's root"},
    {"ConfigHomeNotUtf8", "/caf\xe9", "/home", "", "XDG_CONFIG_HOME is not valid UTF-8"},
    {"HomeNotUtf8", std::nullopt, "/caf\xe9", "", "HOME is not valid UTF-8"},
    {"RelativeHome", std::nullopt, "home", "",
     "HOME is not set to a folder below the filesystem's root"},
    {"NoHome", std::nullopt, std::nullopt, "",
     "HOME is not set to a folder below the filesystem's root"},
};

class PerUserPath : public InTemporaryFolder, public ::testing::WithParamInterface<Environment> {
protected:
    // Absolute values are put under the test's folder.
    std::optional<QByteArray> Under(const std::optional<QByteArray>& value) const {
        if (!value || !value->startsWith('/')) {
            return value;
        }
        return QFile::encodeName(FolderPath()) + *value;
    }
};

// Printed by a process started in the environment, as the clock would start,
// with the reason there is none.
TEST_P(PerUserPath, FollowsTheEnvironment) {
    const ScopedVariable configHome("XDG_CONFIG_HOME", Under(GetParam().configHome));
    const ScopedVariable home("HOME", Under(GetParam().home));
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {"--print-per-user-path"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray expected = *GetParam().expected == '\0'
                                    ? QByteArray()
                                    : QFile::encodeName(FolderPath()) + GetParam().expected;
    EXPECT_EQ(process.readAllStandardOutput(), expected);
    EXPECT_EQ(process.readAllStandardError(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Environments, PerUserPath, ::testing::ValuesIn(environments),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace
} // namespace tikora
