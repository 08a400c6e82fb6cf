// Which key presses count as a typed character that hands the move over.
//
// The window sees every key press before the focused control does and
// switches the clocks for each one that produces a character; the control
// then handles the key as usual. Tab moves the focus, Enter on a focused push
// button presses it, Alt combinations are commands (save AltGr, which Windows
// reports as Ctrl+Alt), and keys that produce no character (arrows, function
// keys, Shift) are not typing.
#pragma once

class QKeyEvent;

namespace tikora {

bool KeySwitches(const QKeyEvent& event, bool pushButtonHasFocus);

} // namespace tikora
