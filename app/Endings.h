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
// A box the window waits on is answered first, as its Esc key would.
// SIGPIPE is ignored: a standard error nobody reads any more is no reason to
// end a game.
#pragma once

class QWidget;

namespace tikora {

// Call first, before the application object: from then on, for the rest of
// the process, the signals above are held for the event loop instead of
// ending the program at once.
void HoldEndingSignals();

// Once the application object exists, before the window is built: from then
// on every ending, and one held before, answers each box that stands, the
// ones the window's creation shows among them.
void AnswerBoxesAtEveryEnding();

// Once the window is built: every ending, and one met before, closes it.
// Does what the two calls above do, if they were not made.
void CloseOnEveryEnding(QWidget& window);

} // namespace tikora
