#include "ClockEngine.h"

#include "TickRule.h"
#include "WrapInt.h"

namespace tikora {

void ClockEngine::ResetClocks() {
    const std::int32_t start = WrapMul(host_.StartTimeMinutes(), TenthsPerMinute);
    state_.TimeLeft = {start, start};
    state_.MoveCount = 0;
    state_.SideToMove = Side::White;
    host_.doPaint();
    state_.SwitchGuard = 0;
}

void ClockEngine::Tick() {
    RunTicks(1);
}

// Only the last refresh of a run would be seen, so the ticks before it paint
// nothing, except that the time-out box stands over the read-out as the tick
// before it left it.
void ClockEngine::RunTicks(std::int64_t ticks) {
    const TickRun run = CountTicks(state_, ticks);
    if (run.Outcome == TickOutcome::TimedOut) {
        // The clock reached zero on the previous tick: it has been shown at
        // 00:00:00 for one tick, and now the game is over.
        if (run.Ticks > 1) {
            host_.doPaint();
        }
        SetStopped(true);
        host_.ShowTimeOut();
    }
    if (run.Ticks > 0) {
        host_.doPaint();
    }
}

SwitchOutcome ClockEngine::Switch() {
    ++switchRequests_;
    // Only a running clock can be handed over: a paused or stopped one shows
    // its times unchanged, and a move passed unseen would alter them.
    if (RunStateOf(flags_) != RunState::Running || state_.SwitchGuard > 0) {
        return {};
    }
    std::int32_t& mover = state_.TimeLeft[state_.SideToMove];
    mover = WrapAdd(mover, WrapMul(host_.IncrementSeconds(), TenthsPerSecond));
    state_.SideToMove = Other(state_.SideToMove);
    SwitchOutcome outcome{.Passed = true};
    if (state_.SideToMove == Side::White) {
        ++state_.MoveCount;
        outcome.AddedTime = GrantAddedTimeAtSetMove();
    }
    state_.SwitchGuard = SwitchGuardTicks;
    return outcome;
}

// Tested at every full move against the fields as they are now; nothing
// remembers a grant, so raising the field during a game grants it again.
// Returns the time each clock got, 0 for none.
std::int32_t ClockEngine::GrantAddedTimeAtSetMove() {
    if (host_.AddedTimeMoves() != state_.MoveCount || !host_.UseAddedTime()) {
        return 0;
    }
    const std::int32_t added = WrapMul(host_.AddedTimeMinutes(), TenthsPerMinute);
    for (std::int32_t& time : state_.TimeLeft) {
        time = WrapAdd(time, added);
    }
    return added;
}

void ClockEngine::SetPaused(bool paused) {
    flags_.Paused = paused;
    ApplyRules(PauseMembers);
}

void ClockEngine::SetStopped(bool stopped) {
    flags_.Stopped = stopped;
    if (!stopped) {
        SetPaused(false);
    }
    ApplyRules(AllRunMembers);
    if (!stopped) {
        // Leaving the Stopped state always starts a new game.
        ResetClocks();
    }
}

template <std::size_t N> void ClockEngine::ApplyRules(const std::array<RunMember, N>& members) {
    for (RunMember member : members) {
        host_.SetMemberEnabled(member, IsEnabled(member, flags_));
    }
}

} // namespace tikora
