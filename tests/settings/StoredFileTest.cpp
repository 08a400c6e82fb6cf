// The replace under failure: a write or a sync that fails, at a chosen byte
// through the test seam and for real on a full filesystem, leaves the old file
// byte for byte and no temporary file.
#include "settings/store/StoredFile.h"

#include "TestFiles.h"
#include "settings/IniFile.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif
#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tikora {
namespace {

// A hand-edited file of a few kilobytes, most of it the user's own lines.
QByteArray HandEditedFile() {
    QByteArray bytes = "[Default]\nBasetime=5\n";
    for (int line = 0; bytes.size() < 7600; ++line) {
        bytes += "; a note of the user's own, line " + QByteArray::number(line) + "\n";
    }
    return bytes;
}

QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

std::filesystem::path StdPath(const QString& path) {
    return path.toStdU16String();
}

struct FaultCase {
    const char* name;
    store::SaveFaults faults;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

const QByteArray NewBytes = "[Default]\nBasetime=20\n" + QByteArray(10000, ';') + "\n";

const FaultCase faultCases[] = {
    {"FirstByte", {0, false}},
    {"MiddleByte", {5000, false}},
    {"LastByte", {static_cast<std::uint64_t>(NewBytes.size() - 1), false}},
    {"Sync", {std::nullopt, true}},
};

class FailingSave : public InTemporaryFolder, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FailingSave, LeavesTheOldFileAndNoTemporaryFile) {
    const QString path = PathOf("Varnel.ini");
    const std::string bytes = NewBytes.toStdString();
    EXPECT_FALSE(store::ReplaceStoredFile(StdPath(path), bytes, GetParam().faults));
    EXPECT_TRUE(EntriesOf(FolderPath()).isEmpty()) << "no file is created";

    WriteAll(path, HandEditedFile());
    EXPECT_FALSE(store::ReplaceStoredFile(StdPath(path), bytes, GetParam().faults));
    EXPECT_EQ(ReadAll(path), HandEditedFile());
    EXPECT_EQ(EntriesOf(FolderPath()), QStringList{"Varnel.ini"});
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingSave, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredFile, ASaveWithoutFaultsWritesEveryByte) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Varnel.ini");
    WriteAll(path, HandEditedFile());
    ASSERT_TRUE(store::ReplaceStoredFile(StdPath(path), NewBytes.toStdString()));
    EXPECT_EQ(ReadAll(path), NewBytes);
    EXPECT_EQ(EntriesOf(folder.path()), QStringList{"Varnel.ini"});
}

// Why a save failed, which the clock can tell the player: the store's own
// reasons, the faults as the system would give them, the system's own error.
TEST_F(InTemporaryFolder, AFailedSaveTellsWhy) {
    const std::filesystem::path path = StdPath(PathOf("Varnel.ini"));
    const auto newBytes = [](const store::StoredFile&) {
        return std::optional(NewBytes.toStdString());
    };
    const auto why = [&](const std::filesystem::path& at, const store::Edit& edit,
                         const store::SaveFaults& faults = {}) {
        std::error_code reason = std::make_error_code(std::errc::interrupted);
        const bool saved = store::EditStoredFile(at, 0, edit, reason, faults);
        EXPECT_EQ(saved, !reason) << reason.message();
        return reason;
    };
    EXPECT_EQ(why(path, newBytes), std::error_code());
    EXPECT_EQ(why(path, newBytes, {0, false}), std::errc::no_space_on_device);
    EXPECT_EQ(why(path, newBytes, {std::nullopt, true}), std::errc::io_error);
    EXPECT_EQ(why(path, [](const store::StoredFile&) { return std::optional<std::string>(); }),
              store::SaveError::NothingToSave);
    EXPECT_EQ(why(StdPath(FolderPath() + "/"), newBytes), store::SaveError::NoFileName);
    EXPECT_TRUE(why(StdPath(PathOf("missing/Varnel.ini")), newBytes));

    ASSERT_TRUE(QDir(FolderPath()).mkdir("folder"));
    EXPECT_EQ(why(StdPath(PathOf("folder")), newBytes), store::SaveError::NotAFile);
    ASSERT_TRUE(QFile::setPermissions(PathOf("Varnel.ini"), QFile::ReadOwner));
    const std::error_code readOnly = why(path, newBytes);
    EXPECT_EQ(readOnly, store::SaveError::ReadOnly);
    EXPECT_EQ(readOnly.message(), "The file is read-only");
    QFile::setPermissions(PathOf("Varnel.ini"), QFile::ReadOwner | QFile::WriteOwner);
}

#ifdef Q_OS_LINUX
// A small filesystem of its own, filled to the last block.
class FullDisk : public InTemporaryFolder {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        }
        mountPoint_ = PathOf("disk");
        ASSERT_TRUE(QDir().mkdir(mountPoint_));
        if (::mount("tikora-test", QFile::encodeName(mountPoint_), "tmpfs", 0, "size=256k") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) {
            ::umount(QFile::encodeName(mountPoint_));
        }
    }
    // Fills the disk, then gives back `bytes` (rounded to whole blocks).
    void FillLeaving(qint64 bytes) {
        QFile filler(mountPoint_ + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - bytes)));
    }
    QString Path() const { return mountPoint_ + "/Varnel.ini"; }
    QString mountPoint_;
    bool mounted_ = false;
};

TEST_F(FullDisk, TheOldFileStaysByteForByte) {
    for (const qint64 free : {0, 4096}) {
        SCOPED_TRACE(free);
        WriteAll(Path(), HandEditedFile());
        FillLeaving(free);
        EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
        EXPECT_EQ(ReadAll(Path()), HandEditedFile());
        EXPECT_EQ(EntriesOf(mountPoint_), (QStringList{"filler", "Varnel.ini"}));
        QFile::remove(mountPoint_ + "/filler");
    }
}

