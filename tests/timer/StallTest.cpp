// A stalled program, on a clock the test moves: the tick source wired to the
// clock engine, as the window wires them, charges a stall of any length in
// full at the first wake-up after it, and the time-out comes on its own tick
// of the schedule, however the wake-ups fell.
#include "FakeClock.h"
#include "clock/ClockEngine.h"
#include "timer/TickTimer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tikora {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;
using testing::FakeClock;

// The engine's timer member is the tick source; the time-out notes the
// schedule's time at which it came.
class StallTest : public ::testing::Test {
protected:
    StallTest() {
        QObject::connect(&timer, &TickTimer::Timeout, [this](std::int64_t ticks) {
            ++emissions;
            if (engine.RunTicks(ticks).TimedOut) {
                EnableTimer();
                ++timeOuts;
                timedOutAt = clock.Now();
            }
        });
        // As the window's plan: a wake-up a second, and one at the tick that
        // brings the running clock to zero and at the one after.
        timer.SetWakePlan([this] {
            const std::int32_t left = engine.State().TimeLeft[engine.State().SideToMove];
            return left > 0 ? std::min<std::int64_t>(10, left) : 1;
        });
    }

    // Starts a game of `minutes`; returns the clock's time at Start.
    nanoseconds Start(int minutes) {
        engine.Start(minutes);
        EnableTimer();
        return clock.Now();
    }
    void EnableTimer() { timer.SetEnabled(IsEnabled(RunMember::Timer, engine.Flags())); }
    // Runs every wake-up due until `time`, each at the moment it is due.
    void RunUntil(nanoseconds time) {
        while (timer.IsEnabled() && *timer.WakeTime() <= time) {
            clock.Advance(*timer.WakeTime() - clock.Now());
            timer.DeliverDueTicks();
        }
        clock.Advance(time - clock.Now());
    }
    // Nothing runs until `time`, as under SIGSTOP; then the first wake-up.
    void StallUntil(nanoseconds time) {
        clock.Advance(time - clock.Now());
        emissions = 0;
        timer.DeliverDueTicks();
    }
    std::int32_t White() const { return engine.State().TimeLeft[Side::White]; }

    FakeClock clock;
    TickTimer timer{clock};
    ClockEngine engine;
    int emissions = 0;
    int timeOuts = 0;
    nanoseconds timedOutAt{-1};
};

// A 20 s stall in a one-minute game, and a two-minute one in a game of three.
TEST_F(StallTest, StallIsChargedInFullAndTheTimeOutComesOnItsTick) {
    struct Case {
        int minutes;
        nanoseconds stallFrom;
        nanoseconds stallTo;
    };
    for (const Case c : {Case{1, 10'100ms, 30'100ms}, Case{1, 10'130ms, 30'170ms},
                         Case{3, 10'100ms, 130'100ms}, Case{3, 9'999ms, 129'999ms}}) {
        SCOPED_TRACE(c.stallTo.count());
        timedOutAt = -1ns;
        timeOuts = 0;
        const nanoseconds start = Start(c.minutes);
        RunUntil(start + c.stallFrom);
        StallUntil(start + c.stallTo);
        EXPECT_EQ(emissions, 1) << "the whole stall in one step";
        EXPECT_EQ(White(), c.minutes * 600 - c.stallTo / 100ms);
        EXPECT_EQ(timeOuts, 0);
        RunUntil(start + c.minutes * 1min + 1s);
        // Zero after the game's last tenth; the time-out on the tick after.
        EXPECT_EQ(White(), 0);
        EXPECT_EQ(timedOutAt - start, c.minutes * 1min + 100ms);
        EXPECT_TRUE(engine.Flags().Stopped);
        EXPECT_FALSE(timer.IsEnabled());
    }
}

// A stall past the end of the game times it out at the first wake-up after
// it, with the clock at zero and no tick run after the time-out.
TEST_F(StallTest, StallPastTheEndTimesOutAtOnce) {
    for (const nanoseconds stall :
         {nanoseconds{50'100ms}, nanoseconds{2min}, nanoseconds{24h * 30}}) {
        SCOPED_TRACE(stall.count());
        timeOuts = 0;
        const nanoseconds start = Start(1);
        RunUntil(start + 10s);
        StallUntil(start + 10s + stall);
        EXPECT_EQ(timeOuts, 1);
        EXPECT_EQ(timedOutAt, start + 10s + stall);
        EXPECT_EQ(White(), 0);
        EXPECT_EQ(engine.State().TimeLeft[Side::Black], 600);
        EXPECT_FALSE(timer.IsEnabled());
    }
}

// A move made just after a stall meets a clock that has charged the stall:
// the owner's catch-up before the event runs the ticks first.
TEST_F(StallTest, CatchUpBeforeAMoveChargesTheStallFirst) {
    const nanoseconds start = Start(3);
    RunUntil(start + 5s);
    clock.Advance(40'050ms); // stopped, then a key the moment it runs again
    timer.CatchUp();
    engine.Switch(DesignTimeControl());
    EXPECT_EQ(White(), 1800 - 450);
    EXPECT_EQ(engine.State().SideToMove, Side::Black);
    RunUntil(start + 46s);
    timer.CatchUp();
    EXPECT_EQ(engine.State().TimeLeft[Side::Black], 1800 - 10);
}

} // namespace
} // namespace tikora
