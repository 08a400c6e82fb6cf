#include "ui/controls/UiAutomationNotice.h"

#include <QString>
#include <QWidget>
#include <QWindow>
#include <bit>
#include <uiautomationcore.h>
#include <windows.h>

namespace tikora {
namespace {

// UI Automation's NotificationKind_Other and
// NotificationProcessing_ImportantMostRecent (Windows 10 1709's
// UIAutomationCore.h; MinGW's headers lack them): a message of its own kind,
// spoken at once, and a newer one of the same activity replaces it.
constexpr int KindOther = 4;
constexpr int ProcessingImportantMostRecent = 1;
constexpr wchar_t Activity[] = L"Tikora.Announcement";

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

struct UiAutomation {
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;
};

// Looked up as Windows finds a program's libraries, in the program's folder
// and then the system's, never in the working folder or on PATH. A later load
// by the same name gives whichever copy was loaded first, so this one is made
// as the program starts, before Qt loads the system's for a screen reader.
UiAutomation LoadUiAutomation() {
    HMODULE module =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr,
                       LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        return {};
    }
    return {
        std::bit_cast<HostProviderFromHwnd>(GetProcAddress(module, "UiaHostProviderFromHwnd")),
        std::bit_cast<RaiseNotificationEvent>(GetProcAddress(module, "UiaRaiseNotificationEvent"))};
}

const UiAutomation uiAutomation = LoadUiAutomation();

BSTR ToBstr(const QString& text) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()),
                             static_cast<UINT>(text.size()));
}

} // namespace

void RaiseUiAutomationNotification(const QWidget& window, const QString& message) {
    if (uiAutomation.hostProviderFromHwnd == nullptr ||
        uiAutomation.raiseNotificationEvent == nullptr) {
        return;
    }
    const QWindow* shown = window.window()->windowHandle();
    if (shown == nullptr) {
        return;
    }
    // The window's own element: the provider UI Automation has for its HWND,
    // which it joins with the one Qt gives for that window.
    IRawElementProviderSimple* provider = nullptr;
    const auto hwnd = reinterpret_cast<HWND>(shown->winId());
    if (FAILED(uiAutomation.hostProviderFromHwnd(hwnd, &provider)) || provider == nullptr) {
        return;
    }
    BSTR text = ToBstr(message);
    BSTR activity = SysAllocString(Activity);
    uiAutomation.raiseNotificationEvent(provider, KindOther, ProcessingImportantMostRecent, text,
                                        activity);
    SysFreeString(activity);
    SysFreeString(text);
    provider->Release();
}

} // namespace tikora
