// The operating system's primitives that the store's steps (StoredFile.cpp,
// Folders.cpp) stand on: open, lock, replace, sync. One implementation a
// platform, which the build chooses: StoredFilePosix.cpp and FoldersPosix.cpp,
// or StoredFileWindows.cpp and FoldersWindows.cpp. Internal to store/.
#pragma once

#include "settings/store/StoredFile.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tikora::store {

// The error of the system call that failed last on this thread: errno, or
// GetLastError.
std::error_code LastSystemError();

// A descriptor on POSIX, a HANDLE on Windows; -1 is none on both.
using NativeHandle = std::intptr_t;

// An open file, closed when it goes out of scope.
class File {
public:
    explicit File(NativeHandle native = -1)
        : native_(native) {}
    File(File&& other) noexcept
        : native_(std::exchange(other.native_, -1)) {}
    File& operator=(File&&) = delete;
    ~File() { Close(); }

    bool IsOpen() const { return native_ != -1; }
    NativeHandle Native() const { return native_; }

    // As the system's calls: the number of bytes moved, 0 at the end of the
    // file, less on an error; interrupted calls are tried again.
    std::int64_t ReadSome(char* buffer, std::uint64_t size) const;
    std::int64_t WriteSome(const char* bytes, std::uint64_t size) const;
    bool CutAt(std::uint64_t size) const; // the file ends there
    bool Sync() const;                    // its bytes are on the disk
    bool Close();                         // true also when none was open

private:
    NativeHandle native_;
};

// The path opened to read, never following a link and never blocking: the
// file open when it is a regular file, and otherwise what stands there.
struct Opened {
    FileKind kind = FileKind::Missing;
    File file;
};

Opened OpenToRead(const std::filesystem::path& path);

// What stood at a name when the save looked, a link not followed.
struct Standing {
    FileKind kind = FileKind::Missing; // Other too when the system could not say
    std::error_code error;             // why it could not
    bool writable = false;             // a regular file the user may write
    std::error_code readOnly;          // the system's reason it may not, where it gave one
    // What its replacement takes over, and which file it is: on POSIX the
    // permission bits, owner, group, device and inode; on Windows the
    // attributes alone.
    std::uint32_t mode = 0;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// The folder of the file a save replaces, holding the folder's turn of saves
// while it lives: saves of one folder take turns, so that none removes the
// temporary file another is writing. Names are those of files in the folder.
class Folder {
public:
    // Waits a bounded time for the turn.
    explicit Folder(const std::filesystem::path& file);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    // The turn is held, or the folder has no turns to take.
    bool Taken() const { return taken_; }
    // Why not, when not.
    std::error_code Error() const { return error_; }

    Standing Look(const std::filesystem::path& name) const;
    void Remove(const std::filesystem::path& name) const;
    // A new file that nothing stood at, open to write; `refused` when the
    // folder refuses new files to this user (not for want of space).
    File Create(const std::filesystem::path& name, bool& refused) const;
    // The regular file looked at, open to write over; not open when
    // something else stands there now.
    File OpenInPlace(const std::filesystem::path& name, const Standing& looked) const;
    // In one step: a link at `to` is replaced, never its target.
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // The names the folder holds are on the disk.
    void Sync() const;

private:
    std::filesystem::path path_;
    NativeHandle turn_ = -1; // the folder, whose lock is the turn; or the turn's mutex
    bool taken_ = false;
    std::error_code error_;
};

// The new file takes over what the old one had, as far as the process may set it.
void HandOn(const File& file, const Standing& old);

// Folders.cpp's primitives: whether a folder stands at the path (a link
// followed), and making one folder, readable and writable by the user alone.
// MakeFolder may answer true when something else stood there already.
bool IsFolder(const std::filesystem::path& path);
bool MakeFolder(const std::filesystem::path& path);

} // namespace tikora::store
