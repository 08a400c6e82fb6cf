// The text part of a SpinEdit: a line edit that lets only number-like
// characters be typed.
//
// Digits, "+", "-", "." and "," (and the locale's decimal point) and control
// characters other than Enter go in; any other character, Enter included, is
// refused with Beep(). Keys that produce no character, Alt combinations among
// them, keep their line-edit meaning but type nothing; Up and Down ask the
// owner to step. Text committed by an input method or composed (a dead key
// with a letter, a Compose sequence) goes in when each of its characters
// could be typed here, and is refused whole with Beep() otherwise; the
// pre-edit text still being composed is shown as usual, and input methods are
// told that the field takes numbers. Pasted or dropped text is not filtered.
// Every key that
// produces a character is accepted here, so it does not travel on to the
// parent widgets. It knows nothing of ranges: stepping and the rewrite on
// leaving are the owner's, told by signals.
#pragma once

#include <QLineEdit>

namespace tikora {

enum class SpinKey {
    StepUp,
    StepDown,
    NoCharacter, // arrows, Home, End, function keys, Alt combinations
    Accepted,
    Refused,
};

SpinKey ClassifySpinKey(const QKeyEvent& event);

class SpinLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SpinLineEdit(QWidget* parent = nullptr);

signals:
    void StepRequested(int direction); // +1 up, -1 down
    // The focus moved to another control; not sent when only the window lost
    // the activation or a popup (the context menu) opened.
    void FocusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PassWithoutText(QKeyEvent* event);
};

} // namespace tikora
