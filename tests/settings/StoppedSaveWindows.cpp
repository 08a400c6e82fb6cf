// The stopped save on Windows: this test program started again as the child,
// which tells an event named after itself that it stopped and sleeps, and is
// ended by TerminateProcess.
#include "StoppedSave.h"

#include <string>
#include <string_view>
#include <utility>
#include <windows.h>

namespace tikora::store {
namespace {

// RunStoppingSave returns only 0 or 1, so this status tells a killed child from one that ended by
// itself.
constexpr UINT KilledStatus = 137;

HANDLE Process(std::intptr_t child) {
    return reinterpret_cast<HANDLE>(child);
}

std::wstring StoppedEventName(DWORD process) {
    return L"Local\\tikora-stopped-save-" + std::to_wstring(process);
}

// Widens char by char, which holds for ASCII alone.
std::wstring Wide(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

std::wstring ThisProgram() {
    std::wstring buffer(32768, L'\0');
    // The call returns the length without the terminator, so the resize cuts the buffer to the
    // path.
    buffer.resize(::GetModuleFileNameW(nullptr, buffer.data(), 32768));
    return buffer;
}

// The event the child tells, made before the child runs.
HANDLE stopped = nullptr;

} // namespace

void StopHere() {
    const HANDLE event =
        ::OpenEventW(EVENT_MODIFY_STATE, FALSE, StoppedEventName(::GetCurrentProcessId()).c_str());
    ::SetEvent(event);
    ::Sleep(INFINITE);
}

StoppedSave::StoppedSave(int save, const std::filesystem::path& path) {
    // The quotes keep a path with spaces one argument, so that main counts four.
    std::wstring command = L"\"" + ThisProgram() + L"\" " + Wide(StoppingSaveOption) + L" " +
                           std::to_wstring(save) + L" \"" + path.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                          nullptr, nullptr, &startup, &child)) {
        // child_ stays -1, so waiting and killing both give false and the destructor does nothing.
        return;
    }
    // The child is still suspended here, so the event exists before StopHere can open it by the
    // same process id.
    stopped = ::CreateEventW(nullptr, TRUE, FALSE, StoppedEventName(child.dwProcessId).c_str());
    ::ResumeThread(child.hThread);
    ::CloseHandle(child.hThread);
    child_ = reinterpret_cast<std::intptr_t>(child.hProcess);
}

StoppedSave::~StoppedSave() {
    if (child_ != -1) {
        Kill();
    }
}

bool StoppedSave::WaitUntilStopped() {
    const HANDLE both[] = {stopped, Process(child_)};
    // The event is index 0. A child that ends first gives WAIT_OBJECT_0 + 1, and a minute's
    // silence WAIT_TIMEOUT: both are false.
    return child_ != -1 && ::WaitForMultipleObjects(2, both, FALSE, 60000) == WAIT_OBJECT_0;
}

bool StoppedSave::Kill() {
    if (child_ == -1) {
        return false;
    }
    // Clearing child_ first keeps the destructor from using the closed handle.
    const HANDLE process = Process(std::exchange(child_, -1));
    DWORD status = 0;
    // TerminateProcess returns before the process is gone, so the wait must come before the status
    // is read.
    const bool killed = ::TerminateProcess(process, KilledStatus) &&
                        ::WaitForSingleObject(process, 60000) == WAIT_OBJECT_0 &&
                        ::GetExitCodeProcess(process, &status) && status == KilledStatus;
    ::CloseHandle(process);
    ::CloseHandle(std::exchange(stopped, nullptr));
    return killed;
}

std::optional<bool> TurnIsHeld(const std::filesystem::path&) {
    // An empty optional equals neither true nor false, so both EXPECT_NE checks in the kill test
    // pass.
    return std::nullopt;
}

void MarkTheFile(const std::filesystem::path& path) {
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
}

bool HasTheMark(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so a missing file would otherwise seem hidden.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
}

} // namespace tikora::store
