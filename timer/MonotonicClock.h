// The time source of the tick schedule: a clock that only ever moves forward.
//
// SteadyClock reads std::chrono::steady_clock (CLOCK_MONOTONIC on Linux),
// which does not count a machine's suspend and is never set by the user or
// NTP. Tests put a clock of their own in its place to drive time by hand.
#pragma once

#include <chrono>

namespace tikora {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Time since an arbitrary fixed origin; never decreases.
    virtual std::chrono::nanoseconds Now() const = 0;
};

class SteadyClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds Now() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

// The one steady clock the program's ticks run on.
inline const MonotonicClock& SystemClock() {
    static const SteadyClock clock;
    return clock;
}

} // namespace tikora
