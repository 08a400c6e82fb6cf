#include "timer/TickTimer.h"

#include "TickTimerFixture.h"

#include <gtest/gtest.h>
#include <random>

namespace tikora {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using testing::FakeClock;

class TickTimerTest : public testing::TickTimerFixture {
protected:
    // Moves the clock on and runs what the wake-up runs; returns the ticks it emitted.
    std::int64_t WakeAfter(nanoseconds elapsed) {
        return TicksOf(elapsed, [this] { timer.DeliverDueTicks(); });
    }
};

TEST_F(TickTimerTest, StartsDisabledAt100Milliseconds) {
    EXPECT_FALSE(timer.IsEnabled());
    EXPECT_EQ(timer.Interval(), 100ms);
    EXPECT_FALSE(timer.ArmedDelay());
    EXPECT_EQ(WakeAfter(10s), 0);
}

TEST_F(TickTimerTest, EnablingArmsAFullInterval) {
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.IsEnabled());
    EXPECT_EQ(timer.ArmedDelay(), 100ms);
    EXPECT_EQ(WakeAfter(100ms), 1);
    EXPECT_EQ(timer.ArmedDelay(), 100ms);
}

TEST_F(TickTimerTest, StallDeliversEveryMissedTickAndKeepsPhase) {
    timer.SetEnabled(true);
    EXPECT_EQ(WakeAfter(350ms), 3);
    EXPECT_EQ(timer.ArmedDelay(), 50ms);
    EXPECT_EQ(WakeAfter(50ms), 1);
    EXPECT_EQ(timer.ArmedDelay(), 100ms);
}

// A wake-up before the tick is due delivers nothing and re-arms for the rest,
// rounded up to the wake-up timer's whole milliseconds, never down.
TEST_F(TickTimerTest, NeverDeliversEarly) {
    struct Case {
        nanoseconds early;
        milliseconds rearm;
    };
    for (const Case c : {Case{1ns, 1ms}, Case{999'999ns, 1ms}, Case{1ms, 1ms},
                         Case{40'500'000ns, 41ms}, Case{99'999'999ns, 100ms}}) {
        SCOPED_TRACE(c.early.count());
        timer.SetEnabled(true);
        EXPECT_EQ(WakeAfter(100ms - c.early), 0);
        EXPECT_EQ(timer.ArmedDelay(), c.rearm);
        EXPECT_EQ(timer.TimeToNextTick(), c.early);
        EXPECT_EQ(WakeAfter(c.early), 1);
        timer.SetEnabled(false);
    }
}

TEST_F(TickTimerTest, ReEnablingStartsAFreshSchedule) {
    timer.SetEnabled(true);
    EXPECT_EQ(WakeAfter(250ms), 2);
    clock.Advance(20ms);
    timer.SetEnabled(false);
    clock.Advance(60ms);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.ArmedDelay(), 100ms);
    EXPECT_EQ(WakeAfter(100ms - 1ns), 0);
    EXPECT_EQ(WakeAfter(1ns), 1);
}

TEST_F(TickTimerTest, EnablingWhileOnChangesNothing) {
    timer.SetEnabled(true);
    clock.Advance(60ms);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.ArmedDelay(), 100ms); // still the one armed at the start
    EXPECT_EQ(WakeAfter(40ms), 1);
}

TEST_F(TickTimerTest, DisablingDropsTheDueTicksAndDisarms) {
    timer.SetEnabled(true);
    clock.Advance(350ms);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.ArmedDelay());
    EXPECT_EQ(WakeAfter(0ns), 0);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.IsEnabled());
    EXPECT_EQ(WakeAfter(1s), 0);
}

TEST_F(TickTimerTest, HandlerThatDisablesLeavesItOff) {
    timer.SetEnabled(true);
    onTick = [this] { timer.SetEnabled(false); };
    EXPECT_EQ(WakeAfter(550ms), 5);
    EXPECT_FALSE(timer.ArmedDelay());
    EXPECT_EQ(WakeAfter(1s), 0);
}

TEST_F(TickTimerTest, HandlerThatRestartsDropsTheOldSchedule) {
    timer.SetEnabled(true);
    onTick = [this] {
        timer.SetEnabled(false);
        timer.SetEnabled(true);
    };
    EXPECT_EQ(WakeAfter(550ms), 5);
    onTick = nullptr;
    EXPECT_EQ(timer.ArmedDelay(), 100ms);
    EXPECT_EQ(WakeAfter(100ms - 1ns), 0);
    EXPECT_EQ(WakeAfter(1ns), 1);
}

