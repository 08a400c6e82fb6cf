// A tick timer on a clock the test moves, with a count of what it emitted
// and an optional handler run on each tick.
#pragma once

#include "FakeClock.h"
#include "timer/TickTimer.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace tikora::testing {

class TickTimerFixture : public ::testing::Test {
protected:
    TickTimerFixture() {
        QObject::connect(&timer, &TickTimer::Timeout, [this] {
            ++ticks;
            if (onTick) {
                onTick();
            }
        });
    }

    // Runs `step` after moving the clock on by `elapsed`; returns the ticks it emitted.
    template <typename Step> int TicksOf(std::chrono::nanoseconds elapsed, Step step) {
        clock.Advance(elapsed);
        const int before = ticks;
        step();
        return ticks - before;
    }

    FakeClock clock;
    TickTimer timer{clock};
    int ticks = 0;
    std::function<void()> onTick;
};

} // namespace tikora::testing
