#include "ui/controls/Button.h"

#include <QAbstractAnimation>
#include <QEvent>

namespace tikora {
namespace {

// The style makes its pulse a child of the button while it paints; the child
// is stopped once that paint is over, when it is a whole animation.
class PulseStopper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            auto* button = static_cast<QPushButton*>(watched);
            QMetaObject::invokeMethod(
                button, [button] { StopDefaultButtonPulse(*button); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void StopDefaultButtonPulse(QPushButton& button) {
    // Stopped, the animation deletes itself, and the next paint draws the
    // frame it stopped at again.
    const auto animations = button.findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly);
    for (QAbstractAnimation* animation : animations) {
        if (animation->inherits("QWindowsVistaPulse")) {
            animation->stop();
        }
    }
}

void KeepButtonsStill(QWidget& box) {
    auto* stopper = new PulseStopper(&box);
    const auto buttons = box.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        button->installEventFilter(stopper);
    }
}

Button::Button(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    // Outside a dialog QPushButton takes Enter only when auto-default.
    setAutoDefault(true);
}

void Button::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // The style starts its pulse while painting, as an animation it makes a
    // child of the button, at the frame it has just drawn.
    StopDefaultButtonPulse(*this);
}

} // namespace tikora
