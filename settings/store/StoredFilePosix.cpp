#ifndef _WIN32

#include "settings/store/StoredFile.h"
#include "settings/store/Transfer.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tikora::store {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

Descriptor OpenFolder(const std::filesystem::path& path) {
    return Descriptor(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The system calls, tried again when a signal interrupts them.
std::int64_t ReadSome(int fd, char* buffer, std::uint64_t size) {
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

std::int64_t WriteSome(int fd, const char* bytes, std::uint64_t size) {
    ssize_t done = 0;
    do {
        done = ::write(fd, bytes, size);
    } while (done < 0 && errno == EINTR);
    return done;
}

// Saves of one folder's files take turns: each removes the temporary file a
// killed save left, which must never be the one another clock is writing.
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

// What stands at the name now, read without following a link.
std::optional<struct stat> Existing(int folder, const char* name, bool& failed) {
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return status;
    }
    failed = errno != ENOENT;
    return std::nullopt;
}

// The temporary file takes the old file's permissions, owner and group, as
// far as the process may set them; what it may not set stays as created.
void TakeOwnership(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    [[maybe_unused]] const int mode = ::fchmod(fd, old.st_mode & 07777);
}

bool WriteEvery(int fd, std::string_view bytes, const SaveFaults& faults) {
    const auto writeSome = [fd](const char* data, std::uint64_t size) {
        return WriteSome(fd, data, size);
    };
    return WriteAll(bytes, faults, writeSome);
}

bool Sync(int fd, const SaveFaults& faults) {
    return !faults.syncFails && ::fsync(fd) == 0;
}

bool WriteTemporary(int fd, std::string_view bytes, const struct stat* old,
                    const SaveFaults& faults) {
    if (old != nullptr) {
        TakeOwnership(fd, *old);
    }
    return WriteEvery(fd, bytes, faults) && Sync(fd, faults);
}

// A writable file in a folder the user may not write has no room for a
// temporary file beside it, so it is rewritten where it stands: written over
// from its start, cut to the new length, synced. A crash meanwhile can leave
// it torn, which the replace never does. Only the file looked at before is
// written: a link or another file swapped in since is left alone.
bool WriteInPlace(int folder, const char* name, const struct stat& old, std::string_view bytes,
                  const SaveFaults& faults) {
    Descriptor file(
        ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat now {};
    if (!file.IsOpen() || ::fstat(file.Get(), &now) != 0 || now.st_dev != old.st_dev ||
        now.st_ino != old.st_ino) {
        return false;
    }
    return WriteEvery(file.Get(), bytes, faults) &&
           ::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) == 0 &&
           Sync(file.Get(), faults) && file.Close();
}

// The folder refuses new files to this user, not for want of space or
// because the filesystem is read-only.
bool FolderRefusesNewFiles(int error) {
    return error == EACCES || error == EPERM;
}

// The replace, made while this save holds the folder's turn.
bool ReplaceInTurn(int folder, const std::filesystem::path& path, std::string_view bytes,
                   const SaveFaults& faults) {
    const std::string name = path.filename().string();
    const std::string saving = SavingName(path.filename()).string();
    bool failed = false;
    const std::optional<struct stat> old = Existing(folder, name.c_str(), failed);
    if (failed || (old && !S_ISREG(old->st_mode) && !S_ISLNK(old->st_mode))) {
        return false;
    }
    const bool keepsOld = old && S_ISREG(old->st_mode);
    if (keepsOld &&
        (!HasWriteBit(old->st_mode) ||
         ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)) {
        return false; // read-only: the save stops here
    }
    ::unlinkat(folder, saving.c_str(), 0); // left by a save that was killed
    Descriptor temporary(::openat(folder, saving.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!temporary.IsOpen()) {
        return keepsOld && FolderRefusesNewFiles(errno) &&
               WriteInPlace(folder, name.c_str(), *old, bytes, faults);
    }
    const bool written = WriteTemporary(temporary.Get(), bytes, keepsOld ? &*old : nullptr, faults);
    if (!temporary.Close() || !written ||
        ::renameat(folder, saving.c_str(), folder, name.c_str()) != 0) {
        ::unlinkat(folder, saving.c_str(), 0);
        return false;
    }
    ::fsync(folder); // the rename itself survives a power cut
    return true;
}

} // namespace

StoredFile ReadStoredFile(const std::filesystem::path& path, std::uint64_t limit) {
    StoredFile file;
    const Descriptor fd(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.IsOpen()) {
        file.kind = errno == ENOENT  ? FileKind::Missing
                    : errno == ELOOP ? FileKind::Link
                                     : FileKind::Other;
        return file;
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file.kind = FileKind::Other;
        return file;
    }
    const auto readSome = [&fd](char* buffer, std::uint64_t size) {
        return ReadSome(fd.Get(), buffer, size);
    };
    return ReadRegularFile(readSome, limit);
}

bool EditStoredFile(const std::filesystem::path& path, std::uint64_t limit, const Edit& edit,
                    const SaveFaults& faults) {
    if (!path.has_filename()) {
        return false;
    }
    const Descriptor folder = OpenFolder(path); // closing it ends the turn
    if (!folder.IsOpen() || !TakeTurn(folder.Get())) {
        return false;
    }
    const std::optional<std::string> bytes = edit(ReadStoredFile(path, limit));
    return bytes && ReplaceInTurn(folder.Get(), path, *bytes, faults);
}

} // namespace tikora::store

#endif
