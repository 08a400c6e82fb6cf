// The tick source sleeping through ticks its owner does not need to see at
// once: every tick still comes, in order, at the planned wake-up or when the
// owner catches up before a user event.
#include "TickTimerFixture.h"

#include <gtest/gtest.h>
#include <random>

namespace tikora {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using testing::FakeClock;

class WakePlanTest : public testing::TickTimerFixture {
protected:
    WakePlanTest() {
        timer.SetWakePlan([this] {
            ++plansAsked;
            return ahead;
        });
    }

    // Moves the clock to the armed wake-up and runs it; returns the ticks emitted.
    std::int64_t Wake() {
        return TicksOf(*timer.WakeTime() - clock.Now(), [this] { timer.DeliverDueTicks(); });
    }
    std::int64_t CatchUpAfter(nanoseconds elapsed) {
        return TicksOf(elapsed, [this] { timer.CatchUp(); });
    }

    std::int64_t ahead = 1;
    int plansAsked = 0;
};

TEST_F(WakePlanTest, SleepsUntilThePlannedTickAndEmitsEveryTickThen) {
    ahead = 7;
    timer.SetEnabled(true);
    EXPECT_EQ(timer.ArmedDelay(), 700ms);
    EXPECT_EQ(Wake(), 7);
    EXPECT_EQ(timer.ArmedDelay(), 700ms);
    ahead = 2;
    EXPECT_EQ(Wake(), 7) << "the plan is asked when the wake-up is armed";
    EXPECT_EQ(timer.ArmedDelay(), 200ms);
}

TEST_F(WakePlanTest, AsksThePlanOnceAfterTheTicks) {
    ahead = 10;
    timer.SetEnabled(true);
    onTick = [this] {
        ahead = ticks; // what the handler leaves is what counts
        timer.Replan();
    };
    plansAsked = 0;
    EXPECT_EQ(Wake(), 10);
    EXPECT_EQ(plansAsked, 1);
    EXPECT_EQ(timer.ArmedDelay(), 1s);
}

// The longest sleep is ten seconds, or one tick when that is longer.
TEST_F(WakePlanTest, PlanIsKeptWithinOneTickAndTheLongestSleep) {
    struct Case {
        milliseconds interval;
        std::int64_t ahead;
        milliseconds armed;
    };
    for (const Case c : {Case{100ms, 0, 100ms}, Case{100ms, -5, 100ms}, Case{100ms, 100, 10s},
                         Case{100ms, 1'000'000, 10s}, Case{1s, 60, 10s}, Case{3min, 5, 3min}}) {
        SCOPED_TRACE(c.ahead);
        timer.SetInterval(c.interval);
        ahead = c.ahead;
        timer.SetEnabled(true);
        EXPECT_EQ(timer.ArmedDelay(), c.armed);
        timer.SetEnabled(false);
    }
}

TEST_F(WakePlanTest, CatchUpEmitsTheDueTicksOnly) {
    ahead = 10;
    timer.SetEnabled(true);
    EXPECT_EQ(CatchUpAfter(99ms), 0);
    EXPECT_EQ(timer.ArmedDelay(), 1s) << "nothing due: the wake-up stays as it was";
    EXPECT_EQ(CatchUpAfter(251ms), 3);
    EXPECT_EQ(timer.WakeTime(), clock.Now() + 950ms);
    EXPECT_EQ(Wake(), 10);
}

TEST_F(WakePlanTest, ReplanReArmsWhileOnOnly) {
    ahead = 10;
    timer.SetEnabled(true);
    clock.Advance(30ms);
    ahead = 1;
    timer.Replan();
    EXPECT_EQ(timer.ArmedDelay(), 70ms);
    timer.SetEnabled(false);
    timer.Replan();
    EXPECT_FALSE(timer.ArmedDelay());
    EXPECT_EQ(CatchUpAfter(1s), 0);
}

// Whatever the plan, a user event that catches up finds exactly the ticks a
// wake-up at every tick would have emitted by then.
TEST_F(WakePlanTest, AnyPlanGivesTheTicksOfAWakeUpAtEveryTick) {
    std::mt19937_64 random(20261221);
    std::uniform_int_distribution<std::int64_t> plan(1, 12);
    std::uniform_int_distribution<std::int64_t> gap(0, 900'000'000);
    std::bernoulli_distribution userEventFirst(0.5);
    timer.SetEnabled(true);
    const nanoseconds start = clock.Now();
    for (int step = 0; step < 5000; ++step) {
        ahead = plan(random);
        timer.Replan();
        const nanoseconds event = clock.Now() + nanoseconds{gap(random)};
        if (!userEventFirst(random) && *timer.WakeTime() <= event) {
            Wake();
        } else {
            CatchUpAfter(event - clock.Now());
        }
        ASSERT_EQ(ticks, (clock.Now() - start) / 100ms) << "step " << step;
    }
}

} // namespace
} // namespace tikora
