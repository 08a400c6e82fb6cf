#include "clock/ClockEngine.h"

#include "FakeClockHost.h"

#include <gtest/gtest.h>
#include <limits>

namespace tikora {
namespace {

using testing::FakeClockHost;

// A started game with White's clock running, as after Start.
class ClockEngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine.SetStopped(false); }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Tick();
        }
    }
    // A switch that the guard lets through, and the guard's ticks after it.
    void AcceptedSwitch() {
        ASSERT_EQ(engine.State().SwitchGuard, 0);
        engine.Switch();
        Ticks(SwitchGuardTicks);
    }
    void FullMoves(int n) {
        for (int i = 0; i < 2 * n; ++i) {
            AcceptedSwitch();
        }
    }
    std::int32_t White() const { return engine.State().TimeLeft[Side::White]; }
    std::int32_t Black() const { return engine.State().TimeLeft[Side::Black]; }

    FakeClockHost host;
    ClockEngine engine{host};
};

TEST(ClockEngineStart, AllFieldsAreZeroBeforeTheFirstReset) {
    FakeClockHost host;
    ClockEngine engine(host);
    EXPECT_EQ(engine.State().TimeLeft, (PerSide<std::int32_t>{0, 0}));
    EXPECT_EQ(engine.State().SideToMove, Side::White);
    EXPECT_EQ(engine.State().MoveCount, 0);
    EXPECT_EQ(engine.State().SwitchGuard, 0);
    EXPECT_FALSE(engine.Flags().Stopped);
    EXPECT_FALSE(engine.Flags().Paused);
}

TEST_F(ClockEngineTest, ResetGivesBothSidesTheStartTimeAndWhiteRuns) {
    host.increment = 5;
    AcceptedSwitch();
    AcceptedSwitch();
    engine.Switch();
    host.paints = 0;

    engine.ResetClocks();

    EXPECT_EQ(White(), 12000);
    EXPECT_EQ(Black(), 12000);
    EXPECT_EQ(engine.State().SideToMove, Side::White);
    EXPECT_EQ(engine.State().MoveCount, 0);
    EXPECT_EQ(engine.State().SwitchGuard, 0);
    EXPECT_EQ(host.paints, 1);
}

TEST_F(ClockEngineTest, TickCountsDownOnlyTheRunningClockAndRepaints) {
    host.paints = 0;
    Ticks(3);
    EXPECT_EQ(White(), 11997);
    EXPECT_EQ(Black(), 12000);
    EXPECT_EQ(host.paints, 3);
}

TEST_F(ClockEngineTest, FirstSwitchAddsTheIncrementAndHandsTheMoveToBlack) {
    host.increment = 5;
    host.paints = 0;
    engine.Switch();
    EXPECT_EQ(White(), 12050);
    EXPECT_EQ(engine.State().SideToMove, Side::Black);
    EXPECT_EQ(engine.State().MoveCount, 0);
    EXPECT_EQ(engine.State().SwitchGuard, 10);
    EXPECT_EQ(host.paints, 0) << "a switch shows only at the next refresh";
    engine.Tick();
    EXPECT_EQ(Black(), 11999);
    EXPECT_EQ(engine.State().SwitchGuard, 9);
}

TEST_F(ClockEngineTest, SwitchIsIgnoredUntilTenTicksHavePassed) {
    engine.Switch();
    Ticks(9);
    const ClockState before = engine.State();
    engine.Switch();
    EXPECT_EQ(engine.State().SideToMove, before.SideToMove);
    EXPECT_EQ(engine.State().TimeLeft, before.TimeLeft);
    EXPECT_EQ(engine.State().SwitchGuard, 1);

    engine.Tick();
    engine.Switch();
    EXPECT_EQ(engine.State().SideToMove, Side::White);
}

TEST_F(ClockEngineTest, BlackHandingBackCompletesAFullMove) {
    AcceptedSwitch();
    EXPECT_EQ(engine.State().MoveCount, 0);
    AcceptedSwitch();
    EXPECT_EQ(engine.State().MoveCount, 1);
    EXPECT_EQ(engine.State().SideToMove, Side::White);
}

