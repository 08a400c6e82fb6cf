// CLOCK_MONOTONIC, which stands still while Linux is suspended (as
// CLOCK_BOOTTIME would not), and which NTP only slews, never steps.
#include "timer/MonotonicClock.h"

#include <time.h>

namespace tikora {
namespace {

class PosixMonotonicClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds Now() const override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
    }
};

} // namespace

const MonotonicClock& SystemClock() {
    static const PosixMonotonicClock clock;
    return clock;
}

const char* SystemClockSource() {
    return "CLOCK_MONOTONIC";
}

} // namespace tikora
