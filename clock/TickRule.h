// What one tick does to the clock state: the rule that ClockEngine::Tick
// applies and that the wake plan runs ahead on a copy of the state.
#pragma once

#include "ClockState.h"

namespace tikora {

enum class TickOutcome { Counted, TimedOut };

// The guard drops by one, and the running clock loses a tenth while it is
// above zero; at or below zero the running side has run out of time, and the
// clock is left as it stands.
constexpr TickOutcome CountTick(ClockState& state) {
    if (state.SwitchGuard > 0) {
        --state.SwitchGuard;
    }
    std::int32_t& running = state.TimeLeft[state.SideToMove];
    if (running <= 0) {
        return TickOutcome::TimedOut;
    }
    --running;
    return TickOutcome::Counted;
}

} // namespace tikora
