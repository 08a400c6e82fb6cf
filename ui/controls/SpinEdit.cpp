#include "ui/controls/SpinEdit.h"

#include "core/WholeNumber.h"
#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/SpinEditAccessible.h"
#include "ui/controls/SpinLineEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace tikora {
namespace {

constexpr int ButtonWidth = 15;

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent)
    , editor_(new SpinLineEdit(this))
    , up_(MakeStepButton(Qt::UpArrow, +1))
    , down_(MakeStepButton(Qt::DownArrow, -1)) {
    editor_->setObjectName(QStringLiteral("Editor"));
    up_->setObjectName(QStringLiteral("UpButton"));
    down_->setObjectName(QStringLiteral("DownButton"));
    up_->setAccessibleName(QStringLiteral("Step up"));
    down_->setAccessibleName(QStringLiteral("Step down"));
    // The line edit is a plain widget to a reader, as in Qt's own spin boxes.
    InstallAccessibleFactory<SpinLineEdit, QAccessibleWidget>();
    InstallAccessibleFactory<SpinEdit, SpinEditAccessible>();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    editor_->setFocusProxy(this);
    connect(editor_, &SpinLineEdit::StepRequested, this, &SpinEdit::StepBy);
    connect(editor_, &SpinLineEdit::FocusLeft, this, &SpinEdit::ClampTypedNumber);
    connect(editor_, &QLineEdit::textChanged, this, &SpinEdit::AnnounceValue);
    SetValue(0);
}

// QWidget's destructor deletes the editor after this object's own part is
// gone; a focused editor then reports that it lost the focus, which must not
// reach ClampTypedNumber.
SpinEdit::~SpinEdit() {
    disconnect(editor_, nullptr, this, nullptr);
}

QToolButton* SpinEdit::MakeStepButton(Qt::ArrowType arrow, int direction) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    // Qt repeats a held button as released-clicked-pressed, so "pressed" comes
    // once at the press and then after the delay and every interval.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(SpinRepeatDelayMs);
    button->setAutoRepeatInterval(SpinRepeatIntervalMs);
    connect(button, &QToolButton::pressed, this, [this, direction] {
        if (!editor_->hasFocus())
            editor_->setFocus(Qt::MouseFocusReason);
        StepBy(direction);
    });
    return button;
}

std::int32_t SpinEdit::Value() const {
    return Clamped(TypedNumber().value_or(minimum_));
}

std::optional<std::int32_t> SpinEdit::TypedNumber() const {
    return TextToWholeNumber(editor_->text().toStdString());
}

void SpinEdit::SetValue(std::int32_t value) {
    editor_->setText(QString::fromStdString(WholeNumberText(Clamped(value))));
}

// The caption's text without its closing colon names the field: "Start
// Time (mn) :" gives "Start Time (mn)".
void SpinEdit::SetCaption(QLabel* caption) {
    caption->setBuddy(this);
    QString name = caption->text().trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    setAccessibleName(name.trimmed());
}

// The value is read from the text, so every change of the text may be a
// change of the value.
void SpinEdit::AnnounceValue() {
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
}

QLineEdit* SpinEdit::Editor() const {
    return editor_;
}

QSize SpinEdit::sizeHint() const {
    const QSize edit = editor_->sizeHint();
    return {edit.width() + ButtonWidth, edit.height()};
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int buttonWidth = std::min(ButtonWidth, width() / 2);
    const int editWidth = width() - buttonWidth;
    const int upHeight = height() / 2;
    editor_->setGeometry(0, 0, editWidth, height());
    up_->setGeometry(editWidth, 0, buttonWidth, upHeight);
    down_->setGeometry(editWidth, upHeight, buttonWidth, height() - upHeight);
}

// Straight to the line edit's own handling: the application's event filters
// have seen the event already, at the field that holds the focus.
void SpinEdit::PassToEditor(QEvent* event) {
    static_cast<QObject*>(editor_)->event(event);
}

// The line edit may claim a key that is also a shortcut (Home, Ctrl+A).
bool SpinEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        PassToEditor(event);
        if (event->isAccepted())
            return true;
    }
    return QWidget::event(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    PassToEditor(event);
}

void SpinEdit::keyReleaseEvent(QKeyEvent* event) {
    PassToEditor(event);
}

// The line edit selects its text when the focus comes by Tab, and draws its
// cursor while the field has the focus.
void SpinEdit::focusInEvent(QFocusEvent* event) {
    PassToEditor(event);
    QWidget::focusInEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    PassToEditor(event);
    QWidget::focusOutEvent(event);
}

void SpinEdit::inputMethodEvent(QInputMethodEvent* event) {
    PassToEditor(event);
}

QVariant SpinEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    return editor_->inputMethodQuery(query);
}

void SpinEdit::StepBy(int direction) {
    if (!isEnabled())
        return;
    const std::int32_t typed = TypedNumber().value_or(minimum_);
    SetValue(Clamped(std::int64_t{typed} + std::int64_t{direction} * step_));
}

void SpinEdit::ClampTypedNumber() {
    const std::optional<std::int32_t> typed = TypedNumber();
    if (typed && (*typed < minimum_ || *typed > maximum_))
        SetValue(*typed);
}

std::int32_t SpinEdit::Clamped(std::int64_t value) const {
    // max before min, so that a reversed range still gives one defined answer
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(minimum_, std::min<std::int64_t>(value, maximum_)));
}

} // namespace tikora
