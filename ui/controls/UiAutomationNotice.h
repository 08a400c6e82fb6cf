// Says an announcement to Windows screen readers (NVDA, Narrator) as a UI
// Automation notification event of the window, the event they speak for a
// message that is not the focused control's: Qt's own bridge to UI
// Automation passes on none of the notifications the announcer shows.
//
// Windows only; elsewhere it does nothing, and the notification the announcer
// shows is what the screen reader hears. On a Windows without the event
// (before Windows 10 1709, or Wine 8) it does nothing either.
#pragma once

#include <QtGlobal>

class QString;
class QWidget;

namespace tikora {

#ifdef Q_OS_WIN
// Raised for the top-level window of `window`, once it is shown.
void RaiseUiAutomationNotification(const QWidget& window, const QString& message);
#else
inline void RaiseUiAutomationNotification(const QWidget&, const QString&) {}
#endif

} // namespace tikora