TEST_F(ClockEngineTest, IncrementIsReadAtTheMomentOfEachSwitch) {
    host.increment = 5;
    AcceptedSwitch(); // White +50, then Black runs 10 ticks
    host.increment = 30;
    AcceptedSwitch(); // Black +300
    EXPECT_EQ(White(), 12050 - 10);
    EXPECT_EQ(Black(), 12000 - 10 + 300);
}

TEST_F(ClockEngineTest, NegativeIncrementTakesTimeOff) {
    host.increment = -5;
    engine.Switch();
    EXPECT_EQ(White(), 11950);
}

TEST_F(ClockEngineTest, HugeValuesWrapAt32BitsWithoutTrapping) {
    host.increment = std::numeric_limits<std::int32_t>::max();
    engine.Switch();
    EXPECT_EQ(White(), 12000 - 10); // 2147483647 * 10 wraps to -10

    host.startTime = std::numeric_limits<std::int32_t>::max();
    engine.ResetClocks();
    EXPECT_EQ(White(), -600);

    host.increment = 1;
    host.startTime = 3579139; // * 600 = 2147483400, just below the limit
    engine.ResetClocks();
    AcceptedSwitch();
    host.increment = 30;
    AcceptedSwitch();
    engine.Switch(); // White: 2147483400 + 10 - 10 + 300 wraps past the maximum
    EXPECT_EQ(White(), std::numeric_limits<std::int32_t>::min() + 52);
}

// The added time: after-moves 40, added 10 minutes, unless a case says otherwise.
TEST_F(ClockEngineTest, AddedTimeComesAtExactlyTheSetFullMoveAndNotAtItsMultiples) {
    host.useAddedTime = true;
    FullMoves(39);
    const std::int32_t white = White(), black = Black();
    FullMoves(1);
    EXPECT_EQ(White(), white - 10 + 6000);
    EXPECT_EQ(Black(), black - 10 + 6000);

    const std::int32_t white40 = White(), black40 = Black();
    FullMoves(40);
    EXPECT_EQ(White(), white40 - 400);
    EXPECT_EQ(Black(), black40 - 400);
}

// The switch says what it granted, for the window to tell the players.
TEST_F(ClockEngineTest, TheSwitchThatGrantsTheAddedTimeSaysHowMuch) {
    host.useAddedTime = true;
    host.addedTimeMoves = 10;
    FullMoves(9);
    AcceptedSwitch(); // White's tenth move
    const SwitchOutcome granting = engine.Switch();
    EXPECT_TRUE(granting.Passed);
    EXPECT_EQ(granting.AddedTime, 6000);
    Ticks(SwitchGuardTicks);
    AcceptedSwitch();
    const SwitchOutcome later = engine.Switch();
    EXPECT_TRUE(later.Passed);
    EXPECT_EQ(later.AddedTime, 0);
}

TEST_F(ClockEngineTest, UncheckedBoxAtTheSetMoveGrantsNothingEvenIfCheckedLater) {
    FullMoves(40);
    host.useAddedTime = true;
    FullMoves(1);
    EXPECT_EQ(White(), 12000 - 41 * 10);
    EXPECT_EQ(Black(), 12000 - 41 * 10);
}

TEST_F(ClockEngineTest, RaisingTheFieldAboveTheCountGrantsTheAddedTimeAgain) {
    host.useAddedTime = true;
    FullMoves(40);
    host.addedTimeMoves = 50;
    FullMoves(10);
    EXPECT_EQ(White(), 12000 + 2 * 6000 - 50 * 10);
}

TEST_F(ClockEngineTest, SettingTheFieldToACountAlreadyReachedGrantsNothing) {
    host.useAddedTime = true;
    host.addedTimeMoves = 100;
    FullMoves(20);
    host.addedTimeMoves = 10;
    FullMoves(5);
    EXPECT_EQ(White(), 12000 - 25 * 10);
}

