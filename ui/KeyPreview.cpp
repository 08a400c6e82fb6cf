#include "KeyPreview.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace tikora {
namespace {

bool IsCtrlLetter(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::ControlModifier) && event.key() >= Qt::Key_A &&
           event.key() <= Qt::Key_Z;
}

bool TypesPrintableText(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint();
}

// Printable text, or a control character the keyboard itself types.
bool ProducesCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        return true;
    default:
        break;
    }
    return IsCtrlLetter(event) || TypesPrintableText(event);
}

// X11 reports AltGr without the Alt modifier; Windows reports it as Ctrl+Alt,
// which also types the AltGr character there, so on Windows Ctrl+Alt with
// printable text is typing. Any other Alt combination is a command, as
// Ctrl+Alt with a digit is on X11, which reports the digit as its text.
bool IsAltGrCharacter(const QKeyEvent& event) {
#ifdef Q_OS_WIN
    return event.modifiers().testFlag(Qt::ControlModifier) && TypesPrintableText(event);
#else
    Q_UNUSED(event);
    return false;
#endif
}

} // namespace

bool KeySwitches(const QKeyEvent& event, bool pushButtonHasFocus) {
    if (event.modifiers().testFlag(Qt::AltModifier)) {
        return IsAltGrCharacter(event);
    }
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !pushButtonHasFocus;
    default:
        return ProducesCharacter(event);
    }
}

bool CommitSwitches(const QInputMethodEvent& event) {
    return !event.commitString().isEmpty();
}

} // namespace tikora
