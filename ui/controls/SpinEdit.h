// A spin field: Qt's spin box holding a whole number as text, with a
// minimum, a maximum and a step, and the style's two step buttons.
//
// Value() is the value as the field's range allows it: the text read as a
// whole number (TextToWholeNumber, so "$1E", "+25" and " 7" count) and
// clamped into the range, or the minimum when the text is no whole number.
// Reading leaves the text as typed, so a reader in the middle of the typing
// changes nothing the player sees. SetValue() and stepping (the buttons, the
// Up and Down keys) clamp into the range and write plain decimal; a step
// starts from the number as typed. When the focus moves to another control,
// a number outside the range is rewritten clamped; any other text ("007",
// "abc") is left as typed, and losing the focus only to another window or to
// a popup rewrites nothing. A disabled field takes neither typing nor steps;
// PageUp, PageDown and the mouse wheel do not step. The context menu is the
// line edit's own.
//
// Typing takes digits, "+", "-", "." and "," (and the locale's decimal
// point) and control characters other than Enter; any other character, Enter
// included, is refused with Beep() and goes no further, to no default
// button. Alt combinations type nothing. Text an input method commits goes
// in whole when each of its characters could be typed, and is refused whole
// with Beep() otherwise; its pre-edit text shows as usual. Pasted or dropped
// text is not filtered. A held step button steps once at the press, again
// after 400 ms and then every 100 ms.
//
// As in every Qt spin box the field takes the focus and its line edit's
// focus proxy is the field, so the field acts as one control.
//
// Accessibility: a spin button named by its caption, with its value and
// range and its text (SpinEditAccessible).
#pragma once

#include <QSpinBox>
#include <cstdint>

class QLabel;

namespace tikora {

inline constexpr int SpinRepeatDelayMs = 400;
inline constexpr int SpinRepeatIntervalMs = 100;

class SpinEdit : public QSpinBox {
    Q_OBJECT

public:
    // Range 0 to 100, step 1, text "0".
    explicit SpinEdit(QWidget* parent = nullptr);

    // Changing the range leaves the text as it is.
    void SetMinimum(std::int32_t minimum);
    void SetMaximum(std::int32_t maximum);
    void SetStep(std::int32_t step) { setSingleStep(step); }
    std::int32_t Minimum() const { return minimum(); }
    std::int32_t Maximum() const { return maximum(); }
    std::int32_t Step() const { return singleStep(); }

    std::int32_t Value() const;
    void SetValue(std::int32_t value);

    // The label that captions the field: it becomes the field's buddy, and
    // its text the field's accessible name.
    void SetCaption(QLabel* caption);

    QLineEdit* Editor() const { return lineEdit(); }

    void stepBy(int steps) override;

protected:
    QValidator::State validate(QString& input, int& position) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    StepEnabled stepEnabled() const override;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetRangeKeepingTheText(std::int32_t minimum, std::int32_t maximum);
    void AnnounceValue(int value);
    void TakeInputMethod(QInputMethodEvent* event);
    void PassWithoutText(QKeyEvent* event);
    bool OutsideTheRange(const QString& text) const;
    std::int32_t Clamped(std::int64_t value) const;

    // While set, Qt's rewriting of the text brings a number outside the
    // range into it; otherwise Qt leaves the text as typed.
    bool settling_ = false;
    // While set, Qt itself tells readers of the value.
    bool valueToldByQt_ = false;
};

} // namespace tikora