#endif

#ifndef Q_OS_WIN

// Clocks closing in one folder at the same moment, as real processes whose
// saves are large enough to overlap: every save is made whole, and what stands
// at the path is always one save's bytes, never a part or a mix.
TEST_F(InTemporaryFolder, SavesAtTheSameMomentEachStandWholeOrNotAtAll) {
    constexpr int Savers = 3;
    constexpr int SavesEach = 20;
    constexpr std::size_t Size = 256 * 1024;
    const std::filesystem::path path = StdPath(PathOf("Varnel.ini"));
    std::vector<pid_t> savers;
    for (int saver = 0; saver < Savers; ++saver) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string bytes(Size, static_cast<char>('a' + saver));
            int failed = 0;
            for (int i = 0; i < SavesEach; ++i) {
                failed += store::ReplaceStoredFile(path, bytes) ? 0 : 1;
            }
            ::_exit(failed);
        }
        savers.push_back(child);
    }
    const auto isOneSave = [](const QByteArray& bytes) {
        return bytes.size() == static_cast<qsizetype>(Size) && bytes[0] >= 'a' &&
               bytes[0] < 'a' + Savers && bytes.count(bytes[0]) == bytes.size();
    };
    int torn = 0;
    std::vector<int> failedSaves;
    while (failedSaves.size() < savers.size()) {
        QFile file(PathOf("Varnel.ini"));
        if (file.open(QIODevice::ReadOnly) && !isOneSave(file.readAll())) {
            ++torn;
        }
        int status = 0;
        if (::waitpid(-1, &status, WNOHANG) > 0) {
            failedSaves.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failedSaves, std::vector<int>(Savers, 0));
    EXPECT_TRUE(isOneSave(ReadAll(PathOf("Varnel.ini"))));
    EXPECT_EQ(EntriesOf(FolderPath()), QStringList{"Varnel.ini"});
}

// A folder the save's user cannot write: run as root, the save runs in a
// child process as nobody in a folder of root's; otherwise the test's own
// folder is made read-only.
class UnwritableFolder : public InTemporaryFolder {
protected:
    static constexpr uid_t Nobody = 65534;

    void SetUp() override {
        asRoot_ = ::geteuid() == 0;
        ASSERT_EQ(::chmod(QFile::encodeName(FolderPath()), asRoot_ ? 0755 : 0555), 0);
    }
    void TearDown() override { ::chmod(QFile::encodeName(FolderPath()), 0755); }

    // A file of the save's user, with these permissions.
    void MakeFile(const QByteArray& bytes, mode_t mode) {
        ::chmod(QFile::encodeName(FolderPath()), 0755);
        WriteAll(PathOf("Varnel.ini"), bytes);
        const QByteArray path = QFile::encodeName(PathOf("Varnel.ini"));
        ASSERT_EQ(::chmod(path, mode), 0);
        ASSERT_EQ(::chown(path, asRoot_ ? Nobody : ::geteuid(), static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(FolderPath()), asRoot_ ? 0755 : 0555), 0);
    }

    // Whether the replace succeeded, run as the save's user.
    bool SaveAsUser(const std::string& bytes, const store::SaveFaults& faults = {}) {
        const std::filesystem::path path = StdPath(PathOf("Varnel.ini"));
        if (!asRoot_) {
            return static_cast<bool>(store::ReplaceStoredFile(path, bytes, faults));
        }
        const pid_t child = ::fork();
        if (child == 0) {
            const bool dropped =
                ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
            ::_exit(dropped && store::ReplaceStoredFile(path, bytes, faults) ? 0 : 1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    ino_t InodeOf(const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_ino : 0;
    }

    bool asRoot_ = false;
};

// No temporary file can be made, so the file is written where it stands:
// the same file, every new byte, no old tail, nothing beside it.
TEST_F(UnwritableFolder, AWritableFileIsSavedInPlace) {
    MakeFile(HandEditedFile(), 0644);
    const ino_t inode = InodeOf(PathOf("Varnel.ini"));
    ASSERT_TRUE(SaveAsUser(NewBytes.toStdString()));
    EXPECT_EQ(ReadAll(PathOf("Varnel.ini")), NewBytes);
    ASSERT_TRUE(SaveAsUser("[Default]\nBasetime=20\n"));
    EXPECT_EQ(ReadAll(PathOf("Varnel.ini")), "[Default]\nBasetime=20\n");
    EXPECT_EQ(InodeOf(PathOf("Varnel.ini")), inode);
    EXPECT_EQ(EntriesOf(FolderPath()), QStringList{"Varnel.ini"});
}

TEST_F(UnwritableFolder, AFailingWriteInPlaceIsReportedAsAFailure) {
    for (const FaultCase& fault : faultCases) {
        SCOPED_TRACE(fault.name);
        MakeFile(HandEditedFile(), 0644);
        EXPECT_FALSE(SaveAsUser(NewBytes.toStdString(), fault.faults));
        EXPECT_EQ(EntriesOf(FolderPath()), QStringList{"Varnel.ini"});
    }
}

TEST_F(UnwritableFolder, AReadOnlyFileOrNoFileIsNotSaved) {
    EXPECT_FALSE(SaveAsUser(NewBytes.toStdString()));
    EXPECT_TRUE(EntriesOf(FolderPath()).isEmpty());
    MakeFile(HandEditedFile(), 0444);
    EXPECT_FALSE(SaveAsUser(NewBytes.toStdString()));
    EXPECT_EQ(ReadAll(PathOf("Varnel.ini")), HandEditedFile());
}

#endif

} // namespace
} // namespace tikora
