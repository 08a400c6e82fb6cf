// A push button that Enter and Return press while it has the focus, as Space
// does; a disabled button takes neither.
//
// It is an auto-default button, so while it holds the focus it is drawn as
// the default button (isDefault() is true until the focus leaves) and Enter
// clicks it at once, on the press. Space clicks it on release, as QPushButton
// does. It does not look for a default button elsewhere in the window.
//
// It keeps the default button's look still. Qt's native Windows style
// (windowsvista) draws a focused default button with a pulse, a blend it
// redraws some thirty times a second for as long as the button holds the
// focus: a clock at rest with Start focused would spend more on it than a
// running game. The button draws the pulse's first frame, which is the
// theme's default-button look, and stops the pulse there, as the style does
// where Windows' animations inside windows are off. Every other style draws
// no pulse and is left alone, and so are the style's other animations (the
// fade as the mouse comes and goes).
#pragma once

#include <QPushButton>

namespace tikora {

// Stops the style's pulse of `button` at the frame it has just drawn.
void StopDefaultButtonPulse(QPushButton& button);

// Keeps the push buttons of `box` still in the same way, for a box whose
// buttons Qt makes itself (a message box): the pulse, started as the box's
// default button first paints, stops before its next frame.
void KeepButtonsStill(QWidget& box);

class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tikora
