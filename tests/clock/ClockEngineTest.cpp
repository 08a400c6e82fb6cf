/*
 * Checks the game clock's engine by calling it directly, without a window or real time: a test
 * moves time on by asking for ticks. The clocks count tenths of a second, so minutes of start or
 * added time weigh 600 each and seconds of increment 10. An accepted switch raises a guard of ten
 * ticks, and the next switch passes only once ticks have brought it to 0, which is why the
 * fixture's helpers pair a switch with ticks. Two tables of run states each bring a fresh engine
 * into a state by a function of the row and compare what it then does or enables with the row's
 * expectation.
 */
#include "clock/ClockEngine.h"

#include <gtest/gtest.h>
#include <limits>

namespace tikora {
namespace {

// Whether the window enables `member` as the engine's run flags stand.
bool Enabled(const ClockEngine& engine, RunMember member) {
    return IsEnabled(member, engine.Flags());
}

// A started game with White's clock running, as after Start. The time
// control is handed to the engine at each call, as the window reads it from
// its fields; what the ticks return is counted as the window shows it.
class ClockEngineTest : public ::testing::Test {
protected:
    // The design start time is 20 minutes, so both clocks begin at 20 * 600 = 12000, the base of
    // the sums below.
    void SetUp() override { engine.Start(control.StartTime); }

    // Ticks go one at a time so that the outcome of each is added to the counts; a single batch
    // would give one outcome for them all.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            const TicksOutcome outcome = engine.Tick();
            paints += int{outcome.PaintBeforeTimeOut} + int{outcome.Paint};
            timeOuts += int{outcome.TimedOut};
        }
    }
    SwitchOutcome Switch() { return engine.Switch(control); }
    void Reset() { engine.ResetClocks(control.StartTime); }
    // A switch that the guard lets through, and the guard's ticks after it.
    void AcceptedSwitch() {
        // A failed ASSERT leaves this helper alone, not the test that called it, which then runs
        // on with no switch made.
        ASSERT_EQ(engine.State().SwitchGuard, 0);
        Switch();
        Ticks(SwitchGuardTicks);
    }
    // One full move is White's switch and then Black's. The guard's ticks after each fall on the
    // other side's clock, so n full moves cost each side 10 * n tenths, and the side that was to
    // move is to move again.
    void FullMoves(int n) {
        for (int i = 0; i < 2 * n; ++i) {
            AcceptedSwitch();
        }
    }
    std::int32_t White() const { return engine.State().TimeLeft[Side::White]; }
    std::int32_t Black() const { return engine.State().TimeLeft[Side::Black]; }

    TimeControl control = DesignTimeControl();
    ClockEngine engine;
    int paints = 0;
    int timeOuts = 0;
};

// A plain TEST, since the fixture's SetUp would already have started the engine.
TEST(ClockEngineStart, AllFieldsAreZeroBeforeTheFirstReset) {
    const ClockEngine engine;
    EXPECT_EQ(engine.State().TimeLeft, (PerSide<std::int32_t>{0, 0}));
    EXPECT_EQ(engine.State().SideToMove, Side::White);
    EXPECT_EQ(engine.State().MoveCount, 0);
    EXPECT_EQ(engine.State().SwitchGuard, 0);
    EXPECT_FALSE(engine.Flags().Stopped);
    EXPECT_FALSE(engine.Flags().Paused);
}

// The three switches leave a mark on each field the reset must restore: White at 12090, Black at
// 12040 and to move, one full move counted and the guard at 10.
TEST_F(ClockEngineTest, ResetGivesBothSidesTheStartTimeAndWhiteRuns) {
    control.Increment = 5;
    AcceptedSwitch();
    AcceptedSwitch();
    Switch();

    Reset();

    EXPECT_EQ(White(), 12000);
    EXPECT_EQ(Black(), 12000);
    EXPECT_EQ(engine.State().SideToMove, Side::White);
    EXPECT_EQ(engine.State().MoveCount, 0);
    EXPECT_EQ(engine.State().SwitchGuard, 0);
}

