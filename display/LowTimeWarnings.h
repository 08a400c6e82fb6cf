// When the player whose clock runs is warned that time is short: as their
// time falls to 1 minute, 30 seconds and 10 seconds.
//
// Each warning is given once. A threshold is armed only while a clock stands
// well clear above it, so a game that begins at or below a threshold, or a
// clock that an increment lifts just over it, never repeats a warning; an
// increment or added time that lifts the clock well clear arms it again.
// Nothing here speaks or shows: the window says what Check returns.
#pragma once

#include "clock/ClockState.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tikora {

// The thresholds, in tenths of a second, highest first.
inline constexpr std::array<std::int32_t, 3> LowTimeThresholds{
    60 * TenthsPerSecond, 30 * TenthsPerSecond, 10 * TenthsPerSecond};
// How far above a threshold a clock must stand for it to be armed.
inline constexpr std::int32_t LowTimeClearance = 10 * TenthsPerSecond;

class LowTimeWarnings {
public:
    // A new game: arms what each clock stands well clear of.
    void Reset(const ClockState& state);
    // The threshold the running clock has fallen to since it was armed, the
    // lowest of them if it fell past several at once; arms again what a
    // clock now stands well clear of.
    std::optional<std::int32_t> Check(const ClockState& state);

private:
    void Arm(const ClockState& state);

    // By threshold, for each side.
    PerSide<std::array<bool, LowTimeThresholds.size()>> armed_;
};

} // namespace tikora
