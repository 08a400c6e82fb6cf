// The settings file at the level of the operating system, without Qt: one
// read that never follows a link and never blocks, and an atomic replace in
// the file's own folder. A POSIX and a Win32 implementation.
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

#include "settings/store/Outcome.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// Reads the file (as ReadStoredFile, up to `limit`) and replaces it with what
// `edit` makes of it (as ReplaceStoredFile), all in one turn of the folder's
// saves: no other save of the folder comes between the read and the replace.
// Fails with the system's reason when the replace fails, and with
// std::errc::operation_canceled when the edit gives nothing.
Outcome EditStoredFile(const std::filesystem::path& path, std::uint64_t limit, const Edit& edit,
                       const SaveFaults& faults = {});

// Replaces the file at the path with `bytes`. Fails when a regular file there
// is read-only (std::errc::permission_denied, or the system's reason, such as
// a read-only filesystem), something that is neither a file nor a link stands there, or
// any step fails; the old file then stands as it was (unless it was being
// written in place) and no temporary file is left.
inline Outcome ReplaceStoredFile(const std::filesystem::path& path, std::string_view bytes,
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
