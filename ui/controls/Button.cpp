#include "ui/controls/Button.h"

#include <QAbstractAnimation>

namespace tikora {

Button::Button(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    // Outside a dialog QPushButton takes Enter only when auto-default.
    setAutoDefault(true);
}

void Button::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // The style starts its pulse while painting, as an animation it makes a
    // child of the button, at the frame it has just drawn. Stopped, the
    // animation deletes itself, and the next paint draws that frame again.
    const auto animations = findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly);
    for (QAbstractAnimation* animation : animations) {
        if (animation->inherits("QWindowsVistaPulse")) {
            animation->stop();
        }
    }
}

} // namespace tikora
