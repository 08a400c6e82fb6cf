// The ways the clock can end other than by a close of its window, each made
// to close the window as that close does, so that whatever ends the clock,
// the time control is saved first:
// - SIGTERM (a shutdown), SIGHUP (its terminal closed), SIGINT (Ctrl+C), and
//   SIGUSR1, SIGUSR2 and SIGALRM, which would end it as well, unless the
//   clock was started with them ignored (nohup); a second one while the
//   first is met changes nothing;
// - the end of the Windows session (a log-off or shutdown);
// - its window destroyed by another program (X11), which leaves a window
//   that Qt still counts as open;
// - the X server gone, on which Qt ends the program with exit().
// A box that stands is answered first, as its Esc key would.
// SIGPIPE is ignored: a standard error nobody reads any more is no reason to
// end a game.
#pragma once

class QWidget;

namespace tikora {

// Call first, before the application object: from then on, for the rest of
// the process, the signals above are held for the event loop instead of
// ending the program at once.
void HoldEndingSignals();

// Once the window is built: every ending, and one held before, closes it,
// and the program with it, even before the window is first shown. Holds the
// signals, if HoldEndingSignals was not called.
void CloseOnEveryEnding(QWidget& window);

} // namespace tikora
