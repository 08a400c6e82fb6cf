#include "DetectableAutoRepeat.h"

#include <QGuiApplication>

// After Qt's headers: Xlib defines names (Bool, None, KeyPress) that Qt uses.
#include <X11/XKBlib.h>

namespace tikora {

// The flag belongs to the client's connection, so it is set on the one Qt
// reads its key events from. Not on X11 (Wayland, the offscreen platform),
// Qt gives no X11 interface and nothing is asked.
bool RequestDetectableAutoRepeat() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return false;
    }
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(x11->display(), True, &supported) == True &&
           supported == True;
}

} // namespace tikora
