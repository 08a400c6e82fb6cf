// The settings file at the level of the operating system, without Qt: one
// read that never follows a link and never blocks, and an atomic replace in
// the file's own folder. Its steps are written once (StoredFile.cpp) over each
// platform's primitives (System.h).
//
// Knows nothing of INI text or encodings. The replace writes a temporary file
// of a fixed name beside the file (so a killed save leaves at most one, which
// the next save removes; saves in one folder take turns, so that none removes
// another's and none reads a file another is about to replace), syncs it and
// renames it over the path: a link at the path is replaced, never written
// through. A file that exists keeps its permissions and, where the process may
// set them, its owner and group; a file without write permission is read-only
// for every user, root included. A writable file in a folder the user may not
// write, where no temporary file can be made, is written over in place and
// synced instead: the one save that a crash can tear.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tikora::store {

enum class FileKind {
    Missing,
    Regular,
    Link,  // a symbolic link or other reparse point, never followed
    Other, // a folder, a pipe, a device, or nothing that could be opened
};

struct StoredFile {
    FileKind kind = FileKind::Missing;
    std::string bytes;  // a regular file's first bytes, at most the limit
    bool whole = false; // the file held no more than the limit
};

// Opens the path once and checks what was opened before reading from it.
StoredFile ReadStoredFile(const std::filesystem::path& path, std::uint64_t limit);

// For tests only: makes the save fail at a chosen point, as a full disk or a
// failing device would.
struct SaveFaults {
    std::optional<std::uint64_t> writeFailsAtByte; // bytes before it reach the file
    bool syncFails = false;
};

// What a save makes of the file it read: the bytes to replace it with, or
// nothing to leave it as it stands.
using Edit = std::function<std::optional<std::string>(const StoredFile& read)>;

// Why a save failed, where no call of the system did: otherwise the reason is
// that call's error (a full disk, a folder that refuses new files).
enum class SaveError {
    NoFileName = 1, // the path ends in a folder
    Busy,           // another save of the folder held its turn for ten seconds
    NotAFile,       // a folder or something else that is no file stands there
    ReadOnly,       // the file has no write permission
    NothingToSave,  // the edit gave nothing
};

std::error_code make_error_code(SaveError error);

// Reads the file (as ReadStoredFile, up to `limit`) and replaces it with what
// `edit` makes of it (as ReplaceStoredFile), all in one turn of the folder's
// saves: no other save of the folder comes between the read and the replace.
// False when the edit gives nothing or the replace fails, with the reason in
// `why`. A fault of `faults` fails as a full disk (a write) or a failing
// device (the sync) would.
bool EditStoredFile(const std::filesystem::path& path, std::uint64_t limit, const Edit& edit,
                    std::error_code& why, const SaveFaults& faults = {});

inline bool EditStoredFile(const std::filesystem::path& path, std::uint64_t limit, const Edit& edit,
                           const SaveFaults& faults = {}) {
    std::error_code why;
    return EditStoredFile(path, limit, edit, why, faults);
}

// Replaces the file at the path with `bytes`. False when a regular file there
// is read-only, something that is neither a file nor a link stands there, or
// any step fails; the old file then stands as it was (unless it was being
// written in place) and no temporary file is left.
inline bool ReplaceStoredFile(const std::filesystem::path& path, std::string_view bytes,
                              const SaveFaults& faults = {}) {
    const auto replacement = [bytes](const StoredFile&) {
        return std::optional(std::string(bytes));
    };
    return EditStoredFile(path, 0, replacement, faults);
}

// The name of the temporary file a save of `fileName` writes.
inline std::filesystem::path SavingName(const std::filesystem::path& fileName) {
    std::filesystem::path name = fileName;
    name += ".saving";
    return name;
}

} // namespace tikora::store

template <> struct std::is_error_code_enum<tikora::store::SaveError> : std::true_type {};
