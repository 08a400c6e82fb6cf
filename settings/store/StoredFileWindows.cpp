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

// Why the last call failed; never "no error", which reads as success.
std::error_code LastError() {
    const DWORD error = ::GetLastError();
    return {static_cast<int>(error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE),
            std::system_category()};
}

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

// A write that stops without the system's reason (a fault made by a test, a
// write of nothing) stands for a full disk.
std::error_code WriteEvery(HANDLE file, std::string_view bytes, const SaveFaults& faults) {
    ::SetLastError(ERROR_DISK_FULL);
    const bool written = WriteAll(bytes, faults, [file](const char* data, std::uint64_t size) {
        return WriteSome(file, data, size);
    });
    return written ? std::error_code() : LastError();
}

std::error_code Sync(HANDLE file, const SaveFaults& faults) {
    if (faults.syncFails) {
        return {ERROR_WRITE_FAULT, std::system_category()};
    }
    return ::FlushFileBuffers(file) ? std::error_code() : LastError();
}

// The first failure of a file's steps, then of its closing.
std::error_code Closed(Handle& file, std::error_code failure) {
    const bool closed = file.Close();
    return failure || closed ? failure : LastError();
}

// The temporary file, not open when it cannot be made; GetLastError tells why.
HANDLE CreateTemporary(const std::wstring& saving) {
    return ::CreateFileW(saving.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

std::error_code WriteTemporary(HANDLE created, std::string_view bytes, const SaveFaults& faults) {
    Handle file(created);
    std::error_code failure = WriteEvery(file.Get(), bytes, faults);
    if (!failure) {
        failure = Sync(file.Get(), faults);
    }
    return Closed(file, failure);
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
std::error_code WriteInPlace(const std::wstring& target, std::string_view bytes,
                             const SaveFaults& faults) {
    Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.IsOpen()) {
        return LastError();
    }
    if (!IsPlainFile(file.Get())) {
        return {ERROR_ACCESS_DENIED, std::system_category()}; // swapped meanwhile
    }
    std::error_code failure = WriteEvery(file.Get(), bytes, faults);
    if (!failure && !::SetEndOfFile(file.Get())) {
        failure = LastError();
    }
    if (!failure) {
        failure = Sync(file.Get(), faults);
    }
    return Closed(file, failure);
}

// The attributes a replaced file hands on to its replacement; read-only never
// gets here, and a folder or link is not a file's to hand on.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                 FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Renames over the old file in one step that reaches the disk before it
// returns. MoveFileExW replaces a link or other reparse point itself, never
// its target.
std::error_code RenameOver(const std::wstring& saving, const std::wstring& target) {
    const bool renamed = ::MoveFileExW(saving.c_str(), target.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    return renamed ? std::error_code() : LastError();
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
    // A turn not had within its time: another save holds the folder.
    static std::error_code NotTaken() { return {ERROR_BUSY, std::system_category()}; }

private:
    HANDLE mutex_;
    bool held_ = false;
};

// The replace, made while this save holds the folder's turn.
std::error_code ReplaceInTurn(const std::filesystem::path& path, std::string_view bytes,
                              const SaveFaults& faults) {
    const std::wstring target = path.wstring();
    const std::wstring saving = (path.parent_path() / SavingName(path.filename())).wstring();
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool missing = attributes == INVALID_FILE_ATTRIBUTES;
    if (missing && ::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return LastError();
    }
    const bool link = !missing && IsLink(attributes);
    if (!missing && !link &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return {ERROR_ACCESS_DENIED, std::system_category()}; // read-only: the save stops here
    }
    ::DeleteFileW(saving.c_str()); // left by a save that was killed
    const HANDLE created = CreateTemporary(saving);
    if (created == INVALID_HANDLE_VALUE) {
        const std::error_code failure = LastError();
        const bool refused = failure.value() == ERROR_ACCESS_DENIED;
        return !missing && !link && refused ? WriteInPlace(target, bytes, faults) : failure;
    }
    std::error_code failure = WriteTemporary(created, bytes, faults);
    if (!failure && !missing && !link) {
        const DWORD kept = attributes & KeptAttributes;
        ::SetFileAttributesW(saving.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL);
    }
    if (!failure) {
        failure = RenameOver(saving, target);
    }
    if (failure) {
        ::DeleteFileW(saving.c_str());
    }
    return failure;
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

Outcome EditStoredFile(const std::filesystem::path& path, std::uint64_t limit, const Edit& edit,
                       const SaveFaults& faults) {
    if (!path.has_filename()) {
        return {std::make_error_code(std::errc::is_a_directory)};
    }
    const Turn turn(path);
    if (!turn.Taken()) {
        return {Turn::NotTaken()};
    }
    const std::optional<std::string> bytes = edit(ReadStoredFile(path, limit));
    if (!bytes) {
        return {std::make_error_code(std::errc::operation_canceled)};
    }
    return {ReplaceInTurn(path, *bytes, faults)};
}

} // namespace tikora::store

#endif
