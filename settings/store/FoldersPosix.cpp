// Folders.h and its primitives on POSIX.
#include "settings/store/Folders.h"
#include "settings/store/System.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tikora::store {

std::optional<std::filesystem::path> RunningExecutable() {
#ifdef __linux__
    // The kernel's own name of the file, whatever link started it. A longer
    // path it does not give at all.
    std::string buffer(PATH_MAX, '\0');
    const ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got > 0 && static_cast<std::size_t>(got) < buffer.size()) {
        buffer.resize(static_cast<std::size_t>(got));
        return std::filesystem::path(buffer);
    }
#endif
    return std::nullopt;
}

NameState StateOfName(const std::filesystem::path& path) {
    struct stat status {};
    if (::fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return NameState::Taken;
    }
    return errno == ENOENT ? NameState::Free : NameState::Unknown;
}

// The effective user's rights, as the save will have them; a read-only
// filesystem answers no here too.
bool MayCreate(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool IsFolder(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool MakeFolder(const std::filesystem::path& path) {
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace tikora::store
