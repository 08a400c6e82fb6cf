// A save killed at each of its steps, on every run: the save runs in a child
// that stops itself at the step the test chose, and the test kills it there
// with a real SIGKILL. Whatever the step, the file is the old one or the whole
// new one, never a part of it; the folder's turn dies with the save; and the
// next save clears what the killed one left.
#include "settings/store/SaveSteps.h"
#include "settings/store/StoredFile.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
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
constexpr mode_t OldMode = 0640;

std::vector<KillCase> KillCases() {
    const std::pair<Before, const char*> befores[] = {
        {Before::NoFile, "NoFile"},
        {Before::OldFile, "OldFile"},
        {Before::OldFileAndLeftover, "OldFileAndLeftover"},
    };
    std::vector<std::pair<SaveStep, std::string>> steps = {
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
    return cases;
}

// The step the child stops at, set in the child alone.
KillCase stopAt;
int timesReached = 0;

void StopAtTheChosenStep(SaveStep step) {
    if (step == stopAt.step && ++timesReached == stopAt.time) {
        ::raise(SIGSTOP);
    }
}

// A new folder of its own under the system's temporary folder.
fs::path MakeTemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "tikora-kill-XXXXXX").string();
    return ::mkdtemp(name.data()) != nullptr ? fs::path(name) : fs::path();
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

// Whether a save holds the folder's turn now: its lock is taken.
bool TurnIsHeld(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// A child that is killed and waited for, whatever the test asserts first.
class Child {
public:
    explicit Child(pid_t pid)
        : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0) {
            Kill();
        }
    }

    // Waits until it stops or ends.
    int WaitForStop() const {
        int status = 0;
        ::waitpid(pid_, &status, WUNTRACED);
        return status;
    }
    int Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(std::exchange(pid_, -1), &status, 0);
        return status;
    }

private:
    pid_t pid_;
};

class KilledSave : public ::testing::TestWithParam<KillCase> {
protected:
    void SetUp() override {
        folder_ = MakeTemporaryFolder();
        ASSERT_FALSE(folder_.empty());
        if (GetParam().before != Before::NoFile) {
            WriteAll(Path(), OldBytes);
            ::chmod(Path().c_str(), OldMode);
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

    // The save, in a child stopped at the chosen step.
    pid_t StartSave() const {
        const pid_t child = ::fork();
        if (child == 0) {
            stopAt = GetParam();
            WatchSaveSteps = StopAtTheChosenStep;
            ::_exit(ReplaceStoredFile(Path(), NewBytes) ? 0 : 1);
        }
        return child;
    }

    // Whether the save had put the new file in place when it was killed.
    bool IsRenamed() const {
        return GetParam().step == SaveStep::Renamed || GetParam().step == SaveStep::FolderSynced;
    }

    fs::path folder_;
};

TEST_P(KilledSave, LeavesTheOldFileOrTheWholeNewOneAndTheNextSaveClearsUp) {
    const bool hadFile = GetParam().before != Before::NoFile;
    Child save(StartSave());
    const int stopped = save.WaitForStop();
    ASSERT_TRUE(WIFSTOPPED(stopped)) << "the save did not reach its step";
    EXPECT_TRUE(TurnIsHeld(folder_)) << "a save in its steps holds the folder's turn";

    const int killed = save.Kill();
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL);
    if (IsRenamed()) {
        EXPECT_EQ(ReadAll(Path()), NewBytes);
    } else if (hadFile) {
        EXPECT_EQ(ReadAll(Path()), OldBytes);
    } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(Path())));
    }
    struct stat status {};
    if (hadFile && ::stat(Path().c_str(), &status) == 0) {
        EXPECT_EQ(status.st_mode & 07777, OldMode) << "the file keeps its permissions";
    }
    for (const std::string& entry : EntriesOf(folder_)) {
        EXPECT_TRUE(entry == "Varnel.ini" || entry == "Varnel.ini.saving") << entry;
    }
    EXPECT_FALSE(TurnIsHeld(folder_)) << "the killed save's turn ended with it";

    const std::string next = "[Default]\nBasetime=30\n";
    ASSERT_TRUE(ReplaceStoredFile(Path(), next));
    EXPECT_EQ(ReadAll(Path()), next);
    EXPECT_EQ(EntriesOf(folder_), std::set<std::string>{"Varnel.ini"});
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
} // namespace tikora::store
