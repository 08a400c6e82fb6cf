#ifndef _WIN32

#include "settings/store/StoredFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

bool ReadUpTo(int fd, std::uint64_t limit, std::string& bytes) {
    char buffer[64 * 1024];
    while (bytes.size() < limit) {
        const std::uint64_t wanted = std::min<std::uint64_t>(sizeof buffer, limit - bytes.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

bool HasWriteBit(mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Writes everything, or fails where the faults say a full disk would.
bool WriteAll(int fd, std::string_view bytes, const SaveFaults& faults) {
    std::uint64_t written = 0;
    while (written < bytes.size()) {
        std::uint64_t chunk = bytes.size() - written;
        const bool fails = faults.writeFailsAtByte && *faults.writeFailsAtByte < written + chunk;
        if (fails) {
            chunk = *faults.writeFailsAtByte - written;
            if (chunk == 0) {
                errno = ENOSPC;
                return false;
            }
        }
        const ssize_t done = ::write(fd, bytes.data() + written, chunk);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        written += static_cast<std::uint64_t>(done);
    }
    return true;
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

bool WriteTemporary(int fd, std::string_view bytes, const struct stat* old,
                    const SaveFaults& faults) {
    if (old != nullptr) {
        TakeOwnership(fd, *old);
    }
    return WriteAll(fd, bytes, faults) && !faults.syncFails && ::fsync(fd) == 0;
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
    if (!ReadUpTo(fd.Get(), limit + 1, file.bytes)) {
        file.kind = FileKind::Other;
        file.bytes.clear();
        return file;
    }
    file.kind = FileKind::Regular;
    file.whole = file.bytes.size() <= limit;
    file.bytes.resize(std::min<std::uint64_t>(file.bytes.size(), limit));
    file.writable = HasWriteBit(status.st_mode) && ::access(path.c_str(), W_OK) == 0;
    return file;
}

bool ReplaceStoredFile(const std::filesystem::path& path, std::string_view bytes,
                       const SaveFaults& faults) {
    const Descriptor folder = OpenFolder(path);
    if (!folder.IsOpen()) {
        return false;
    }
    const std::string name = path.filename().string();
    const std::string saving = SavingName(path.filename()).string();
    bool failed = false;
    const std::optional<struct stat> old = Existing(folder.Get(), name.c_str(), failed);
    if (failed || (old && !S_ISREG(old->st_mode) && !S_ISLNK(old->st_mode))) {
        return false;
    }
    const bool keepsOld = old && S_ISREG(old->st_mode);
    if (keepsOld &&
        (!HasWriteBit(old->st_mode) ||
         ::faccessat(folder.Get(), name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)) {
        return false; // read-only: the save stops here
    }
    ::unlinkat(folder.Get(), saving.c_str(), 0); // left by a save that was killed
    Descriptor temporary(::openat(folder.Get(), saving.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!temporary.IsOpen()) {
        return false;
    }
    const bool written = WriteTemporary(temporary.Get(), bytes, keepsOld ? &*old : nullptr, faults);
    if (!temporary.Close() || !written ||
        ::renameat(folder.Get(), saving.c_str(), folder.Get(), name.c_str()) != 0) {
        ::unlinkat(folder.Get(), saving.c_str(), 0);
        return false;
    }
    ::fsync(folder.Get()); // the rename itself survives a power cut
    return true;
}

} // namespace tikora::store

#endif
