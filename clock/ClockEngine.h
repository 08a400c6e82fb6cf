// The chess clock's rules: reset, tick, switch, and the three run states.
//
// ClockEngine holds the clock state and the run flags and is the only thing
// that changes them. It reads the time control from its host and tells the
// host when to repaint, which members to enable and when to announce a
// time-out. It knows nothing of windows or timers, so tests drive it by hand.
#pragma once

#include "ClockHost.h"
#include "ClockState.h"

namespace tikora {

// What a switch did: whether the move passed, and the time both clocks got
// for reaching the set move with it (0 when they got none).
struct SwitchOutcome {
    bool Passed = false;
    std::int32_t AddedTime = 0; // tenths of a second
};

class ClockEngine {
public:
    explicit ClockEngine(ClockHost& host)
        : host_(host) {}

    const ClockState& State() const { return state_; }
    RunFlags Flags() const { return flags_; }
    // Every call of Switch, let through by the guard or not, wrapping: tells
    // one request from two that the guard merged into one move.
    std::uint32_t SwitchRequests() const { return switchRequests_; }

    // Both sides get the start time and White's clock runs.
    void ResetClocks();
    // One tenth of a second of the running clock; a clock at or below zero times out.
    void Tick();
    // `ticks` ticks in a row, as that many calls of Tick would leave the clock
    // and the window, in one step: a long stall costs no more than one tick.
    // The ticks after a time-out are not run.
    void RunTicks(std::int64_t ticks);
    // The player whose clock runs hands the move over, unless the guard is up
    // or the game is paused or stopped.
    SwitchOutcome Switch();
    void SetStopped(bool stopped);
    void SetPaused(bool paused);

private:
    template <std::size_t N> void ApplyRules(const std::array<RunMember, N>& members);
    std::int32_t GrantAddedTimeAtSetMove();

    ClockHost& host_;
    ClockState state_;
    RunFlags flags_;
    std::uint32_t switchRequests_ = 0;
};

} // namespace tikora
