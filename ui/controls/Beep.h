// The one sound of the window: a refused key.
//
// Beep() rings the platform's bell and counts the call, so that tests can
// tell a refused key from an accepted one. It does not throttle or queue.
#pragma once

namespace tikora {

void Beep();
// How many times Beep() has run since the program started.
int BeepCount();

} // namespace tikora