TEST_F(ClockEngineTest, TickCountsDownOnlyTheRunningClockAndRepaints) {
    paints = 0;
    Ticks(3);
    EXPECT_EQ(White(), 11997);
    EXPECT_EQ(Black(), 12000);
    EXPECT_EQ(paints, 3);
}

// White gains 5 * 10 = 50 tenths at the switch itself; the tick after it takes 1 from Black and 1
// from the guard.
TEST_F(ClockEngineTest, FirstSwitchAddsTheIncrementAndHandsTheMoveToBlack) {
    control.Increment = 5;
    paints = 0;
    Switch();
    EXPECT_EQ(White(), 12050);
    EXPECT_EQ(engine.State().SideToMove, Side::Black);
    EXPECT_EQ(engine.State().MoveCount, 0);
    EXPECT_EQ(engine.State().SwitchGuard, 10);
    EXPECT_EQ(paints, 0) << "a switch shows only at the next refresh";
    Ticks(1);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(Black(), 11999);
    EXPECT_EQ(engine.State().SwitchGuard, 9);
}

// The refused request at guard 1 must not raise the guard again: if it did, the switch one tick
// later would be refused too and Black would still be to move.
TEST_F(ClockEngineTest, SwitchIsIgnoredUntilTenTicksHavePassed) {
    Switch();
    Ticks(9);
    const ClockState before = engine.State();
    Switch();
    EXPECT_EQ(engine.State().SideToMove, before.SideToMove);
    EXPECT_EQ(engine.State().TimeLeft, before.TimeLeft);
    EXPECT_EQ(engine.State().SwitchGuard, 1);

    Ticks(1);
    Switch();
    EXPECT_EQ(engine.State().SideToMove, Side::White);
}

// White's switch alone leaves the count as it is, so the count is of moves both sides have made.
TEST_F(ClockEngineTest, BlackHandingBackCompletesAFullMove) {
    AcceptedSwitch();
    EXPECT_EQ(engine.State().MoveCount, 0);
    AcceptedSwitch();
    EXPECT_EQ(engine.State().MoveCount, 1);
    EXPECT_EQ(engine.State().SideToMove, Side::White);
}

TEST_F(ClockEngineTest, IncrementIsReadAtTheMomentOfEachSwitch) {
    control.Increment = 5;
    AcceptedSwitch(); // White +50, then Black runs 10 ticks
    control.Increment = 30;
    AcceptedSwitch(); // Black +300
    EXPECT_EQ(White(), 12050 - 10);
    EXPECT_EQ(Black(), 12000 - 10 + 300);
}

// The increment is added with its sign: 12000 - 5 * 10 = 11950.
TEST_F(ClockEngineTest, NegativeIncrementTakesTimeOff) {
    control.Increment = -5;
    Switch();
    EXPECT_EQ(White(), 11950);
}

TEST_F(ClockEngineTest, HugeValuesWrapAt32BitsWithoutTrapping) {
    control.Increment = std::numeric_limits<std::int32_t>::max();
    Switch();
    EXPECT_EQ(White(), 12000 - 10); // 2147483647 * 10 wraps to -10

    // 2^31 * 600 is a multiple of 2^32, so (2^31 - 1) * 600 wraps to -600.
    control.StartTime = std::numeric_limits<std::int32_t>::max();
    Reset();
    EXPECT_EQ(White(), -600);

    control.Increment = 1;
    control.StartTime = 3579139; // * 600 = 2147483400, just below the limit
    Reset();
    AcceptedSwitch();
    control.Increment = 30;
    // Black's clock wraps here as well, 2147483400 - 10 + 300 being past 2147483647, but no tick
    // falls on it afterwards, so no time-out comes of it.
    AcceptedSwitch();
    Switch(); // White: 2147483400 + 10 - 10 + 300 wraps past the maximum
    EXPECT_EQ(White(), std::numeric_limits<std::int32_t>::min() + 52);
}

