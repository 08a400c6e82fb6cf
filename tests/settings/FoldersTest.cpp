// The operating system's side of finding the settings file's place, on the
// real filesystem: the running executable, a name free or taken, a folder the
// user may create in (and a check that leaves nothing behind), and folders
// made with their missing parents.
#include "settings/store/Folders.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace tikora {
namespace {

class Folders : public InTemporaryFolder {
protected:
    std::filesystem::path Std(const QString& name) const { return StorePath(PathOf(name)); }
    QStringList Entries() const {
        return QDir(FolderPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST(RunningExecutable, IsThisTestProgram) {
    const std::optional<std::filesystem::path> executable = store::RunningExecutable();
    ASSERT_TRUE(executable.has_value());
    EXPECT_TRUE(std::filesystem::equivalent(*executable,
                                            StorePath(QCoreApplication::applicationFilePath())));
}

TEST_F(Folders, ANameIsFreeUntilSomethingStandsThere) {
    EXPECT_EQ(store::StateOfName(Std("Varnel.ini")), store::NameState::Free);
    EXPECT_EQ(store::StateOfName(Std("missing/Varnel.ini")), store::NameState::Free);
    WriteAll(PathOf("Varnel.ini"), "");
    EXPECT_EQ(store::StateOfName(Std("Varnel.ini")), store::NameState::Taken);
    ASSERT_TRUE(QDir(FolderPath()).mkdir("folder"));
    EXPECT_EQ(store::StateOfName(Std("folder")), store::NameState::Taken);
}

TEST_F(Folders, MayCreateInAFolderOfOurOwnAndLeavesNothing) {
    EXPECT_TRUE(store::MayCreate(Std("Varnel.ini")));
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_FALSE(store::MayCreate(Std("missing/Varnel.ini")));
}

TEST_F(Folders, AFolderIsMadeWithItsMissingParents) {
    EXPECT_TRUE(store::MakePrivateFolder(Std("config/tikora")));
    EXPECT_TRUE(QFileInfo(PathOf("config/tikora")).isDir());
    EXPECT_TRUE(store::MakePrivateFolder(Std("config/tikora")));
    WriteAll(PathOf("file"), "");
    EXPECT_FALSE(store::MakePrivateFolder(Std("file")));
    EXPECT_FALSE(store::MakePrivateFolder(Std("file/tikora")));
}

} // namespace
} // namespace tikora
