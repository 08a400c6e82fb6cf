// A tick timer on a clock the test moves, with a count of the ticks it
// emitted and of its emissions, and an optional handler run on each emission.
#pragma once

#include "FakeClock.h"
#include "timer/TickTimer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace tikora::testing {

class TickTimerFixture : public ::testing::Test {
protected:
    TickTimerFixture() {
        QObject::connect(&timer, &TickTimer::Timeout, [this](std::int64_t count) {
            ticks += count;
            ++emissions;
            if (onTick) {
                onTick();
            }
        });
    }

    // Runs `step` after moving the clock on by `elapsed`; returns the ticks it emitted.
    template <typename Step> std::int64_t TicksOf(std::chrono::nanoseconds elapsed, Step step) {
        clock.Advance(elapsed);
        const std::int64_t before = ticks;
        step();
        return ticks - before;
    }

    FakeClock clock;
    TickTimer timer{clock};
    std::int64_t ticks = 0;
    int emissions = 0;
    std::function<void()> onTick;
};

} // namespace tikora::testing