TEST_F(ClockEngineTest, TimeOutComesOnTheTickAfterTheClockReachedZero) {
    host.startTime = 1;
    engine.ResetClocks();
    engine.Tick(); // White 599
    host.increment = -59;
    engine.Switch(); // White 9
    Ticks(10);
    host.increment = 0;
    engine.Switch(); // White runs again, guard 10
    Ticks(8);
    ASSERT_EQ(White(), 1);
    ASSERT_EQ(engine.State().SwitchGuard, 2);

    engine.Tick();
    EXPECT_EQ(White(), 0);
    EXPECT_EQ(host.timeOuts, 0);
    EXPECT_FALSE(engine.Flags().Stopped);

    host.log.clear();
    engine.Tick();
    EXPECT_EQ(White(), 0) << "the remaining time is left as it is";
    EXPECT_EQ(host.timeOuts, 1);
    EXPECT_TRUE(engine.Flags().Stopped);
    EXPECT_FALSE(host.enabled[RunMember::Timer]);
    EXPECT_TRUE(host.enabled[RunMember::Start]);
    EXPECT_EQ(engine.State().SwitchGuard, 0) << "the guard still counts down on that tick";
    ASSERT_GE(host.log.size(), 2u);
    EXPECT_EQ(host.log[host.log.size() - 2], "timeout");
    EXPECT_EQ(host.log.back(), "paint") << "the refresh follows the closed box";
}

TEST_F(ClockEngineTest, ASideAtZeroThatSwitchesInTimeTimesOutWhenItIsToMoveAgain) {
    host.startTime = 1;
    engine.ResetClocks();
    Ticks(600);
    ASSERT_EQ(White(), 0);
    engine.Switch();
    Ticks(10);
    EXPECT_EQ(host.timeOuts, 0);
    EXPECT_EQ(Black(), 590);

    engine.Switch();
    EXPECT_EQ(host.timeOuts, 0);
    engine.Tick();
    EXPECT_EQ(host.timeOuts, 1);
    EXPECT_EQ(White(), 0);
}

TEST_F(ClockEngineTest, NegativeClockCountsAsRunOut) {
    host.increment = -2000; // -20000 tenths
    engine.Switch();
    Ticks(10);
    engine.Switch();
    engine.Tick();
    EXPECT_LT(White(), 0);
    EXPECT_EQ(host.timeOuts, 1);
}

// A switch in each run state, reached the way the window reaches it, with an
// increment and the added time due at the next full move so that a switch let
// through would change every part of the state.
struct SwitchCase {
    const char* name;
    void (*enter)(ClockEngine&);
    bool handsOver;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

void StartAndPlayAMove(ClockEngine& e) {
    e.SetStopped(false);
    for (int side = 0; side < 2; ++side) {
        e.Switch();
        e.RunTicks(SwitchGuardTicks);
    }
}

const SwitchCase switchCases[] = {
    {"BeforeTheFirstStart",
     [](ClockEngine& e) {
         e.ResetClocks();
         e.SetStopped(true);
     },
     false},
    {"Running", StartAndPlayAMove, true},
    {"Paused",
     [](ClockEngine& e) {
         StartAndPlayAMove(e);
         e.SetPaused(true);
     },
     false},
    {"PausedWithTheGuardUp",
     [](ClockEngine& e) {
         StartAndPlayAMove(e);
         e.Switch();
         e.SetPaused(true);
     },
     false},
    {"Continued",
     [](ClockEngine& e) {
         StartAndPlayAMove(e);
         e.SetPaused(true);
         e.SetPaused(false);
     },
     true},
    {"Stopped",
     [](ClockEngine& e) {
         StartAndPlayAMove(e);
         e.SetStopped(true);
     },
     false},
    {"StoppedWhilePaused",
     [](ClockEngine& e) {
         StartAndPlayAMove(e);
         e.SetPaused(true);
         e.SetStopped(true);
     },
     false},
    {"TimedOut",
     [](ClockEngine& e) {
         StartAndPlayAMove(e);
         e.RunTicks(20000);
     },
     false},
};

class SwitchInRunStateTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchInRunStateTest, OnlyARunningClockHandsTheMoveOver) {
    const SwitchCase& c = GetParam();
    FakeClockHost host;
    host.increment = 5;
    host.useAddedTime = true;
    host.addedTimeMoves = 2;
    ClockEngine engine(host);
    c.enter(engine);
    const ClockState before = engine.State();
    const RunFlags flags = engine.Flags();
    const std::uint32_t requests = engine.SwitchRequests();
    host.log.clear();