// The added time: after-moves 40, added 10 minutes, unless a case says otherwise.
TEST_F(ClockEngineTest, AddedTimeComesAtExactlyTheSetFullMoveAndNotAtItsMultiples) {
    // The count is read just before and just after the set move, to show that the grant falls on
    // move 40 itself: 10 ticks lost, 10 * 600 gained. The next 40 full moves bring the count to
    // 80, and each side only loses 40 * 10 = 400.
    control.UseAddedTime = true;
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
    control.UseAddedTime = true;
    control.AddedTimeMoves = 10;
    FullMoves(9);
    AcceptedSwitch(); // White's tenth move
    // Black's switch, which brings the count from 9 to 10. It is called bare because
    // AcceptedSwitch drops the outcome; the guard's ticks then have to follow by hand.
    const SwitchOutcome granting = Switch();
    EXPECT_TRUE(granting.Passed);
    EXPECT_EQ(granting.AddedTime, 6000);
    Ticks(SwitchGuardTicks);
    AcceptedSwitch();
    const SwitchOutcome later = Switch();
    EXPECT_TRUE(later.Passed);
    EXPECT_EQ(later.AddedTime, 0);
}

// The box is off when the count becomes 40 and on only for move 41, so nothing is made up for
// later: 12000 - 410 = 11590.
TEST_F(ClockEngineTest, UncheckedBoxAtTheSetMoveGrantsNothingEvenIfCheckedLater) {
    FullMoves(40);
    control.UseAddedTime = true;
    FullMoves(1);
    EXPECT_EQ(White(), 12000 - 41 * 10);
    EXPECT_EQ(Black(), 12000 - 41 * 10);
}

// A grant already given does not bar another: the count meets the field at 40 and again at 50,
// which makes 12000 + 12000 - 500 = 23500.
TEST_F(ClockEngineTest, RaisingTheFieldAboveTheCountGrantsTheAddedTimeAgain) {
    control.UseAddedTime = true;
    FullMoves(40);
    control.AddedTimeMoves = 50;
    FullMoves(10);
    EXPECT_EQ(White(), 12000 + 2 * 6000 - 50 * 10);
}

// The count goes from 20 to 25 with the field at 10. It has to equal the field, not just exceed
// it, so each side only loses its 250 tenths.
TEST_F(ClockEngineTest, SettingTheFieldToACountAlreadyReachedGrantsNothing) {
    control.UseAddedTime = true;
    control.AddedTimeMoves = 100;
    FullMoves(20);
    control.AddedTimeMoves = 10;
    FullMoves(5);
    EXPECT_EQ(White(), 12000 - 25 * 10);
}

// The negative increment brings White near zero quickly, 599 - 590 = 9, so that the clock runs out
// while the guard is still up. That makes visible both that reaching 0 is not yet the time-out and
// that the tick which is still takes the guard from 1 to 0.
TEST_F(ClockEngineTest, TimeOutComesOnTheTickAfterTheClockReachedZero) {
    control.StartTime = 1;
    Reset();
    Ticks(1); // White 599
    control.Increment = -59;
    Switch(); // White 9
    Ticks(10);
    control.Increment = 0;
    Switch(); // White runs again, guard 10
    Ticks(8);
    ASSERT_EQ(White(), 1);
    ASSERT_EQ(engine.State().SwitchGuard, 2);

    Ticks(1);
    EXPECT_EQ(White(), 0);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_FALSE(engine.Flags().Stopped);

    const TicksOutcome outcome = engine.Tick();
    EXPECT_EQ(White(), 0) << "the remaining time is left as it is";
    EXPECT_TRUE(outcome.TimedOut);
    EXPECT_TRUE(engine.Flags().Stopped);
    EXPECT_FALSE(Enabled(engine, RunMember::Timer));
    EXPECT_TRUE(Enabled(engine, RunMember::Start));
    EXPECT_EQ(engine.State().SwitchGuard, 0) << "the guard still counts down on that tick";
    EXPECT_FALSE(outcome.PaintBeforeTimeOut) << "the box stands over what the last tick showed";
    EXPECT_TRUE(outcome.Paint) << "the refresh follows the closed box";
}

