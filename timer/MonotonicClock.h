// The time source of the tick schedule: a clock that only ever moves forward,
// is never set by the user or by NTP, and counts only the time the machine is
// awake, so a game left running through a suspend or a hibernation charges
// neither player for it. Tests put a clock of their own in its place to
// drive time by hand.
#pragma once

#include <chrono>

namespace tikora {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Time since an arbitrary fixed origin; never decreases.
    virtual std::chrono::nanoseconds Now() const = 0;
};

// The one clock the program's ticks run on, the system's own (one source
// file per system): on Linux CLOCK_MONOTONIC, on Windows the unbiased
// interrupt time.
const MonotonicClock& SystemClock();

// The name of the system function the system clock reads.
const char* SystemClockSource();

} // namespace tikora
