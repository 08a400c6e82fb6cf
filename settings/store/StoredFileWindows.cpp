// The store's primitives on Win32: handles opened on reparse points
// themselves, never through them, and a mutex named after the folder as the
// turn of its saves.
#include "settings/store/System.h"

#include <string>
#include <system_error>
#include <windows.h>

namespace tikora::store {
namespace {

HANDLE AsHandle(NativeHandle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

NativeHandle AsNative(HANDLE handle) {
    return reinterpret_cast<NativeHandle>(handle);
}

// A file opened or made by CreateFileW; not open when it failed, and
// GetLastError tells why.
File OpenFile(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
              DWORD flags) {
    return File(
        AsNative(::CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr)));
}

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsLink(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool IsPlainFile(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    return ::GetFileType(handle) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(handle, &information) &&
           (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY |
                                            FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// The attributes a replaced file hands on to its replacement; read-only never
// gets here, and a folder or link is not a file's to hand on.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                 FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A mutex's name may hold no backslash and is shorter than a path may be: the
// folder's full path, in upper case as Windows compares names, goes into it
// hashed (FNV-1a). "Local\\" keeps it to the user's session.
std::wstring TurnName(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    std::wstring folder = (error ? path : full).parent_path().wstring();
    ::CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
    std::uint64_t hash = 14695981039346656037ULL;
    for (const wchar_t unit : folder) {
        hash = (hash ^ static_cast<std::uint16_t>(unit)) * 1099511628211ULL;
    }
    return L"Local\\tikora-settings-" + std::to_wstring(hash);
}

} // namespace

std::error_code LastSystemError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

std::int64_t File::ReadSome(char* buffer, std::uint64_t size) const {
    DWORD got = 0;
    return ::ReadFile(AsHandle(native_), buffer, static_cast<DWORD>(size), &got, nullptr)
               ? std::int64_t{got}
               : -1;
}

std::int64_t File::WriteSome(const char* bytes, std::uint64_t size) const {
    DWORD done = 0;
    return ::WriteFile(AsHandle(native_), bytes, static_cast<DWORD>(size), &done, nullptr)
               ? std::int64_t{done}
               : -1;
}

bool File::CutAt(std::uint64_t size) const {
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    return ::SetFilePointerEx(AsHandle(native_), end, nullptr, FILE_BEGIN) &&
           ::SetEndOfFile(AsHandle(native_));
}

bool File::Sync() const {
    return ::FlushFileBuffers(AsHandle(native_)) != 0;
}

bool File::Close() {
    const HANDLE handle = AsHandle(std::exchange(native_, -1));
    return handle == INVALID_HANDLE_VALUE || ::CloseHandle(handle) != 0;
}

Opened OpenToRead(const std::filesystem::path& path) {
    Opened opened{FileKind::Regular, OpenFile(path, GENERIC_READ, ShareAll, OPEN_EXISTING,
                                              FILE_FLAG_OPEN_REPARSE_POINT)};
    if (!opened.file.IsOpen()) {
        const DWORD error = ::GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        opened.kind = missing ? FileKind::Missing : FileKind::Other;
        return opened;
    }
    const HANDLE handle = AsHandle(opened.file.Native());
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(handle) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        opened.kind = FileKind::Other;
    } else if (IsLink(information.dwFileAttributes)) {
        opened.kind = FileKind::Link;
    }
    return opened;
}

// Windows hands a killed save's turn on (WAIT_ABANDONED); a turn not had
// within ten seconds stops the save, and where no mutex can be made the save
// goes on without one.
Folder::Folder(const std::filesystem::path& file)
    : path_(file.parent_path()) {
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, TurnName(file).c_str());
    turn_ = AsNative(mutex);
    if (mutex == nullptr) {
        taken_ = true;
        return;
    }
    const DWORD waited = ::WaitForSingleObject(mutex, 10000);
    taken_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    if (!taken_) {
        error_ = waited == WAIT_TIMEOUT ? std::error_code(SaveError::Busy) : LastSystemError();
        ::CloseHandle(mutex);
        turn_ = AsNative(nullptr);
    }
}

Folder::~Folder() {
    if (AsHandle(turn_) != nullptr) {
        ::ReleaseMutex(AsHandle(turn_));
        ::CloseHandle(AsHandle(turn_));
    }
}

Standing Folder::Look(const std::filesystem::path& name) const {
    Standing standing;
    const DWORD attributes = ::GetFileAttributesW((path_ / name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const bool missing = ::GetLastError() == ERROR_FILE_NOT_FOUND;
        standing.kind = missing ? FileKind::Missing : FileKind::Other;
        standing.error = missing ? std::error_code() : LastSystemError();
        return standing;
    }
    standing.kind = IsLink(attributes)                             ? FileKind::Link
                    : (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Other
                                                                   : FileKind::Regular;
    standing.writable =
        standing.kind == FileKind::Regular && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
    standing.mode = attributes;
    return standing;
}

void Folder::Remove(const std::filesystem::path& name) const {
    ::DeleteFileW((path_ / name).c_str());
}

File Folder::Create(const std::filesystem::path& name, bool& refused) const {
    File created = OpenFile(path_ / name, GENERIC_WRITE, 0, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    refused = !created.IsOpen() && ::GetLastError() == ERROR_ACCESS_DENIED;
    return created;
}

// A link swapped in is not written through.
File Folder::OpenInPlace(const std::filesystem::path& name, const Standing&) const {
    File file = OpenFile(path_ / name, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING,
                         FILE_FLAG_OPEN_REPARSE_POINT);
    if (!file.IsOpen() || !IsPlainFile(AsHandle(file.Native()))) {
        return File();
    }
    return file;
}

// MoveFileExW replaces a link or other reparse point itself, never its
// target, in one step that reaches the disk before it returns.
bool Folder::Rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
    return ::MoveFileExW((path_ / from).c_str(), (path_ / to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// The rename wrote through.
void Folder::Sync() const {}

// A time of 0 leaves the file's times as they are.
void HandOn(const File& file, const Standing& old) {
    const DWORD kept = old.mode & KeptAttributes;
    FILE_BASIC_INFO information{};
    information.FileAttributes = kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
    ::SetFileInformationByHandle(AsHandle(file.Native()), FileBasicInfo, &information,
                                 sizeof information);
}

} // namespace tikora::store
