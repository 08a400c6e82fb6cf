#ifndef _WIN32

#include "settings/store/StoredFile.h"
#include "settings/store/Transfer.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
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

// Why the last system call failed; never "no error", which reads as success.
std::error_code LastError() {
    const int error = errno;
    return {error != 0 ? error : EIO, std::generic_category()};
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
std::error_code TakeTurn(int folder) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return {}; // no locks here
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::make_error_code(std::errc::device_or_resource_busy);
        }
        std::this_thread::sleep_for(1ms);
    }
    return {};
}

bool HasWriteBit(mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// What stands at the name now, read without following a link.
std::optional<struct stat> Existing(int folder, const char* name, std::error_code& failure) {
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return status;
    }
    if (errno != ENOENT) {
        failure = LastError();
    }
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

// A write that stops without the system's reason (a fault made by a test, a
// write of nothing) stands for a full disk.
std::error_code WriteEvery(int fd, std::string_view bytes, const SaveFaults& faults) {
    const auto writeSome = [fd](const char* data, std::uint64_t size) {
        return WriteSome(fd, data, size);
    };
    errno = ENOSPC;
    return WriteAll(bytes, faults, writeSome) ? std::error_code() : LastError();
}

std::error_code Sync(int fd, const SaveFaults& faults) {
    if (faults.syncFails) {
        return std::make_error_code(std::errc::io_error);
    }
    return ::fsync(fd) == 0 ? std::error_code() : LastError();
}

std::error_code WriteTemporary(int fd, std::string_view bytes, const struct stat* old,
                               const SaveFaults& faults) {
    if (old != nullptr) {
        TakeOwnership(fd, *old);
    }
    std::error_code failure = WriteEvery(fd, bytes, faults);
    return failure ? failure : Sync(fd, faults);
}

// A writable file in a folder the user may not write has no room for a
// temporary file beside it, so it is rewritten where it stands: written over
// from its start, cut to the new length, synced. A crash meanwhile can leave
// it torn, which the replace never does. Only the file looked at before is
// written: a link or another file swapped in since is left alone.
std::error_code WriteInPlace(int folder, const char* name, const struct stat& old,
                             std::string_view bytes, const SaveFaults& faults) {
    Descriptor file(
        ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat now {};
    if (!file.IsOpen() || ::fstat(file.Get(), &now) != 0) {
        return LastError();
    }
    if (now.st_dev != old.st_dev || now.st_ino != old.st_ino) {
        return std::make_error_code(std::errc::device_or_resource_busy); // swapped meanwhile
    }
    if (std::error_code failure = WriteEvery(file.Get(), bytes, faults)) {
        return failure;
    }
    if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0) {
        return LastError();
    }
    if (std::error_code failure = Sync(file.Get(), faults)) {
        return failure;
    }
    return file.Close() ? std::error_code() : LastError();
}

// The folder refuses new files to this user, not for want of space or
// because the filesystem is read-only.
bool FolderRefusesNewFiles(int error) {
    return error == EACCES || error == EPERM;
}

// Whether the file may be replaced: not without a write permission bit, for
// any user, nor where the system says this user may not write it.
std::error_code MayReplace(int folder, const char* name, const struct stat& old) {
    if (!HasWriteBit(old.st_mode)) {
        return std::make_error_code(std::errc::permission_denied);
    }
    return ::faccessat(folder, name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0
               ? std::error_code()
               : LastError();
}

// The replace, made while this save holds the folder's turn.
std::error_code ReplaceInTurn(int folder, const std::filesystem::path& path, std::string_view bytes,
                              const SaveFaults& faults) {
    const std::string name = path.filename().string();
    const std::string saving = SavingName(path.filename()).string();
    std::error_code failure;
    const std::optional<struct stat> old = Existing(folder, name.c_str(), failure);
    if (failure) {
        return failure;
    }
    if (old && !S_ISREG(old->st_mode) && !S_ISLNK(old->st_mode)) {
        return std::make_error_code(std::errc::invalid_argument); // not a file
    }
    const bool keepsOld = old && S_ISREG(old->st_mode);
    failure = keepsOld ? MayReplace(folder, name.c_str(), *old) : std::error_code();
    if (failure) {
        return failure; // read-only: the save stops here
    }
    ::unlinkat(folder, saving.c_str(), 0); // left by a save that was killed
    Descriptor temporary(::openat(folder, saving.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!temporary.IsOpen()) {
        failure = LastError();
        return keepsOld && FolderRefusesNewFiles(failure.value())
                   ? WriteInPlace(folder, name.c_str(), *old, bytes, faults)
                   : failure;
    }
    failure = WriteTemporary(temporary.Get(), bytes, keepsOld ? &*old : nullptr, faults);
    if (!temporary.Close() && !failure) {
        failure = LastError();
    }
    if (!failure && ::renameat(folder, saving.c_str(), folder, name.c_str()) != 0) {
        failure = LastError();
    }
    if (failure) {
        ::unlinkat(folder, saving.c_str(), 0);
        return failure;
    }
    ::fsync(folder); // the rename itself survives a power cut
    return {};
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

Outcome EditStoredFile(const std::filesystem::path& path, std::uint64_t limit, const Edit& edit,
                       const SaveFaults& faults) {
    if (!path.has_filename()) {
        return {std::make_error_code(std::errc::is_a_directory)};
    }
    const Descriptor folder = OpenFolder(path); // closing it ends the turn
    if (!folder.IsOpen()) {
        return {LastError()};
    }
    if (const std::error_code failure = TakeTurn(folder.Get())) {
        return {failure};
    }
    const std::optional<std::string> bytes = edit(ReadStoredFile(path, limit));
    if (!bytes) {
        return {std::make_error_code(std::errc::operation_canceled)};
    }
    return {ReplaceInTurn(folder.Get(), path, *bytes, faults)};
}

} // namespace tikora::store

#endif
