// Where the settings file can go, at the level of the operating system and
// without Qt: the running executable's real path, whether a name is taken,
// whether the user may create a file, and a folder private to the user. A
// POSIX and a Win32 implementation, which the build chooses.
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace tikora::store {

// The running executable's path as the system names it (bytes on POSIX,
// UTF-16 on Windows), links resolved on Linux. Nothing when the system cannot
// name it, as for a path longer than it returns, or has no way to tell.
std::optional<std::filesystem::path> RunningExecutable();

enum class NameState {
    Free,    // nothing stands there
    Taken,   // something does: a file, a link (not followed), a folder
    Unknown, // the system cannot say: a name too long, a folder not searchable
};

NameState StateOfName(const std::filesystem::path& path);

// Whether the user running the clock may create the file at the path, whose
// name is free: on POSIX by the folder's permissions, on Windows by creating
// it for a moment, since only trying tells what its access lists allow.
bool MayCreate(const std::filesystem::path& path);

// Makes the folder and any of its parents that are missing, each readable and
// writable by the user alone. True when the folder stands afterwards; else
// false, with the reason of the step that failed in `why`, such as a file
// where a folder should be.
bool MakePrivateFolder(const std::filesystem::path& folder, std::error_code& why);

inline bool MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code why;
    return MakePrivateFolder(folder, why);
}

} // namespace tikora::store
