// The chess clock's rules: reset, tick, switch, and the three run states.
//
// ClockEngine holds the clock state and the run flags and is the only thing
// that changes them. Each operation is handed the time-control values it
// uses, read by its caller at that moment, so a field changed during a game
// applies at its next use; nothing is copied. It returns what changed for
// the caller to show, and after a change of the run state the enabled state
// of each member is IsEnabled(member, Flags()). It knows nothing of windows
// or timers, so tests drive it with plain calls.
#pragma once

#include "ClockState.h"
#include "RunRules.h"
#include "core/TimeControl.h"

namespace tikora {

// What a switch did: whether the move passed, and the time both clocks got
// for reaching the set move with it (0 when they got none).
struct SwitchOutcome {
    bool Passed = false;
    std::int32_t AddedTime = 0; // tenths of a second
};

// What a run of ticks leaves to be shown, in this order. Only the last
// refresh of a run would be seen, so the ticks before it need none, except
// that the time-out box stands over the read-out as the tick before it left
// it.
struct TicksOutcome {
    bool PaintBeforeTimeOut = false; // more than one tick ran into the time-out
    // The running clock had run out: the clocks are stopped and the time-out
    // box is due.
    bool TimedOut = false;
    bool Paint = false; // any tick ran; after the box when there is one
};

class ClockEngine {
public:
    const ClockState& State() const { return state_; }
    RunFlags Flags() const { return flags_; }
    // Every call of Switch, let through by the guard or not, wrapping: tells
    // one request from two that the guard merged into one move.
    std::uint32_t SwitchRequests() const { return switchRequests_; }

    // Both sides get the start time and White's clock runs.
    void ResetClocks(std::int32_t startMinutes);
    // One tenth of a second of the running clock; a clock at or below zero times out.
    TicksOutcome Tick();
    // `ticks` ticks in a row, as that many calls of Tick would leave the
    // clock, in one step: a long stall costs no more than one tick. The ticks
    // after a time-out are not run.
    TicksOutcome RunTicks(std::int64_t ticks);
    // The player whose clock runs hands the move over, with the increment,
    // unless the guard is up or the game is paused or stopped. The added
    // time is tested against `control` at each full move.
    SwitchOutcome Switch(const TimeControl& control);
    // Leaves the Stopped state, which always starts a new game: not paused,
    // both clocks reset to the start time.
    void Start(std::int32_t startMinutes);
    // Enters the Stopped state; the clocks keep their times.
    void Stop();
    void SetPaused(bool paused);

private:
    std::int32_t GrantAddedTimeAtSetMove(const TimeControl& control);

    ClockState state_;
    RunFlags flags_;
    std::uint32_t switchRequests_ = 0;
};

} // namespace tikora
