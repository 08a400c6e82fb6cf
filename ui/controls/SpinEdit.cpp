#include "ui/controls/SpinEdit.h"

#include "core/WholeNumber.h"
#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/Beep.h"
#include "ui/controls/SpinEditAccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <algorithm>

namespace tikora {
namespace {

// The application's style, but for how fast a held step button repeats.
class SpinRepeatStyle : public QProxyStyle {
public:
    SpinRepeatStyle()
        : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold) {
            return SpinRepeatDelayMs;
        }
        if (hint == SH_SpinBox_ClickAutoRepeatRate) {
            return SpinRepeatIntervalMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

enum class SpinKey {
    StepUp,
    StepDown,
    NoStep,      // PageUp and PageDown, which Qt would take as ten steps
    NoCharacter, // arrows, Home, End, function keys, Alt combinations
    Accepted,
    Refused,
};

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsControlCharacter(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool IsNumberCharacter(QChar c) {
    return c.isDigit() || c == u'+' || c == u'-' || c == u'.' || c == u',' ||
           QLocale().decimalPoint() == QString(c);
}

// Whether every character of a commit could have been typed as a key.
bool TakesCommit(const QString& text) {
    return std::all_of(text.begin(), text.end(), IsNumberCharacter);
}

SpinKey ClassifySpinKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
        return SpinKey::StepUp;
    case Qt::Key_Down:
        return SpinKey::StepDown;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return SpinKey::NoStep;
    default:
        break;
    }
    if (event.text().isEmpty()) {
        return SpinKey::NoCharacter;
    }
    if (IsEnter(event.key())) {
        return SpinKey::Refused;
    }
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Ctrl with Alt is AltGr on some platforms and types an ordinary character.
    if (mods == Qt::AltModifier) {
        return SpinKey::NoCharacter;
    }
    if (mods == Qt::ControlModifier) {
        return SpinKey::Accepted; // a control character
    }
    const QChar first = event.text().front();
    if (IsControlCharacter(first) || IsNumberCharacter(first)) {
        return SpinKey::Accepted;
    }
    return SpinKey::Refused;
}

// The line edit inside a field is a plain widget to a reader: the field
// reads its text, and its selection is no news of its own.
QAccessibleInterface* InnerEditAccessible(const QString& key, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (key != QLatin1String("QLineEdit") || edit == nullptr ||
        qobject_cast<SpinEdit*>(edit->parent()) == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(edit);
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QSpinBox(parent) {
    InstallAccessibleFactory<SpinEdit, SpinEditAccessible>();
    InstallFactoryOnce<InnerEditAccessible>();
    auto* style = new SpinRepeatStyle;
    style->setParent(this);
    setStyle(style);
    setFocusPolicy(Qt::StrongFocus); // the wheel neither steps nor focuses
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setRange(0, 100);
    SetValue(0);
    connect(this, &QSpinBox::valueChanged, this, &SpinEdit::AnnounceValue);
}

// Qt tells readers of a step by a pressed button, but not of one by a key,
// a held button or typing.
void SpinEdit::AnnounceValue(int value) {
    if (valueToldByQt_) {
        return;
    }
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}

void SpinEdit::mousePressEvent(QMouseEvent* event) {
    const QScopedValueRollback toldByQt(valueToldByQt_, true);
    QSpinBox::mousePressEvent(event);
}

void SpinEdit::SetMinimum(std::int32_t minimum) {
    SetRangeKeepingTheText(minimum, std::max(minimum, maximum()));
}

void SpinEdit::SetMaximum(std::int32_t maximum) {
    SetRangeKeepingTheText(std::min(minimum(), maximum), maximum);
}

// Qt settles the value it last read into the new range, and may write it;
// the text as typed, read afresh, gives the value in the new range.
void SpinEdit::SetRangeKeepingTheText(std::int32_t minimum, std::int32_t maximum) {
    const QString typed = lineEdit()->text();
    setRange(minimum, maximum);
    lineEdit()->setText(typed);
    setValue(valueFromText(typed));
}

std::int32_t SpinEdit::Value() const {
    return valueFromText(lineEdit()->text());
}

void SpinEdit::SetValue(std::int32_t value) {
    lineEdit()->setText(QString::fromStdString(WholeNumberText(Clamped(value))));
}

// The caption's text without its closing colon names the field: "Start
// Time (mn) :" gives "Start Time (mn)".
void SpinEdit::SetCaption(QLabel* caption) {
    caption->setBuddy(this);
    QString name = caption->text().trimmed();
    if (name.endsWith(u':')) {
        name.chop(1);
    }
    setAccessibleName(name.trimmed());
}

// From the number as typed, not from the value Qt last read.
void SpinEdit::stepBy(int steps) {
    if (!isEnabled()) {
        return;
    }
    const std::int32_t typed =
        TextToWholeNumber(lineEdit()->text().toStdString()).value_or(minimum());
    SetValue(Clamped(std::int64_t{typed} + std::int64_t{steps} * singleStep()));
}

// Any text may stand in the field: typing is filtered by key, and pasted
// text is not filtered at all.
QValidator::State SpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString& text) const {
    return Clamped(TextToWholeNumber(text.toStdString()).value_or(minimum()));
}

// Qt writes the value back into the text whenever it settles it (leaving
// the field, showing it, a new range): a text that already reads as that
// value stays as typed, unless the field is being left and the text is a
// number outside the range.
QString SpinEdit::textFromValue(int value) const {
    const QString typed = lineEdit()->text();
    if (valueFromText(typed) == value && !(settling_ && OutsideTheRange(typed))) {
        return typed;
    }
    return QString::fromStdString(WholeNumberText(value));
}

// A step always lands in the range, so both ways are open, even at an end.
QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    if (isReadOnly() || !isEnabled()) {
        return StepNone;
    }
    return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::event(QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        TakeInputMethod(static_cast<QInputMethodEvent*>(event));
        return true;
    }
    return QSpinBox::event(event);
}

void SpinEdit::TakeInputMethod(QInputMethodEvent* event) {
    if (TakesCommit(event->commitString())) {
        QSpinBox::event(event);
        return;
    }
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QSpinBox::event(&preeditOnly);
    event->accept();
    Beep();
}

// Every key that produces a character is accepted here, so it does not
// travel on to the parent widgets (Qt passes Enter on to the default button).
void SpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (ClassifySpinKey(*event)) {
    case SpinKey::StepUp:
        event->accept();
        stepBy(+1);
        return;
    case SpinKey::StepDown:
        event->accept();
        stepBy(-1);
        return;
    case SpinKey::NoStep:
        event->ignore();
        return;
    case SpinKey::NoCharacter:
        PassWithoutText(event);
        return;
    case SpinKey::Accepted:
        QSpinBox::keyPressEvent(event);
        event->accept();
        return;
    case SpinKey::Refused:
        event->accept();
        Beep();
        return;
    }
}

// An Alt combination types nothing, but may still be an editing shortcut.
void SpinEdit::PassWithoutText(QKeyEvent* event) {
    if (event->text().isEmpty()) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    QKeyEvent stripped(event->type(), event->key(), event->modifiers(), QString(),
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QSpinBox::keyPressEvent(&stripped);
    event->setAccepted(stripped.isAccepted());
}

// Only a move of the focus to another control is leaving the field.
void SpinEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const QScopedValueRollback settling(settling_, reason != Qt::ActiveWindowFocusReason &&
                                                       reason != Qt::PopupFocusReason);
    QSpinBox::focusOutEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

// The line edit's menu, opened as the line edit opens it: Qt's spin box adds
// steps to it and runs it in an event loop of its own.
void SpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = lineEdit()->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool SpinEdit::OutsideTheRange(const QString& text) const {
    const std::optional<std::int32_t> typed = TextToWholeNumber(text.toStdString());
    return typed && (*typed < minimum() || *typed > maximum());
}

std::int32_t SpinEdit::Clamped(std::int64_t value) const {
    // max before min, so that a reversed range still gives one defined answer
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(minimum(), std::min<std::int64_t>(value, maximum())));
}

} // namespace tikora