// The 600 ticks use up White's minute without a time-out, and the switch moves the ticks to Black,
// 600 - 10 = 590. With no increment White is still at 0 when the move comes back, and the first
// tick then ends the game.
TEST_F(ClockEngineTest, ASideAtZeroThatSwitchesInTimeTimesOutWhenItIsToMoveAgain) {
    control.StartTime = 1;
    Reset();
    Ticks(600);
    ASSERT_EQ(White(), 0);
    Switch();
    Ticks(10);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_EQ(Black(), 590);

    Switch();
    EXPECT_EQ(timeOuts, 0);
    Ticks(1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(White(), 0);
}

// White falls to 12000 - 20000 = -8000 without passing through 0 on a tick, so a test for exactly
// 0 would miss it.
TEST_F(ClockEngineTest, NegativeClockCountsAsRunOut) {
    control.Increment = -2000; // -20000 tenths
    Switch();
    Ticks(10);
    Switch();
    Ticks(1);
    EXPECT_LT(White(), 0);
    EXPECT_EQ(timeOuts, 1);
}

// A switch in each run state, reached the way the window reaches it, with an
// increment and the added time due at the next full move so that a switch let
// through would change every part of the state.
struct SwitchCase {
    const char* name;
    // Brings a fresh engine into the state. A plain function pointer, so the lambdas in the table
    // can capture nothing and get the time control as an argument.
    void (*enter)(ClockEngine&, const TimeControl&);
    bool handsOver;
};

// googletest finds this by the argument's type, so it must stand in the type's own namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// Leaves White to move with one full move counted and the guard at 0, so that a refusal in the
// states built on it comes from the run flags and not from the guard.
void StartAndPlayAMove(ClockEngine& e, const TimeControl& t) {
    e.Start(t.StartTime);
    for (int side = 0; side < 2; ++side) {
        e.Switch(t);
        e.RunTicks(SwitchGuardTicks);
    }
}

const SwitchCase switchCases[] = {
    {"BeforeTheFirstStart",
     [](ClockEngine& e, const TimeControl& t) {
         e.ResetClocks(t.StartTime);
         e.Stop();
     },
     false},
    {"Running", StartAndPlayAMove, true},
    {"Paused",
     [](ClockEngine& e, const TimeControl& t) {
         StartAndPlayAMove(e, t);
         e.SetPaused(true);
     },
     false},
    {"PausedWithTheGuardUp",
     [](ClockEngine& e, const TimeControl& t) {
         StartAndPlayAMove(e, t);
         // Raises the guard just before the pause, so the refused request must also leave it at
         // 10.
         e.Switch(t);
         e.SetPaused(true);
     },
     false},
    {"Continued",
     [](ClockEngine& e, const TimeControl& t) {
         StartAndPlayAMove(e, t);
         e.SetPaused(true);
         e.SetPaused(false);
     },
     true},
    {"Stopped",
     [](ClockEngine& e, const TimeControl& t) {
         StartAndPlayAMove(e, t);
         e.Stop();
     },
     false},
    {"StoppedWhilePaused",
     [](ClockEngine& e, const TimeControl& t) {
         StartAndPlayAMove(e, t);
         e.SetPaused(true);
         e.Stop();
     },
     false},
    {"TimedOut",
     [](ClockEngine& e, const TimeControl& t) {
         StartAndPlayAMove(e, t);
         // With the test's increment of 5 White has 12000 + 50 - 10 = 12040 left, so the time-out
         // comes at tick 12041, inside the batch.
         e.RunTicks(20000);
     },
     false},
};

class SwitchInRunStateTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchInRunStateTest, OnlyARunningClockHandsTheMoveOver) {
    const SwitchCase& c = GetParam();
    TimeControl control = DesignTimeControl();
    control.Increment = 5;
    control.UseAddedTime = true;
    control.AddedTimeMoves = 2;
    ClockEngine engine;
    c.enter(engine, control);
    const ClockState before = engine.State();
    const RunFlags flags = engine.Flags();
    // Read after the state is entered, because entering it may have made requests of its own.
    const std::uint32_t requests = engine.SwitchRequests();

    const SwitchOutcome outcome = engine.Switch(control);

