// Which key presses count as a typed character that hands the move over.
//
// The window sees every key press before the focused control does and
// switches the clocks for each one that produces a character; the control
// then handles the key as usual. Tab moves the focus, Enter on a focused push
// button presses it, Alt combinations are commands (save AltGr, which Windows
// reports as Ctrl+Alt), and keys that produce no character (arrows, function
// keys, Shift, a dead key that starts a sequence) are not typing. Whether a
// press is a new one or a held key's repeat is HeldKeys' business.
//
// A character composed of several keys or by an input method comes as one
// commit (InputMethods.h), and counts as one character typed; the text an
// input method still shows as pre-edit is no character yet.
#pragma once

class QInputMethodEvent;
class QKeyEvent;

namespace tikora {

bool KeySwitches(const QKeyEvent& event, bool pushButtonHasFocus);
bool CommitSwitches(const QInputMethodEvent& event);

} // namespace tikora
