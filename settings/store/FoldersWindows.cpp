// Folders.h and its primitives on Win32.
#include "settings/store/Folders.h"
#include "settings/store/System.h"

#include <string>
#include <windows.h>

namespace tikora::store {
namespace {

// The longest path Win32 hands out, with the \\?\ form.
constexpr DWORD LongestPath = 32768;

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

bool IsFolder(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A folder under the user's profile inherits its access list, which gives the
// user alone the right to it.
bool MakeFolder(const std::filesystem::path& path) {
    return ::CreateDirectoryW(path.c_str(), nullptr) != 0;
}

} // namespace tikora::store
