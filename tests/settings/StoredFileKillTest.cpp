// A save killed at each of its steps, on every run: the save runs in a child
// that stops itself at the step the test chose, and the test kills it there
// as the system kills a process (StoppedSave.h). Whatever the step, the file
// is the old one or the whole new one, never a part of it; the folder's turn
// dies with the save; and the next save clears what the killed one left.
#include "StoppedSave.h"
#include "settings/store/SaveSteps.h"
#include "settings/store/StoredFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tikora::store {
namespace {

namespace fs = std::filesystem;

// What stands in the folder before the save.
enum class Before {
    NoFile,
    OldFile,
    OldFileAndLeftover, // and the temporary file of a save killed before
};

struct KillCase {
    Before before;
    SaveStep step;
    int time; // the step's first time is 1; a save writes its bytes in parts
    std::string name;
    int number = 0; // in the table, which the child is told
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string OldBytes = "[Default]\nBasetime=5\n; kept by hand\n";
// Four parts of a write: three whole ones and the rest.
const std::string NewBytes = [] {
    std::string bytes = "[Default]\nBasetime=20\n";
    for (int line = 0; bytes.size() < 200'000; ++line) {
        bytes += "; line " + std::to_string(line) + " of a long file\n";
    }
    return bytes;
}();
constexpr int NewBytesWrites = 4;

std::vector<KillCase> KillCases() {
    const std::pair<Before, const char*> befores[] = {
        {Before::NoFile, "NoFile"},
        {Before::OldFile, "OldFile"},
        {Before::OldFileAndLeftover, "OldFileAndLeftover"},
    };
    const std::vector<std::pair<SaveStep, std::string>> steps = {
        {SaveStep::TurnTaken, "TurnTaken"},
        {SaveStep::LeftoverRemoved, "LeftoverRemoved"},
        {SaveStep::TemporaryCreated, "TemporaryCreated"},
        {SaveStep::HandedOn, "HandedOn"},
        {SaveStep::Synced, "Synced"},
        {SaveStep::Renamed, "Renamed"},
        {SaveStep::FolderSynced, "FolderSynced"},
    };
    std::vector<KillCase> cases;
    for (const auto& [before, beforeName] : befores) {
        for (const auto& [step, stepName] : steps) {
            if (step == SaveStep::HandedOn && before == Before::NoFile) {
                continue; // a new file takes over nothing
            }
            cases.push_back({before, step, 1, std::string(beforeName) + "_" + stepName});
        }
        for (int time = 1; time <= NewBytesWrites; ++time) {
            cases.push_back({before, SaveStep::Written, time,
                             std::string(beforeName) + "_Written" + std::to_string(time)});
        }
    }
    for (std::size_t number = 0; number < cases.size(); ++number) {
        cases[number].number = static_cast<int>(number);
    }
    return cases;
}

// The step the child stops at, set in the child alone.
KillCase stopAt;
int timesReached = 0;

void StopAtTheChosenStep(SaveStep step) {
    if (step == stopAt.step && ++timesReached == stopAt.time) {
        StopHere();
    }
}

// A new folder of its own under the system's temporary folder.
fs::path MakeTemporaryFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder =
            fs::temp_directory_path() / ("tikora-kill-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(folder, error)) {
            return folder;
        }
    }
    return {};
}

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> EntriesOf(const fs::path& folder) {
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        entries.insert(entry.path().filename().string());
    }
    return entries;
}

class KilledSave : public ::testing::TestWithParam<KillCase> {
protected:
    void SetUp() override {
        folder_ = MakeTemporaryFolder();
        ASSERT_FALSE(folder_.empty());
        if (GetParam().before != Before::NoFile) {
            WriteAll(Path(), OldBytes);
            MarkTheFile(Path());
        }
        if (GetParam().before == Before::OldFileAndLeftover) {
            WriteAll(folder_ / "Varnel.ini.saving", "[Default]\nBasetime=9\n; torn");
        }
    }
    void TearDown() override {
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
    }

    fs::path Path() const { return folder_ / "Varnel.ini"; }

    // Whether the save had put the new file in place when it was killed.
    bool IsRenamed() const {
        return GetParam().step == SaveStep::Renamed || GetParam().step == SaveStep::FolderSynced;
    }

    fs::path folder_;
};

TEST_P(KilledSave, LeavesTheOldFileOrTheWholeNewOneAndTheNextSaveClearsUp) {
    const bool hadFile = GetParam().before != Before::NoFile;
    StoppedSave save(GetParam().number, Path());
    ASSERT_TRUE(save.WaitUntilStopped()) << "the save did not reach its step";
    EXPECT_NE(TurnIsHeld(folder_), false) << "a save in its steps holds the folder's turn";

    ASSERT_TRUE(save.Kill());
    if (IsRenamed()) {
        EXPECT_EQ(ReadAll(Path()), NewBytes);
    } else if (hadFile) {
        EXPECT_EQ(ReadAll(Path()), OldBytes);
    } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(Path())));
    }
    if (hadFile) {
        EXPECT_TRUE(HasTheMark(Path())) << "the file keeps what the old one had";
    }
    for (const std::string& entry : EntriesOf(folder_)) {
        EXPECT_TRUE(entry == "Varnel.ini" || entry == "Varnel.ini.saving") << entry;
    }
    EXPECT_NE(TurnIsHeld(folder_), true) << "the killed save's turn ended with it";

    const std::string next = "[Default]\nBasetime=30\n";
    ASSERT_TRUE(ReplaceStoredFile(Path(), next));
    EXPECT_EQ(ReadAll(Path()), next);
    EXPECT_EQ(EntriesOf(folder_), std::set<std::string>{"Varnel.ini"});
    if (hadFile) {
        EXPECT_TRUE(HasTheMark(Path()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, KilledSave, ::testing::ValuesIn(KillCases()),
                         [](const auto& info) { return info.param.name; });

// The steps stopped at above are every step a save takes: a save run to its
// end reaches no other, and reaches each of them.
TEST(SaveSteps, TheKilledStepsAreEveryStepOfASave) {
    static std::vector<SaveStep> reached;
    reached.clear();
    const fs::path folder = MakeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    WriteAll(folder / "Varnel.ini", OldBytes);
    WatchSaveSteps = [](SaveStep step) { reached.push_back(step); };
    const bool saved = ReplaceStoredFile(folder / "Varnel.ini", NewBytes);
    WatchSaveSteps = nullptr;
    fs::remove_all(folder);
    ASSERT_TRUE(saved);

    std::vector<SaveStep> killed;
    for (const KillCase& c : KillCases()) {
        if (c.before == Before::OldFile) {
            killed.push_back(c.step);
        }
    }
    std::sort(reached.begin(), reached.end());
    std::sort(killed.begin(), killed.end());
    EXPECT_EQ(reached, killed);
}

} // namespace

int RunStoppingSave(int save, const std::filesystem::path& path) {
    stopAt = KillCases().at(static_cast<std::size_t>(save));
    WatchSaveSteps = StopAtTheChosenStep;
    return ReplaceStoredFile(path, NewBytes) ? 0 : 1;
}

} // namespace tikora::store

// Started with --stopping-save NUMBER PATH, the program is the child of a
// stopped save.
int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], tikora::store::StoppingSaveOption) == 0) {
        return tikora::store::RunStoppingSave(std::atoi(argv[2]), argv[3]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
