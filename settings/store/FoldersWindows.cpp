#ifdef _WIN32

#include "settings/store/Folders.h"

#include <string>
#include <windows.h>

namespace tikora::store {
namespace {

// The longest path Win32 hands out, with the \\?\ form.
constexpr DWORD LongestPath = 32768;

bool IsFolder(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::optional<std::filesystem::path> RunningExecutable() {
    std::wstring buffer(LongestPath, L'\0');
    const DWORD got = ::GetModuleFileNameW(nullptr, buffer.data(), LongestPath);
    if (got == 0 || got >= LongestPath) {
        return std::nullopt; // failed, or cut short
    }
    buffer.resize(got);
    return std::filesystem::path(buffer);
}

NameState StateOfName(const std::filesystem::path& path) {
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return NameState::Taken;
    }
    const DWORD error = ::GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return missing ? NameState::Free : NameState::Unknown;
}

// Made and gone again at once: deleted when its handle closes, which the
// system does even for a process that is killed. Others may open, replace or
// delete it meanwhile, so a clock saving there at that moment is not stopped.
bool MayCreate(const std::filesystem::path& path) {
    const HANDLE probe =
        ::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(probe);
    return true;
}

// Folders that stand are passed over, not made again: making one where the
// user may not write fails even when it exists. A folder under the user's
// profile inherits its access list, which gives the user alone the right to it.
Outcome MakePrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::path made = folder.root_path();
    for (const std::filesystem::path& part : folder.relative_path()) {
        made /= part;
        if (!IsFolder(made) && !::CreateDirectoryW(made.c_str(), nullptr)) {
            const DWORD error = ::GetLastError();
            // A file that stands where a folder should, not a folder.
            return {{static_cast<int>(error == ERROR_ALREADY_EXISTS ? ERROR_DIRECTORY : error),
                     std::system_category()}};
        }
    }
    return {IsFolder(folder) ? std::error_code()
                             : std::error_code(ERROR_DIRECTORY, std::system_category())};
}

} // namespace tikora::store

#endif
