// What ticks do to the clock state: the rule that ClockEngine applies and
// that the wake plan runs ahead on a copy of the state.
#pragma once

#include "ClockState.h"

#include <algorithm>
#include <cstdint>

namespace tikora {

enum class TickOutcome { Counted, TimedOut };

struct TickRun {
    std::int64_t Ticks = 0; // ticks run, the one that timed out included
    TickOutcome Outcome = TickOutcome::Counted;
};

// Runs up to `ticks` ticks in a row at once (none when it is not positive),
// stopping at the one that times out. Each tick lowers the guard by one, and
// the running clock by a tenth while it is above zero; at or below zero the
// running side has run out of time, and the clock is left as it stands.
constexpr TickRun CountTicks(ClockState& state, std::int64_t ticks) {
    if (ticks <= 0) {
        return {};
    }
    std::int32_t& running = state.TimeLeft[state.SideToMove];
    const std::int64_t counted = std::clamp<std::int64_t>(running, 0, ticks);
    const bool timedOut = counted < ticks;
    const std::int64_t run = timedOut ? counted + 1 : counted;
    running = static_cast<std::int32_t>(running - counted);
    state.SwitchGuard = static_cast<std::uint16_t>(state.SwitchGuard -
                                                   std::min<std::int64_t>(state.SwitchGuard, run));
    return {run, timedOut ? TickOutcome::TimedOut : TickOutcome::Counted};
}

// One tick.
constexpr TickOutcome CountTick(ClockState& state) {
    return CountTicks(state, 1).Outcome;
}

} // namespace tikora
