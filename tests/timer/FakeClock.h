// A monotonic clock that moves only when a test says so.
#pragma once

#include "timer/MonotonicClock.h"

#include <chrono>

namespace tikora::testing {

class FakeClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds Now() const override { return now_; }
    void Advance(std::chrono::nanoseconds by) { now_ += by; }

private:
    // Not zero, so nothing relies on the clock's origin.
    std::chrono::nanoseconds now_{std::chrono::hours{1000}};
};

} // namespace tikora::testing