    const SwitchOutcome outcome = engine.Switch();

    const ClockState after = engine.State();
    EXPECT_EQ(outcome.Passed, c.handsOver);
    EXPECT_EQ(engine.SwitchRequests(), requests + 1) << "every request is counted";
    EXPECT_TRUE(host.log.empty()) << "a switch shows only at the next refresh";
    EXPECT_EQ(engine.Flags().Stopped, flags.Stopped);
    EXPECT_EQ(engine.Flags().Paused, flags.Paused);
    if (c.handsOver) {
        const Side mover = before.SideToMove;
        EXPECT_EQ(after.SideToMove, Other(mover));
        EXPECT_EQ(after.TimeLeft[mover], before.TimeLeft[mover] + 50);
        EXPECT_EQ(after.SwitchGuard, SwitchGuardTicks);
        return;
    }
    EXPECT_EQ(after.SideToMove, before.SideToMove);
    EXPECT_EQ(after.TimeLeft, before.TimeLeft);
    EXPECT_EQ(after.SwitchGuard, before.SwitchGuard);
    EXPECT_EQ(after.MoveCount, before.MoveCount);
}

INSTANTIATE_TEST_SUITE_P(RunStates, SwitchInRunStateTest, ::testing::ValuesIn(switchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Black's request while paused is not kept for later: after Continue, White's
// clock is still the one that runs.
TEST_F(ClockEngineTest, ASwitchWhilePausedIsNotHeldOverToContinue) {
    AcceptedSwitch();
    engine.SetPaused(true);
    engine.Switch();
    engine.SetPaused(false);
    EXPECT_EQ(engine.State().SideToMove, Side::Black);
    const std::int32_t black = Black();
    Ticks(1);
    EXPECT_EQ(Black(), black - 1);
}

TEST_F(ClockEngineTest, StartAfterASwitchWhileStoppedStartsWithWhite) {
    engine.SetStopped(true);
    engine.Switch();
    EXPECT_EQ(engine.State().SideToMove, Side::White);
    engine.SetStopped(false);
    EXPECT_EQ(engine.State().SideToMove, Side::White);
    EXPECT_EQ(engine.State().SwitchGuard, 0);
}

TEST_F(ClockEngineTest, PauseAndContinueKeepTheRemainingTimes) {
    Ticks(25);
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(White(), 11975);
    EXPECT_FALSE(engine.Flags().Paused);
}

TEST_F(ClockEngineTest, StopWhilePausedThenStartRunsFromTheResetTimes) {
    Ticks(25);
    engine.SetPaused(true);
    engine.SetStopped(true);
    EXPECT_TRUE(engine.Flags().Paused) << "Paused may stay true while stopped";
    engine.SetStopped(false);
    EXPECT_FALSE(engine.Flags().Paused);
    EXPECT_EQ(White(), 12000);
    EXPECT_TRUE(host.enabled[RunMember::Timer]);
}

TEST_F(ClockEngineTest, StartAfterATimeOutStartsAFreshGame) {
    host.startTime = 1;
    engine.ResetClocks();
    Ticks(601);
    ASSERT_EQ(host.timeOuts, 1);
    engine.SetStopped(false);
    EXPECT_EQ(White(), 600);
    EXPECT_EQ(Black(), 600);
    EXPECT_EQ(engine.State().SideToMove, Side::White);
}

TEST_F(ClockEngineTest, StartChangesTheTimeControlOnlyThroughItsNextReset) {
    Ticks(5);
    host.startTime = 5;
    Ticks(5);
    EXPECT_EQ(White(), 11990);
    engine.SetStopped(true);
    engine.SetStopped(false);
    EXPECT_EQ(White(), 3000);
}

// The enabled state of the six members in each run state, reached the way
// the window reaches it.
struct RunStateCase {
    const char* name;
    void (*enter)(ClockEngine&);
    bool timer, start, stop, pause, resume, play;
};

void PrintTo(const RunStateCase& c, std::ostream* os) {
    *os << c.name;
}

const RunStateCase runStateCases[] = {
    {"AfterCreation",
     [](ClockEngine& e) {
         e.ResetClocks();
         e.SetStopped(true);
     },
     false, true, false, false, false, false},
    {"Running", [](ClockEngine& e) { e.SetStopped(false); }, true, false, true, true, false, true},
    {"Paused",
     [](ClockEngine& e) {
         e.SetStopped(false);
         e.SetPaused(true);
     },
     false, false, true, false, true, false},
    {"Continued",
     [](ClockEngine& e) {
         e.SetStopped(false);
         e.SetPaused(true);
         e.SetPaused(false);
     },
     true, false, true, true, false, true},
    {"StoppedWhileRunning",
     [](ClockEngine& e) {
         e.SetStopped(false);
         e.SetStopped(true);
     },
     false, true, false, false, false, false},
    {"StoppedWhilePaused",
     [](ClockEngine& e) {
         e.SetStopped(false);
         e.SetPaused(true);
         e.SetStopped(true);
     },
     false, true, false, false, false, false},
};

class RunStateTest : public ::testing::TestWithParam<RunStateCase> {};

TEST_P(RunStateTest, MembersFollowTheRunFlags) {
    const RunStateCase& c = GetParam();
    FakeClockHost host;
    ClockEngine engine(host);
    c.enter(engine);
    EXPECT_EQ(host.enabled[RunMember::Timer], c.timer);
    EXPECT_EQ(host.enabled[RunMember::Start], c.start);
    EXPECT_EQ(host.enabled[RunMember::Stop], c.stop);
    EXPECT_EQ(host.enabled[RunMember::Pause], c.pause);
    EXPECT_EQ(host.enabled[RunMember::Continue], c.resume);
    EXPECT_EQ(host.enabled[RunMember::Switch], c.play);
}

INSTANTIATE_TEST_SUITE_P(Transitions, RunStateTest, ::testing::ValuesIn(runStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunStateRules, PauseAndContinueLeaveStartDisabledAndStopEnabled) {
    FakeClockHost host;
    ClockEngine engine(host);
    engine.SetStopped(false);
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "continued");
        engine.SetPaused(paused);
        EXPECT_FALSE(host.enabled[RunMember::Start]);
        EXPECT_TRUE(host.enabled[RunMember::Stop]);
    }
}

// A whole game through the engine, as the window would drive it.
TEST_F(ClockEngineTest, WholeGame) {
    host.startTime = 1;
    host.increment = 2;
    host.useAddedTime = true;
    host.addedTime = 1;
    host.addedTimeMoves = 10;
    engine.ResetClocks();

    FullMoves(10); // each side: 10 moves of 10 ticks, +20 tenths each, +600 at move 10
    EXPECT_EQ(engine.State().MoveCount, 10);
    EXPECT_EQ(White(), 600 - 100 + 200 + 600);
    EXPECT_EQ(Black(), 600 - 100 + 200 + 600);

    engine.SetPaused(true);
    EXPECT_FALSE(host.enabled[RunMember::Timer]);
    engine.SetPaused(false);
    EXPECT_TRUE(host.enabled[RunMember::Timer]);

    engine.SetStopped(true);
    EXPECT_EQ(White(), 1300) << "Stop keeps the clocks";
    engine.SetStopped(false);
    EXPECT_EQ(White(), 600);

    Ticks(600);
    EXPECT_EQ(host.timeOuts, 0);
    engine.Tick();
    EXPECT_EQ(host.timeOuts, 1);
    EXPECT_TRUE(engine.Flags().Stopped);
}

} // namespace
} // namespace tikora
