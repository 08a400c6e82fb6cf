#include "ClockEngine.h"

#include "TickRule.h"
#include "WrapInt.h"

namespace tikora {

void ClockEngine::ResetClocks(std::int32_t startMinutes) {
    const std::int32_t start = WrapMul(startMinutes, TenthsPerMinute);
    state_.TimeLeft = {start, start};
    state_.MoveCount = 0;
    state_.SideToMove = Side::White;
    state_.SwitchGuard = 0;
}

TicksOutcome ClockEngine::Tick() {
    return RunTicks(1);
}

TicksOutcome ClockEngine::RunTicks(std::int64_t ticks) {
    const TickRun run = CountTicks(state_, ticks);
    TicksOutcome outcome{.Paint = run.Ticks > 0};
    if (run.Outcome == TickOutcome::TimedOut) {
        // The clock reached zero on the previous tick: it has been shown at
        // 00:00:00 for one tick, and now the game is over.
        outcome.PaintBeforeTimeOut = run.Ticks > 1;
        outcome.TimedOut = true;
        Stop();
    }
    return outcome;
}

SwitchOutcome ClockEngine::Switch(const TimeControl& control) {
    ++switchRequests_;
    // Only a running clock can be handed over: a paused or stopped one shows
    // its times unchanged, and a move passed unseen would alter them.
    if (RunStateOf(flags_) != RunState::Running || state_.SwitchGuard > 0) {
        return {};
    }
    std::int32_t& mover = state_.TimeLeft[state_.SideToMove];
    mover = WrapAdd(mover, WrapMul(control.Increment, TenthsPerSecond));
    state_.SideToMove = Other(state_.SideToMove);
    SwitchOutcome outcome{.Passed = true};
    if (state_.SideToMove == Side::White) {
        ++state_.MoveCount;
        outcome.AddedTime = GrantAddedTimeAtSetMove(control);
    }
    state_.SwitchGuard = SwitchGuardTicks;
    return outcome;
}

// Tested at every full move against the fields as they are now; nothing
// remembers a grant, so raising the field during a game grants it again.
// Returns the time each clock got, 0 for none.
std::int32_t ClockEngine::GrantAddedTimeAtSetMove(const TimeControl& control) {
    if (control.AddedTimeMoves != state_.MoveCount || !control.UseAddedTime) {
        return 0;
    }
    const std::int32_t added = WrapMul(control.AddedTime, TenthsPerMinute);
    for (std::int32_t& time : state_.TimeLeft) {
        time = WrapAdd(time, added);
    }
    return added;
}

void ClockEngine::SetPaused(bool paused) {
    flags_.Paused = paused;
}

void ClockEngine::Start(std::int32_t startMinutes) {
    flags_ = {.Stopped = false, .Paused = false};
    ResetClocks(startMinutes);
}

void ClockEngine::Stop() {
    flags_.Stopped = true;
}

} // namespace tikora
