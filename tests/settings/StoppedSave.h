// A save run in a child process that stops itself at a chosen step, to be
// killed there as the system kills a process: by SIGKILL on POSIX, by
// TerminateProcess on Windows. One implementation a platform
// (StoppedSavePosix.cpp, StoppedSaveWindows.cpp), which the build chooses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tikora::store {

// The child's work, given by the test: runs save number `save` of the test's
// table on the file at `path`, calling StopHere at its step. Gives the
// child's exit status.
int RunStoppingSave(int save, const std::filesystem::path& path);

// In the child: stops it until it is killed.
void StopHere();

class StoppedSave {
public:
    StoppedSave(int save, const std::filesystem::path& path);
    StoppedSave(const StoppedSave&) = delete;
    StoppedSave& operator=(const StoppedSave&) = delete;
    ~StoppedSave(); // kills the child, if it lives

    // False when the child ended without reaching its step.
    bool WaitUntilStopped();
    // True when the child died of the kill.
    bool Kill();

private:
    std::intptr_t child_ = -1; // its id on POSIX, its process's handle on Windows
};

// Whether a save holds the turn of the folder now, where the system can tell
// without waiting for it: nothing on Windows, where the turn is a mutex.
std::optional<bool> TurnIsHeld(const std::filesystem::path& folder);

// Marks the file in a way its replacement must take over (permission bits on
// POSIX, the hidden attribute on Windows), and tells whether it has it.
void MarkTheFile(const std::filesystem::path& path);
bool HasTheMark(const std::filesystem::path& path);

// The command line option that runs the child: --stopping-save NUMBER PATH.
inline constexpr const char* StoppingSaveOption = "--stopping-save";

} // namespace tikora::store