// A handler that catches up inside its own emission, as one handling a user
// event does, gets only the ticks due since; each tick is delivered once.
TEST_F(TickTimerTest, NestedWakeUpDeliversEachTickOnce) {
    timer.SetEnabled(true);
    onTick = [this] {
        if (emissions == 1) {
            clock.Advance(200ms);
            timer.DeliverDueTicks();
        }
    };
    EXPECT_EQ(WakeAfter(350ms), 5);
    EXPECT_EQ(emissions, 2);
    EXPECT_EQ(timer.DeliveredTicks(), 5);
    EXPECT_EQ(WakeAfter(50ms), 1);
}

// A stall of any length, from a second to a year, is charged in full, in one
// emission, with the phase kept.
TEST_F(TickTimerTest, StallOfAnyLengthIsChargedInFullAtOnce) {
    struct Case {
        nanoseconds stall;
        std::int64_t delivered;
        milliseconds rearm;
    };
    for (const Case c : {Case{1s, 10, 100ms}, Case{10s, 100, 100ms}, Case{10'030ms, 100, 70ms},
                         Case{20s, 200, 100ms}, Case{120'050ms, 1200, 50ms},
                         Case{24h, 864'000, 100ms}, Case{24h * 365 + 1ns, 315'360'000, 100ms}}) {
        SCOPED_TRACE(c.stall.count());
        timer.SetEnabled(true);
        emissions = 0;
        EXPECT_EQ(WakeAfter(c.stall), c.delivered);
        EXPECT_EQ(emissions, 1);
        EXPECT_EQ(timer.DeliveredTicks(), c.delivered);
        EXPECT_EQ(timer.ArmedDelay(), c.rearm);
        EXPECT_EQ(WakeAfter(c.rearm), 1);
        timer.SetEnabled(false);
    }
}

TEST_F(TickTimerTest, ChangingTheIntervalWhileOnStartsAFreshSchedule) {
    timer.SetEnabled(true);
    clock.Advance(70ms);
    timer.SetInterval(250ms);
    EXPECT_EQ(timer.Interval(), 250ms);
    EXPECT_EQ(timer.ArmedDelay(), 250ms);
    EXPECT_EQ(WakeAfter(249ms), 0);
    EXPECT_EQ(WakeAfter(1ms), 1);
}

TEST_F(TickTimerTest, IntervalUnderOneMillisecondIsOneMillisecond) {
    timer.SetInterval(0ms);
    EXPECT_EQ(timer.Interval(), 1ms);
    timer.SetEnabled(true);
    EXPECT_EQ(WakeAfter(5ms), 5);
}

// Over many wake-ups at random times, the ticks counted always equal the
// whole intervals elapsed, and the wake-up is armed no earlier than the next
// tick is due and less than a millisecond after.
class TickTimerRandomWakeTest : public TickTimerTest,
                                public ::testing::WithParamInterface<milliseconds> {};

TEST_P(TickTimerRandomWakeTest, CountEqualsWholeIntervalsElapsed) {
    const milliseconds interval = GetParam();
    timer.SetInterval(interval);
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<std::int64_t> gap(0, nanoseconds{interval * 7}.count());
    timer.SetEnabled(true);
    nanoseconds elapsed{0};
    for (int wake = 0; wake < 5000; ++wake) {
        const nanoseconds step{gap(random)};
        elapsed += step;
        const int emitted = emissions;
        const std::int64_t delivered = WakeAfter(step);
        ASSERT_EQ(ticks, elapsed / interval) << "wake " << wake;
        ASSERT_EQ(emissions - emitted, delivered > 0 ? 1 : 0) << "wake " << wake;
        const nanoseconds untilDue = timer.TimeToNextTick();
        ASSERT_GT(untilDue, 0ns);
        ASSERT_GE(*timer.ArmedDelay(), untilDue);
        ASSERT_LT(*timer.ArmedDelay(), untilDue + 1ms);
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, TickTimerRandomWakeTest,
                         ::testing::Values(1ms, 7ms, 100ms, 1000ms));

} // namespace
} // namespace tikora
