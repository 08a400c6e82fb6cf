// A spin field: a whole number held as text, with a minimum, a maximum and a
// step, and two small step buttons (up above down) at its right edge.
//
// Value() is the value as the field's range allows it: the text read as a
// whole number and clamped into the range, exactly as leaving the field
// would rewrite it, or the minimum when the text is no whole number. It
// leaves the text as typed, so a reader in the middle of the typing changes
// nothing the player sees. SetValue() and stepping (the buttons, the Up and
// Down keys) clamp into the range and write plain decimal; a step starts
// from the number as typed. When the focus moves to another control, a
// number outside the range is rewritten clamped; any other text is left as
// typed. Which keys
// may be typed is SpinLineEdit's business. A disabled field takes neither
// typing nor steps.
//
// Focus: as in Qt's own spin boxes, the field itself takes the focus and the
// inner line edit's focus proxy is the field, so the field acts as one
// control: QApplication::focusWidget() gives the SpinEdit, hasFocus() holds
// for both, and the field hands its keys, input-method and focus events to
// the line edit, which edits, selects and draws its cursor as usual.
//
// Accessibility: the field, which takes the focus, is a spin button to
// assistive technology, named by its caption, with its value and range and
// the line edit's text; the line edit is no text object of its own, so a
// screen reader hears no selection of it. The step buttons are named "Step
// up" and "Step down".
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace tikora {

class SpinLineEdit;

inline constexpr int SpinRepeatDelayMs = 400;
inline constexpr int SpinRepeatIntervalMs = 100;

class SpinEdit : public QWidget {
    Q_OBJECT

public:
    // Range 0 to 100, step 1, text "0".
    explicit SpinEdit(QWidget* parent = nullptr);
    ~SpinEdit() override;

    // Changing the range leaves the text as it is.
    void SetMinimum(std::int32_t minimum) { minimum_ = minimum; }
    void SetMaximum(std::int32_t maximum) { maximum_ = maximum; }
    void SetStep(std::int32_t step) { step_ = step; }
    std::int32_t Minimum() const { return minimum_; }
    std::int32_t Maximum() const { return maximum_; }
    std::int32_t Step() const { return step_; }

    std::int32_t Value() const;
    void SetValue(std::int32_t value);

    // The label that captions the field: it becomes the field's buddy, and
    // its text the field's accessible name.
    void SetCaption(QLabel* caption);

    QLineEdit* Editor() const;
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    QSize sizeHint() const override;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QToolButton* MakeStepButton(Qt::ArrowType arrow, int direction);
    void PassToEditor(QEvent* event);
    void StepBy(int direction);
    void ClampTypedNumber();
    std::optional<std::int32_t> TypedNumber() const;
    void AnnounceValue();
    std::int32_t Clamped(std::int64_t value) const;

    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = 100;
    std::int32_t step_ = 1;
    SpinLineEdit* editor_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace tikora
