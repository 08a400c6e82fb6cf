#include "display/PictureChange.h"

#include "clock/ClockEngine.h"

#include <gtest/gtest.h>
#include <vector>

namespace tikora {
namespace {

// What one tick of a real game showed: whether its picture differed from the
// one before it, and whether it brought the running clock to zero or timed out.
struct TickSeen {
    bool pictureChanged = false;
    bool reachedZeroOrTimedOut = false;
};

struct GameCase {
    std::int32_t startTime;
    std::int32_t increment;
    int ticksPerMove;
    int startTimeChangedAtTick; // the start-time field edited during the game
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << "start " << c.startTime << " min, increment " << c.increment << " s, a move every "
        << c.ticksPerMove << " ticks, start time edited at tick " << c.startTimeChangedAtTick;
}

class PictureChangeTest : public ::testing::TestWithParam<GameCase> {};

// Plays a game to its time-out with the real engine, asking at every tick
// when the picture next changes, and checks each answer against the ticks
// that then came: none before it changed anything, and it did (or it was a
// full second later).
TEST_P(PictureChangeTest, NamesTheFirstTickThatChangesWhatIsShown) {
    const GameCase game = GetParam();
    TimeControl control = DesignTimeControl();
    control.StartTime = game.startTime;
    control.Increment = game.increment;
    ClockEngine engine;
    engine.Start(control.StartTime);
    ClockView shown =
        ComputeClockView(engine.State(), control.StartTime); // what the window last showed

    std::vector<std::int64_t> predicted;
    std::vector<TickSeen> seen;
    std::vector<bool> asked; // the inputs changed before this tick: a new question
    bool timedOut = false;
    for (int tick = 0; !timedOut; ++tick) {
        const bool moves = tick % game.ticksPerMove == game.ticksPerMove - 1;
        if (moves) {
            engine.Switch(control); // shows only at the next tick
        }
        const bool edits = tick == game.startTimeChangedAtTick;
        if (edits) {
            control.StartTime = game.startTime * 2; // the gauges follow at the next tick
        }
        asked.push_back(moves || edits);
        predicted.push_back(TicksUntilPictureChanges(engine.State(), control.StartTime, shown));
        const ClockView before = shown;
        const TicksOutcome outcome = engine.Tick();
        timedOut = outcome.TimedOut;
        if (outcome.Paint) {
            shown = ComputeClockView(engine.State(), control.StartTime);
        }
        const std::int32_t running = engine.State().TimeLeft[engine.State().SideToMove];
        seen.push_back({!SamePicture(before, shown), running == 0 || timedOut});
    }

    for (std::size_t at = 0; at < predicted.size(); ++at) {
        SCOPED_TRACE(at);
        const std::int64_t k = predicted[at];
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 10);
        const auto due = at + static_cast<std::size_t>(k) - 1;
        for (std::size_t later = at; later <= due && later < seen.size(); ++later) {
            if (later > at && asked[later]) {
                break; // a switch or an edit came first: the answer no longer stands
            }
            const bool changes = seen[later].pictureChanged || seen[later].reachedZeroOrTimedOut;
            if (later < due) {
                EXPECT_FALSE(changes) << "slept through tick " << later;
            } else if (k < 10) {
                EXPECT_TRUE(changes) << "woke for nothing";
            }
        }
    }
    EXPECT_TRUE(timedOut);
}

INSTANTIATE_TEST_SUITE_P(Games, PictureChangeTest,
                         ::testing::Values(GameCase{1, 0, 37, 200}, GameCase{1, 0, 1000, 1000},
                                           GameCase{3, 1, 23, 50}, GameCase{2, -3, 29, 10000}));

TEST(PictureChange, GaugesCountInWholePercent) {
    ClockView a;
    ClockView b;
    a.Sides[Side::White].Gauge = 250;
    b.Sides[Side::White].Gauge = 259;
    EXPECT_TRUE(SamePicture(a, b));
    b.Sides[Side::White].Gauge = 260;
    EXPECT_FALSE(SamePicture(a, b));
}

TEST(PictureChange, AClockAtOrBelowZeroTimesOutAtTheNextTick) {
    for (const std::int32_t left : {0, -1, -15}) {
        SCOPED_TRACE(left);
        ClockState state;
        state.TimeLeft = {left, 12000};
        EXPECT_EQ(TicksUntilPictureChanges(state, 20, ComputeClockView(state, 20)), 1);
    }
}

} // namespace
} // namespace tikora
