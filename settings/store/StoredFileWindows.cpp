#ifdef _WIN32

#include "settings/store/StoredFile.h"
#include "settings/store/Transfer.h"

#include <string>
#include <system_error>
#include <utility>
#include <windows.h>

namespace tikora::store {
namespace {

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE)
        : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }

    HANDLE Get() const { return handle_; }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || ::CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsLink(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::int64_t ReadSome(HANDLE handle, char* buffer, std::uint64_t size) {
    DWORD got = 0;
    return ::ReadFile(handle, buffer, static_cast<DWORD>(size), &got, nullptr) ? std::int64_t{got}
                                                                               : -1;
}

std::int64_t WriteSome(HANDLE handle, const char* bytes, std::uint64_t size) {
    DWORD done = 0;
    return ::WriteFile(handle, bytes, static_cast<DWORD>(size), &done, nullptr) ? std::int64_t{done}
                                                                                : -1;
}

bool WriteEvery(HANDLE file, std::string_view bytes, const SaveFaults& faults) {
    return WriteAll(bytes, faults, [file](const char* data, std::uint64_t size) {
        return WriteSome(file, data, size);
    });
}

bool Sync(HANDLE file, const SaveFaults& faults) {
    return !faults.syncFails && ::FlushFileBuffers(file);
}

// The temporary file, not open when it cannot be made; GetLastError tells why.
HANDLE CreateTemporary(const std::wstring& saving) {
    return ::CreateFileW(saving.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

bool WriteTemporary(HANDLE created, std::string_view bytes, const SaveFaults& faults) {
    Handle file(created);
    const bool written = WriteEvery(file.Get(), bytes, faults) && Sync(file.Get(), faults);
    return file.Close() && written;
}

bool IsPlainFile(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    return ::GetFileType(handle) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(handle, &information) &&
           (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY |
                                            FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// A writable file in a folder the user may not write has no room for a
// temporary file beside it, so it is rewritten where it stands: written over
// from its start, cut to the new length, flushed. A crash meanwhile can leave
// it torn, which the replace never does. A link swapped in is not written
// through.
bool WriteInPlace(const std::wstring& target, std::string_view bytes, const SaveFaults& faults) {
    Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.IsOpen() || !IsPlainFile(file.Get())) {
        return false;
    }
    const bool written = WriteEvery(file.Get(), bytes, faults) && ::SetEndOfFile(file.Get()) &&
                         Sync(file.Get(), faults);
    return file.Close() && written;
}

// The attributes a replaced file hands on to its replacement; read-only never
// gets here, and a folder or link is not a file's to hand on.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                 FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Renames over the old file in one step that reaches the disk before it
// returns. MoveFileExW replaces a link or other reparse point itself, never
// its target.
bool RenameOver(const std::wstring& saving, const std::wstring& target) {
    return ::MoveFileExW(saving.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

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

// Saves of one folder's files take turns, as on POSIX, by a mutex named after
// the folder. Windows hands a killed save's turn on (WAIT_ABANDONED); a turn
// not had within ten seconds stops the save, and where no mutex can be made
// the save goes on without one.
class Turn {
public:
    explicit Turn(const std::filesystem::path& path)
        : mutex_(::CreateMutexW(nullptr, FALSE, TurnName(path).c_str())) {
        if (mutex_ != nullptr) {
            const DWORD waited = ::WaitForSingleObject(mutex_, 10000);
            held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
        }
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() {
        if (held_) {
            ::ReleaseMutex(mutex_);
        }
        if (mutex_ != nullptr) {
            ::CloseHandle(mutex_);
        }
    }

    bool Taken() const { return held_ || mutex_ == nullptr; }

private:
    HANDLE mutex_;
    bool held_ = false;
};

// The replace, made while this save holds the folder's turn.
bool ReplaceInTurn(const std::filesystem::path& path, std::string_view bytes,
                   const SaveFaults& faults) {
    const std::wstring target = path.wstring();
    const std::wstring saving = (path.parent_path() / SavingName(path.filename())).wstring();
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool missing = attributes == INVALID_FILE_ATTRIBUTES;
    if (missing && ::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return false;
    }
    const bool link = !missing && IsLink(attributes);
    if (!missing && !link &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return false; // read-only: the save stops here
    }
    ::DeleteFileW(saving.c_str()); // left by a save that was killed
    const HANDLE created = CreateTemporary(saving);
    if (created == INVALID_HANDLE_VALUE) {
        const bool refused = ::GetLastError() == ERROR_ACCESS_DENIED;
        return !missing && !link && refused && WriteInPlace(target, bytes, faults);
    }
    const bool written = WriteTemporary(created, bytes, faults);
    if (written && !missing && !link) {
        const DWORD kept = attributes & KeptAttributes;
        ::SetFileAttributesW(saving.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL);
    }
    if (!written || !RenameOver(saving, target)) {
        ::DeleteFileW(saving.c_str());
        return false;
    }
    return true;
}

} // namespace

StoredFile ReadStoredFile(const std::filesystem::path& path, std::uint64_t limit) {
    StoredFile file;
    const Handle handle(::CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!handle.IsOpen()) {
        const DWORD error = ::GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        file.kind = missing ? FileKind::Missing : FileKind::Other;
        return file;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(handle.Get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(handle.Get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        file.kind = FileKind::Other;
        return file;
    }
    if (IsLink(information.dwFileAttributes)) {
        file.kind = FileKind::Link;
        return file;
    }
    const auto readSome = [&handle](char* buffer, std::uint64_t size) {
        return ReadSome(handle.Get(), buffer, size);
    };
    return ReadRegularFile(readSome, limit);
}

bool EditStoredFile(const std::filesystem::path& path, std::uint64_t limit, const Edit& edit,
                    const SaveFaults& faults) {
    if (!path.has_filename()) {
        return false;
    }
    const Turn turn(path);
    if (!turn.Taken()) {
        return false;
    }
    const std::optional<std::string> bytes = edit(ReadStoredFile(path, limit));
    return bytes && ReplaceInTurn(path, *bytes, faults);
}

} // namespace tikora::store

#endif
