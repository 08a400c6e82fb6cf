/*
 * Sorts each key press with ClassifySpinKey() and then steps, edits, or refuses it with a beep.
 * Text from an input method does not come as key presses, so inputMethodEvent() applies the same
 * number-character test to it separately. Steps and the loss of focus are only signalled, leaving
 * the owner to act on them.
 */
#include "ui/controls/SpinLineEdit.h"

#include "ui/controls/Beep.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <algorithm>

namespace tikora {
namespace {

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsControlCharacter(QChar c) {
    // Backspace (0x08) and Delete (0x7f) can arrive carrying such a character as text, and must
    // pass for editing to work.
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool IsNumberCharacter(QChar c) {
    return c.isDigit() || c == u'+' || c == u'-' || c == u'.' || c == u',' ||
           QLocale().decimalPoint() == QString(c);
}

// Whether every character of a commit could have been typed as a key.
bool TakesCommit(const QString& text) {
    // True for an empty commit, so an event that only updates the pre-edit text passes unchanged.
    return std::all_of(text.begin(), text.end(), IsNumberCharacter);
}

} // namespace

SpinKey ClassifySpinKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Up)
        return SpinKey::StepUp;
    if (event.key() == Qt::Key_Down)
        return SpinKey::StepDown;
    if (event.text().isEmpty())
        return SpinKey::NoCharacter;
    // Must come before the control character test below, which would accept Enter's "\r" (0x0d).
    if (IsEnter(event.key()))
        return SpinKey::Refused;
    // Shift and the keypad flag are dropped, so they do not affect the comparisons below.
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Ctrl with Alt is AltGr on some platforms and types an ordinary character.
    if (mods == Qt::AltModifier)
        return SpinKey::NoCharacter;
    if (mods == Qt::ControlModifier)
        return SpinKey::Accepted; // a control character
    const QChar first = event.text().front();
    if (IsControlCharacter(first) || IsNumberCharacter(first))
        return SpinKey::Accepted;
    return SpinKey::Refused;
}

SpinLineEdit::SpinLineEdit(QWidget* parent)
    : QLineEdit(parent) {
    // Only a hint to the input method, so commits are still checked.
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

void SpinLineEdit::PassWithoutText(QKeyEvent* event) {
    if (event->text().isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // An Alt combination types nothing, but may still be an editing shortcut.
    QKeyEvent stripped(event->type(), event->key(), event->modifiers(), QString(),
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&stripped);
    // The line edit answered on the copy; carrying its answer back lets a key it ignored travel on
    // to the parent.
    event->setAccepted(stripped.isAccepted());
}

void SpinLineEdit::keyPressEvent(QKeyEvent* event) {
    switch (ClassifySpinKey(*event)) {
    case SpinKey::StepUp:
        event->accept();
        emit StepRequested(+1);
        return;
    case SpinKey::StepDown:
        event->accept();
        emit StepRequested(-1);
        return;
    case SpinKey::NoCharacter:
        PassWithoutText(event);
        return;
    case SpinKey::Accepted:
        QLineEdit::keyPressEvent(event);
        // Set after the base call, which may have ignored the key.
        event->accept();
        return;
    case SpinKey::Refused:
        event->accept();
        Beep();
        return;
    }
}

void SpinLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (TakesCommit(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Built without the commit string: "12a" is dropped whole while the composition display stays
    // up to date.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    event->accept();
    Beep();
}

void SpinLineEdit::focusOutEvent(QFocusEvent* event) {
    // The base goes first, so that FocusLeft's receivers run after the line edit's own focus
    // handling.
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit FocusLeft();
}

} // namespace tikora
