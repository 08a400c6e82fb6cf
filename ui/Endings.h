// The ways the clock can end other than by a close of its window, each made
// to close the window as that close does, so that whatever ends the clock,
// the time control is saved first:
// - SIGTERM (a shutdown), SIGHUP (its terminal closed) and SIGINT (Ctrl+C),
//   unless the clock was started with them ignored (nohup);
// - the end of the Windows session (a log-off or shutdown);
// - its window destroyed by another program (X11), which leaves a window
//   that Qt still counts as open.
// A box the window waits on is answered first, as its Esc key would.
#pragma once

class QWidget;

namespace tikora {

// Call once, with the program's main window.
void CloseOnEveryEnding(QWidget& window);

} // namespace tikora
