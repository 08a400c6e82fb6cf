// The store's primitives on POSIX: descriptors, names opened relative to the
// folder's own descriptor, and the folder's lock as the turn of its saves.
#include "settings/store/System.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tikora::store {
namespace {

int Fd(NativeHandle native) {
    return static_cast<int>(native);
}

std::string FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Waits a bounded time, so that a lock held for ever stops the save rather
// than the clock. Where the folder cannot be locked at all (some network file
// systems) the save goes on as before.
bool TakeTurn(int folder) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return true; // no locks here
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool HasWriteBit(mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

constexpr int NoLinkNoWait = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

} // namespace

std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

// The system calls, tried again when a signal interrupts them.
std::int64_t File::ReadSome(char* buffer, std::uint64_t size) const {
    ssize_t got = 0;
    do {
        got = ::read(Fd(native_), buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

std::int64_t File::WriteSome(const char* bytes, std::uint64_t size) const {
    ssize_t done = 0;
    do {
        done = ::write(Fd(native_), bytes, size);
    } while (done < 0 && errno == EINTR);
    return done;
}

bool File::CutAt(std::uint64_t size) const {
    return ::ftruncate(Fd(native_), static_cast<off_t>(size)) == 0;
}

bool File::Sync() const {
    return ::fsync(Fd(native_)) == 0;
}

bool File::Close() {
    const int fd = Fd(std::exchange(native_, -1));
    return fd < 0 || ::close(fd) == 0;
}

Opened OpenToRead(const std::filesystem::path& path) {
    Opened opened{FileKind::Regular, File(::open(path.c_str(), O_RDONLY | NoLinkNoWait))};
    if (!opened.file.IsOpen()) {
        opened.kind = errno == ENOENT  ? FileKind::Missing
                      : errno == ELOOP ? FileKind::Link
                                       : FileKind::Other;
        return opened;
    }
    struct stat status {};
    if (::fstat(Fd(opened.file.Native()), &status) != 0 || !S_ISREG(status.st_mode)) {
        opened.kind = FileKind::Other;
    }
    return opened;
}

// Closing the folder's descriptor ends the turn.
Folder::Folder(const std::filesystem::path& file)
    : turn_(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (turn_ < 0) {
        error_ = LastSystemError();
    } else if (!TakeTurn(Fd(turn_))) {
        error_ = SaveError::Busy;
    } else {
        taken_ = true;
    }
}

Folder::~Folder() {
    if (turn_ >= 0) {
        ::close(Fd(turn_));
    }
}

// The effective user's rights, as the save will have them.
Standing Folder::Look(const std::filesystem::path& name) const {
    Standing standing;
    struct stat status {};
    if (::fstatat(Fd(turn_), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        standing.kind = errno == ENOENT ? FileKind::Missing : FileKind::Other;
        standing.error = standing.kind == FileKind::Other ? LastSystemError() : std::error_code();
        return standing;
    }
    standing.kind = S_ISREG(status.st_mode)   ? FileKind::Regular
                    : S_ISLNK(status.st_mode) ? FileKind::Link
                                              : FileKind::Other;
    standing.writable = standing.kind == FileKind::Regular && HasWriteBit(status.st_mode);
    // A write bit is not enough: the file may belong to another user, or
    // stand on a read-only filesystem, which the reason then names.
    if (standing.writable &&
        ::faccessat(Fd(turn_), name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        standing.writable = false;
        standing.readOnly = LastSystemError();
    }
    standing.mode = status.st_mode & 07777;
    standing.owner = status.st_uid;
    standing.group = status.st_gid;
    standing.device = status.st_dev;
    standing.inode = status.st_ino;
    return standing;
}

void Folder::Remove(const std::filesystem::path& name) const {
    ::unlinkat(Fd(turn_), name.c_str(), 0);
}

// A folder refuses new files to this user, not for want of space or because
// the filesystem is read-only.
File Folder::Create(const std::filesystem::path& name, bool& refused) const {
    File created(::openat(Fd(turn_), name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    refused = !created.IsOpen() && (errno == EACCES || errno == EPERM);
    return created;
}

File Folder::OpenInPlace(const std::filesystem::path& name, const Standing& looked) const {
    File file(::openat(Fd(turn_), name.c_str(), O_WRONLY | NoLinkNoWait));
    struct stat now {};
    if (!file.IsOpen() || ::fstat(Fd(file.Native()), &now) != 0 || now.st_dev != looked.device ||
        now.st_ino != looked.inode) {
        return File();
    }
    return file;
}

bool Folder::Rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
    return ::renameat(Fd(turn_), from.c_str(), Fd(turn_), to.c_str()) == 0;
}

void Folder::Sync() const {
    ::fsync(Fd(turn_));
}

// The owner and group first, as far as the process may set them (which may
// clear the set-id bits), then the permissions.
void HandOn(const File& file, const Standing& old) {
    const int fd = Fd(file.Native());
    if (::fchown(fd, old.owner, old.group) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.group);
    }
    [[maybe_unused]] const int mode = ::fchmod(fd, static_cast<mode_t>(old.mode));
}

} // namespace tikora::store
