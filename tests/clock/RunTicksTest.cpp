// Many ticks at once leave the clock as that many ticks one by one would: the
// same times, guard and run state, a time-out on the same tick, the same
// read-out behind the box and after it, and only the paints that show.
#include "clock/ClockEngine.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>

namespace tikora {
namespace {

// What the players see of the clock.
std::string Picture(const ClockState& s) {
    std::ostringstream out;
    out << s.TimeLeft[Side::White] << ' ' << s.TimeLeft[Side::Black] << " side "
        << static_cast<int>(s.SideToMove);
    return out.str();
}

struct Case {
    int ticksBefore;        // one by one, from Start with a one-minute game
    std::int32_t increment; // seconds, for the switches
    int switches;           // each after ten ticks but the first; the guard is up after the last
    std::int64_t ticks;     // then run at once, or one by one
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.ticksBefore << " ticks, " << c.switches << " switches of " << c.increment
               << " s, then " << c.ticks << " ticks";
}

struct Seen {
    std::string state;
    std::string behindTheBox;
    std::string lastPainted;
    int timeOuts;
};

// A one-minute game, showing what the ticks return as the window does: the
// picture each paint showed, and the one standing when the box came.
class Game {
public:
    explicit Game(const Case& c) {
        control_.StartTime = 1;
        engine_.Start(control_.StartTime);
        TicksOneByOne(c.ticksBefore);
        control_.Increment = c.increment;
        for (int s = 0; s < c.switches; ++s) {
            TicksOneByOne(s > 0 ? SwitchGuardTicks : 0);
            engine_.Switch(control_);
        }
        paints_ = 0;
    }

    // Stops at the time-out, as the timer does when the engine switches it off.
    void TicksOneByOne(std::int64_t ticks) {
        for (std::int64_t i = 0; i < ticks && !engine_.Flags().Stopped; ++i) {
            Show(engine_.Tick());
        }
    }
    void TicksAtOnce(std::int64_t ticks) { Show(engine_.RunTicks(ticks)); }

    Seen What() const {
        const ClockState& s = engine_.State();
        std::ostringstream state;
        state << Picture(s) << " guard " << s.SwitchGuard << " moves " << s.MoveCount << " stopped "
              << engine_.Flags().Stopped << " paused " << engine_.Flags().Paused;
        return {state.str(), behindTheBox_, painted_, timeOuts_};
    }
    int Paints() const { return paints_; }

private:
    void Show(const TicksOutcome& outcome) {
        if (outcome.PaintBeforeTimeOut) {
            Paint();
        }
        if (outcome.TimedOut) {
            ++timeOuts_;
            behindTheBox_ = painted_;
        }
        if (outcome.Paint) {
            Paint();
        }
    }
    void Paint() {
        ++paints_;
        painted_ = Picture(engine_.State());
    }

    TimeControl control_ = DesignTimeControl();
    ClockEngine engine_;
    std::string painted_;
    std::string behindTheBox_;
    int paints_ = 0;
    int timeOuts_ = 0;
};

class RunTicksTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunTicksTest, LeavesWhatAsManySingleTicksLeave) {
    const Case c = GetParam();
    Game oneByOne(c);
    Game atOnce(c);
    oneByOne.TicksOneByOne(c.ticks);
    atOnce.TicksAtOnce(c.ticks);
    const Seen expected = oneByOne.What();
    const Seen seen = atOnce.What();
    EXPECT_EQ(seen.state, expected.state);
    EXPECT_EQ(seen.timeOuts, expected.timeOuts);
    EXPECT_EQ(seen.behindTheBox, expected.behindTheBox);
    EXPECT_EQ(seen.lastPainted, expected.lastPainted);
    // One paint, and one more before a time-out box when the clock ran down to it.
    EXPECT_LE(atOnce.Paints(), seen.timeOuts > 0 ? 2 : 1);
    EXPECT_EQ(atOnce.Paints() > 0, c.ticks > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunTicksTest,
                         ::testing::Values(
                             // From Start: counted, to zero, the time-out tick, far beyond it.
                             Case{0, 0, 0, 0}, Case{0, 0, 0, 1}, Case{0, 0, 0, 7},
                             Case{0, 0, 0, 599}, Case{0, 0, 0, 600}, Case{0, 0, 0, 601},
                             Case{0, 0, 0, 602}, Case{0, 0, 0, 1'000'000'000'000},
                             // A clock near zero, and one standing at zero.
                             Case{595, 0, 0, 4}, Case{595, 0, 0, 5}, Case{595, 0, 0, 6},
                             Case{600, 0, 0, 1}, Case{600, 0, 0, 50},
                             // The guard up after a switch: lowered by part, whole, beyond.
                             Case{0, 0, 1, 4}, Case{0, 0, 1, 10}, Case{0, 0, 1, 11},
                             Case{5, 3, 1, 700}, Case{10, 3, 3, 50'000},
                             // A clock made negative by a negative increment.
                             Case{100, -60, 2, 1}, Case{100, -60, 2, 5},
                             // Black's clock running, with the guard up.
                             Case{590, 0, 1, 9}, Case{590, 0, 1, 3'000}));

// The time-out of a clock that starts at the largest time comes on the tick
// after it reached zero, more than 2^31 ticks on.
TEST(RunTicks, LongestClockTimesOutOnTheTickAfterZero) {
    TimeControl control = DesignTimeControl();
    ClockEngine engine;
    control.StartTime = 1;
    engine.Start(control.StartTime);
    control.Increment = (std::numeric_limits<std::int32_t>::max() - 600) / 10;
    engine.Switch(control); // White's time near the largest, Black runs
    engine.RunTicks(SwitchGuardTicks);
    control.Increment = 0;
    engine.Switch(control);
    const std::int64_t white = engine.State().TimeLeft[Side::White];
    ASSERT_GT(white, std::numeric_limits<std::int32_t>::max() - 20);

    EXPECT_FALSE(engine.RunTicks(white).TimedOut);
    EXPECT_EQ(engine.State().TimeLeft[Side::White], 0);
    EXPECT_TRUE(engine.RunTicks(white).TimedOut);
    EXPECT_TRUE(engine.Flags().Stopped);
    EXPECT_EQ(engine.State().SwitchGuard, 0);
}

} // namespace
} // namespace tikora
