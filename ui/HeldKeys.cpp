#include "HeldKeys.h"

#include <QKeyEvent>

namespace tikora {

// Scan codes and Qt keys in two ranges, so that neither stands for the other.
quint64 HeldKeys::KeyOf(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) {
        return event.nativeScanCode();
    }
    return (quint64{1} << 32) | static_cast<quint32>(event.key());
}

bool HeldKeys::Press(const QKeyEvent& press) {
    const quint64 key = KeyOf(press);
    const bool held = held_.contains(key);
    held_.insert(key);
    return !held && !press.isAutoRepeat();
}

void HeldKeys::Release(const QKeyEvent& release) {
    if (!release.isAutoRepeat()) {
        held_.remove(KeyOf(release));
    }
}

} // namespace tikora