    const ClockState after = engine.State();
    EXPECT_EQ(outcome.Passed, c.handsOver);
    EXPECT_EQ(engine.SwitchRequests(), requests + 1) << "every request is counted";
    EXPECT_EQ(engine.Flags().Stopped, flags.Stopped);
    EXPECT_EQ(engine.Flags().Paused, flags.Paused);
    if (c.handsOver) {
        const Side mover = before.SideToMove;
        EXPECT_EQ(after.SideToMove, Other(mover));
        // White is the mover in the rows that hand over. Its switch brings 5 * 10 and nothing
        // more: the added time due at move 2 waits for Black's switch.
        EXPECT_EQ(after.TimeLeft[mover], before.TimeLeft[mover] + 50);
        EXPECT_EQ(after.SwitchGuard, SwitchGuardTicks);
        return;
    }
    EXPECT_EQ(after.SideToMove, before.SideToMove);
    EXPECT_EQ(after.TimeLeft, before.TimeLeft);
    EXPECT_EQ(after.SwitchGuard, before.SwitchGuard);
    EXPECT_EQ(after.MoveCount, before.MoveCount);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(RunStates, SwitchInRunStateTest, ::testing::ValuesIn(switchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Black's request while paused is not kept for later: after Continue, White's
// clock is still the one that runs.
TEST_F(ClockEngineTest, ASwitchWhilePausedIsNotHeldOverToContinue) {
    // Black is to move and the guard is at 0, so the pause alone refuses the request. After
    // Continue the tick is still taken from Black.
    AcceptedSwitch();
    engine.SetPaused(true);
    Switch();
    engine.SetPaused(false);
    EXPECT_EQ(engine.State().SideToMove, Side::Black);
    const std::int32_t black = Black();
    Ticks(1);
    EXPECT_EQ(Black(), black - 1);
}

TEST_F(ClockEngineTest, StartAfterASwitchWhileStoppedStartsWithWhite) {
    engine.Stop();
    Switch();
    EXPECT_EQ(engine.State().SideToMove, Side::White);
    engine.Start(control.StartTime);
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

// Start has to clear Paused as well as Stopped: a Paused left over from the stopped game would
// keep the timer disabled in the new one.
TEST_F(ClockEngineTest, StopWhilePausedThenStartRunsFromTheResetTimes) {
    Ticks(25);
    engine.SetPaused(true);
    engine.Stop();
    EXPECT_TRUE(engine.Flags().Paused) << "Paused may stay true while stopped";
    engine.Start(control.StartTime);
    EXPECT_FALSE(engine.Flags().Paused);
    EXPECT_EQ(White(), 12000);
    EXPECT_TRUE(Enabled(engine, RunMember::Timer));
}

TEST_F(ClockEngineTest, StartAfterATimeOutStartsAFreshGame) {
    control.StartTime = 1;
    Reset();
    // 600 ticks bring White to 0 and the 601st is the time-out.
    Ticks(601);
    ASSERT_EQ(timeOuts, 1);
    engine.Start(control.StartTime);
    EXPECT_EQ(White(), 600);
    EXPECT_EQ(Black(), 600);
    EXPECT_EQ(engine.State().SideToMove, Side::White);
}

// The new start time leaves the running clock alone, 12000 - 10 = 11990, until Start resets it to
// 5 * 600 = 3000.
TEST_F(ClockEngineTest, StartChangesTheTimeControlOnlyThroughItsNextReset) {
    Ticks(5);
    control.StartTime = 5;
    Ticks(5);
    EXPECT_EQ(White(), 11990);
    engine.Stop();
    engine.Start(control.StartTime);
    EXPECT_EQ(White(), 3000);
}

// The enabled state of the six members in each run state, reached the way
// the window reaches it.
struct RunStateCase {
    const char* name;
    void (*enter)(ClockEngine&, const TimeControl&);
    // The expected answers in the order the table gives them; `resume` stands for Continue and
    // `play` for Switch. All are bool, so two swapped in a row would still compile.
    bool timer, start, stop, pause, resume, play;
};

void PrintTo(const RunStateCase& c, std::ostream* os) {
    *os << c.name;
}

// In each row timer, pause and play agree, and start is the opposite of stop; continue is enabled
// in the paused row alone.
const RunStateCase runStateCases[] = {
    {"AfterCreation",
     [](ClockEngine& e, const TimeControl& t) {
         e.ResetClocks(t.StartTime);
         e.Stop();
     },
     false, true, false, false, false, false},
    {"Running", [](ClockEngine& e, const TimeControl& t) { e.Start(t.StartTime); }, true, false,
     true, true, false, true},
    {"Paused",
     [](ClockEngine& e, const TimeControl& t) {
         e.Start(t.StartTime);
         e.SetPaused(true);
     },
     false, false, true, false, true, false},
    {"Continued",
     [](ClockEngine& e, const TimeControl& t) {
         e.Start(t.StartTime);
         e.SetPaused(true);
         e.SetPaused(false);
     },
     true, false, true, true, false, true},
    {"StoppedWhileRunning",
     [](ClockEngine& e, const TimeControl& t) {
         e.Start(t.StartTime);
         e.Stop();
     },
     false, true, false, false, false, false},
    {"StoppedWhilePaused",
     [](ClockEngine& e, const TimeControl& t) {
         e.Start(t.StartTime);
         e.SetPaused(true);
         // Stopped outweighs Paused: the row expects the same as a stop while running, with
         // Continue disabled although Paused is still set.
         e.Stop();
     },
     false, true, false, false, false, false},
};

class RunStateTest : public ::testing::TestWithParam<RunStateCase> {};

TEST_P(RunStateTest, MembersFollowTheRunFlags) {
    const RunStateCase& c = GetParam();
    ClockEngine engine;
    c.enter(engine, DesignTimeControl());
    EXPECT_EQ(Enabled(engine, RunMember::Timer), c.timer);
    EXPECT_EQ(Enabled(engine, RunMember::Start), c.start);
    EXPECT_EQ(Enabled(engine, RunMember::Stop), c.stop);
    EXPECT_EQ(Enabled(engine, RunMember::Pause), c.pause);
    EXPECT_EQ(Enabled(engine, RunMember::Continue), c.resume);
    EXPECT_EQ(Enabled(engine, RunMember::Switch), c.play);
}

INSTANTIATE_TEST_SUITE_P(Transitions, RunStateTest, ::testing::ValuesIn(runStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunStateRules, PauseAndContinueLeaveStartDisabledAndStopEnabled) {
    ClockEngine engine;
    engine.Start(DesignValue(TimeControlRole::StartTime));
    // The order matters: one engine is paused first, then continued from that pause.
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "continued");
        engine.SetPaused(paused);
        EXPECT_FALSE(Enabled(engine, RunMember::Start));
        EXPECT_TRUE(Enabled(engine, RunMember::Stop));
    }
}

// A whole game through the engine, as the window would drive it.
TEST_F(ClockEngineTest, WholeGame) {
    // Small values keep the sums short: a minute is 600, an increment 20 and the added time 600,
    // due at move 10. Each side then holds 600 - 100 + 200 + 600 = 1300.
    control.StartTime = 1;
    control.Increment = 2;
    control.UseAddedTime = true;
    control.AddedTime = 1;
    control.AddedTimeMoves = 10;
    Reset();

    FullMoves(10); // each side: 10 moves of 10 ticks, +20 tenths each, +600 at move 10
    EXPECT_EQ(engine.State().MoveCount, 10);
    EXPECT_EQ(White(), 600 - 100 + 200 + 600);
    EXPECT_EQ(Black(), 600 - 100 + 200 + 600);

    engine.SetPaused(true);
    EXPECT_FALSE(Enabled(engine, RunMember::Timer));
    engine.SetPaused(false);
    EXPECT_TRUE(Enabled(engine, RunMember::Timer));

    engine.Stop();
    EXPECT_EQ(White(), 1300) << "Stop keeps the clocks";
    // Start resets the clocks kept by Stop, so the 1300 is gone and the new game times out after
    // its own 600 tenths, on the 601st tick.
    engine.Start(control.StartTime);
    EXPECT_EQ(White(), 600);

    Ticks(600);
    EXPECT_EQ(timeOuts, 0);
    Ticks(1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_TRUE(engine.Flags().Stopped);
}

} // namespace
} // namespace tikora
