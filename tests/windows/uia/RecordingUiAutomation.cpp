// A uiautomationcore.dll for the Wine tests, placed beside tikora.exe: the
// two functions the clock looks up in it record each call, one line each in
// uiautomationcore-calls.txt beside this library, and hand it on to the
// system's uiautomationcore.dll. Wine 8's lacks UiaRaiseNotificationEvent,
// so a notification is recorded with "handed-on=absent" there; on Windows the
// line names the system's result.
//
//   host-provider<TAB>window=TITLE<TAB>top-level=yes|no<TAB>result=0x...
//   notification<TAB>kind=K<TAB>processing=P<TAB>text=TEXT<TAB>activity=ID
//       <TAB>window=TITLE<TAB>handed-on=0x...|absent
//
// TITLE is the title of the window whose provider the call was given, known
// by the provider this library handed out. Never shipped.
#include <bit>
#include <cstddef>
#include <uiautomationcore.h>
#include <windows.h>

namespace {

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

HMODULE SystemLibrary() {
    static HMODULE library = [] {
        wchar_t path[MAX_PATH] = {};
        const UINT length = GetSystemDirectoryW(path, MAX_PATH);
        if (length == 0 || length + 22 >= MAX_PATH) {
            return static_cast<HMODULE>(nullptr);
        }
        lstrcatW(path, L"\\uiautomationcore.dll");
        return LoadLibraryW(path); // a full path: the system's, never this one again
    }();
    return library;
}

template <typename Function> Function SystemFunction(const char* name) {
    HMODULE library = SystemLibrary();
    return library == nullptr ? nullptr : std::bit_cast<Function>(GetProcAddress(library, name));
}

HMODULE ThisLibrary() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisLibrary), &self);
    return self;
}

// Appends one line, in UTF-8, to the record beside this library.
void Record(const wchar_t* line) {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(ThisLibrary(), path, MAX_PATH);
    if (length < 4 || length >= MAX_PATH - 16) {
        return;
    }
    lstrcpyW(path + length - 4, L"-calls.txt");
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    char bytes[4096];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line, -1, bytes, sizeof bytes - 1, nullptr, nullptr);
    if (size > 0) {
        bytes[size - 1] = '\n';
        DWORD written = 0;
        WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr);
    }
    CloseHandle(file);
}

// The providers last handed out, with the window each stands for.
struct Handed {
    IRawElementProviderSimple* provider;
    HWND window;
};
constexpr std::size_t Kept = 64;
Handed handed[Kept] = {};
std::size_t nextHanded = 0;

void Remember(IRawElementProviderSimple* provider, HWND window) {
    handed[nextHanded] = {provider, window};
    nextHanded = (nextHanded + 1) % Kept;
}

// The newest first, since a released provider's address may come again.
HWND WindowOf(IRawElementProviderSimple* provider) {
    for (std::size_t back = 1; back <= Kept; ++back) {
        const Handed& entry = handed[(nextHanded + Kept - back) % Kept];
        if (entry.provider == provider) {
            return entry.window;
        }
    }
    return nullptr;
}

void Title(HWND window, wchar_t* title, int size) {
    title[0] = L'\0';
    if (window != nullptr) {
        GetWindowTextW(window, title, size);
    }
}

} // namespace

extern "C" HRESULT WINAPI RecordHostProviderFromHwnd(HWND window,
                                                     IRawElementProviderSimple** provider) {
    const auto system = SystemFunction<HostProviderFromHwnd>("UiaHostProviderFromHwnd");
    const HRESULT result = system != nullptr ? system(window, provider) : E_NOTIMPL;
    if (SUCCEEDED(result) && provider != nullptr && *provider != nullptr) {
        Remember(*provider, window);
    }
    wchar_t title[256];
    Title(window, title, 256);
    wchar_t line[512];
    wsprintfW(line, L"host-provider\twindow=%s\ttop-level=%s\tresult=0x%08lx", title,
              GetAncestor(window, GA_ROOT) == window ? L"yes" : L"no",
              static_cast<unsigned long>(result));
    Record(line);
    return result;
}

extern "C" HRESULT WINAPI RecordNotificationEvent(IRawElementProviderSimple* provider, int kind,
                                                  int processing, BSTR text, BSTR activity) {
    const auto system = SystemFunction<RaiseNotificationEvent>("UiaRaiseNotificationEvent");
    const HRESULT result =
        system != nullptr ? system(provider, kind, processing, text, activity) : S_OK;
    wchar_t title[256];
    Title(WindowOf(provider), title, 256);
    wchar_t handedOn[16] = L"absent";
    if (system != nullptr) {
        wsprintfW(handedOn, L"0x%08lx", static_cast<unsigned long>(result));
    }
    wchar_t line[1024];
    wsprintfW(
        line,
        L"notification\tkind=%d\tprocessing=%d\ttext=%s\tactivity=%s\twindow=%s\thanded-on=%s",
        kind, processing, text != nullptr ? text : L"", activity != nullptr ? activity : L"", title,
        handedOn);
    Record(line);
    return result;
}
